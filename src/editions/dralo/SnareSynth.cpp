/*
 * Runs the snare from trigger to silence. A hit is rendered in chunks at the voiced rate, first as
 * a strike and then, if the ring outlasts it, as a tail; the bridge pulls those chunks and
 * delivers them at the session's rate. The stage decides which renderer runs, and renderHit moves
 * it on.
 */
#include "editions/dralo/SnareSynth.h"

namespace quenza
{
void SnareSynth::prepare (double newSampleRate)
{
    const auto sessionRate = validSampleRate (newSampleRate);
    stage = Stage::idle;

    body.prepare();
    wires.prepare (voicedSampleRate);
    ring.prepare (voicedSampleRate);
    snap.prepare (voicedSampleRate);
    layerEnvelope.prepare (EnvelopeClock::byInverseRate (static_cast<float> (1.0 / voicedSampleRate)));
    bridge.prepare (sessionRate);

    // wires.prepare has just cleared the noise colour, so the settings are handed over again.
    // applySettings would not do it, as it acts only on a change.
    followSettings();
    blend.prepare (voicedSampleRate);
    drive.prepare (sessionRate);
    outputGain.prepare (sessionRate);
}

void SnareSynth::applySettings (const SynthSettings& newSettings) noexcept
{
    if (std::exchange (settings, newSettings) != newSettings)
        followSettings();
}

void SnareSynth::followSettings() noexcept
{
    constexpr auto headroom = 0.5;

    wires.setColour (settings.noiseType);
    blend.setPosition (settings.blend);
    drive.setAmount (settings.drive);
    outputGain.setTarget (headroom * settings.outputGain());
}

void SnareSynth::trigger (float velocity) noexcept
{
    // Holds a reference to the settings, so it must not outlive this call.
    const SnareHit hit (settings, velocity, voicedSampleRate);

    body.trigger (hit);
    wires.trigger (hit);
    // The stage still describes the previous hit here, which tells the ring whether to keep its
    // sound. It may become strike only afterwards.
    ring.trigger (hit, stage != Stage::idle);
    snap.trigger (hit);
    blend.snap();
    layerEnvelope.restart();
    drive.trigger (hit);
    outputGain.snap();
    bridge.startHit();

    stage = Stage::strike;
    velocityGain = static_cast<float> (1.0 - hit.softness);
}

void SnareSynth::renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numFrames = static_cast<std::size_t> (span.getNumChannels() > 0 ? span.getNumSamples() : 0);

    // Goes on while the bridge rings, even after the stage is idle, and for as long as there is a
    // sample layer. That layer must hold as many frames as the span. A span without channels has
    // no frames to render.
    for (std::size_t start = 0; start < numFrames && (isSounding() || sampleLayer != nullptr);)
    {
        const auto maxFrames = std::min (chunkFrames, numFrames - start);
        auto sound = isSounding() ? bridge.next (
                         maxFrames, false, [this] { return stage != Stage::idle; },
                         [this] (std::size_t frames) { return renderHit (frames); })
                                  : StereoChunk::silence (maxFrames);

        if (sampleLayer != nullptr)
            sound.add (sampleLayer + start, 1.0f);

        drive.process (sound[0], sound.numFrames);
        sound.applyGains (outputGain.next (sound.numFrames));
        sound.addTo (span, start);
        start += sound.numFrames;
    }
}

StereoChunk SnareSynth::renderHit (std::size_t maxFrames) noexcept
{
    const auto sources = stage == Stage::strike ? renderStrike (maxFrames) : renderRingTail (maxFrames);
    const auto weights = blend.next (sources.numFrames);
    StereoChunk sound (sources.numFrames, false);

    // The snap bypasses the blend, so it is equally loud at either end of the knob.
    for (std::size_t i = 0; i < sources.numFrames; ++i)
        sound[0][i] = weights.from[i] * sources.body[i] + weights.to[i] * sources.wires[i] + sources.snap[i];

    layerEnvelope.process (sound, settings, velocityGain);

    // With the ring off its follower is at 0, so the stage goes straight to idle.
    if (body.hasFaded() && wires.hasFaded())
        stage = ring.hasFaded() ? Stage::idle : Stage::ringTail;

    return sound;
}

SnareSynth::Sources SnareSynth::renderStrike (std::size_t maxFrames) noexcept
{
    // The longer of the two sets the length: 100 frames of body and 40 of wires give 100. The snap
    // has no say, because its 5 ms are over before the shortest body decay of 30 ms.
    const auto numFrames = std::max (body.framesLeft (maxFrames), wires.framesLeft (maxFrames));
    Sources sources { .body = body.render (numFrames), .numFrames = numFrames };

    // In one loop, so that each filter works while the others wait for their last result.
    for (std::size_t i = 0; i < numFrames; ++i)
    {
        const auto rattle = wires.next();
        sources.wires[i] = ring.isOn() ? ring.process (rattle) : rattle;
        sources.snap[i] = snap.next();
    }

    return sources;
}

SnareSynth::Sources SnareSynth::renderRingTail (std::size_t maxFrames) noexcept
{
    // Body and snap stay at their initial zeros, so only the ring reaches the mix.
    Sources sources;

    // Silence goes in and the resonator rings on by itself. The check on each frame can end the
    // chunk early.
    while (sources.numFrames < maxFrames && ! ring.hasFaded())
        sources.wires[sources.numFrames++] = ring.process (0.0f);

    return sources;
}
} // namespace quenza
