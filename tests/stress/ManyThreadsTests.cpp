#include "editor/QuenzaAudioProcessorEditor.h"
#include "presets/PresetFixture.h"
#include "render/HitExport.h"
#include "support/FixedTempo.h"
#include "support/TestWindow.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace quenza::test
{
namespace
{
using namespace std::chrono_literals;

constexpr juce::int64 defaultSeed = 0x51e55ed;
constexpr int numBursts = 10;
constexpr auto burstLength = 300ms; // a sanitizer's slower run does fewer actions in it, not more time

// A host may prepare at any of these between bursts; the first bursts take the extremes.
constexpr std::array sampleRates { 8000.0, 11025.0, 22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 };
constexpr std::array blockSizes { 1, 2, 7, 32, 64, 256, 441, 512, 1024, 4096, 8192 };

template <typename Container>
const auto& pickFrom (const Container& items, juce::Random& random)
{
    return items[static_cast<std::size_t> (random.nextInt (static_cast<int> (items.size())))];
}

struct Preparation
{
    double sampleRate;
    int blockSize;
};

Preparation preparationForBurst (int burst, juce::Random& random)
{
    switch (burst)
    {
        case 0: return { sampleRates.front(), blockSizes.front() };
        case 1: return { sampleRates.back(), blockSizes.back() };
        case 2: return { sampleRates.back(), blockSizes.front() };
        case 3: return { sampleRates.front(), blockSizes.back() };
        default: return { pickFrom (sampleRates, random), pickFrom (blockSizes, random) };
    }
}

/** Another seed replays another run. */
juce::int64 seedOfThisRun()
{
    if (const auto* text = std::getenv ("QUENZA_STRESS_SEED"))
        return juce::String (text).getLargeIntValue();

    return defaultSeed;
}

/** Sometimes an end of the travel, where faults like to live. */
float normalisedValue (juce::Random& random)
{
    switch (random.nextInt (8))
    {
        case 0: return 0.0f;
        case 1: return 1.0f;
        default: return random.nextFloat();
    }
}

void pause (juce::Random& random, int longestMicroseconds)
{
    std::this_thread::sleep_for (std::chrono::microseconds (random.nextInt (longestMicroseconds + 1)));
}

/** What the audio thread heard; written there, read after the burst. */
struct OutputReport
{
    void inspect (const juce::AudioBuffer<float>& block) noexcept
    {
        auto blockPeak = 0.0f;

        for (int index = 0; index < block.getNumChannels(); ++index)
        {
            for (const auto sample : channel (block, index))
            {
                if (! std::isfinite (sample))
                {
                    ++nonFinite;
                    continue;
                }

                if (std::abs (sample) > 1.0f)
                    ++aboveFullScale;

                blockPeak = std::max (blockPeak, std::abs (sample));
            }
        }

        loudest = std::max (loudest.load(), blockPeak);
        ++blocks;
    }

    std::atomic<int> blocks { 0 }, nonFinite { 0 }, aboveFullScale { 0 };
    std::atomic<float> loudest { 0.0f };
};

/** One instance under a host that never rests, and a user who never stops clicking. */
struct ManyThreads : PresetFixture
{
    ManyThreads()
    {
        for (auto* each : rangedParameters (processor))
            if (each->getParameterID() != "outClipOn") // the guard stays on, so that the output can be held to it
                automated.push_back (each);

        set ("outClipOn", 1.0f);
        processor.setPlayHead (&tempo);

        const auto tone = sine (220.0, 0.8f, 9600);
        sampleFiles = { writeAudioFile ("Samples/tone.wav", tone).getFullPathName(),
                        writeAudioFile ("Samples/noise.aiff", noise (0.7f, 4800)).getFullPathName(),
                        writeAudioFile ("Samples/tone.flac", tone, 44100.0).getFullPathName(),
                        writeAudioFile ("Samples/tone.ogg", tone, 22050.0).getFullPathName(),
                        longSample,
                        writeText (Sandbox::home().getChildFile ("Samples/text.wav"), "no audio").getFullPathName(),
                        Sandbox::home().getChildFile ("Samples/missing.wav").getFullPathName(),
                        Sandbox::home().getChildFile ("Samples").getFullPathName() };
    }

    ~ManyThreads() override { processor.setPlayHead (nullptr); }

    //==============================================================================
    // The other threads, which run until the burst ends.

    void playAudio (const std::stop_token& stop, juce::Random chance)
    {
        juce::AudioBuffer<float> buffer (2, processor.getBlockSize());
        juce::MidiBuffer notes;
        notes.ensureSize (2048);

        while (! stop.stop_requested())
        {
            const auto numFrames =
                chance.nextInt (3) == 0 ? 1 + chance.nextInt (buffer.getNumSamples()) : buffer.getNumSamples();
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, numFrames);
            notes.clear();

            for (auto count = chance.nextInt (3); --count >= 0;)
                notes.addEvent (juce::MidiMessage::noteOn (1 + chance.nextInt (16), chance.nextInt (128),
                                                           static_cast<juce::uint8> (1 + chance.nextInt (127))),
                                chance.nextInt (numFrames));

            if (chance.nextInt (64) == 0)
                tempo.bpm = 40.0 + 260.0 * chance.nextDouble();

            processor.processBlock (block, notes);
            output.inspect (block);
        }
    }

    void automate (const std::stop_token& stop, juce::Random chance)
    {
        while (! stop.stop_requested())
        {
            auto& parameter = *pickFrom (automated, chance);

            if (chance.nextInt (4) == 0)
            {
                parameter.beginChangeGesture();

                for (auto step = chance.nextInt (8); --step >= 0;)
                    parameter.setValueNotifyingHost (normalisedValue (chance));

                parameter.endChangeGesture();
            }
            else
            {
                parameter.setValueNotifyingHost (normalisedValue (chance));
            }

            pause (chance, 300);
        }
    }

    /** Any thread but the audio thread may load and clear; the editor reads what came of it. */
    void changeSamples (const std::stop_token& stop, juce::Random chance)
    {
        while (! stop.stop_requested())
        {
            if (chance.nextInt (4) == 0)
                processor.samples.clearUserSample (chance.nextBool() ? "" : "Cleared.");
            else
                processor.samples.loadSampleAsync (pickFrom (sampleFiles, chance), chance.nextBool());

            pause (chance, 3000);
        }
    }

    /** As a host does from a thread of its own. */
    void saveAndRestore (const std::stop_token& stop, juce::Random chance)
    {
        std::vector<juce::MemoryBlock> states;

        while (! stop.stop_requested())
        {
            auto& state = states.emplace_back();
            processor.getStateInformation (state);

            const auto& restored = pickFrom (states, chance);
            processor.setStateInformation (restored.getData(), static_cast<int> (restored.getSize()));

            if (states.size() > 4)
                states.erase (states.begin());

            pause (chance, 8000);
        }
    }

    //==============================================================================
    // The message thread, which the test runs.

    void act (juce::Random& chance)
    {
        switch (chance.nextInt (6))
        {
            case 0:
                if (rendersInTime)
                    showEditor (1 + chance.nextInt (3));
                break;
            case 1: processor.applyPresetSample (store.stepPreset (chance.nextBool() ? 1 : -1)); break;
            case 2:
                processor.applyPresetSample (store.loadPreset (pickFrom (PresetStore::listPresets(), chance)));
                break;
            case 3: processor.applyPresetSample (store.dice (1 + chance.nextInt (7), chance)); break;
            case 4:
            {
                juce::MemoryBlock state;
                processor.getStateInformation (state);
                processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
                break;
            }
            default: store.setPresetName ("Take " + juce::String (chance.nextInt (100))); break;
        }

        runMessageLoop (1 + chance.nextInt (30));
    }

    /** Ticks its timer a few times, each after the messages that have come in. Its own timer would fire again while
        a sanitizer slows the previews down, and never let the message loop return. The window paints nothing, which
        under a sanitizer would take all the time there is; painting reads only what the message thread owns.
    */
    void showEditor (int numTicks)
    {
        const std::unique_ptr<QuenzaAudioProcessorEditor> editor (
            static_cast<QuenzaAudioProcessorEditor*> (processor.createEditorIfNeeded()));
        editor->stopTimer();
        window.addAndMakeVisible (*editor);

        for (int tick = 0; tick < numTicks; ++tick)
        {
            runMessageLoop (1);
            editor->timerCallback();
        }

        processor.editorBeingDeleted (editor.get()); // as the wrappers do
    }

    /** A second instance, destroyed while its sample is decoded. True when the load was still going. */
    bool destroyDuringLoad (juce::Random& chance, double loadMs)
    {
        auto doomed = std::make_unique<QuenzaAudioProcessor>();
        doomed->samples.loadSampleAsync (longSample, chance.nextBool());
        std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (chance.nextDouble() * 0.5 * loadMs));
        const auto wasLoading = doomed->samples.isLoading();
        doomed.reset();
        return wasLoading;
    }

    double measureLongLoadMs()
    {
        Instrument other;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        other.processor.samples.loadSampleAsync (longSample, false);
        EXPECT_TRUE (other.waitForSample());
        EXPECT_NE (other.processor.samples.getCurrentSample(), nullptr);
        return juce::Time::getMillisecondCounterHiRes() - start;
    }

    /** Runs the other threads while the message thread acts. Each thread draws from a seed of its own, and the
        message thread from `chance`; only how many actions fit into a burst depends on the machine.
    */
    void burst (juce::int64 seed, juce::Random& chance, double loadMs)
    {
        // The editor's previews and the export render whole hits at the live rate, which under a sanitizer would
        // take all the time there is at the highest rates.
        rendersInTime = processor.getSampleRate() <= 48000.0;
        const auto exportsAHit = rendersInTime && exports < 3;

        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
        auto threadSeed = seed;
        const auto seedOf = [&] { return juce::Random (++threadSeed); };
        const auto blocksBefore = output.blocks.load();
        auto numActions = 0;

        {
            const std::array threads {
                std::jthread ([this, r = seedOf()] (std::stop_token stop) { playAudio (stop, r); }),
                std::jthread ([this, r = seedOf()] (std::stop_token stop) { automate (stop, r); }),
                std::jthread ([this, r = seedOf()] (std::stop_token stop) { changeSamples (stop, r); }),
                std::jthread ([this, r = seedOf()] (std::stop_token stop) { saveAndRestore (stop, r); }),
            };

            for (; numActions < 2 || elapsed() < burstLength; ++numActions)
                act (chance);

            if (exportsAHit)
            {
                EXPECT_TRUE (exportHitToWav (processor, store.getCurrentPresetName()).isNotEmpty());
                ++exports;
            }

            destroyedWhileLoading += destroyDuringLoad (chance, loadMs) ? 1 : 0;

            while (output.blocks < blocksBefore + 4)
                runMessageLoop (5);
        }

        std::cout << processor.getSampleRate() << " Hz, blocks of " << processor.getBlockSize() << ": "
                  << output.blocks - blocksBefore << " blocks, " << numActions << " actions in "
                  << std::chrono::duration_cast<std::chrono::milliseconds> (elapsed()).count() << " ms" << std::endl;

        // Hosts stop processing before they prepare again.
        processor.releaseResources();
    }

    std::vector<juce::RangedAudioParameter*> automated;
    // Longer than a sample may be, so that its load takes a while.
    const juce::String longSample =
        writeAudioFile ("Samples/long take.wav", noise (0.5f, framesIn (12.0, 96000.0)), 96000.0).getFullPathName();
    std::vector<juce::String> sampleFiles;
    FixedTempo tempo;
    OutputReport output;
    TestWindow window { 1280, 860 };
    int destroyedWhileLoading = 0, exports = 0;
    bool rendersInTime = true;
};
} // namespace

TEST_F (ManyThreads, PlayEditLoadSaveAndPrepareAgainWithoutAFault)
{
    const auto seed = seedOfThisRun();
    std::cout << "Seed " << seed << " (QUENZA_STRESS_SEED replays another)" << std::endl;
    juce::Random preparations (seed), actions (seed + 1);

    const auto loadMs = measureLongLoadMs();

    for (int burstNumber = 0; burstNumber < numBursts; ++burstNumber)
    {
        const auto [sampleRate, blockSize] = preparationForBurst (burstNumber, preparations);
        prepare (sampleRate, blockSize);
        burst (seed + 100 * (burstNumber + 1), actions, loadMs);
    }

    ASSERT_TRUE (waitForSample());
    runMessageLoop (50);

    EXPECT_EQ (output.nonFinite, 0) << "seed " << seed;
    EXPECT_EQ (output.aboveFullScale, 0) << "seed " << seed << ", loudest " << output.loudest;
    EXPECT_GT (destroyedWhileLoading, 0);

    // What it shows and what it saves still agree.
    if (const auto sample = processor.samples.getCurrentSample(); sample != nullptr)
    {
        EXPECT_EQ (processor.samples.getSamplePath(), sample->path);
    }

    juce::MemoryBlock state, restoredState;
    processor.getStateInformation (state);
    Instrument restored;
    restored.processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    restored.processor.getStateInformation (restoredState);
    EXPECT_EQ (restoredState, state);

    prepare (testRate, 256);
    EXPECT_TRUE (isFinite (play (0.5)));
}
} // namespace quenza::test
