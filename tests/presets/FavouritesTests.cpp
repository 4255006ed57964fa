/*
 * Checks the favourites, a text file with one preset name to a line that several instances and
 * programs may change. A toggle goes by what the instance last showed but is applied to what the
 * file holds now, so that changes made elsewhere survive. The tests write the file directly in the
 * role of another program, toggle through the store, and compare both the names shown and the text
 * stored.
 */
#include "presets/PresetFixture.h"
#include "support/Damage.h"

namespace quenza::test
{
namespace
{
using namespace std::string_literals;

struct FavouritePresets : PresetFixture
{
    juce::String names() { return store.getFavourites().joinIntoString ("|"); }

    /** Only a name that a preset has can be starred. */
    void savePresets (std::initializer_list<juce::String> presetNames)
    {
        for (const auto& each : presetNames)
            ASSERT_TRUE (store.savePreset (each, {}));
    }

    const juce::File file = getDataFolder().getChildFile ("Favourites.txt");
};
} // namespace

TEST_F (FavouritePresets, AreReadFromAnUntidyFileAndWrittenTidily)
{
    const auto accented = juce::String::fromUTF8 ("H\xc3\xbcte");
    savePresets ({ accented });
    // CR, LF and CRLF each end a line, and blank lines are dropped. Blanks around a name, repeats
    // and letter case are kept as they are.
    writeText (file, "A\n\n   \r\na\r B \r\nA\n");
    EXPECT_EQ (names(), "A|a| B |A");

    EXPECT_TRUE (store.toggleFavourite ("A") && store.toggleFavourite (accented));
    // Taking the mark from "A" removes both of its lines but not "a". The rest is joined by CRLF,
    // with none at the end.
    EXPECT_EQ (file.loadFileAsString(), "a\r\n B \r\n" + accented);

    // Walks over a copy, since the toggles change the list. "a" and " B " can lose their marks
    // although no preset has those names.
    for (const auto& each : juce::StringArray (store.getFavourites()))
        EXPECT_TRUE (store.toggleFavourite (each));

    EXPECT_TRUE (file.existsAsFile() && file.getSize() == 0);
}

TEST_F (FavouritePresets, ANameAfterASecondByteOrderMarkKeepsItsPlaceThroughAToggle)
{
    // As a program leaves the file that adds a mark to one that has one already.
    for (const auto& bytes :
         { "\xef\xbb\xbf\xef\xbb\xbfGood\r\nNext"s, "\xff\xfe\xff\xfeG\0o\0o\0d\0\n\0N\0e\0x\0t\0"s })
    {
        writeBytes (file, bytes);
        EXPECT_EQ (Favourites (file).getNames(), juce::StringArray ("Good", "Next"));

        EXPECT_TRUE (Favourites (file).toggle ("New", lockFolderForWriting (getDataFolder())));
        EXPECT_EQ (Favourites (file).getNames(), juce::StringArray ("Good", "Next", "New"));
    }
}

TEST_F (FavouritePresets, TwoInstancesKeepEachOthersChanges)
{
    Instrument other;
    savePresets ({ "Theirs", "Both", "Ours" });
    writeText (file, "Old");
    // Makes this instance show "Old" alone, which is what its later toggles go by.
    EXPECT_EQ (names(), "Old");

    for (const auto* each : { "Old", "Theirs", "Both" })
        EXPECT_TRUE (other.processor.presetStore.toggleFavourite (each));

    // "Both" is not yet a favourite as far as this instance has shown.
    EXPECT_TRUE (store.toggleFavourite ("Both") && store.toggleFavourite ("Ours"));

    EXPECT_EQ (names(), "Theirs|Both|Ours");
    EXPECT_EQ (file.loadFileAsString(), "Theirs\r\nBoth\r\nOurs");
}

TEST_F (FavouritePresets, FollowAPresetThatASaveRenamesInTheirPlace)
{
    const auto factory = store.listPresets()[1].name, capitals = factory.toUpperCase();
    // Without a difference in case the save below would rename nothing.
    ASSERT_NE (factory, capitals);

    for (const auto& presetName : { juce::String ("Kick"), juce::String ("Snare"), factory })
        ASSERT_TRUE (store.savePreset (presetName, {}));

    writeText (file, "A\r\nKick\r\n" + factory + "\r\nB");

    // A name that still marks the factory preset keeps its mark too; a preset without one gets none.
    for (const auto& presetName : { juce::String ("KICK"), capitals, juce::String ("SNARE") })
        ASSERT_TRUE (store.savePreset (presetName, {}));

    // The user's preset moves to the capitals while the factory preset keeps its spelling, so one
    // mark becomes two, side by side.
    EXPECT_EQ (names(), "A|KICK|" + factory + "|" + capitals + "|B");
    EXPECT_EQ (file.loadFileAsString(), names().replace ("|", "\r\n"));
}

TEST_F (FavouritePresets, AStarThatCannotBeWrittenSaysSoAndShowsWhatIsStored)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    // These exist as presets, so a star that fails below fails for the disk and not for want of a
    // preset.
    savePresets ({ "Third", "Ours", "Fourth" });
    writeText (file, "First\r\nSecond");
    ASSERT_EQ (names(), "First|Second");
    std::vector<StoreChange::Outcome> written;

    {
        const FullDisk fullDisk (3);
        // Takes one mark away and sets another, as both need the file to be written.
        written = { store.toggleFavourite ("First").outcome, store.toggleFavourite ("Third").outcome };
    }

    {
        const ReadOnlyFolder readOnly (getDataFolder());
        written.push_back (store.toggleFavourite ("Second").outcome);
    }

    EXPECT_THAT (written, testing::Each (StoreChange::Outcome::notStored));
    EXPECT_EQ (names(), "First|Second");
    EXPECT_EQ (file.loadFileAsString(), "First\r\nSecond");

    // What another program stored meanwhile is what a failed toggle shows.
    writeText (file, "Theirs");

    {
        const FullDisk fullDisk (3);
        EXPECT_FALSE (store.toggleFavourite ("Ours"));
    }

    // The failed toggle has read the file again, so neither the old list nor the star that was not
    // stored is shown.
    EXPECT_EQ (names(), "Theirs");
    EXPECT_TRUE (store.toggleFavourite ("Fourth"));
    EXPECT_EQ (file.loadFileAsString(), "Theirs\r\nFourth");
}
} // namespace quenza::test
