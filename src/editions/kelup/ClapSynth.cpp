/*
 * Runs the clap from trigger to output. The noise, its colour, the tone filter and the envelope
 * are made in renderHit at a fixed internal rate, which the bridge pulls from as the session needs
 * frames. Each chunk then gets the sample layer, the drive and the output gain in that order, so
 * the drive saturates both layers together. Settings reach the parts through followSettings, while
 * trigger hands over those that hold for a whole hit.
 */
#include "editions/kelup/ClapSynth.h"

namespace quenza
{
namespace
{
constexpr float sampleLayerLevel = 0.5f;
} // namespace

void ClapSynth::prepare (double newSampleRate)
{
    hands.prepare (voicedSampleRate);
    tone.prepare (voicedSampleRate);
    layerEnvelope.prepare (EnvelopeClock::dividing (voicedSampleRate));

    for (auto& colour : colours)
        colour.prepare (voicedSampleRate, 1800.0, 1.2);

    bridge.prepare (newSampleRate);
    // Preparing has dropped the decays and the tuning. They must be restored here, because
    // applySettings does nothing when the settings are unchanged.
    followSettings();
    outputGain.prepare (validSampleRate (newSampleRate));
}

void ClapSynth::applySettings (const SynthSettings& newSettings) noexcept
{
    if (std::exchange (settings, newSettings) != newSettings)
        followSettings();
}

void ClapSynth::followSettings() noexcept
{
    for (auto& colour : colours)
        colour.setColour (settings.noiseType);

    hands.setDecays (settings.tapDecay, settings.tailDecay);
    tone.tune (settings);
    drive.setAmount (settings.drive);
    outputGain.setTarget (settings.outputGain());
}

void ClapSynth::trigger (float velocity) noexcept
{
    // Over a sounding hit the filter and the gain run on, and so does a second side that still rings.
    if (! isSounding())
    {
        stereo = false;
        tone.reset();
        outputGain.snap();
    }

    bridge.startHit();

    for (auto& colour : colours)
        colour.reset();

    hands.trigger (settings, velocity);
    tone.trigger (settings);
    layerEnvelope.restart();
    // A narrow hit over a sounding wide one stays stereo; switching to one side would cut off what
    // still rings on the other.
    stereo = stereo || settings.handWidth > 0.0f;
}

void ClapSynth::renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept
{
    const auto numFrames = static_cast<std::size_t> (span.getNumChannels() > 0 ? span.getNumSamples() : 0);
    std::size_t start = 0;

    // With a sample layer the loop covers the whole block, using silence once the hit is over.
    // Without one it stops early.
    while (start < numFrames && (isSounding() || sampleLayer != nullptr))
    {
        const auto maxFrames = std::min (chunkFrames, numFrames - start);
        auto sound = isSounding() ? bridge.next (
                         maxFrames, stereo, [this] { return hitSounds(); },
                         [this] (std::size_t frames) { return renderHit (frames); })
                                  : StereoChunk::silence (maxFrames);

        if (sampleLayer != nullptr)
            sound.add (sampleLayer + start, sampleLayerLevel);

        drive.process (sound);
        sound.applyGains (outputGain.next (sound.numFrames));
        sound.addTo (span, start, span.getNumChannels());
        // Advances by the frames actually received, which also keeps the sample layer's offset
        // aligned.
        start += sound.numFrames;
    }

    // The gain ramp has to move through the frames that were not rendered too, or it would lag
    // behind the block.
    outputGain.skip (numFrames - start);
}

StereoChunk ClapSynth::renderHit (std::size_t numFrames) noexcept
{
    StereoChunk sound (numFrames, stereo);
    const auto noiseFrames = hands.render (sound);

    // After the last of the noise the band-pass rings on until it has died away. Cutting it off with the noise would
    // click, for a narrow band can still ring at nearly the level of the hit.
    const auto settlingFrom = hands.isPlaying() ? numFrames : std::max (noiseFrames, std::size_t { 1 }) - 1;

    applyColour (sound);
    tone.process (sound, settlingFrom);
    layerEnvelope.process (sound, settings);
    return sound;
}

void ClapSynth::applyColour (StereoChunk& sound) noexcept
{
    if (settings.noiseType == NoiseColour::white)
        return;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
        for (std::size_t side = 0; side < sound.numSides; ++side)
            sound[side][i] = colours[side].process (sound[side][i]);
}
} // namespace quenza
