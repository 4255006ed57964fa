/*
 * Takes the save menu and its dialogs through naming, replacing, declining and failing, and
 * compares what they say with the files on disk. A save runs from the menu to the name dialog and,
 * if a different user preset has the name, on to a question; a decline or a refused save leads
 * back to the name dialog with the typed text kept. Temporary instruments play other running
 * instances that share the same folders. Messages have to be delivered between an answer and its
 * check, because dialogs close through the message queue.
 */
#include "PresetUiFixture.h"
#include "presets/PresetFile.h"

#include <future>

namespace quenza::test
{
namespace
{
struct Saving : PresetUiFixture
{
    PresetDialog* dialog() const { return findDescendant<PresetDialog> (*editor); }
    juce::String typedName() const { return find<PresetDialog>().getTextEditorContents ("name"); }

    /** A button's click and the dialog's answer each take a message of their own. */
    void answer (int keyCode)
    {
        window.pressKey (keyCode);
        deliverMessages();
        deliverMessages();
    }

    // Expects the name field to have the keyboard as soon as the dialog opens. It may leave a
    // dialog open: the question about replacing, or the name dialog again with an error.
    void saveAs (const juce::String& presetName)
    {
        choose ("Save preset as...");
        window.type (presetName);
        answer (juce::KeyPress::returnKey);
    }
};

TEST_F (Saving, TheTypedNameSavesTheSoundAndItsSample)
{
    const auto sample = writeSample (Sandbox::home().getChildFile ("mine.wav"));
    processor.samples.loadSampleAsync (sample, false);
    ASSERT_TRUE (instrument.waitForSample());
    instrument.set ("layerMix", 13.0f);

    saveAs ("My hit");
    tick();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (bar().getState().presetName, "My hit");
    EXPECT_EQ (bar().getState().sourceTag, "User");
    EXPECT_FALSE (bar().getState().modified);
    EXPECT_EQ (readPresetFile (getPresetsFolder().getChildFile ("My hit.xml")).value().samplePath, sample);

    saveAs ("Other"); // the suggested name is selected, so typing replaces it
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("My hit", "Other"));
}

TEST_F (Saving, TheDialogIsModalInsideTheEditorAndSuggestsTheCurrentName)
{
    choose ("Save preset as...");
    EXPECT_EQ (typedName(), "");
    EXPECT_FALSE (dialog()->isOnDesktop());

    // The dialog is modal, so this click must not roll; the same click does once Escape has closed
    // it.
    click (Zone::dice);
    EXPECT_EQ (name(), "Init");

    resize (1600, 1000);
    EXPECT_EQ (dialog()->getBounds().getCentre(), juce::Point (800, 500));

    answer (juce::KeyPress::escapeKey);
    click (Zone::dice);
    choose ("Save preset as...");
    EXPECT_EQ (typedName(), "Dice 1");
}

TEST_F (Saving, TheNameFieldKeepsTheKeyboardWhenTheWindowRegainsItsFocusLate)
{
    click (Zone::save);
    editor->grabKeyboardFocus();
    // The editor has the focus when the window loses it, and the window gets it back only after
    // the dialog has opened. Restoring the old focus then would send the typing to the editor and
    // leave the field empty.
    window.getPeer()->handleFocusLoss();
    chooseMenuItem ("Save preset as...");
    window.getPeer()->handleFocusGain();
    deliverMessages();

    window.type ("My hit");
    EXPECT_EQ (typedName(), "My hit");
}

TEST_F (Saving, CancelAndABlankNameCloseTheDialogAndSaveNothing)
{
    saveAs ("  ");
    EXPECT_EQ (dialog(), nullptr);

    choose ("Save preset as...");
    window.type ("Unwanted");
    window.click (*dialog()->getButton ("Cancel"));
    deliverMessages();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_FALSE (getPresetsFolder().exists());
}

TEST_F (Saving, AFailedSaveSaysSoAndKeepsTheNameForAnotherTry)
{
    blockFolder (getPresetsFolder());
    saveAs ("My hit");
    EXPECT_EQ (typedName(), "My hit");
    EXPECT_TRUE (dialog()->getDescription().contains ("could not be saved"));
    EXPECT_EQ (name(), "Init");

    // Clears the way, and the answer below then saves under the name left in the field, with
    // nothing typed again.
    getPresetsFolder().deleteFile();
    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("My hit"));
}

TEST_F (Saving, WhileAnotherProgramChangesThePresetsSaysSoAndKeepsTheNameForAnotherTry)
{
    // It holds the folder's lock for longer than a save waits.
    std::promise<void> done;
    std::promise<void> held;
    auto other = std::async (std::launch::async,
                             [&]
                             {
                                 const auto lock = lockFolderForWriting (getDataFolder());
                                 held.set_value();
                                 done.get_future().wait();
                             });
    // Waits until the thread has the lock, as a save that came first would go through.
    held.get_future().wait();

    saveAs ("My hit");
    ASSERT_NE (dialog(), nullptr);
    EXPECT_TRUE (dialog()->getDescription().contains ("Another program is changing your presets"));
    EXPECT_EQ (typedName(), "My hit");
    EXPECT_EQ (name(), "Init");

    done.set_value();
    // The lock is released when the thread's function returns, so the retry waits for that and not
    // just for the signal.
    other.wait();
    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("My hit"));
}

TEST_F (Saving, OverAPresetThatAnotherProgramSavedAfterTheQuestionAsksAgain)
{
    saveAs ("My hit");
    click (Zone::dice);
    saveAs ("MY HIT");
    ASSERT_EQ (find<PresetDialog>().getName(), "Replace preset?");

    // Meanwhile another program saves its own sound under the name.
    Instrument other ({ { "layerMix", 77.0f } });
    ASSERT_TRUE (other.processor.presetStore.savePreset ("My hit", {}));
    const auto theirs = getPresetsFolder().getChildFile ("My hit.xml").loadFileAsString();

    // Replace stands for the preset the question was about. That one has since been overwritten,
    // so the answer is refused, their file stays as it is and the current name stays "Dice 1".
    window.click (*dialog()->getButton ("Replace"));
    deliverMessages();
    deliverMessages();
    ASSERT_EQ (find<PresetDialog>().getName(), "Save preset");
    EXPECT_TRUE (dialog()->getDescription().contains ("Another program has just saved a preset under this name"));
    EXPECT_EQ (getPresetsFolder().getChildFile ("My hit.xml").loadFileAsString(), theirs);
    EXPECT_EQ (name(), "Dice 1");

    // Asked again, about their preset this time.
    answer (juce::KeyPress::returnKey);
    ASSERT_EQ (find<PresetDialog>().getName(), "Replace preset?");
    window.click (*dialog()->getButton ("Replace"));
    deliverMessages();
    deliverMessages();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_THAT (filesBelow (getPresetsFolder()), testing::ElementsAre ("MY HIT.xml"));
}

TEST_F (Saving, ARenameThatCannotBeDoneSaysSoAndKeepsThePreset)
{
    const SandboxedWorkingFolder working;
    saveAs ("~Kick");
    // JUCE takes a path that begins with a tilde as absolute on macOS and Linux, so getChildFile
    // would leave the presets folder. These names go through fileInFolder instead, and the working
    // folder is checked for strays at the end.
    const auto kept = fileInFolder (getPresetsFolder(), "~Kick.xml");
    const auto saved = kept.loadFileAsString();
    writeText (fileInFolder (getPresetsFolder(), "~kick.xml").getChildFile ("in the way.txt"), "x");
    instrument.set ("layerMix", 13.0f);

    saveAs ("~kick");
    ASSERT_NE (dialog(), nullptr);
    EXPECT_TRUE (dialog()->getDescription().contains ("could not be saved"));
    EXPECT_EQ (typedName(), "~kick");
    EXPECT_EQ (name(), "~Kick");
    EXPECT_EQ (kept.loadFileAsString(), saved);
    EXPECT_THAT (filesBelow (working.folder), testing::IsEmpty());
}

TEST_F (Saving, OverAnotherUserPresetAsksFirstAndADeclineGivesTheNameBack)
{
    instrument.set ("layerMix", 13.0f);
    saveAs ("My hit");
    const auto saved = getPresetsFolder().getChildFile ("My hit.xml").loadFileAsString();
    click (Zone::dice);

    // Return declines as well: in this question the default key keeps the old preset, unlike in
    // the name dialog, where it saves.
    const std::function<void()> declines[] { [&] { answer (juce::KeyPress::returnKey); },
                                             [&] { answer (juce::KeyPress::escapeKey); },
                                             [&]
                                             {
                                                 window.click (*dialog()->getButton ("Cancel"));
                                                 deliverMessages();
                                                 deliverMessages();
                                             } };

    for (const auto& decline : declines)
    {
        saveAs ("MY HIT");
        ASSERT_EQ (find<PresetDialog>().getName(), "Replace preset?");
        // The question gives the stored spelling, while the field later gives back the typed one.
        EXPECT_THAT (dialog()->getDescription().toStdString(),
                     testing::EndsWith ("You already have a preset named \"My hit\".\nReplace it with this sound?"));

        decline();
        ASSERT_EQ (find<PresetDialog>().getName(), "Save preset");
        EXPECT_EQ (typedName(), "MY HIT");
        EXPECT_THAT (filesBelow (getPresetsFolder()), testing::ElementsAre ("My hit.xml"));
        EXPECT_EQ (getPresetsFolder().getChildFile ("My hit.xml").loadFileAsString(), saved);
        EXPECT_EQ (name(), "Dice 1");
        answer (juce::KeyPress::escapeKey);
    }

    saveAs ("MY HIT");
    window.click (*dialog()->getButton ("Replace"));
    deliverMessages();
    deliverMessages();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (name(), "MY HIT");
    EXPECT_THAT (filesBelow (getPresetsFolder()), testing::ElementsAre ("MY HIT.xml"));
    EXPECT_NE (getPresetsFolder().getChildFile ("MY HIT.xml").loadFileAsString(), saved);
}

TEST_F (Saving, OverThePresetLastSavedOrLoadedAsksNothing)
{
    const auto savedLayerMix = [&] (const juce::String& presetName)
    {
        const auto sound = readPresetFile (getPresetsFolder().getChildFile (presetName + ".xml"));
        // Normalised values run from 0 to 1, so -1 matches no parameter when the file cannot be
        // read.
        return sound ? sound->normalisedValueOf (instrument.parameter ("layerMix")) : -1.0f;
    };

    saveAs ("My hit");
    instrument.set ("layerMix", 13.0f);
    const auto edited = instrument.parameter ("layerMix").getValue();
    saveAs ("My hit");
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_FLOAT_EQ (savedLayerMix ("My hit"), edited);

    saveAs ("Other");
    // User presets end the list in name order, so with "My hit" and "Other" the second from the
    // end is "My hit". Loading it makes it current, and saving as "my HIT" then changes its
    // spelling and sound without a question.
    processor.applyPresetSample (store.loadPreset (store.listPresets().rbegin()[1]));
    ASSERT_EQ (name(), "My hit");
    instrument.set ("layerMix", 14.0f);

    saveAs ("my HIT");
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("my HIT", "Other"));
    EXPECT_FLOAT_EQ (savedLayerMix ("my HIT"), instrument.parameter ("layerMix").getValue());
}

TEST_F (Saving, ARollInANewInstanceSuggestsANameThatIsFree)
{
    ASSERT_TRUE (Instrument().processor.presetStore.savePreset ("Dice 1", {})); // an earlier instance's roll

    click (Zone::dice);
    choose ("Save preset as...");
    // Names on disk count, not just the rolls of this instance: "Dice 1" is taken, so the first
    // roll here offers "Dice 2" and the save needs no question.
    EXPECT_EQ (typedName(), "Dice 2");

    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("Dice 1", "Dice 2"));
}

TEST_F (Saving, AUserPresetNamedLikeAFactoryOneReadsUserAndStepsFromItsOwnPlace)
{
    const auto& twin = catalogue[1];
    saveAs (twin.name);
    tick();
    EXPECT_EQ (bar().getState().sourceTag, "User");

    // The user preset follows the factory ones and is the last in the list, so next wraps to the
    // first. A place found by name alone would be entry 1 and lead to entry 2.
    click (Zone::next);
    EXPECT_EQ (name(), catalogue.front().name);

    click (Zone::previous);
    EXPECT_EQ (bar().getState().presetName, twin.name);
    EXPECT_EQ (bar().getState().sourceTag, "User");

    click (Zone::previous);
    EXPECT_EQ (name(), catalogue.back().name);
}

TEST_F (Saving, TheDefaultIsTheSoundOfNewInstancesUntilItIsReset)
{
    // With no default saved the item cannot be chosen and choose throws. The menu is still open
    // then and has to be dismissed before the next click.
    EXPECT_THROW (choose ("Reset the default to Init"), std::runtime_error);
    dismissMenu();

    instrument.set ("layerMix", 13.0f);
    choose ("Save as default for new instances");
    EXPECT_EQ (name(), "Init");
    EXPECT_EQ (Instrument().get ("layerMix"), 13.0f);

    choose ("Reset the default to Init");
    EXPECT_NE (Instrument().get ("layerMix"), 13.0f);
    EXPECT_EQ (dialog(), nullptr);
}

TEST_F (Saving, ADefaultThatCannotBeWrittenIsReported)
{
    blockFolder (getDataFolder());
    choose ("Save as default for new instances");
    EXPECT_EQ (find<PresetDialog>().getName(), "Default not saved");

    // The folder is still blocked, so Return has to close the notice without another try, which
    // would fail again.
    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
}
} // namespace
} // namespace quenza::test
