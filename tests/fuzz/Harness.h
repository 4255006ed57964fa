#pragma once

#include <juce_core/juce_core.h>

/** What each harness defines for Harness.cpp, which runs it under libFuzzer in a sandboxed home folder, with JUCE's
    assertions fatal. A harness reports a wrong outcome as a crash, so that libFuzzer keeps the input.
*/
namespace quenza::fuzz
{
/** Writes small valid inputs into an empty corpus folder. */
void writeSeeds (const juce::File& folder);

/** Feeds one input to the reader and checks what became of it. */
void fuzzOne (std::string_view bytes);

[[noreturn]] void fail (const juce::String& what);

inline void check (bool condition, const char* what)
{
    if (! condition)
        fail (what);
}

inline void writeSeed (const juce::File& folder, const juce::String& name, std::string_view bytes)
{
    folder.getChildFile (name).replaceWithData (bytes.data(), bytes.size());
}

bool isUnicode (const juce::String& text);
} // namespace quenza::fuzz
