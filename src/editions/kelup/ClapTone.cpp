#include "editions/kelup/ClapTone.h"

namespace quenza
{
namespace
{
constexpr float lowestHz = 200.0f;
constexpr float inputLevel = 1.5f;

/** A Pade approximant of tan, cheap enough for every frame of a sweep. */
constexpr float roughTan (float angle) noexcept
{
    const auto square = angle * angle;
    return angle * ((square - 105.0f) * square + 945.0f) / ((15.0f * square - 420.0f) * square + 945.0f);
}
} // namespace

void ClapTone::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    highestHz = static_cast<float> (std::min (highestVoiceHz (sampleRate), 16000.0));
    reset();
}

void ClapTone::tune (const SynthSettings& settings) noexcept
{
    const auto bentHz = settings.tone * semitonesToRatio (settings.heldPitchSt());
    const auto q = 8.0 * std::pow (0.0625, limit01 (settings.toneWidth));

    centreHz = limit (static_cast<float> (bentHz), lowestHz, highestHz);
    integratorGain = static_cast<float> (prewarp (centreHz, sampleRate));
    damping = static_cast<float> (1.0 / q);
    normaliser = static_cast<float> (1.0 / std::sqrt (q));
}

void ClapTone::trigger (const SynthSettings& settings) noexcept
{
    sweep.trigger (settings, sampleRate);
    dirt = Dirt::forAmount (settings.dirt, settings.toneWidth);
}

Chunk ClapTone::nextIntegratorGains (std::size_t numFrames) noexcept
{
    const auto radiansPerHz = static_cast<float> (pi / sampleRate);
    Chunk gains;
    gains.fill (integratorGain);

    for (std::size_t i = 0; i < numFrames && sweep.isGliding(); ++i)
        gains[i] = roughTan (radiansPerHz * limit (sweep.nextRatio() * centreHz, lowestHz, highestHz));

    return gains;
}

void ClapTone::process (StereoChunk& sound) noexcept
{
    const auto gains = nextIntegratorGains (sound.numFrames);
    const auto inputGain = inputLevel * dirt.inputGain;
    const auto outputGain = normaliser * dirt.outputGain;
    const auto squash = normaliser * dirt.squash;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        const auto g = gains[i];
        const auto loopGain = g / (1.0f + g * (g + damping));

        for (std::size_t side = 0; side < sound.numSides; ++side)
        {
            auto& [s1, s2] = states[side];
            const auto step = (sound[side][i] * inputGain - (g + damping) * s1 - s2) * loopGain;
            const auto band = s1 + step;
            s1 = band + step;
            s2 += 2.0f * g * band;

            if (squash > 0.0f)
                s1 /= std::sqrt (1.0f + juce::square (s1 * squash));

            sound[side][i] = band * outputGain;
        }
    }
}
} // namespace quenza
