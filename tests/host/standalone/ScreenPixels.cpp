/*
 * Reads one pixel of the X server's screen, over a connection opened for this call alone and
 * closed on every return.
 */
#include "host/standalone/ScreenPixels.h"

// Apart from JUCE, whose names Xlib's macros would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace quenza::test
{
std::optional<std::uint32_t> screenPixel (int x, int y)
{
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), &XCloseDisplay);

    if (display == nullptr)
        return std::nullopt;

    auto* image = XGetImage (display.get(), DefaultRootWindow (display.get()), x, y, 1, 1, AllPlanes, ZPixmap);

    if (image == nullptr)
        return std::nullopt;

    // The low 24 bits, copied out before the image that holds them is destroyed.
    const auto pixel = static_cast<std::uint32_t> (XGetPixel (image, 0, 0) & 0xffffff);
    XDestroyImage (image);
    return pixel;
}
} // namespace quenza::test
