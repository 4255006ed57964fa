#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace quenza
{
/** A note value, with its length in quarter notes. */
struct NoteDivision
{
    const char* name;
    double beats;
};

// clang-format off
inline constexpr auto relayDivisions = std::to_array<NoteDivision> ({
    { "1/64T", 1.0 / 24 }, { "1/64", 1.0 / 16 }, { "1/32T", 1.0 / 12 }, { "1/64D", 3.0 / 32 }, { "1/32", 1.0 / 8 },
    { "1/16T", 1.0 / 6 }, { "1/32D", 3.0 / 16 }, { "1/16", 1.0 / 4 }, { "1/8T", 1.0 / 3 }, { "1/16D", 3.0 / 8 },
    { "1/8", 1.0 / 2 }, { "1/4T", 2.0 / 3 }, { "1/8D", 3.0 / 4 }, { "1/4", 1.0 }, { "1/2T", 4.0 / 3 },
    { "1/4D", 3.0 / 2 }, { "1/2", 2.0 }, { "1/2D", 3.0 } });

inline constexpr auto preDelayDivisions = std::to_array<NoteDivision> ({
    { "Off", 0.0 }, { "1/128", 1.0 / 32 }, { "1/64T", 1.0 / 24 }, { "1/64", 1.0 / 16 }, { "1/32T", 1.0 / 12 },
    { "1/32", 1.0 / 8 }, { "1/16T", 1.0 / 6 }, { "1/16", 1.0 / 4 }, { "1/8T", 1.0 / 3 }, { "1/8", 1.0 / 2 } });
// clang-format on

/** The length of a table's entry at a tempo; the index is held to the table. */
constexpr double divisionMs (std::span<const NoteDivision> table, int index, double tempoBpm) noexcept
{
    const auto held = std::clamp (index, 0, static_cast<int> (table.size()) - 1);
    return table[static_cast<std::size_t> (held)].beats * 60000.0 / tempoBpm;
}
} // namespace quenza
