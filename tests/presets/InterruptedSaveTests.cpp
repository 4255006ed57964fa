#include "presets/PresetFile.h"
#include "presets/PresetFixture.h"
#include "support/SteppedDisk.h"

#include <thread>

namespace quenza::test
{
namespace
{
using Step = DiskSteps::Step;
using testing::ElementsAre;

constexpr float oldMix = 10.0f, newMix = 20.0f;

/** What a start finds, after it has seen to what was cut short: every file below the data folder, the mix of each
    one that is a preset, and the favourites.
*/
struct Stored
{
    std::vector<std::string> files;
    std::map<std::string, float> mixes;
    juce::String favourites;

    bool operator== (const Stored&) const = default;

    friend void PrintTo (const Stored& stored, std::ostream* stream)
    {
        for (const auto& file : stored.files)
        {
            *stream << file;

            if (const auto mix = stored.mixes.find (file); mix != stored.mixes.end())
                *stream << " " << mix->second;

            *stream << ", ";
        }

        *stream << "favourites " << stored.favourites;
    }
};

/** The steps of the opening of a store, which finishes what was cut short. */
std::vector<SteppedDisk::Taken> openTheStore (SteppedDisk::Options disk = {})
{
    SteppedDisk steps (disk);
    PresetStore::finishInterruptedSaves();
    return steps.getSteps();
}

Stored stored()
{
    Stored stored { filesBelow (getDataFolder()), {}, {} };

    for (const auto& path : stored.files)
        if (const auto sound = readPresetFile (getDataFolder().getChildFile (path)))
            for (const auto& [id, value] : sound->values)
                if (id == "layerMix")
                    stored.mixes[path] = value;

    stored.favourites = Favourites (getDataFolder().getChildFile ("Favourites.txt")).getNames().joinIntoString ("|");
    return stored;
}

/** "Snare" and "Kick", whose mark it has, and the default, with the old mix; then the new mix is set. */
void saveTheOldPresets (Instrument& instrument)
{
    auto& store = instrument.processor.presetStore;
    instrument.set ("layerMix", oldMix);
    ASSERT_TRUE (store.savePreset ("Snare", {}) && store.savePreset ("Kick", {}) && store.saveDefaultPreset ({}));
    ASSERT_TRUE (store.toggleFavourite ("Kick"));
    instrument.set ("layerMix", newMix);
}

struct Save
{
    const char* what;
    std::function<bool (PresetStore&)> save;
    const char* soundName; // of the sound that is saved
    std::vector<std::string> presetsAfter;
    const char* fileWithTheNewMix;
    const char* favouritesAfter;
};

const Save saves[] {
    { "a new preset",
      [] (PresetStore& store) { return static_cast<bool> (store.savePreset ("Hat", {})); },
      "Kick",
      { "Hat", "Kick", "Snare" },
      "Presets/Hat.xml",
      "Kick" },
    { "a save over the same name",
      [] (PresetStore& store) { return static_cast<bool> (store.savePreset ("Kick", {})); },
      "Kick",
      { "Kick", "Snare" },
      "Presets/Kick.xml",
      "Kick" },
    { "a change of letter case",
      [] (PresetStore& store) { return static_cast<bool> (store.savePreset ("KICK", {})); },
      "Kick",
      { "KICK", "Snare" },
      "Presets/KICK.xml",
      "KICK" },
    { "a replace over another case",
      [] (PresetStore& store) { return static_cast<bool> (store.savePreset ("kick", {})); },
      "Snare",
      { "Snare", "kick" },
      "Presets/kick.xml",
      "kick" },
    { "a favourite",
      [] (PresetStore& store) { return static_cast<bool> (store.toggleFavourite ("Snare")); },
      "Kick",
      { "Kick", "Snare" },
      nullptr,
      "Kick|Snare" },
    { "the default",
      [] (PresetStore& store) { return static_cast<bool> (store.saveDefaultPreset ({})); },
      "Kick",
      { "Kick", "Snare" },
      "Default.xml",
      "Kick" },
};

struct Outcome
{
    bool saved = false;
    std::vector<SteppedDisk::Taken> steps, stepsOfTheNextStart;
    bool isAsBefore = false;  // the name and the favourites of the instance
    juce::StringArray listed; // the user's presets, as the instance lists them right after the save
    Stored stored;
};

/** The user's presets among what is stored. */
juce::StringArray presetsIn (const Stored& stored)
{
    juce::StringArray names;

    for (const auto& file : stored.files)
        if (file.starts_with ("Presets/"))
            names.add (
                juce::String (file).fromFirstOccurrenceOf ("/", false, false).upToLastOccurrenceOf (".", false, false));

    names.sort (true);
    return names;
}

/** Where a cut leaves the folder as it was, for the next start to be cut short in turn. */
juce::File leftBehind()
{
    return Sandbox::home().getChildFile ("Left behind");
}

Outcome saveOn (const Save& save, SteppedDisk::Options disk)
{
    Sandbox::clear();
    Instrument instrument;
    auto& store = instrument.processor.presetStore;
    saveTheOldPresets (instrument);
    store.setPresetName (save.soundName);

    const auto name = store.getCurrentPresetName();
    const auto favourites = store.getFavourites();
    Outcome outcome;

    {
        SteppedDisk steps (disk);
        outcome.saved = save.save (store);
        outcome.steps = steps.getSteps();
    }

    outcome.isAsBefore = store.getCurrentPresetName() == name && store.getFavourites() == favourites;
    outcome.listed = PresetStore::listUserPresetNames();
    EXPECT_TRUE (getDataFolder().copyDirectoryTo (leftBehind()));
    outcome.stepsOfTheNextStart = openTheStore ({ .ignoresLetterCase = disk.ignoresLetterCase });
    outcome.stored = stored();
    return outcome;
}

void expectSaved (const Save& save, const Stored& stored)
{
    std::vector<std::string> files { "Default.xml", "Favourites.txt" };

    for (const auto& name : save.presetsAfter)
        files.push_back ("Presets/" + name + ".xml");

    EXPECT_THAT (stored.files, testing::UnorderedElementsAreArray (files));
    EXPECT_EQ (stored.favourites, save.favouritesAfter);

    // Every preset reads, with its own mix.
    for (const auto& file : files)
    {
        const auto isNew = save.fileWithTheNewMix != nullptr && file == save.fileWithTheNewMix;
        const auto mix = stored.mixes.find (file);

        EXPECT_TRUE (! file.ends_with (".xml")
                     || (mix != stored.mixes.end() && mix->second == (isNew ? newMix : oldMix)))
            << file;
    }
}

/** Another program, which starts its work at one step of the save, on a thread of its own that the disk does not cut
    short. One that waits for nobody, as a start does, is done before the save goes on; one that may wait for the save
    is given a moment to begin, and the save goes on meanwhile.
*/
struct Meanwhile
{
    const char* what;
    bool waitsForTheSave;
    std::function<bool (PresetStore&)> work;
};

Outcome saveMeanwhile (const Save& save, SteppedDisk::Options disk, int step, const Meanwhile& other,
                       bool& hasOtherSucceeded)
{
    Sandbox::clear();
    Instrument instrument, otherInstrument ({ { "layerMix", 30.0f } });
    auto& store = instrument.processor.presetStore;
    saveTheOldPresets (instrument);
    store.setPresetName (save.soundName);

    std::thread otherThread;
    disk.beforeStep = [&] (int index)
    {
        if (index != step)
            return;

        otherThread = std::thread ([&] { hasOtherSucceeded = other.work (otherInstrument.processor.presetStore); });

        if (other.waitsForTheSave)
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
        else
            otherThread.join();
    };

    Outcome outcome;

    {
        SteppedDisk steps (disk);
        outcome.saved = save.save (store);
        outcome.steps = steps.getSteps();

        if (otherThread.joinable())
            otherThread.join();
    }

    outcome.stepsOfTheNextStart = openTheStore ({ .ignoresLetterCase = disk.ignoresLetterCase });
    outcome.stored = stored();
    return outcome;
}

/** That a move or a removal is done says nothing of the disk until its folder has been flushed. So a move is flushed
    before anything else is written, moved or removed, and everything before the journal goes.
*/
bool keepsTheDiskInOrder (const std::vector<SteppedDisk::Taken>& steps)
{
    auto isMoveUnflushed = false, isAnyUnflushed = false;

    for (const auto& [step, fileName, isAllowed] : steps)
    {
        const auto changesNames = step == Step::move || step == Step::remove;

        if ((changesNames || step == Step::open) && isMoveUnflushed)
            return false;

        if (step == Step::remove && isAllowed && fileName.endsWith (".rename") && isAnyUnflushed)
            return false;

        isMoveUnflushed = step != Step::flushFolder && (isMoveUnflushed || (step == Step::move && isAllowed));
        isAnyUnflushed = step != Step::flushFolder && (isAnyUnflushed || (changesNames && isAllowed));
    }

    return ! isMoveUnflushed;
}

/** The next start cut short at each of its own steps, and then the one after it. */
void expectEachCutOfTheNextStartToLeaveAnEnd (const Outcome& cut, const Stored& before, const Stored& done,
                                              bool ignoresLetterCase)
{
    for (auto step = 0; step < std::ssize (cut.stepsOfTheNextStart); ++step)
    {
        getDataFolder().deleteRecursively();
        ASSERT_TRUE (leftBehind().copyDirectoryTo (getDataFolder()));

        const auto stopped = openTheStore ({ Fault::stopAtStep, step, ignoresLetterCase });
        EXPECT_TRUE (keepsTheDiskInOrder (stopped) && keepsTheDiskInOrder (openTheStore()));
        EXPECT_THAT (stored(), testing::AnyOf (before, done)) << "the next start stopped at its step " << step;
    }
}

juce::String describe (Step step)
{
    constexpr const char* names[] { "open", "write", "flush", "move", "remove", "flush the folder", "list", "lock" };
    return names[static_cast<int> (step)];
}
} // namespace

TEST (InterruptedSaves, LeaveEachFileWholeAndListedAsItWasOrAsItWasToBe)
{
    for (const auto& save : saves)
    {
        for (const auto ignoresLetterCase : { false, true })
        {
            SCOPED_TRACE (juce::String (save.what) + (ignoresLetterCase ? ", on a disk that ignores letter case" : ""));

            const auto before = saveOn (save, { Fault::stopAtStep, 0, ignoresLetterCase }).stored;
            const auto done = saveOn (save, { Fault::none, 0, ignoresLetterCase });
            ASSERT_TRUE (done.saved);
            expectSaved (save, done.stored);

            auto endsReached = 0;

            for (auto step = 0; step < std::ssize (done.steps); ++step)
            {
                const auto& [kind, fileName, isAllowed] = done.steps[static_cast<std::size_t> (step)];
                SCOPED_TRACE ("at step " + juce::String (step) + ": " + describe (kind) + " " + fileName);

                for (const auto fault : { Fault::failOneStep, Fault::stopAtStep })
                {
                    const auto cut = saveOn (save, { fault, step, ignoresLetterCase });
                    EXPECT_THAT (cut.stored, testing::AnyOf (before, done.stored))
                        << (fault == Fault::stopAtStep ? "stopped" : "failed");
                    EXPECT_TRUE (keepsTheDiskInOrder (cut.steps) && keepsTheDiskInOrder (cut.stepsOfTheNextStart));

                    if (fault == Fault::stopAtStep)
                        expectEachCutOfTheNextStartToLeaveAnEnd (cut, before, done.stored, ignoresLetterCase);

                    endsReached |= cut.stored == before ? 1 : cut.stored == done.stored ? 2 : 0;

                    if (fault != Fault::failOneStep)
                        continue;

                    if (cut.saved)
                    {
                        EXPECT_EQ (cut.stored, done.stored);
                    }
                    else
                    {
                        EXPECT_EQ (cut.stored, before);
                        EXPECT_TRUE (cut.isAsBefore) << "the name and the marks";
                        EXPECT_EQ (cut.listed, presetsIn (before)) << "listed as they stand, before the next start";
                    }
                }
            }

            EXPECT_TRUE (keepsTheDiskInOrder (done.steps));
            EXPECT_EQ (endsReached, 3) << "some cuts leave the old file, and later ones the new";
        }
    }
}

TEST (InterruptedSaves, ChangeTheLetterCaseOnADiskWhoseEntriesFindAMovedFileForASecond)
{
    // As exFAT through FUSE: the new spelling still finds the old file once it has moved out of the way.
    for (const auto& save : { saves[2], saves[3] })
    {
        SCOPED_TRACE (save.what);
        const auto done = saveOn (save, { .ignoresLetterCase = true, .cachesEntries = true });
        EXPECT_TRUE (done.saved);
        expectSaved (save, done.stored);
    }
}

TEST (InterruptedSaves, AreLeftToEndByAnotherProgramAtWorkOnTheFolderMeanwhile)
{
    const Meanwhile opening { "another program that starts", false,
                              [] (PresetStore&)
                              {
                                  PresetStore::finishInterruptedSaves();
                                  return true;
                              } };
    // A factory preset's name, which a mark may be given to whatever the user's presets are.
    const auto factoryName = getContentCatalogue().front().name;
    const Meanwhile starring { "another program that stars a factory preset", true, [&] (PresetStore& other) {
                                  return static_cast<bool> (other.toggleFavourite (factoryName));
                              } };
    const Meanwhile renaming { "another program that saves \"kick\"", true,
                               [] (PresetStore& other) { return static_cast<bool> (other.savePreset ("kick", {})); } };

    const struct
    {
        const Meanwhile& other;
        const Save& save;
        std::optional<Stored> expected; // what the save alone leaves, where there is no value
    } cases[] {
        { opening, saves[0], {} },
        { opening, saves[1], {} },
        { opening, saves[2], {} },
        { opening, saves[3], {} },
        { opening, saves[4], {} },
        { opening, saves[5], {} },
        { starring, saves[4],
          Stored { { "Default.xml", "Favourites.txt", "Presets/Kick.xml", "Presets/Snare.xml" },
                   { { "Default.xml", oldMix }, { "Presets/Kick.xml", oldMix }, { "Presets/Snare.xml", oldMix } },
                   "Kick|Snare|" + factoryName } },
        { starring, saves[2],
          Stored { { "Default.xml", "Favourites.txt", "Presets/KICK.xml", "Presets/Snare.xml" },
                   { { "Default.xml", oldMix }, { "Presets/KICK.xml", newMix }, { "Presets/Snare.xml", oldMix } },
                   "KICK|" + factoryName } },
        // Both saves are kept, one after the other: one preset, with its mark.
        { renaming, saves[2],
          Stored { { "Default.xml", "Favourites.txt", "Presets/Snare.xml", "Presets/kick.xml" },
                   { { "Default.xml", oldMix }, { "Presets/Snare.xml", oldMix }, { "Presets/kick.xml", 30.0f } },
                   "kick" } },
    };

    for (const auto& [other, save, expected] : cases)
    {
        for (const auto locking : { Locking::local, Locking::forWritingOnly, Locking::none })
        {
            SCOPED_TRACE (juce::String (save.what) + " with " + other.what + ", locking "
                          + juce::String (static_cast<int> (locking)));
            const SteppedDisk::Options disk { .locking = locking };
            const auto done = saveOn (save, disk);

            for (auto step = 0; step < std::ssize (done.steps); ++step)
            {
                auto hasOtherSucceeded = false;
                const auto outcome = saveMeanwhile (save, disk, step, other, hasOtherSucceeded);
                EXPECT_TRUE (outcome.saved && hasOtherSucceeded) << "at step " << step;
                EXPECT_EQ (outcome.stored, expected.value_or (done.stored)) << "at step " << step;
                EXPECT_TRUE (keepsTheDiskInOrder (outcome.steps));
            }
        }
    }
}

TEST (InterruptedSaves, TakeBackARenameWhoseNewNameIsTakenMeanwhileInOrderWhereverTheyStop)
{
    // Another program, or the user, makes a file under the new name in the instant between its check and the move,
    // which the disk then refuses.
    const auto& rename = saves[2];
    const auto plain = saveOn (rename, {}).steps;
    const auto commit = std::ranges::find_if (plain, [] (auto& taken) { return taken.fileName == "KICK.xml"; });
    ASSERT_NE (commit, plain.end());
    const auto intrusion = static_cast<int> (commit - plain.begin());

    const auto intruding = [intrusion] (SteppedDisk::Options disk)
    {
        disk.beforeStep = [intrusion] (int index)
        {
            if (index == intrusion)
            {
                EXPECT_TRUE (getPresetsFolder().getChildFile ("KICK.xml").replaceWithText ("theirs"));
            }
        };

        return disk;
    };

    const auto taken = saveOn (rename, intruding ({}));
    EXPECT_FALSE (taken.saved);
    EXPECT_THAT (taken.stored.files, ElementsAre ("Default.xml", "Favourites.txt", "Presets/KICK.xml",
                                                  "Presets/Kick.xml", "Presets/Snare.xml"));
    EXPECT_EQ (taken.stored.mixes,
               (std::map<std::string, float> {
                   { "Default.xml", oldMix }, { "Presets/Kick.xml", oldMix }, { "Presets/Snare.xml", oldMix } }));
    EXPECT_EQ (taken.stored.favourites, "Kick");

    for (auto step = intrusion; step < std::ssize (taken.steps); ++step)
    {
        for (const auto fault : { Fault::failOneStep, Fault::stopAtStep })
        {
            SCOPED_TRACE ((fault == Fault::stopAtStep ? "stopped at step " : "failed at step ") + juce::String (step));
            const auto cut = saveOn (rename, intruding ({ fault, step }));
            EXPECT_EQ (cut.stored, taken.stored);
            EXPECT_TRUE (keepsTheDiskInOrder (cut.steps) && keepsTheDiskInOrder (cut.stepsOfTheNextStart));

            if (fault == Fault::stopAtStep)
                expectEachCutOfTheNextStartToLeaveAnEnd (cut, taken.stored, taken.stored, false);
        }
    }
}

TEST (InterruptedSaves, AreFinishedWhenTheNextInstanceStarts)
{
    // Cut short as the new file was to take its name: the old one is out of the way, and the journal says so.
    const auto& rename = saves[2];
    const auto steps = saveOn (rename, {}).steps;
    const auto commit = std::ranges::find_if (steps, [] (auto& taken) { return taken.fileName == "KICK.xml"; });
    ASSERT_NE (commit, steps.end());

    Sandbox::clear();

    {
        Instrument instrument;
        saveTheOldPresets (instrument);
        SteppedDisk disk ({ Fault::stopAtStep, static_cast<int> (commit - steps.begin()) });
        std::ignore = rename.save (instrument.processor.presetStore);
    }

    ASSERT_THAT (filesBelow (getPresetsFolder()), testing::Not (testing::Contains ("Kick.xml")));

    Instrument next;
    auto& store = next.processor.presetStore;
    EXPECT_EQ (store.listUserPresetNames(), juce::StringArray ("KICK", "Snare"));
    EXPECT_EQ (store.getFavourites(), juce::StringArray ("KICK"));
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("KICK.xml", "Snare.xml"));
    ASSERT_TRUE (store.loadPreset ({ "KICK", "User", false, 0 }));
    EXPECT_FLOAT_EQ (next.get ("layerMix"), newMix);
}

TEST (InterruptedSaves, ARenameWhoseOldFileCannotComeBackIsTakenBackByTheNextChange)
{
    // The new text cannot take the new name, and then the old file cannot take its own again.
    const auto& rename = saves[2];
    const auto before = saveOn (rename, { Fault::stopAtStep, 0 }).stored;
    const auto plain = saveOn (rename, {}).steps;
    const auto isCommit = [] (auto& taken) { return taken.step == Step::move && taken.fileName == "KICK.xml"; };
    const auto commit = static_cast<int> (std::ranges::find_if (plain, isCommit) - plain.begin());
    ASSERT_LT (commit, std::ssize (plain));

    const auto failed = saveOn (rename, { Fault::failOneStep, commit }).steps;
    const auto moveBack =
        std::find_if (failed.begin() + commit + 1, failed.end(), [] (auto& taken) { return taken.step == Step::move; });
    ASSERT_NE (moveBack, failed.end());

    const auto cut =
        saveOn (rename, { Fault::failOneStep, commit, false, static_cast<int> (moveBack - failed.begin()) });
    EXPECT_FALSE (cut.saved);
    EXPECT_EQ (cut.stored, before) << "as the save said";
}

TEST (InterruptedSaves, CompleteARenameWhoseNewFileCannotBeTakenBack)
{
    // The folder cannot be flushed after the new file took its name, and then the file cannot leave that name.
    const auto& rename = saves[2];
    const auto done = saveOn (rename, {});
    const auto commit = std::ranges::find_if (done.steps, [] (auto& taken) { return taken.fileName == "KICK.xml"; });
    ASSERT_NE (commit, done.steps.end());
    const auto flush = static_cast<int> (commit - done.steps.begin()) + 1;

    const auto cut = saveOn (rename, { Fault::failOneStep, flush, false, flush + 1 });
    EXPECT_TRUE (cut.saved);
    EXPECT_EQ (cut.stored, done.stored);
}
} // namespace quenza::test
