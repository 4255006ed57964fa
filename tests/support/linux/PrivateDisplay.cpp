#include "support/MessageLoop.h"
#include "support/Sandbox.h"
#include "support/linux/Process.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
/** Gives a test program an X server and a window manager of its own. Tests that run side by side then cannot take
    each other's focus or pointer, and none opens a window on the developer's screen.
*/
struct PrivateDisplay final : testing::Environment
{
    void SetUp() override
    {
        // Static, because JUCE stays connected until main returns.
        static Process server (
            { "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset" });
        const auto number = server.readLine();
        ASSERT_FALSE (number.empty()) << "Xvfb did not start; scripts/setup installs it";
        setEnvironmentVariable ("DISPLAY", ":" + number);

        static const Process windowManager ({ "openbox", "--sm-disable" });

        // JUCE unloads Xlib when it shuts down. The locale tables that Xlib builds at the first window title and keeps
        // for the life of the process then lose their only references, and the leak checker, which runs later, would
        // blame them on the test. Kept loaded, they stay reachable.
        static void* const xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE (xlib, nullptr) << dlerror();

        ASSERT_TRUE (waitUntil (
            [] {
                return Process ({ "xdotool", "get_num_desktops" }).exitCode() == 0;
            }))
            << "openbox did not start; scripts/setup installs it";
    }
};

[[maybe_unused]] const auto* const display = testing::AddGlobalTestEnvironment (new PrivateDisplay);
} // namespace
} // namespace quenza::test
