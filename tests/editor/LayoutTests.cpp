/*
 * Checks where things are placed: first the functions that flow cards into rows and pick the
 * window's size, on plain numbers, then the panels of a real editor. Expected positions are
 * written as short strings, so a failure shows all places of a case at once. The editor tests
 * measure at the opening size and at both limits of the window.
 */
#include "support/EditorFixture.h"

namespace quenza::test
{
namespace
{
using Box = juce::Rectangle<int>;

/** Each card's "x,y,width". */
std::string describe (const std::vector<CardPlace>& places)
{
    // Heights and columns are left out; the height is checked through measureCards and the columns
    // in a test of their own.
    juce::StringArray texts;

    for (const auto& [bounds, columns] : places)
        texts.add (juce::String::formatted ("%d,%d,%d", bounds.getX(), bounds.getY(), bounds.getWidth()));

    return texts.joinIntoString (" ").toStdString();
}

TEST (CardLayout, FlowsCardsIntoRows)
{
    struct Case
    {
        const char* what;
        std::vector<CardWidths> cards;
        Box area;
        int height;
        const char* places;
    };

    // The first number is the group, with -1 for a loose card. A card adds 24 to its columns, is
    // 114 high and keeps 8 from its neighbours: two need 100 + 8 + 100 = 208, and two rows 114 + 8
    // + 114 = 236. At 316 wide three cards fit a row, so a group of four splits 3 and 1, while
    // four loose cards split 2 and 2, each (316 - 8) / 2 = 154 wide. Loose cards come below the
    // groups. Places are listed in the order of the input.
    const CardWidths loose { -1, { 76 } }, grouped { 0, { 76 } }; // 100 wide

    // clang-format off
    const Case cases[] {
        { "no cards", {}, { 500, 100 }, 0, "" },
        { "an exact fit", { grouped, grouped }, { 208, 114 }, 114, "0,0,100 108,0,100" },
        { "a pixel too narrow", { grouped, grouped }, { 207, 0 }, 236, "0,0,207 0,122,207" },
        { "a card wider than the area", { grouped }, { 60, 114 }, 114, "0,0,100" },
        { "no columns to widen", { { 0, { 0 } } }, { 300, 114 }, 114, "0,0,24" },
        { "centred in a taller area", { grouped }, { 10, 20, 100, 214 }, 114, "10,70,100" },
        { "groups ascend and share no row", { loose, { 2, { 76 } }, grouped }, { 900, 0 }, 358,
          "0,244,900 0,122,900 0,0,900" },
        { "a group fills greedily", { grouped, grouped, grouped, grouped }, { 316, 0 }, 236,
          "0,0,100 108,0,100 216,0,100 0,122,316" },
        { "loose cards are balanced", { loose, loose, loose, loose }, { 316, 0 }, 236,
          "0,0,154 162,0,154 0,122,154 162,122,154" },
        { "a tie keeps the greedy rows", { loose, loose, loose }, { 208, 0 }, 236, "0,0,100 108,0,100 0,122,208" },
    };
    // clang-format on

    for (const auto& [what, cards, area, height, places] : cases)
    {
        // The height depends on the width alone. In a taller area the rows are centred: 20 + (214
        // - 114) / 2 = 70; in one too low they start at its top.
        EXPECT_EQ (measureCards (cards, area.getWidth()), height) << what;
        EXPECT_EQ (describe (layoutCards (cards, area)), places) << what;
    }
}

TEST (CardLayout, SharesTheSpareWidthAmongTheColumnsToThePixel)
{
    // The cards need 24 + 62 + 80 = 166 and 24 + 62 = 86, with the gap 260, which leaves 11 to
    // share. Three columns have a width and grow by 3, 4 and 4, with no pixel lost; the empty one
    // stays at 0. The second card starts at 173 + 8 = 181, and its column 12 further on.
    const auto places = layoutCards ({ { 0, { 0, 62, 80 } }, { 0, { 62 } } }, { 260 + 11, 114 });

    EXPECT_EQ (places[0].columns, (std::vector<Box> { { 12, 28, 0, 78 }, { 12, 28, 65, 78 }, { 77, 28, 84, 78 } }));
    EXPECT_EQ (places[1].columns, (std::vector<Box> { { 193, 28, 66, 78 } }));
}

TEST (WindowLayout, OpensAsLargeAsTheDisplayAllowsWithinItsLimits)
{
    EXPECT_EQ (initialWindowSize (Box (1920, 1040)), Box (1280, 860));
    EXPECT_EQ (initialWindowSize (Box (1366, 728)), Box (1280, 740));
    // A display 900 high gives 820, 80 less. One 728 high gives 740, more than it has, because the
    // smallest size wins over the fit. Without a display the preferred size is used.
    EXPECT_EQ (initialWindowSize (Box (1024, 900)), Box (1220, 820));
    EXPECT_EQ (initialWindowSize (std::nullopt), Box (1280, 860));
}

using EditorLayout = EditorFixture;

TEST_F (EditorLayout, PlacesThePanels)
{
    const std::pair<const juce::Component*, const char*> panels[] {
        { &find<PresetBar>(), "178 10 738 44" },   { &find<SampleSlot>(), "932 16 290 32" },
        { &find ("VOICE"), "0 64 44 786" },        { &find ("OUT"), "1236 64 44 786" },
        { &find ("synthView"), "44 64 590 312" },  { &find ("sampleView"), "646 64 590 312" },
        { &find ("padA"), "592 312 30 30" },       { &find<DragOut>(), "1132 382 104 28" },
        { &find<CardPanel>(), "44 420 1192 382" }, { &find<FxBar>(), "44 810 1192 40" },
    };

    // Converted to the editor's coordinates, so the numbers hold however deeply a panel is nested.
    for (const auto& [panel, bounds] : panels)
        EXPECT_EQ (editor->getLocalArea (panel, panel->getLocalBounds()).toString(), bounds);
}

TEST_F (EditorLayout, EveryControlAndTabFitsAtTheLimitsOfTheWindow)
{
    const auto& limits = *editor->getConstrainer();

    for (const auto size : { Box (limits.getMinimumWidth(), limits.getMinimumHeight()),
                             Box (limits.getMaximumWidth(), limits.getMaximumHeight()) })
    {
        resize (size.getWidth(), size.getHeight());
        EXPECT_GE (find ("synthView").getHeight(), 180);
        // Empty bounds would mean that the tab found no room.
        EXPECT_FALSE (find<FxBar>().getTabBounds (7).isEmpty());

        // The parents of these two controls hold the controls of the two views; both are checked,
        // whichever is showing.
        for (const auto* panel : { find ("drive").getParentComponent(), find ("fxHeatOn").getParentComponent() })
            for (const auto* control : panel->getChildren())
                EXPECT_TRUE (panel->getLocalBounds().contains (control->getBounds())) << control->getComponentID();
    }
}
} // namespace
} // namespace quenza::test
