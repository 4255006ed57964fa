/*
 * Turns a named sound into one piece of text and back. The reader splits at the last "|", so
 * "A|B|x=0.5" gives the name "A|B" and the value 0.5 for x.
 */
#include "presets/NamedSound.h"

#include "presets/StoredText.h"

#include <charconv>

namespace quenza
{
namespace
{
constexpr auto nameEnd = "|"; // names may hold any character, values never hold this one
constexpr auto valueStart = "=";

/** The shortest text that reads back as the same float. */
juce::String numberText (float value)
{
    std::array<char, 32> digits {};
    // The shortest form of any float fits in 32 characters, so the error code needs no check.
    const auto end = std::to_chars (digits.data(), digits.data() + digits.size(), value).ptr;
    return { digits.data(), static_cast<std::size_t> (end - digits.data()) };
}
} // namespace

juce::String writeNamedSound (const NamedSound& named)
{
    juce::StringArray entries;

    for (const auto& [id, value] : named.sound.values)
        entries.add (id + valueStart + numberText (value));

    return named.name + nameEnd + entries.joinIntoString (" ");
}

std::optional<NamedSound> readNamedSound (const juce::String& text)
{
    if (! text.contains (nameEnd))
        return std::nullopt;

    constexpr double largest = std::numeric_limits<float>::max();
    NamedSound named { text.upToLastOccurrenceOf (nameEnd, false, false), {} };

    // The range is tested as a double, before the cast, because a number too large for a float has
    // no defined conversion. NaN fails the comparison and is dropped as well.
    for (const auto& entry : juce::StringArray::fromTokens (text.fromLastOccurrenceOf (nameEnd, false, false), " ", ""))
        if (const auto value = parseStoredNumber (entry.fromFirstOccurrenceOf (valueStart, false, false));
            std::abs (value) <= largest)
            named.sound.values.push_back (
                { entry.upToFirstOccurrenceOf (valueStart, false, false), static_cast<float> (value) });

    return named;
}
} // namespace quenza
