/*
 * Saves an instrument's state as a host does, restores it into another instrument and checks what
 * came through. A state is a binary block around an XML element, and the helpers convert between
 * the two so that a test can remove, rename or add attributes on the way. A restore may run on the
 * message thread or on a thread of the host's, and then the tree can get its name later, so tests
 * wait for the name before they question the preset store. Several tests turn on isModified, which
 * compares the sound with the values that belong to its name and travel in "namedSound".
 */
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

// Gives "absent" for a missing attribute, to tell it from one that is there but empty. The state
// must be one that can be read back as XML.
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

// The text must be well-formed, as the parsed element is used at once. Its root may have any name,
// which lets a test build a block that is valid but no state.
juce::MemoryBlock stateOf (const juce::String& xml)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), state);
    return state;
}

std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

/** As hosts do, on the message thread or on one of their own; then waits until the tree has the restored name. */
[[nodiscard]] bool restoreNamed (Instrument& instrument, const juce::MemoryBlock& state, bool offTheMessageThread)
{
    const auto name = xmlOf (state)->getStringAttribute ("presetName");

    // Joined at once, so the captured references outlive the thread. What the restore leaves to
    // the message thread is done during the wait below.
    if (offTheMessageThread)
        std::thread ([&] { restore (instrument, state); }).join();
    else
        restore (instrument, state);

    // Ends at once if the instrument has that name already, so a state should bring a different
    // one.
    return waitUntil ([&] { return instrument.processor.presetStore.getCurrentPresetName() == name; });
}

/** A factory preset other than "Init", so that a new instance starts with another name and other values. */
void loadFactoryPreset (Instrument& instrument)
{
    // The sample that loadPreset returns is not applied, as the tests that use this compare
    // parameters and names.
    instrument.processor.presetStore.loadPreset (PresetStore::listPresets()[1]);
}

/** An edit that lands in the undo history, as a knob's does; then its undo. Whether each left the sound modified. */
std::pair<bool, bool> modifiedByAnEditAndItsUndo (Instrument& instrument)
{
    auto& processor = instrument.processor;
    instrument.set ("smpDecay", instrument.get ("smpDecay") + 40.0f);
    // Without the flush the edit would not have reached the tree, and undo would have nothing of
    // it to take back.
    flushParametersToTree (processor.parameters);
    const auto afterEdit = processor.presetStore.isModified();

    EXPECT_TRUE (processor.undoManager.undo());
    // The second answer may rightly be true: a sound that was restored as modified is still
    // modified once the edit is undone.
    return { afterEdit, processor.presetStore.isModified() };
}
} // namespace

TEST (HostState, BringsBackTheSoundItsNameAndItsSampleOnAnyThread)
{
    Instrument saved;
    juce::Random random (7);
    saved.randomise (random);
    saved.processor.presetStore.setPresetName ("Mine");
    // A property of the tree and not a parameter, to show that such properties travel with the
    // state too.
    saved.processor.parameters.state.setProperty ("diceParts", 5, nullptr);
    saved.processor.samples.loadSampleAsync (writeAudioFile ("hit.wav", noise (0.5f, 1000)).getFullPathName(), false);
    ASSERT_TRUE (saved.waitForSample());
    const auto state = save (saved);
    EXPECT_EQ (savedAttribute (saved, "sampleBlob"), "");

    for (const auto offTheMessageThread : { false, true })
    {
        Instrument restored ({ { "drive", 77 } });
        auto& processor = restored.processor;
        // Brings 77 into the tree before the restore, so that the empty history at the end also
        // covers edits made earlier.
        flushParametersToTree (processor.parameters);

        if (offTheMessageThread)
            std::thread ([&] { restore (restored, state); }).join();
        else
            restore (restored, state);

        // Compared byte for byte before any wait, because a host may save again at once and must
        // not lose the sample or the name.
        EXPECT_EQ (save (restored), state) << "also while the sample is still loading";

        ASSERT_TRUE (restored.waitForSample());
        ASSERT_TRUE (waitUntil ([&] { return processor.parameters.state["presetName"] == juce::var ("Mine"); }));
        EXPECT_EQ (static_cast<int> (processor.parameters.state["diceParts"]), 5);
        EXPECT_EQ (processor.samples.getSampleInfo().fileName, "hit.wav");

        // The flush would turn a value on which tree and parameters still differ into an undo
        // step, so the empty history also shows that they agree.
        flushParametersToTree (processor.parameters);
        EXPECT_FALSE (processor.undoManager.canUndo());
    }
}

TEST (HostState, WhatIsMissingOrNotFiniteTakesItsDefault)
{
    // Four start values away from their defaults, so that one left untouched by the restore would
    // show.
    Instrument instrument ({ { "layerMix", 1 }, { "smpDecay", 9 }, { "synDecay", 9 }, { "vary", 9 } });
    // "nan" and "inf" are not finite, and 1e300 is too large for a float, so all three give way to
    // defaults. "vary" is missing and does the same, while 900 is finite and is cut to the upper
    // end of 100. The root's name is accepted in small letters.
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

    // An empty block, JUCE's magic number followed by a length of 0, text without the magic
    // number, and sound XML with another root. The size of 21 is spelt out because the zeros would
    // end a C string: 4 bytes of magic, 4 of length and 13 of text.
    for (const auto& state : { juce::MemoryBlock(), juce::MemoryBlock ("VC2!\0\0\0\0<PARAMETERS/>", 21),
                               juce::MemoryBlock ("no magic in here", 16), stateOf ("<OTHER/>") })
        restore (instrument, state);

    // Data that is refused differs from a state with everything missing, which would have put
    // "drive" back to its default.
    EXPECT_NEAR (instrument.get ("drive"), 77.0f, 1.0e-3f);
    EXPECT_NE (instrument.processor.samples.getCurrentSample(), nullptr);
}

TEST (HostState, AMissingSampleIsRememberedAndARelativeOneIsNot)
{
    // Windows and Unix paths both count as absolute wherever the test runs, so a project keeps its
    // path on the other platform. A relative path is dropped without an error.
    for (const auto& [stored, kept] : { std::pair ("Q:\\Drums\\hit.wav", "Q:\\Drums\\hit.wav"),
                                        { "/no/such/hit.wav", "/no/such/hit.wav" },
                                        { "hit.wav", "" },
                                        { "", "" } })
    {
        Instrument instrument;
        // Loaded beforehand, to show that the old sample goes even if the stored path leads
        // nowhere.
        instrument.processor.samples.applyLoadedSample (makeSample (impulse (10)));
        restore (instrument, stateOf (juce::String ("<PARAMETERS samplePath=\"") + stored + "\"/>"));
        ASSERT_TRUE (instrument.waitForSample());

        EXPECT_EQ (instrument.processor.samples.getCurrentSample(), nullptr);
        // The first character of the kept path is zero just when that path is empty, so an error
        // is expected exactly where a path is remembered.
        EXPECT_EQ (instrument.processor.samples.getSampleInfo().isError, *kept != 0);
        EXPECT_EQ (savedAttribute (instrument, "samplePath"), kept);
    }
}

TEST (HostState, ASoundComesBackModifiedExactlyWhenItWasSavedSo)
{
    for (const auto savedModified : { false, true })
        for (const auto offTheMessageThread : { false, true })
        {
            SCOPED_TRACE (juce::String (savedModified ? "modified" : "unmodified") + " sound, restored "
                          + (offTheMessageThread ? "off" : "on") + " the message thread");
            Instrument saved;
            loadFactoryPreset (saved);
            // The value that belongs to the name. The state has to carry it beside the moved one,
            // or returning to it could not clear the modified mark.
            const auto namedTune = saved.get ("smpTune");

            if (savedModified)
                saved.set ("smpTune", namedTune + 1.0f);

            Instrument restored ({ { "drive", 77 } });
            ASSERT_TRUE (restoreNamed (restored, save (saved), offTheMessageThread));
            auto& store = restored.processor.presetStore;
            EXPECT_EQ (store.isModified(), savedModified);
            // The edit always modifies, and its undo leads back to the restored condition: true
            // then false for an unmodified sound, true twice for a modified one.
            EXPECT_EQ (modifiedByAnEditAndItsUndo (restored), std::pair (true, savedModified));

            restored.set ("smpTune", namedTune);
            EXPECT_FALSE (store.isModified()) << "back at the values that it got its name with";
        }
}

TEST (HostState, AStateWithoutTheValuesOfItsNameOpensUnmodified)
{
    Instrument saved;
    loadFactoryPreset (saved);
    saved.set ("smpTune", saved.get ("smpTune") + 1.0f);
    const auto xml = xmlOf (save (saved));
    // If a fresh state lacked the attribute, removing it below would prove nothing.
    ASSERT_TRUE (xml->hasAttribute ("namedSound"));

    // As saved before those values were kept, and as saved by a build that keeps the attribute without knowing it,
    // after it renamed the sound.
    auto older = *xml, renamed = *xml;
    older.removeAttribute ("namedSound");
    // "namedSound" still begins with the old name, so its values do not belong to "Renamed" and
    // must not be used.
    renamed.setAttribute ("presetName", "Renamed");

    for (const auto* state : { &older, &renamed })
        for (const auto offTheMessageThread : { false, true })
        {
            SCOPED_TRACE (state->getStringAttribute ("presetName") + (offTheMessageThread ? ", off" : ", on")
                          + " the message thread");
            juce::MemoryBlock binary;
            juce::AudioProcessor::copyXmlToBinary (*state, binary);

            Instrument restored;
            ASSERT_TRUE (restoreNamed (restored, binary, offTheMessageThread));
            // The tune is 1 away from the preset, but with no usable values for the name, the
            // sound as restored becomes the reference.
            EXPECT_FALSE (restored.processor.presetStore.isModified());
            EXPECT_EQ (modifiedByAnEditAndItsUndo (restored), std::pair (true, false));
        }
}

TEST (HostState, AnAttributeThatItDoesNotKnowItCarriesAndOtherwiseIgnores)
{
    // As an older build, which knows no "namedSound", sees the state of this one: the path that reads the rest is
    // the same.
    Instrument saved;
    loadFactoryPreset (saved);
    juce::Random random (3);
    // Changed after the load, so that the values of the sound and those kept for its name differ.
    saved.randomise (random);
    auto xml = xmlOf (save (saved));
    const auto namedSound = xml->getStringAttribute ("namedSound");
    // The real text under an unknown name, so that the attribute carried is as long and as varied
    // as the true one.
    xml->setAttribute ("unknownToThisBuild", namedSound);
    xml->removeAttribute ("namedSound");

    Instrument restored;
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*xml, state);
    ASSERT_TRUE (restoreNamed (restored, state, false));

    for (const auto* parameter : rangedParameters (saved.processor))
        EXPECT_FLOAT_EQ (restored.get (parameter->paramID.toRawUTF8()), saved.get (parameter->paramID.toRawUTF8()))
            << parameter->paramID;

    EXPECT_EQ (restored.processor.presetStore.getCurrentPresetName(), PresetStore::listPresets()[1].name);
    // Saving again writes the text back unchanged, so a project that passes through such a build
    // keeps it.
    EXPECT_EQ (savedAttribute (restored, "unknownToThisBuild"), namedSound);
}

TEST (HostState, TheValuesOfTheNameAreReadByIdWhateverTheName)
{
    // As from a layout with a parameter that this one lacks, and without most of this one's, which were at their
    // defaults.
    for (const auto* name : { "Plain", "A|B", "smpTune=9 |x", "" })
    {
        SCOPED_TRACE (name);
        juce::XmlElement xml ("PARAMETERS");
        xml.setAttribute ("presetName", name);
        // The name, a bar, then pairs of id and value with spaces between them. The name may
        // contain the same signs: cutting "A|B" at its first bar would give the wrong name, and a
        // plain search for smpTune in the third case would find 9 and not 3.
        xml.setAttribute ("namedSound", juce::String (name) + "|laterParameter=5 smpTune=3");
        auto* tune = xml.createNewChildElement ("PARAM");
        tune->setAttribute ("id", "smpTune");
        // The sound has 4 and its name stands for 3, so it opens modified and becomes unmodified
        // at 3.
        tune->setAttribute ("value", 4.0);
        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (xml, state);

        // "drive" appears neither among the parameters nor in "namedSound", so it takes its
        // default on both sides and makes no difference; the unknown laterParameter makes none
        // either.
        Instrument restored ({ { "drive", 77 } });
        ASSERT_TRUE (restoreNamed (restored, state, false));
        auto& store = restored.processor.presetStore;
        EXPECT_TRUE (store.isModified());

        restored.set ("smpTune", 3.0f);
        EXPECT_FALSE (store.isModified());
    }
}
} // namespace quenza::test
