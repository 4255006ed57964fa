#include "fuzz/Harness.h"

#include "support/Sandbox.h"

#include <juce_events/juce_events.h>

namespace quenza::fuzz
{
namespace
{
/** True while the harness works on an input or on its seeds. At exit JUCE reports the objects that a harness keeps for
    all its inputs, and never deletes, as leaks: those reports are dropped. The leak sanitizer watches each input.
*/
std::atomic<bool> isWorking { false };

struct FatalAssertions final : juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        if (! isWorking)
            return;

        std::cerr << message << '\n';

        if (message.startsWith ("JUCE Assertion failure"))
            std::abort();
    }
};

struct Working
{
    Working() { isWorking = true; }
    ~Working() { isWorking = false; }
};

/** The first folder on the command line, when it is an empty one: libFuzzer takes it for the corpus. */
juce::File emptyCorpusFolder (int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
        {
            const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]);
            return folder.isDirectory() && folder.getNumberOfChildFiles (juce::File::findFiles) == 0 ? folder
                                                                                                     : juce::File();
        }

    return {};
}
} // namespace

void fail (const juce::String& what)
{
    std::cerr << "Wrong outcome: " << what << '\n';
    std::abort();
}

bool isUnicode (const juce::String& text)
{
    return juce::String (text.toUTF32()) == text
           && juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), std::numeric_limits<int>::max());
}
} // namespace quenza::fuzz

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    const quenza::fuzz::Working working;
    juce::Logger::setCurrentLogger (new quenza::fuzz::FatalAssertions);
    static const quenza::test::Sandbox sandbox;

    // Never shut down, as libFuzzer ends the process with exit(), when the statics that JUCE's objects need would go
    // first.
    static const auto* juce = new juce::ScopedJuceInitialiser_GUI;
    juce::ignoreUnused (juce);

    if (const auto folder = quenza::fuzz::emptyCorpusFolder (*argc, *argv); folder != juce::File())
        quenza::fuzz::writeSeeds (folder);

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const quenza::fuzz::Working working;
    quenza::fuzz::fuzzOne ({ reinterpret_cast<const char*> (data), size });
    return 0;
}
