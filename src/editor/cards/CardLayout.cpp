/*
 * Breaks cards into rows and gives every card and column its rectangle. Measuring and placing both
 * start from buildRows(), so for the same width they agree on the number of rows. Numbered groups
 * are filled greedily, while ungrouped cards are then rebalanced without adding a row. Rows are
 * spans of indices into the group lists, which must stay alive and unchanged while the spans are
 * in use.
 */
#include "editor/cards/CardLayout.h"

#include <map>
#include <numeric>
#include <span>

namespace quenza
{
namespace
{
constexpr int cardPadding = 12, gap = 8;
// Below the controls 114 - 28 - 78 = 8 pixels remain.
constexpr int controlTop = 28, controlHeight = 78, rowHeight = controlHeight + 36;

using Cards = std::vector<CardWidths>;
using Row = std::span<const std::size_t>; // indices of cards
using Rows = std::vector<Row>;

int widthOf (const Cards& cards, Row row)
{
    // Starts one gap short, as n cards have n - 1 gaps. Cards with columns of 50 and 50 and of 60
    // make 124 + 8 + 84 = 216.
    auto width = -gap;

    for (const auto index : row)
        width += gap + std::accumulate (cards[index].columns.begin(), cards[index].columns.end(), 2 * cardPadding);

    return width;
}

int widestOf (const Cards& cards, const Rows& rows)
{
    auto widest = 0;

    for (const auto row : rows)
        widest = std::max (widest, widthOf (cards, row));

    return widest;
}

/** Fills each row as far as it goes. A card that is too wide stands alone. */
Rows greedyRows (const Cards& cards, Row group, int width)
{
    Rows rows;

    while (! group.empty())
    {
        // Taking at least one card, however wide, is what makes the loop end.
        std::size_t count = 1;

        while (count < group.size() && widthOf (cards, group.first (count + 1)) <= width)
            ++count;

        rows.push_back (group.first (count));
        group = group.subspan (count);
    }

    return rows;
}

/** Tries every cut of `rest` into the rows that `start` still lacks, and keeps the one whose widest row is narrowest.
 */
void searchRowBreaks (const Cards& cards, Rows start, Row rest, Rows& best)
{
    // The size of `best` sets the number of rows, so it must hold a complete solution from the
    // start.
    const auto rowsAfterThis = best.size() - start.size() - 1;
    start.push_back (rest);

    if (rowsAfterThis == 0)
    {
        // On a tie the earlier solution stays. Four cards of 300 at a width of 1000 come in as 3 +
        // 1, with a widest row of 916, and leave as 2 + 2 with 608.
        if (widestOf (cards, start) < widestOf (cards, best))
            best = start;

        return;
    }

    // Leaves at least one card for each later row.
    for (std::size_t count = 1; count + rowsAfterThis <= rest.size(); ++count)
    {
        start.back() = rest.first (count);
        searchRowBreaks (cards, start, rest.subspan (count), best);
    }
}

std::vector<std::vector<std::size_t>> buildRows (const Cards& cards, int width)
{
    // The map is sorted by key, so the ungrouped cards come last.
    constexpr auto ungrouped = std::numeric_limits<int>::max();
    std::map<int, std::vector<std::size_t>> groups;

    for (std::size_t index = 0; index < cards.size(); ++index)
        groups[cards[index].rowGroup < 0 ? ungrouped : cards[index].rowGroup].push_back (index);

    std::vector<std::vector<std::size_t>> result;

    for (const auto& [number, group] : groups)
    {
        auto rows = greedyRows (cards, group, width);

        if (number == ungrouped)
            searchRowBreaks (cards, {}, group, rows);

        // Copies the indices, because the spans point into the local map.
        for (const auto row : rows)
            result.emplace_back (row.begin(), row.end());
    }

    return result;
}

int heightOf (std::size_t numRows)
{
    // Two rows need 2 * 122 - 8 = 236; no rows need 0, not -8.
    return std::max (static_cast<int> (numRows) * (rowHeight + gap) - gap, 0);
}

/** Shares the spare width among the row's columns, to the pixel. */
void placeRow (const Cards& cards, Row row, juce::Rectangle<int> area, std::vector<CardPlace>& places)
{
    const auto spare = std::max (area.getWidth() - widthOf (cards, row), 0);
    auto numColumns = 0, column = 0, x = area.getX();

    for (const auto index : row)
        numColumns += static_cast<int> (std::ranges::count_if (cards[index].columns, [] (int w) { return w > 0; }));

    for (const auto index : row)
    {
        const auto left = x;
        x += cardPadding;

        for (auto width : cards[index].columns)
        {
            if (width > 0)
            {
                ++column;
                // The difference of two rounded shares adds up exactly: a spare 10 over three
                // columns gives 3, 3 and 4.
                width += column * spare / numColumns - (column - 1) * spare / numColumns;
            }

            // A column of width 0 gets a rectangle too, which keeps the indices in step with the
            // controls.
            places[index].columns.emplace_back (x, area.getY() + controlTop, width, controlHeight);
            x += width;
        }

        x += cardPadding;
        places[index].bounds = { left, area.getY(), x - left, rowHeight };
        x += gap;
    }
}
} // namespace

int measureCards (const Cards& cards, int width)
{
    return heightOf (buildRows (cards, width).size());
}

std::vector<CardPlace> layoutCards (const Cards& cards, juce::Rectangle<int> area)
{
    const auto rows = buildRows (cards, area.getWidth());
    std::vector<CardPlace> places (cards.size());
    // Centres the rows in a taller area; in a shorter one they start at the top.
    area.translate (0, std::max ((area.getHeight() - heightOf (rows.size())) / 2, 0));

    for (const auto& row : rows)
    {
        placeRow (cards, row, area, places);
        area.translate (0, rowHeight + gap);
    }

    return places;
}
} // namespace quenza
