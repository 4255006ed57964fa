#include "presets/PresetFile.h"
#include "presets/PresetFixture.h"
#include "support/SteppedDisk.h"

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

Stored storedAtNextStart()
{
    PresetStore::finishInterruptedSaves();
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
    store.toggleFavourite ("Kick");
    instrument.set ("layerMix", newMix);
}

struct Save
{
    const char* what;
    std::function<std::optional<bool> (PresetStore&)> save; // no value where the store does not tell
    const char* soundName;                                  // of the sound that is saved
    std::vector<std::string> presetsAfter;
    const char* fileWithTheNewMix;
    const char* favouritesAfter;
};

const Save saves[] {
    { "a new preset",
      [] (PresetStore& store) { return store.savePreset ("Hat", {}); },
      "Kick",
      { "Hat", "Kick", "Snare" },
      "Presets/Hat.xml",
      "Kick" },
    { "a save over the same name",
      [] (PresetStore& store) { return store.savePreset ("Kick", {}); },
      "Kick",
      { "Kick", "Snare" },
      "Presets/Kick.xml",
      "Kick" },
    { "a change of letter case",
      [] (PresetStore& store) { return store.savePreset ("KICK", {}); },
      "Kick",
      { "KICK", "Snare" },
      "Presets/KICK.xml",
      "KICK" },
    { "a replace over another case",
      [] (PresetStore& store) { return store.savePreset ("kick", {}); },
      "Snare",
      { "Snare", "kick" },
      "Presets/kick.xml",
      "kick" },
    { "a favourite",
      [] (PresetStore& store)
      {
          store.toggleFavourite ("Snare");
          return std::nullopt;
      },
      "Kick",
      { "Kick", "Snare" },
      nullptr,
      "Kick|Snare" },
    { "the default",
      [] (PresetStore& store) { return store.saveDefaultPreset ({}); },
      "Kick",
      { "Kick", "Snare" },
      "Default.xml",
      "Kick" },
};

struct Outcome
{
    std::optional<bool> saved;
    std::vector<SteppedDisk::Taken> steps;
    bool isAsBefore = false; // the name and the favourites of the instance
    Stored stored;
};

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
    outcome.stored = storedAtNextStart();
    return outcome;
}

void expectSaved (const Save& save, const Stored& stored)
{
    std::vector<std::string> files { "Default.xml", "Favourites.txt" };

    for (const auto& name : save.presetsAfter)
        files.push_back ("Presets/" + name + ".xml");

    EXPECT_THAT (stored.files, testing::UnorderedElementsAreArray (files));
    EXPECT_EQ (stored.favourites, save.favouritesAfter);

    for (const auto& [file, mix] : stored.mixes)
        EXPECT_EQ (mix, save.fileWithTheNewMix != nullptr && file == save.fileWithTheNewMix ? newMix : oldMix) << file;
}

/** That a move is done says nothing of the disk until its folder has been flushed. */
bool isEachMoveFlushedBeforeTheNextWrite (const std::vector<SteppedDisk::Taken>& steps)
{
    auto isUnflushed = false;

    for (const auto& taken : steps)
    {
        if (taken.step == Step::open && isUnflushed)
            return false;

        isUnflushed = taken.step == Step::move || (isUnflushed && taken.step != Step::flushFolder);
    }

    return ! isUnflushed;
}

juce::String describe (Step step)
{
    constexpr const char* names[] { "open", "write", "flush", "move", "remove", "flush the folder" };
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
            ASSERT_NE (done.saved, false);
            expectSaved (save, done.stored);

            EXPECT_TRUE (isEachMoveFlushedBeforeTheNextWrite (done.steps));

            auto endsReached = 0;

            for (auto step = 0; step < std::ssize (done.steps); ++step)
            {
                const auto& [kind, fileName] = done.steps[static_cast<std::size_t> (step)];
                SCOPED_TRACE ("at step " + juce::String (step) + ": " + describe (kind) + " " + fileName);

                for (const auto fault : { Fault::failOneStep, Fault::stopAtStep })
                {
                    const auto cut = saveOn (save, { fault, step, ignoresLetterCase });
                    EXPECT_THAT (cut.stored, testing::AnyOf (before, done.stored))
                        << (fault == Fault::stopAtStep ? "stopped" : "failed");

                    endsReached |= cut.stored == before ? 1 : cut.stored == done.stored ? 2 : 0;

                    if (fault != Fault::failOneStep || ! cut.saved.has_value())
                        continue;

                    if (*cut.saved)
                    {
                        EXPECT_EQ (cut.stored, done.stored);
                    }
                    else
                    {
                        EXPECT_EQ (cut.stored, before);
                        EXPECT_TRUE (cut.isAsBefore) << "the name and the marks";
                    }
                }
            }

            EXPECT_EQ (endsReached, 3) << "some cuts leave the old file, and later ones the new";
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
} // namespace quenza::test
