/*
 * Filters the noise through a two-integrator band-pass and decides when the hit has rung out. tune
 * sets the resting coefficients, trigger starts the sweep and fixes the dirt, and process replaces
 * the coefficients frame by frame while the sweep glides. The filter state survives a trigger, so
 * a new hit continues from the ring of the last one unless reset is called first. The ring ends in
 * process, which clears the state and thereby makes rings() false.
 */
#include "editions/kelup/ClapTone.h"

#include "editions/kelup/NoiseBurst.h"

namespace quenza
{
namespace
{
constexpr float lowestHz = 200.0f;
constexpr float inputLevel = 1.5f;
constexpr double quietSecondsBeforeTheEnd = 0.005;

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
    quietFramesBeforeTheEnd = static_cast<std::size_t> (std::lround (quietSecondsBeforeTheEnd * sampleRate));
    // The coefficients depend on the rate, so the next tune must not skip its work even for the
    // same tone.
    isTuned = false;
    reset();
}

void ClapTone::tune (const SynthSettings& settings) noexcept
{
    const auto bentHz = settings.tone * semitonesToRatio (settings.heldPitchSt());
    const auto newCentreHz = limit (static_cast<float> (bentHz), lowestHz, highestHz);
    const auto newWidth = limit01 (settings.toneWidth);

    // A change too small to hear keeps the coefficients.
    if (isTuned && std::abs (newCentreHz - centreHz) < 1.0e-4 && std::abs (newWidth - width) < 1.0e-6)
        return;

    isTuned = true;
    centreHz = newCentreHz;
    width = newWidth;

    // Width 0 gives a Q of 8, 0.5 gives 2 and 1 gives 0.5. A narrower band passes less noise but
    // peaks higher; scaling by 1 / sqrt (q) evens that out.
    const auto q = 8.0 * std::pow (0.0625, width);
    const auto g = prewarp (centreHz, sampleRate);
    const auto k = 1.0 / q;
    integratorGain = static_cast<float> (g);
    damping = static_cast<float> (k);
    loopFactor = static_cast<float> (1.0 / (1.0 + g * k + g * g));
    normaliser = static_cast<float> (1.0 / std::sqrt (q));
}

void ClapTone::trigger (const SynthSettings& settings) noexcept
{
    sweep.trigger (settings, sampleRate);
    // The level correction uses the width at the trigger; later width changes reach only the
    // filter.
    dirt = Dirt::forAmount (settings.dirt, settings.toneWidth);
    isRinging = true;
    quietFrames = 0;
}

ClapTone::Coefficients ClapTone::nextCoefficients (std::size_t numFrames) noexcept
{
    const auto radiansPerHz = static_cast<float> (pi / sampleRate);
    Coefficients coefficients;
    coefficients.g.fill (integratorGain);
    coefficients.h.fill (loopFactor);

    // Each nextRatio call advances the glide, so this may run only once per chunk. A sweep of +12
    // semitones starts an 1800 Hz tone at 3600 Hz. Frames after the glide keep the tuned values
    // filled in above.
    for (std::size_t i = 0; i < numFrames && sweep.isGliding(); ++i)
    {
        const auto g = roughTan (radiansPerHz * limit (sweep.nextRatio() * centreHz, lowestHz, highestHz));
        coefficients.g[i] = g;
        coefficients.h[i] = 1.0f / (1.0f + g * damping + g * g);
    }

    return coefficients;
}

bool ClapTone::hasDiedAway (std::size_t numSides, float outputGain) const noexcept
{
    // s1 follows the band and s2 the low-pass, a quarter of a cycle apart: a ring never passes through zero in both.
    return std::all_of (
        states.begin(), states.begin() + static_cast<std::ptrdiff_t> (numSides),
        [outputGain] (const State& state)
        { return std::max (std::abs (state.s1), std::abs (state.s2)) * outputGain < NoiseBurst::fadedLevel; });
}

void ClapTone::process (StereoChunk& sound, std::size_t settlingFrom) noexcept
{
    const auto coefficients = nextCoefficients (sound.numFrames);
    const auto inputGain = inputLevel * dirt.inputGain;
    const auto outputGain = normaliser * dirt.outputGain;
    const auto squash = normaliser * dirt.squash;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        const auto g = coefficients.g[i];
        const auto h = coefficients.h[i];

        for (std::size_t side = 0; side < sound.numSides; ++side)
        {
            auto& [s1, s2] = states[side];
            // The new band value depends on itself through the feedback; h solves that loop
            // directly, without a delay of one frame. Each state is then advanced by twice its
            // integrator's step.
            const auto step = (sound[side][i] * inputGain - (g + damping) * s1 - s2) * h * g;
            const auto band = s1 + step;
            s1 = band + step;
            s2 += 2.0f * g * band;

            // Keeps s1 below 1 / squash in magnitude: where s1 * squash is 1, it is divided by
            // about 1.41. Zero dirt skips this, leaving the filter linear.
            if (squash > 0.0f)
                s1 /= std::sqrt (1.0f + juce::square (s1 * squash));

            sound[side][i] = band * outputGain;
        }

        // A quiet stretch before the end, so that even the fastest decay is far below the hit when it stops.
        if (i >= settlingFrom)
            quietFrames = hasDiedAway (sound.numSides, outputGain) ? quietFrames + 1 : 0;

        if (quietFrames > quietFramesBeforeTheEnd)
        {
            // The frames after this one have not been filtered, so they must be silenced before
            // leaving the loop.
            for (std::size_t side = 0; side < sound.numSides; ++side)
                std::fill (sound[side].begin() + static_cast<std::ptrdiff_t> (i + 1),
                           sound[side].begin() + static_cast<std::ptrdiff_t> (sound.numFrames), 0.0f);

            reset();
            break;
        }
    }
}
} // namespace quenza
