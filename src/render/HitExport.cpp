/*
 * Renders one hit offline and stores it as a WAV file. A second processor takes over the
 * parameters, the decoded sample and the tempo, runs a few blocks to warm up and then records a
 * pad hit into a buffer of the greatest length. The result is cut after its last loud frame and
 * faded out. The sound is copied before prepareToPlay, and the offline preparation follows it, as
 * it restarts the prepared effects.
 */
#include "render/HitExport.h"

#include "engine/fx/RelayStage.h"
#include "engine/fx/SpaceStage.h"
#include "parameters/SettingsReaders.h"
#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quenza
{
namespace
{
constexpr int numChannels = 2;
constexpr int blockSize = 512;
constexpr int warmUpBlocks = 8;
constexpr double longestSeconds = 12.0;
constexpr double closingSilenceSeconds = 0.1;
constexpr double fadeSeconds = 0.003;
constexpr float silenceThreshold = 3.1622776e-5f; // -90 dBFS

void copySound (const QuenzaAudioProcessor& from, QuenzaAudioProcessor& to)
{
    // Pairs the parameters by index, which relies on both processors building the same layout.
    for (const auto* parameter : from.getParameters())
        to.getParameters()[parameter->getParameterIndex()]->setValueNotifyingHost (parameter->getValue());

    // Shares the decoded data. Loading the path again would end at some later time on another
    // thread, and fail if the file has gone.
    to.samples.applyLoadedSample (from.samples.getCurrentSample());
    to.auditionLayer = from.auditionLayer.load();
}

/** How long the effects can hold a sound back in silence. */
double longestGapSeconds (const QuenzaAudioProcessor& processor)
{
    auto fx = readFxSettings (processor.values);
    fx.tempo = processor.getHostTempo();

    // The two delays add up because an echo can pass through the pre-delay as well: 500 ms and 100
    // ms make 0.6 s. An effect that is off adds nothing.
    const auto echoMs = fx.relayOn ? RelayStage::longestDelayMs (RelayStage::settingsFrom (fx)) : 0.0;
    const auto preDelayMs = fx.spaceOn ? SpaceStage::totalPreDelayMs (SpaceStage::settingsFrom (fx)) : 0.0;
    return (echoMs + preDelayMs) / 1000.0;
}

/** The index of the last frame above the threshold, or -1. */
int lastLoudFrame (const juce::AudioBuffer<float>& block)
{
    auto frame = block.getNumSamples() - 1;

    // Without a channel argument getMagnitude takes the loudest channel, so one audible side is
    // enough.
    while (frame >= 0 && block.getMagnitude (frame, 1) <= silenceThreshold)
        --frame;

    return frame;
}

/** Plays a hit into the audio until it has been silent for long enough, and returns its audible length. */
int recordHit (QuenzaAudioProcessor& processor, juce::AudioBuffer<float>& audio, int closingSilence)
{
    juce::AudioBuffer<float> block (numChannels, blockSize);
    juce::MidiBuffer noMidi;

    // These 8 * 512 = 4096 frames are thrown away, which keeps whatever the chain puts out before
    // the hit out of the recording.
    for (int i = 0; i < warmUpBlocks; ++i)
        processor.processBlock (block, noMidi);

    processor.requestPadHit (Layer::both);
    auto lastLoud = 0;

    for (int written = 0; written < audio.getNumSamples(); written += blockSize)
    {
        // With a closing silence of 4410 frames and the last loud frame at 10000, the loop stops
        // at 14848, the first block start past 14410. A sample that is still playing keeps it
        // going through a quiet passage.
        if (written - lastLoud > closingSilence && ! processor.isSamplePlaying())
            break;

        // Points the block into the recording, so nothing is copied. The last block may be
        // shorter: 12 s at 44.1 kHz are 529200 frames, which leaves 304 for it.
        block.setDataToReferTo (audio.getArrayOfWritePointers(), numChannels, written,
                                std::min (audio.getNumSamples() - written, blockSize));
        processor.processBlock (block, noMidi);

        if (const auto frame = lastLoudFrame (block); frame >= 0)
            lastLoud = written + frame;
    }

    // Turns an index into a length. A hit with no loud frame gives 1, so the buffer is never
    // empty.
    return lastLoud + 1;
}

/** Empty when the writer fails. */
juce::MemoryBlock encodeWav (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock wav;
    auto stream = std::make_unique<juce::MemoryOutputStream> (wav, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, numChannels, 24, {}, 0));

    // Without a writer the stream still belongs to its unique_ptr, which frees it here.
    if (writer == nullptr)
        return {};

    static_cast<void> (stream.release()); // the writer owns it now
    const auto isComplete = writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset(); // finishes the header

    return isComplete ? wav : juce::MemoryBlock();
}
} // namespace

juce::AudioBuffer<float> renderHit (const QuenzaAudioProcessor& live, double sampleRate)
{
    const auto framesIn = [=] (double seconds) { return static_cast<int> (seconds * sampleRate); };

    const auto processor = std::make_unique<QuenzaAudioProcessor>();
    copySound (live, *processor);
    processor->prepareToPlay (sampleRate, blockSize);
    processor->prepareForOfflineRender (live.getHostTempo());

    juce::AudioBuffer<float> audio (numChannels, framesIn (longestSeconds));
    // The silence has to outlast the longest gap, or the recording would stop before a late echo.
    const auto length = recordHit (*processor, audio, framesIn (closingSilenceSeconds + longestGapSeconds (live)));
    audio.setSize (numChannels, length, true);

    // A hit shorter than the fade is faded over its whole length, which keeps the start index from
    // going below 0.
    const auto fadeLength = std::min (framesIn (fadeSeconds), length);
    audio.applyGainRamp (length - fadeLength, fadeLength, 1.0f, 0.0f);
    return audio;
}

juce::String exportHitToWav (const QuenzaAudioProcessor& live, const juce::String& presetName)
{
    // getSampleRate gives 0 until a host has prepared the live processor.
    const auto sampleRate = validSampleRate (live.getSampleRate());
    const auto wav = encodeWav (renderHit (live, sampleRate), sampleRate);

    const auto stem =
        juce::File::createLegalFileName (live.getName() + " - " + (presetName.isEmpty() ? "Hit" : presetName));
    const auto file = fileInFolder (getRendersFolder(), stem + ".wav").getNonexistentSibling();

    return ! wav.isEmpty() && writeWholeFile (file, wav.getData(), wav.getSize()) ? file.getFullPathName()
                                                                                  : juce::String();
}
} // namespace quenza
