#pragma once

#include <cstdint>
#include <optional>

namespace quenza::test
{
/** The colour (0xRRGGBB) at a point of the display's screen; none when the display cannot be read. */
std::optional<std::uint32_t> screenPixel (int x, int y);
} // namespace quenza::test
