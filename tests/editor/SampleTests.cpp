/*
 * Follows a sample into the editor, by menu or by drop, and a rendered sound out of it by
 * dragging. Loading runs in the background, so the tests wait for the loader and then tick before
 * they read the slot. Drops go through the window's peer at a point away from the slot, which
 * shows that the whole editor accepts them. For dragging out, the calls that would reach the
 * system are replaced by ones that record what they were given.
 */
#include "presets/DataFolders.h"
#include "presets/FactorySamples.h"
#include "support/AudioFiles.h"
#include "support/DiskFaults.h"
#include "support/EditorFixture.h"
#include "support/Sandbox.h"

namespace quenza::test
{
namespace
{
struct SampleChoice : EditorFixture
{
    /** What the slot reads once the loader has finished. */
    juce::String slotText()
    {
        // The loader has to finish before the tick, or the slot would still show the state before
        // it.
        EXPECT_TRUE (instrument.waitForSample());
        tick();
        return slot.getMainText();
    }

    /** Through the window, which finds the target as it does for the system. */
    static juce::ComponentPeer::DragInfo dragOf (const juce::StringArray& paths) { return { paths, {}, { 300, 600 } }; }

    void drop (const juce::File& file)
    {
        window.getPeer()->handleDragDrop (dragOf ({ file.getFullPathName() }));
        // JUCE passes a drop on by message, so it takes effect only once the messages are
        // delivered.
        deliverMessages();
    }

    SampleSlot& slot = find<SampleSlot>();
    const juce::String prompt = "Drop a sample here, or click to browse";
};

TEST_F (SampleChoice, TheMenuLoadsTicksAndClearsAFactorySample)
{
    const auto fileName = listFactorySamples()[listFactorySamples().size() - 1];
    // The menu leaves out the extension, a dot and three letters, while the slot shows the full
    // file name.
    const auto name = fileName.dropLastCharacters (4);

    window.click (slot);
    EXPECT_TRUE (tickedMenuItems().isEmpty());
    // With no sample loaded there is nothing to clear, so the item cannot be chosen. The menu
    // stays open for the choice that follows.
    EXPECT_ANY_THROW (chooseMenuItem ("Clear the sample"));
    chooseMenuItem (name);
    EXPECT_EQ (slotText(), fileName);
    EXPECT_NE (processor.samples.getCurrentSample(), nullptr);

    window.click (slot);
    EXPECT_EQ (tickedMenuItems(), juce::StringArray (name));
    dismissMenu();
    // Closing the menu without a choice keeps the sample.
    EXPECT_EQ (slotText(), fileName);

    window.click (slot);
    chooseMenuItem ("Clear the sample");
    EXPECT_EQ (slotText(), prompt);
    EXPECT_EQ (processor.samples.getCurrentSample(), nullptr);
}

TEST_F (SampleChoice, ADroppedFileIsLoadedAndTheCrossRemovesIt)
{
    // Eleven seconds is one more than the slot uses, so the text has to say that the file is cut
    // and the duration reads 10 s. The low rate keeps it at 88000 frames.
    drop (writeAudioFile ("long.wav", noise (0.5f, framesIn (11.0, 8000.0)), 8000.0));
    EXPECT_THAT (slotText().toStdString(), testing::StartsWith ("long.wav  -  Using the first 10 s"));
    EXPECT_EQ (slot.getContents().duration, "10.00 s");

    const Spot cross (slot, { 273, 16 });
    // The slot is 32 high, so the release 60 pixels below is outside it and does not count as a
    // click on the cross.
    window.drag (cross, 0, 60);
    EXPECT_NE (slotText(), prompt);

    window.click (cross);
    EXPECT_EQ (slotText(), prompt);
    EXPECT_EQ (slot.getContents().duration, "");
    // The click on the cross must not also count as one on the slot, which would open the menu.
    EXPECT_EQ (openMenu(), nullptr);
}

TEST_F (SampleChoice, AFileThatCannotBeReadIsReportedAndTheSampleStays)
{
    // The second file has the right extension but holds text, so it gets past a check of the name
    // and fails when it is read.
    const auto good = writeAudioFile ("good.wav", noise (0.5f, 4800)), bad = Sandbox::home().getChildFile ("bad.wav");
    ASSERT_TRUE (bad.replaceWithText ("no audio"));

    drop (good);
    EXPECT_EQ (slotText(), "good.wav");
    drop (bad);
    EXPECT_THAT (slotText().toStdString(), testing::HasSubstr ("isn't an audio format"));
    EXPECT_TRUE (slot.getContents().isError);
    EXPECT_EQ (processor.samples.getSamplePath(), good.getFullPathName());
}

TEST_F (SampleChoice, ADragLightsTheSlotWhenItsFirstFileIsAudio)
{
    // The first path decides, by its extension in upper or lower case; "/awav" has none. Nothing
    // is opened during a drag, so the files need not exist.
    const std::pair<juce::StringArray, bool> cases[] { { { "/a.wav" }, true },
                                                       { { "/a.AIFF", "/b.txt" }, true },
                                                       { { "/b.txt", "/a.wav" }, false },
                                                       { { "/awav" }, false } };

    for (const auto& [paths, wanted] : cases)
    {
        window.getPeer()->handleDragMove (dragOf (paths));
        EXPECT_EQ (slot.hasDropHighlight(), wanted) << paths[0];
        window.getPeer()->handleDragExit (dragOf (paths));
        EXPECT_FALSE (slot.hasDropHighlight());
    }

    // JUCE treats a drop as a move first, which may light the slot, so the highlight has to go
    // again without a separate exit.
    drop (Sandbox::home().getChildFile ("a.wav"));
    EXPECT_FALSE (slot.hasDropHighlight());
}

/** Stands in for the operating system, which would take the mouse or open a file browser. */
struct DraggingOut : EditorFixture
{
    DraggingOut()
    {
        // Both replacements refer to this fixture and are set before any input, so no test reaches
        // the system.
        pill.dragFile = [this] (const juce::File& file) { dragged.push_back (file); };
        pill.onClick = [this] { ++numClicks; };
    }

    DragOut& pill = find<DragOut>();
    std::vector<juce::File> dragged;
    int numClicks = 0;
};

TEST_F (DraggingOut, WritesOneFilePerDragAndHandsItOver)
{
    // Three pixels still count as a click, four as a drag.
    window.drag (pill, 3, 0);
    EXPECT_EQ (numClicks, 1);
    EXPECT_TRUE (dragged.empty());

    window.drag (pill, 4, 0);
    window.drag (pill, 40, 0);
    EXPECT_EQ (numClicks, 1);
    ASSERT_EQ (dragged.size(), 2u);
    // The second drag must not overwrite the file of the first, which may still be in use where it
    // was dropped.
    EXPECT_EQ (filesBelow (getRendersFolder()).size(), 2u);
    EXPECT_EQ (dragged[0], getRendersFolder().getChildFile (processor.getName() + " - Init.wav"));

    // Reads the file back, to prove that it is valid audio and not silent.
    const auto written = SampleData::loadFromFile (dragged[0].getFullPathName()).sample;
    ASSERT_NE (written, nullptr);
    EXPECT_GT (peak (channel (written->audio)), 0.01);
}

TEST_F (DraggingOut, AFailedRenderStartsNoDragAndIsNoClick)
{
    // With the folder blocked the file cannot be written. The gesture was still a drag, so it must
    // not turn into a click either.
    blockFolder (getRendersFolder());
    window.drag (pill, 20, 0);
    EXPECT_TRUE (dragged.empty());
    EXPECT_EQ (numClicks, 0);
}
} // namespace
} // namespace quenza::test
