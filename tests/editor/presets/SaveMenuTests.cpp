#include "PresetUiFixture.h"
#include "presets/PresetFile.h"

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

    getPresetsFolder().deleteFile();
    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_EQ (PresetStore::listUserPresetNames(), juce::StringArray ("My hit"));
}

TEST_F (Saving, TheDefaultIsTheSoundOfNewInstancesUntilItIsReset)
{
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

    answer (juce::KeyPress::returnKey);
    EXPECT_EQ (dialog(), nullptr);
}
} // namespace
} // namespace quenza::test
