#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

namespace
{
/** Debug builds send JUCE's assertions and leak reports here, also those raised while the program exits. */
struct FatalAssertions final : juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::cerr << message << '\n';

        if (message.startsWith ("JUCE Assertion failure"))
            std::abort();
    }
};

struct EmptyHomeForEachTest final : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { quenza::test::Sandbox::clear(); }
};
} // namespace

#ifdef __SANITIZE_ADDRESS__
/** Nothing needs this much at once, so a size that comes unchecked from a damaged file ends the test. */
extern "C" [[gnu::visibility ("default")]] const char* __asan_default_options()
{
    return "max_allocation_size_mb=256";
}
#endif

int main (int argc, char** argv)
{
    juce::Logger::setCurrentLogger (new FatalAssertions); // never deleted: it outlives the leak detectors

    const quenza::test::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI juce;

    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new EmptyHomeForEachTest);
    return RUN_ALL_TESTS();
}
