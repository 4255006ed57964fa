#pragma once

#include "fuzz/Harness.h"
#include "presets/DataFolders.h"
#include "support/AudioFiles.h"
#include "support/Damage.h"
#include "support/Instrument.h"
#include "support/Sandbox.h"

#include <thread>

namespace quenza::fuzz
{
/** One instrument for all inputs, with a random sound and a sample, saved as the preset "Good". */
struct FuzzedInstrument : test::Instrument
{
    FuzzedInstrument()
    {
        juce::Random random (1);
        randomise (random);
        samples.loadSampleAsync (samplePath, false);
        waitForLoader();
        check (static_cast<bool> (store.savePreset ("Good", samplePath)), "The preset \"Good\" could not be saved");
        goodPreset = test::bytesOf (getPresetsFolder().getChildFile ("Good.xml"));
    }

    /** Only the loader's thread is involved, so there are no messages to dispatch. */
    void waitForLoader() const
    {
        while (samples.isLoading())
            std::this_thread::yield();
    }

    std::string save()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return { state.begin(), state.end() };
    }

    void restore (std::string_view state)
    {
        processor.setStateInformation (state.data(), static_cast<int> (state.size()));
        waitForLoader();
    }

    std::vector<float> values() const
    {
        std::vector<float> result;

        for (const auto* each : rangedParameters (processor))
            result.push_back (each->getValue());

        return result;
    }

    juce::String name() const { return store.getCurrentPresetName(); }

    /** Whatever came in, the instrument is in a state that it could have reached by hand, and plays. */
    void checkSound()
    {
        for (const auto* each : rangedParameters (processor))
            check (each->getValue() >= 0.0f && each->getValue() <= 1.0f, "A parameter is out of range");

        check (isUnicode (name()) && isUnicode (samples.getSamplePath()), "A text is broken");
        check (test::isFinite (play (0.005)), "The hit is not finite");
        check (test::bytesOf (getPresetsFolder().getChildFile ("Good.xml")) == goodPreset, "A user's preset changed");
    }

    PresetStore& store = processor.presetStore;
    SampleLoader& samples = processor.samples;
    const juce::String samplePath =
        test::writeAudioFile ("Samples/hit.wav", test::sine (1000.0, 0.5f, 4800)).getFullPathName();
    std::string goodPreset;
};

/** Never deleted, like JUCE itself (see Harness.cpp). */
inline FuzzedInstrument& instrument()
{
    static auto* fuzzed = new FuzzedInstrument;
    return *fuzzed;
}
} // namespace quenza::fuzz
