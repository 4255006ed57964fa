/*
 * Finds the nearest equal-tempered note, numbered as in MIDI with 69 for 440 Hz, and appends what
 * is left over in cents.
 */
#include "editor/envelope/NoteName.h"

#include "ui/ValueFormatter.h"

namespace quenza
{
juce::String noteNameForFrequency (double frequencyHz)
{
    if (frequencyHz <= 0.0)
        return {};

    constexpr std::array names { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    const auto exact = 12.0 * std::log2 (frequencyHz / 440.0) + 69.0;
    const auto note = static_cast<int> (std::lround (exact));
    // From -50 to 50, as note is the nearest whole number.
    const auto cents = static_cast<int> (std::lround ((exact - note) * 100.0));

    juce::String text (names[static_cast<std::size_t> (juce::negativeAwareModulo (note, 12))]);
    // Note 60 gives octave 4.
    text << note / 12 - 1;

    if (cents != 0)
        text << " " << juce::String::fromUTF8 (cents > 0 ? "+" : minusSignUtf8) << std::abs (cents) << " ct";

    return text;
}
} // namespace quenza
