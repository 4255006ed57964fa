/*
 * Turns MIDI notes and pad hits into stereo audio. Each block reads the parameters once, then
 * renders the stretches between events through the voices, the hit gain, a meter, the effects, the
 * output guard and a second meter. The settings members link the two halves: the refresh methods
 * write them and the render methods read them, so a refresh comes first. A hit whose pitch or
 * layer differs from the last one refreshes the engine settings again in mid-block. Until
 * prepareToPlay has set longestSpan, blocks stay silent.
 */
#include "processor/QuenzaAudioProcessor.h"

#include "editions/ParameterLayout.h"
#include "parameters/ParameterAccess.h"
#include "parameters/SettingsReaders.h"
#include "platform/StoredPath.h"

namespace quenza
{
namespace
{
constexpr int rootNote = 60;
// Keys further from the root than this are not transposed any more: with key tracking on, note 120
// lies 60 above the root but plays at +48.
constexpr int keyRangeSt = 48;
constexpr double hitGainRampSeconds = 0.002;

// A note-on with velocity 0 counts as a note-off in MIDI, hence the test of the third byte. The
// mask drops the channel, so 0x93 passes just as 0x90 does.
bool isNoteOn (const juce::MidiMessageMetadata& event) noexcept
{
    // Read from the bytes, because a MidiMessage allocates for a system-exclusive event.
    return event.numBytes >= 3 && (event.data[0] & 0xf0) == 0x90 && event.data[2] > 0;
}

float velocityOf (const juce::MidiMessageMetadata& noteOn) noexcept
{
    return static_cast<float> (noteOn.data[2]) / 127.0f;
}
} // namespace

QuenzaAudioProcessor::QuenzaAudioProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "PARAMETERS", createParameterLayout())
{
    runTreeTimer (parameters, false);
    applyPresetSample (presetStore.loadStartUpSound());
}

QuenzaAudioProcessor::~QuenzaAudioProcessor() = default;

bool QuenzaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void QuenzaAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    const auto rate = validSampleRate (sampleRate);
    // At least 1, because renderRange advances by this value and processBlock takes 0 to mean "not
    // prepared".
    longestSpan = std::max (maximumBlockSize, 1);
    heldNotes.clear();

    synth.prepare (sampleRate);
    sampleVoice.prepare (rate);
    // Sized here because renderVoice fills up to longestSpan frames without a check, on a thread
    // that should not allocate.
    sampleScratch.resize (static_cast<std::size_t> (std::max (512, longestSpan)));
    hitGain.reset (rate, hitGainRampSeconds);
    // reset jumps to the previous target, which may be the varied level of an earlier hit, so
    // unity is set after it.
    hitGain.setCurrentAndTargetValue (1.0f);

    inputMeter.prepare (rate);
    fxChain.prepare (rate, longestSpan, getTotalNumOutputChannels());
    outputGuard.prepare (rate);
    outputMeter.prepare (rate);
    setLatencySamples (0);
}

void QuenzaAudioProcessor::prepareForOfflineRender (double tempoBpm) noexcept
{
    // The order counts: currentTempo reads the override during the refresh, and the restart needs
    // the settings that the refresh has just written.
    tempoOverride = tempoBpm;
    refreshAllParameters();
    fxChain.restart (fxSettings, auxFxSettings);
}

// No choice keeps the current sample, an empty path clears it, and any other path is loaded in the
// background. If that load fails, the old sample stays.
void QuenzaAudioProcessor::applyPresetSample (const PresetStore::SampleChoice& path)
{
    if (! path)
        return;

    if (path->isNotEmpty())
        samples.loadSampleAsync (*path, false);
    else if (const auto& missing = presetStore.getMissingContent(); missing.isNotEmpty())
        samples.clearUserSample (storedFileName (missing) + " is in the " + getName()
                                 + " sound library, which is not installed - the synth layer plays on its own.");
    else
        samples.clearUserSample();
}

void QuenzaAudioProcessor::requestPadHit (Layer layer, float velocity) noexcept
{
    padVelocity = velocity;
    padLayer = layer;
    // Raised last, while processBlock takes the flag before it reads the other two, so a block
    // that sees the flag also sees this velocity and layer. Requests that arrive before the same
    // block merge into one hit.
    triggerRequested = true;
}

void QuenzaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numFrames = buffer.getNumSamples();
    buffer.clear();

    if (longestSpan == 0)
        return;

    if (numFrames == 0)
    {
        holdNoteOns (midi);
        return;
    }

    // Taken before the parameters and the sample, so that a hit asked for after a change also plays that change.
    const auto padWasHit = triggerRequested.exchange (false);

    refreshAllParameters();
    sampleVoice.setSample (samples.pickUpSample());

    heldNotes.playAll ([this] (HeldNotes::Note note) { triggerHit (note.velocity, note.number, Layer::both); });

    if (padWasHit)
        triggerHit (padVelocity, rootNote, padLayer);

    auto rendered = 0;

    for (const auto event : midi)
    {
        // An event beyond the block or out of order still plays: in a block of 512 frames, one at
        // 600 is heard at frame 511, and one before `rendered` is moved up to it.
        const auto position = limit (event.samplePosition, rendered, numFrames - 1);
        // Renders up to the event before the hit changes any settings. Events at 100 and 300 of
        // 512 frames give the ranges 0-100, 100-300 and, after the loop, 300-512.
        renderRange (buffer, std::exchange (rendered, position), position);

        if (isNoteOn (event))
            triggerHit (velocityOf (event), event.data[1], Layer::both);
    }

    renderRange (buffer, rendered, numFrames);
}

void QuenzaAudioProcessor::holdNoteOns (const juce::MidiBuffer& midi) noexcept
{
    // A host may send a block of no frames with its events; they are heard at the start of the next block.
    for (const auto event : midi)
        if (isNoteOn (event))
            heldNotes.hold ({ velocityOf (event), event.data[1] });
}

void QuenzaAudioProcessor::refreshAllParameters() noexcept
{
    refreshEngineParameters();
    fxSettings = readFxSettings (values);
    // Set after readFxSettings, whose result replaces the whole struct.
    fxSettings.tempo = currentTempo();
    auxFxSettings = readAuxFxSettings (values);
    guardSettings = readOutputGuardSettings (values);
}

// Works in the pitch and layer of the current hit, so that the refresh at the start of a later
// block does not pull a ringing hit back to its untransposed sound.
void QuenzaAudioProcessor::refreshEngineParameters() noexcept
{
    synthSettings = edition::readSynthSettings (values, pitchOffset);
    sampleSettings = readSampleSettings (values);
    sampleSettings.pitchBendSt += pitchOffset;

    // The layer that a hit names wins over the solo. The chosen layer then plays at a gain of 1,
    // whatever its own setting, and the other at 0.
    if (const auto layer = hitLayer != Layer::both ? hitLayer : auditionLayer.load(); layer != Layer::both)
    {
        synthSettings.layerGain = layer == Layer::synth ? 1.0f : 0.0f;
        sampleSettings.layerGain = layer == Layer::sample ? 1.0f : 0.0f;
    }

    synth.applySettings (synthSettings);
    sampleVoice.applySettings (sampleSettings);
}

double QuenzaAudioProcessor::currentTempo() noexcept
{
    if (tempoOverride > 0.0)
        return tempoOverride;

    // A host may report any number. One that is no tempo would reach the delay times, and the export copies it.
    if (const auto* host = getPlayHead())
        if (const auto position = host->getPosition())
            if (const auto bpm = position->getBpm(); bpm && *bpm > 0.0 && std::isfinite (*bpm))
                return hostTempo = *bpm;

    return FxSettings().tempo;
}

QuenzaAudioProcessor::Variation QuenzaAudioProcessor::drawVariation() noexcept
{
    const auto vary = values.fraction ("vary");

    if (vary <= 0.0f)
        return {};

    // 2x - 1 spreads a draw from 0..1 over -1..1. With vary at 0.5, a draw of 0.75 gives +0.0875
    // semitones or +0.375 dB. The start only ever moves later, here by less than 3 ms.
    return { .pitchSt = (2.0f * varyRandom.nextFloat() - 1.0f) * 0.35f * vary,
             .levelDb = (2.0f * varyRandom.nextFloat() - 1.0f) * 1.5f * vary,
             .startMs = varyRandom.nextFloat() * 6.0f * vary };
}

void QuenzaAudioProcessor::triggerHit (float velocity, int note, Layer layer) noexcept
{
    const auto variation = drawVariation();
    const auto keyOffset = values.isOn ("keyTrack") ? limit (note - rootNote, -keyRangeSt, keyRangeSt) : 0;
    const auto pitch = variation.pitchSt + static_cast<float> (keyOffset);

    // Most of the work is skipped when a hit repeats the last pitch and layer. Both members are
    // stored before the refresh because it reads them.
    if (pitch != pitchOffset || layer != hitLayer)
    {
        pitchOffset = pitch;
        hitLayer = layer;
        refreshEngineParameters();
    }

    // The shift goes into a copy. Added to sampleSettings itself, it would pile up over hits of
    // equal pitch within one block.
    auto variedSampleSettings = sampleSettings;
    variedSampleSettings.startMs += variation.startMs;
    sampleVoice.applySettings (variedSampleSettings);
    hitGain.setTargetValue (juce::Decibels::decibelsToGain (variation.levelDb));

    synth.trigger (velocity);
    sampleVoice.trigger (velocity);
    fxChain.cueHit (edition::hitFrequencyHz (synthSettings));
    ++hitCounter;
}

void QuenzaAudioProcessor::renderRange (juce::AudioBuffer<float>& buffer, int start, int end) noexcept
{
    // Cuts the range to what the effects were prepared for, as a host may send more than it
    // announced: with a longestSpan of 512, 1200 frames become 512, 512 and 176. An empty range,
    // as between two events at one position, renders nothing.
    for (; start < end; start += longestSpan)
    {
        // Refers to the host's own memory from `start` on, so the stages write in place.
        juce::AudioBuffer<float> span (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                       std::min (end - start, longestSpan));
        renderSpan (span);
    }
}

void QuenzaAudioProcessor::renderSpan (juce::AudioBuffer<float>& span) noexcept
{
    renderVoice (span);
    inputMeter.process (span);
    fxChain.process (span, fxSettings, auxFxSettings);
    outputGuard.process (span, guardSettings);
    outputMeter.process (span);
}

void QuenzaAudioProcessor::renderVoice (juce::AudioBuffer<float>& span) noexcept
{
    const auto numFrames = span.getNumSamples();
    // Asked before the voice renders, so a sample that ends within this span still gets its last
    // frames mixed in.
    const auto hasSampleLayer = sampleVoice.isPlaying();

    if (hasSampleLayer)
    {
        std::fill_n (sampleScratch.begin(), numFrames, 0.0f);
        sampleVoice.render (sampleScratch.data(), numFrames);
    }

    synth.renderBlock (span, hasSampleLayer ? sampleScratch.data() : nullptr);

    // A steady gain of 1 would change nothing. Any other steady gain still has to be applied in
    // every span, not just during its ramp.
    if (hitGain.isSmoothing() || hitGain.getTargetValue() != 1.0f)
        hitGain.applyGain (span, numFrames);
}
} // namespace quenza

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new quenza::QuenzaAudioProcessor;
}
