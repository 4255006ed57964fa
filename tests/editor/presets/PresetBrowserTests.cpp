/*
 * Works the preset browser with simulated keys, clicks and scrolling, and checks the rows, what
 * gets loaded and how many hits the processor has played. A test starts with three user presets
 * saved, a current name that matches no row, and the browser open from a click on the bar's name.
 * Unfiltered rows hold the catalogue in its own order, then the user presets, so a catalogue index
 * is also a row index.
 */
#include "PresetUiFixture.h"

namespace quenza::test
{
namespace
{
using Key = juce::KeyPress;

/** The browser, open on the catalogue and three user presets whose names no factory preset shares. */
struct Browser : PresetUiFixture
{
    Browser()
    {
        for (const auto* presetName : { "Zq dry", "Zq tight", "Zq wet" })
            store.savePreset (presetName, {});

        // No row carries this name, so nothing is selected at first and an arrow key starts at the
        // top row: after a search for "zq" the up key picks "Zq dry".
        store.setPresetName ("Unlisted");
        click (Zone::name);
    }

    bool isOpen() const
    {
        deliverMessages();
        return findDescendant<PresetBrowser> (*editor) != nullptr;
    }

    void reopen()
    {
        window.pressKey (Key::escapeKey);
        ASSERT_FALSE (isOpen());
        click (Zone::name);
    }

    const BrowserList& list() const { return find<PresetBrowser>().getList(); }
    juce::Viewport& viewport() const { return *find<BrowserRows>().findParentComponentOfClass<juce::Viewport>(); }

    juce::StringArray shownNames() const
    {
        juce::StringArray names;

        for (auto index = 0; index < list().getNumRows(); ++index)
            names.add (list().getRow (index).name);

        return names;
    }

    Spot row (int index, int x = 100) const
    {
        // Nothing is scrolled here: a caller brings the row into view first, by a search or a
        // category, unless it is already near the top. The default x of 100 lies clear of the star
        // at 17.
        return { find<BrowserRows>(), { x, find<BrowserRows>().getRowBounds (index).getCentreY() } };
    }

    Spot star (int index) const { return row (index, 17); }

    void selectCategory (int index)
    {
        auto& column = find<BrowserCategories>();
        // A row's bounds move with the scrolling and can lie outside the column, so they are read
        // again before each step. A row above the top scrolls up, one below the bottom scrolls
        // down; otherwise the wheel turns by 0.
        window.scroll (column, column.getRowBounds (index).getY() < 0 ? 100.0f : 0.0f);
        window.scroll (column, column.getRowBounds (index).getBottom() > column.getHeight() ? -100.0f : 0.0f);
        window.click ({ column, column.getRowBounds (index).getCentre() });
    }

    void search (const juce::String& text)
    {
        window.pressKey (Key ('a', juce::ModifierKeys::commandModifier, 0));
        window.type (text);
    }

    /** Runs the audio for a block. */
    int hitCount()
    {
        // Each call moves the audio on by 5 ms, so polling it inside waitUntil also gives a
        // waiting hit the chance to sound.
        instrument.play (0.005, {});
        return processor.getHitCount();
    }
};

TEST_F (Browser, ItCoversTheEditorAtAnySize)
{
    resize (1220, 740);
    EXPECT_EQ (find<PresetBrowser>().getBounds(), editor->getLocalBounds());
    EXPECT_EQ (find<BrowserCategories>().getBounds(), juce::Rectangle (236, 126, 236, 462));
    EXPECT_EQ (viewport().getBounds(), juce::Rectangle (484, 126, 500, 434));
}

TEST_F (Browser, EveryWordOfTheSearchMustOccurInTheNameOrTheCategory)
{
    // Case, order and extra spaces do not count. "YOUR" finds its match in the category "Your
    // presets", and the last case is empty because no name holds both "dry" and "wet".
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "zQ", { "Zq dry", "Zq tight", "Zq wet" } },
        { " wet  zq ", { "Zq wet" } },
        { "YOUR dry", { "Zq dry" } },
        { "zq dry wet", {} },
    };

    for (const auto& [text, names] : cases)
    {
        search (text);
        EXPECT_EQ (shownNames(), names) << text;
        EXPECT_EQ (find<BrowserRows>().getWidth(), viewport().getWidth()) << text;
    }

    window.pressKey (Key::downKey);
    EXPECT_EQ (name(), "Unlisted");
    EXPECT_EQ (list().getCategories().front().count, std::ssize (catalogue) + 3);
}

TEST_F (Browser, ACategoryShowsItsOwnPresetsFromTheTop)
{
    window.scroll (viewport(), -1.0f);
    selectCategory (2);
    EXPECT_EQ (list().getNumRows(),
               std::ranges::count (catalogue, catalogue.front().category, &ContentRecord::category));
    EXPECT_EQ (viewport().getViewPositionY(), 0);

    selectCategory (static_cast<int> (list().getCategories().size()) - 1);
    EXPECT_EQ (list().getCategories().back().name, "Your presets");
    EXPECT_EQ (shownNames(), juce::StringArray ("Zq dry", "Zq tight", "Zq wet"));
}

TEST_F (Browser, TheArrowKeysAuditionWhereverTheLastClickWas)
{
    search ("zq");
    window.pressKey (Key::upKey);
    EXPECT_EQ (name(), "Zq dry");
    EXPECT_EQ (hitCount(), 1);

    window.click (row (1));
    EXPECT_EQ (name(), "Zq tight");
    EXPECT_EQ (hitCount(), 2);

    for (const auto hits : { 3, 4 }) // the last row plays again
    {
        window.pressKey (Key::downKey);
        EXPECT_EQ (list().currentName, "Zq wet");
        EXPECT_EQ (hitCount(), hits);
    }

    window.pressKey (Key::tabKey);
    // The field still holds "zq". The typed text gives one row if it replaces that and none if it
    // makes "zqzq dry"; three rows would mean that the keys went elsewhere.
    window.type ("zq dry");
    EXPECT_LE (list().getNumRows(), 1);
}

TEST_F (Browser, ItOpensOnTheCurrentPresetAndKeepsTheSelectionInView)
{
    store.setPresetName ("Zq dry");
    reopen();

    // The key is pressed after the checks of each pass, so step 0 sees the preset the browser
    // opened on and steps 1 and 2 the two rows below.
    for (auto step = 0; step < 3; ++step, window.pressKey (Key::downKey))
    {
        const auto selected = list().getSelectedRow().value();
        EXPECT_EQ (selected, std::ssize (catalogue) + step);
        EXPECT_TRUE (viewport().getViewArea().contains (find<BrowserRows>().getRowBounds (selected)));
    }
}

TEST_F (Browser, AnAuditionWaitsForThePresetsSample)
{
    const auto slowToDecode = writeAudioFile ("long.flac", sine (1000.0, 0.5f, framesIn (10.0, testRate)));
    store.savePreset ("Zq sampled", slowToDecode.getFullPathName());
    reopen();
    search ("zq sampled");

    window.click (row (0));
    // The hit has to wait until the sample is there. Ten seconds of audio give the decoding some
    // length, and the count of 1 rules out an early hit followed by a second.
    ASSERT_TRUE (waitUntil ([this] { return hitCount() > 0; }));
    ASSERT_TRUE (instrument.waitForSample());
    EXPECT_EQ (hitCount(), 1);
    EXPECT_TRUE (processor.isSamplePlaying());
}

TEST_F (Browser, APresetThatDoesNotLoadPlaysNothing)
{
    writeText (getPresetsFolder().getChildFile ("Zq dry.xml"), "damaged");
    search ("zq dry");
    window.click (row (0));
    EXPECT_EQ (list().currentName, "Unlisted");
    EXPECT_EQ (hitCount(), 0);
}

TEST_F (Browser, APresetIsNotInstalledUntilItsPackFileIsThere)
{
    const auto packed = factoryPresetWhere ([] (const auto& record) { return record.content.isNotEmpty(); });
    EXPECT_FALSE (list().getRow (packed.index).available);

    writeSample (contentFilePath (recordOf (packed).content));
    reopen();
    EXPECT_TRUE (list().getRow (packed.index).available);
}

TEST_F (Browser, StarsAreStoredAndFillTheFavouritesWithoutPlaying)
{
    search ("zq");

    for (const auto index : { 0, 1, 2 })
        window.click (star (index));

    EXPECT_EQ (list().getNumRows(), 3);
    EXPECT_EQ (hitCount(), 0);

    reopen();
    selectCategory (BrowserList::favouritesCategory);
    window.click (row (1));
    // Removes "Zq dry" above the selected "Zq tight", so the selection moves from row 1 to row 0
    // with its preset.
    window.click (star (0));
    EXPECT_EQ (shownNames(), juce::StringArray ("Zq tight", "Zq wet"));
    EXPECT_EQ (list().getSelectedRow(), 0);
    EXPECT_EQ (list().getCategories()[BrowserList::favouritesCategory].count, 2);
    EXPECT_EQ (getDataFolder().getChildFile ("Favourites.txt").loadFileAsString(), "Zq tight\r\nZq wet");
}

TEST_F (Browser, AStarThatCannotBeStoredSaysSoAndShowsWhatIsStored)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    search ("zq");
    window.click (star (0));
    const auto favourites = getDataFolder().getChildFile ("Favourites.txt");
    const auto count = [this] { return list().getCategories()[BrowserList::favouritesCategory].count; };
    ASSERT_EQ (count(), 1);

    // Star 1 tries to add a favourite and star 0 to remove the stored one, so a failed write is
    // checked both ways. The inner scope ends the read-only state before the dialog is answered.
    for (const auto index : { 1, 0 })
    {
        {
            const ReadOnlyFolder readOnly (getDataFolder());
            window.click (star (index));
        }

        const auto* dialog = findDescendant<PresetDialog> (*editor);
        ASSERT_NE (dialog, nullptr) << "star " << index;
        EXPECT_EQ (dialog->getName(), "Favourite not saved");
        EXPECT_EQ (store.getFavourites(), juce::StringArray ("Zq dry"));
        EXPECT_EQ (count(), 1);
        EXPECT_EQ (favourites.loadFileAsString(), "Zq dry");

        window.pressKey (Key::returnKey);
        deliverMessages();
        deliverMessages();
        EXPECT_EQ (findDescendant<PresetDialog> (*editor), nullptr);
    }

    ASSERT_TRUE (isOpen());
    search ("zq w");
    EXPECT_EQ (shownNames(), juce::StringArray ("Zq wet")) << "the keys are the search's again";
}

TEST_F (Browser, AStarForAPresetThatAnotherProgramRenamedIsRefusedAndTheListIsReadAgain)
{
    search ("zq");
    ASSERT_EQ (shownNames(), juce::StringArray ("Zq dry", "Zq tight", "Zq wet"));
    // The temporary instrument plays the other program. It changes the spelling on disk while the
    // open list still shows "Zq wet", so the star at row 2 asks for a name that is no longer
    // stored.
    ASSERT_TRUE (Instrument().processor.presetStore.savePreset ("ZQ WET", {}));

    window.click (star (2));
    const auto* dialog = findDescendant<PresetDialog> (*editor);
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Favourite not saved");
    EXPECT_TRUE (dialog->getDescription().contains ("renamed or removed"));
    EXPECT_EQ (shownNames(), juce::StringArray ("Zq dry", "Zq tight", "ZQ WET"));
    EXPECT_TRUE (store.getFavourites().isEmpty());

    window.pressKey (Key::returnKey);
    deliverMessages();
    deliverMessages();
    window.click (star (2));
    EXPECT_EQ (store.getFavourites(), juce::StringArray ("ZQ WET"));
}

TEST_F (Browser, EnterEscapeADoubleClickOnARowAndAClickOutsideCloseIt)
{
    // None of these three may close it: Escape with Shift, a double click on a star, and a click
    // at a height of 70 in the middle.
    window.pressKey (Key (Key::escapeKey, juce::ModifierKeys::shiftModifier, 0));
    window.doubleClick (star (0));
    window.click ({ *editor, { editor->getWidth() / 2, 70 } });
    ASSERT_TRUE (isOpen());

    const std::function<void()> closers[] = {
        [this] { window.pressKey (Key::returnKey); },
        [this] { window.pressKey (Key::escapeKey); },
        [this] {
            window.click ({ *editor, { 5, 400 } });
        },
        [this] { window.doubleClick (row (1)); },
    };

    for (const auto& close : closers)
    {
        close();
        ASSERT_FALSE (isOpen());
        click (Zone::name);
    }

    EXPECT_EQ (name(), catalogue[1].name);
}
} // namespace
} // namespace quenza::test
