#include "support/AudioFiles.h"
#include "support/Instrument.h"

#include <gtest/gtest.h>

#include <thread>

namespace quenza::test
{
namespace
{
juce::MemoryBlock save (Instrument& instrument)
{
    juce::MemoryBlock state;
    instrument.processor.getStateInformation (state);
    return state;
}

juce::String savedAttribute (Instrument& instrument, const char* name)
{
    const auto state = save (instrument);
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()))
        ->getStringAttribute (name, "absent");
}

void restore (Instrument& instrument, const juce::MemoryBlock& state)
{
    instrument.processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

juce::MemoryBlock stateOf (const juce::String& xml)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), state);
    return state;
}
} // namespace

TEST (HostState, BringsBackTheSoundItsNameAndItsSampleOnAnyThread)
{
    Instrument saved;
    juce::Random random (7);
    saved.randomise (random);
    saved.processor.parameters.state.setProperty ("presetName", "Mine", nullptr);
    saved.processor.parameters.state.setProperty ("diceParts", 5, nullptr);
    saved.processor.samples.loadSampleAsync (writeAudioFile ("hit.wav", noise (0.5f, 1000)).getFullPathName(), false);
    ASSERT_TRUE (saved.waitForSample());
    const auto state = save (saved);
    EXPECT_EQ (savedAttribute (saved, "sampleBlob"), "");

    for (const auto offTheMessageThread : { false, true })
    {
        Instrument restored ({ { "drive", 77 } });
        auto& processor = restored.processor;
        flushParametersToTree (processor.parameters);

        if (offTheMessageThread)
            std::thread ([&] { restore (restored, state); }).join();
        else
            restore (restored, state);

        EXPECT_EQ (save (restored), state) << "also while the sample is still loading";

        ASSERT_TRUE (restored.waitForSample());
        ASSERT_TRUE (waitUntil ([&] { return processor.parameters.state["presetName"] == juce::var ("Mine"); }));
        EXPECT_EQ (static_cast<int> (processor.parameters.state["diceParts"]), 5);
        EXPECT_EQ (processor.samples.getSampleInfo().fileName, "hit.wav");

        flushParametersToTree (processor.parameters);
        EXPECT_FALSE (processor.undoManager.canUndo());
    }
}

TEST (HostState, WhatIsMissingOrNotFiniteTakesItsDefault)
{
    Instrument instrument ({ { "layerMix", 1 }, { "smpDecay", 9 }, { "synDecay", 9 }, { "vary", 9 } });
    restore (instrument, stateOf (R"(<parameters> <PARAM id="layerMix" value="nan"/> <PARAM id="smpDecay" value="inf"/>
                                      <PARAM id="synDecay" value="1e300"/> <PARAM id="drive" value="900"/>
                                      <PARAM id="unknown" value="1"/> </parameters>)"));

    for (const auto& [id, value] :
         { Setting { "layerMix", 50 }, { "smpDecay", 150 }, { "synDecay", 150 }, { "vary", 0 }, { "drive", 100 } })
        EXPECT_NEAR (instrument.get (id), value, 1.0e-3f) << id;
}

TEST (HostState, DataThatIsNoStateChangesNothing)
{
    Instrument instrument ({ { "drive", 77 } });
    instrument.processor.samples.applyLoadedSample (makeSample (impulse (10)));

    for (const auto& state : { juce::MemoryBlock(), juce::MemoryBlock ("VC2!\0\0\0\0<PARAMETERS/>", 21),
                               juce::MemoryBlock ("no magic in here", 16), stateOf ("<OTHER/>") })
        restore (instrument, state);

    EXPECT_NEAR (instrument.get ("drive"), 77.0f, 1.0e-3f);
    EXPECT_NE (instrument.processor.samples.getCurrentSample(), nullptr);
}

TEST (HostState, AMissingSampleIsRememberedAndARelativeOneIsNot)
{
    for (const auto& [stored, kept] : { std::pair ("Q:\\Drums\\hit.wav", "Q:\\Drums\\hit.wav"),
                                        { "/no/such/hit.wav", "/no/such/hit.wav" },
                                        { "hit.wav", "" },
                                        { "", "" } })
    {
        Instrument instrument;
        instrument.processor.samples.applyLoadedSample (makeSample (impulse (10)));
        restore (instrument, stateOf (juce::String ("<PARAMETERS samplePath=\"") + stored + "\"/>"));
        ASSERT_TRUE (instrument.waitForSample());

        EXPECT_EQ (instrument.processor.samples.getCurrentSample(), nullptr);
        EXPECT_EQ (instrument.processor.samples.getSampleInfo().isError, *kept != 0);
        EXPECT_EQ (savedAttribute (instrument, "samplePath"), kept);
    }
}
} // namespace quenza::test
