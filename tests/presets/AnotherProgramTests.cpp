#include "presets/PresetFile.h"
#include "presets/PresetFixture.h"
#include "support/SteppedDisk.h"

namespace quenza::test
{
namespace
{
using enum StoreChange::Outcome;

constexpr float ourMix = 30.0f, theirMix = 70.0f;

const char* nameOf (Locking locking)
{
    return locking == Locking::forWritingOnly ? "nfs" : locking == Locking::none ? "none" : "local";
}

/** This edition's store program, as a process of its own: another program that shares the folders. Under a locking
    other than the disk's own, this process locks as it does, meanwhile.
*/
class OtherProgram
{
public:
    OtherProgram (Locking locking, const juce::StringArray& commands) : disk ({ .locking = locking })
    {
        juce::StringArray arguments { QUENZA_STORE_PROGRAM, nameOf (locking) };
        arguments.addArray (commands);
        EXPECT_TRUE (process.start (arguments, juce::ChildProcess::wantStdOut));
    }

    ~OtherProgram()
    {
        if (! process.waitForProcessToFinish (30000))
            kill();
    }

    /** What it says next; empty once it has ended. */
    juce::String nextLine()
    {
        std::string line;

        for (char c = 0; process.readProcessOutput (&c, 1) == 1 && c != '\n';)
            line += c;

        return juce::String::fromUTF8 (line.data(), static_cast<int> (line.size()));
    }

    /** As a crash or the user would end it: at once, in the middle of what it was doing. */
    void kill()
    {
        process.kill();
        process.waitForProcessToFinish (10000);
    }

private:
    const SteppedDisk disk;
    juce::ChildProcess process;
};

struct AnotherProgram : PresetFixture
{
    void beginAnew() const { getDataFolder().deleteRecursively(); }

    juce::String path (const char* name) const { return Sandbox::home().getChildFile (name).getFullPathName(); }

    float mixOf (const juce::String& presetName) const
    {
        if (const auto sound = readPresetFile (getPresetsFolder().getChildFile (presetName + ".xml")))
            for (const auto& [id, value] : sound->values)
                if (id == "layerMix")
                    return value;

        return -1.0f;
    }

    const juce::String factoryName = getContentCatalogue().front().name,
                       otherFactoryName = getContentCatalogue().back().name;
};
} // namespace

TEST_F (AnotherProgram, KeepsTheFolderWhileItChangesItAndLetsGoWhenItIsEndedOnEveryDisk)
{
    for (const auto locking : { Locking::local, Locking::forWritingOnly, Locking::none })
    {
        SCOPED_TRACE (nameOf (locking));
        beginAnew();
        OtherProgram other (locking, { "hold" });
        ASSERT_EQ (other.nextLine(), "held");

        EXPECT_EQ (store.savePreset ("Kick", {}), folderBusy);
        EXPECT_EQ (store.toggleFavourite (factoryName), folderBusy);
        EXPECT_THAT (filesBelow (getDataFolder()), testing::IsEmpty());

        // Its lock stays behind, and is broken: the process that it names is gone, and where the disk can lock, the
        // lock has gone with it.
        other.kill();
        EXPECT_EQ (store.savePreset ("Kick", {}), stored);
        EXPECT_EQ (store.toggleFavourite (factoryName), stored);
    }
}

TEST_F (AnotherProgram, WhoseLockFileIsRemovedInTheMiddleOfASaveStopsShortOfItsMove)
{
    for (const auto locking : { Locking::local, Locking::none })
    {
        SCOPED_TRACE (nameOf (locking));
        beginAnew();
        const auto goOn = Sandbox::home().getChildFile ("go on");
        goOn.deleteFile();

        // Its new preset is written and not yet in place, as a tool that tidies folders removes the lock; then this
        // program saves the name in other letters, which would leave two of one name on a disk that keeps letter case.
        OtherProgram other (
            locking, { "pause", "flush", ".partial", goOn.getFullPathName(), "save", "Kick", juce::String (theirMix) });
        ASSERT_EQ (other.nextLine(), "paused");
        ASSERT_TRUE (getDataFolder().getChildFile (FolderLock::fileName).deleteFile());

        set ("layerMix", ourMix);
        EXPECT_EQ (store.savePreset ("KICK", {}), stored);

        ASSERT_TRUE (goOn.create().wasOk());
        EXPECT_EQ (other.nextLine(), "notStored");
        EXPECT_THAT (filesBelow (getPresetsFolder()), testing::ElementsAre ("KICK.xml"));
        EXPECT_EQ (mixOf ("KICK"), ourMix);
    }
}

TEST_F (AnotherProgram, SavingAnotherSpellingAtTheSameInstantLeavesOnePresetAndBothMarks)
{
    // In a new data folder, which the first of the two makes.
    for (const auto locking : { Locking::local, Locking::none })
    {
        for (auto round = 0; round < 4; ++round)
        {
            SCOPED_TRACE (juce::String (nameOf (locking)) + ", round " + juce::String (round));
            beginAnew();
            const auto go = Sandbox::home().getChildFile ("go");
            go.deleteFile();

            OtherProgram other (locking, { "wait", go.getFullPathName(), "save", "Kick", juce::String (theirMix),
                                           "star", "Kick", "star", otherFactoryName });
            ASSERT_EQ (other.nextLine(), "waiting");
            ASSERT_TRUE (go.create().wasOk());

            // An instance of its own each time, whose marks are read from this round's file.
            Instrument ours ({ { "layerMix", ourMix } });
            EXPECT_EQ (ours.processor.presetStore.savePreset ("KICK", {}), stored);
            EXPECT_EQ (ours.processor.presetStore.toggleFavourite (factoryName), stored);

            EXPECT_EQ (other.nextLine(), "going");
            EXPECT_EQ (other.nextLine(), "stored");

            // A mark for "Kick" once our save has renamed it is refused; given before, it follows the rename.
            const auto starred = other.nextLine();
            EXPECT_TRUE (starred == "stored" || starred == "presetGone") << starred;
            EXPECT_EQ (other.nextLine(), "stored");

            const auto presets = filesBelow (getPresetsFolder());
            ASSERT_EQ (presets.size(), 1u);
            EXPECT_TRUE (presets[0] == "Kick.xml" || presets[0] == "KICK.xml");

            const auto marks = Favourites (getDataFolder().getChildFile ("Favourites.txt")).getNames();
            const auto preset = juce::String (presets[0]).upToLastOccurrenceOf (".", false, false);
            EXPECT_TRUE (marks.contains (factoryName) && marks.contains (otherFactoryName))
                << marks.joinIntoString ("|");
            EXPECT_EQ (marks.contains (preset), starred == "stored") << marks.joinIntoString ("|");
            EXPECT_FALSE (marks.contains (preset == "Kick" ? "KICK" : "Kick")) << "a mark on no preset";
        }
    }
}

TEST_F (AnotherProgram, EndedInTheMiddleOfARenameLeavesItToTheNextChangeOfAnyProgram)
{
    for (const auto locking : { Locking::local, Locking::none })
    {
        SCOPED_TRACE (nameOf (locking));
        beginAnew();

        {
            const SteppedDisk disk ({ .locking = locking });
            set ("layerMix", ourMix);
            ASSERT_TRUE (store.savePreset ("Kick", {}) && store.toggleFavourite ("Kick"));
        }

        // Ended as the new text was to take the new name: the old file is out of the way, under no name of a preset.
        OtherProgram other (locking,
                            { "pause", "move", ".xml", path ("never"), "save", "KICK", juce::String (theirMix) });
        ASSERT_EQ (other.nextLine(), "paused");
        other.kill();
        ASSERT_TRUE (store.listUserPresetNames().isEmpty());

        // With no wait for a later start.
        const SteppedDisk disk ({ .locking = locking });
        EXPECT_EQ (store.savePreset ("Snare", {}), stored);
        EXPECT_THAT (filesBelow (getPresetsFolder()), testing::ElementsAre ("KICK.xml", "Snare.xml"));
        EXPECT_EQ (mixOf ("KICK"), theirMix);
        EXPECT_EQ (Favourites (getDataFolder().getChildFile ("Favourites.txt")).getNames(), juce::StringArray ("KICK"));
    }
}
} // namespace quenza::test
