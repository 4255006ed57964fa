/*
 * Reads stored bytes into strings that are well formed whatever the file holds, and numbers out of
 * such strings. The byte-order mark picks one of two decoders, both of which yield whole code
 * points, and the JUCE string is built from those only at the end.
 */
#include "presets/StoredText.h"

#include <bit>
#include <charconv>

namespace quenza
{
namespace
{
using Characters = std::vector<juce::juce_wchar>;

Characters decodeUtf8 (std::string_view bytes)
{
    Characters characters;

    while (! bytes.empty())
    {
        const auto lead = static_cast<juce::uint8> (bytes.front());
        // The leading one bits of the first byte give the length: 0xC3 has two, so two bytes.
        // ASCII has none and still takes one.
        const auto sequence = bytes.substr (0, static_cast<std::size_t> (std::max (std::countl_one (lead), 1)));

        const auto isValid =
            sequence.size() <= 4
            && std::ranges::all_of (sequence.substr (1), [] (char c) { return (c & 0xc0) == 0x80; })
            && juce::CharPointer_UTF8::isValidString (sequence.data(), static_cast<int> (sequence.size()));

        characters.push_back (isValid ? *juce::CharPointer_UTF8 (std::string (sequence).c_str())
                                      : juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage (lead));
        // A bad sequence costs one byte only, so decoding resumes at the very next one: C3 61
        // gives "Ã", then "a".
        bytes.remove_prefix (isValid ? sequence.size() : 1);
    }

    return characters;
}

Characters decodeUtf16 (std::string_view bytes, bool isBigEndian)
{
    Characters characters;

    for (; bytes.size() >= 2; bytes.remove_prefix (2))
    {
        const juce::juce_wchar unit = isBigEndian ? juce::ByteOrder::bigEndianShort (bytes.data())
                                                  : juce::ByteOrder::littleEndianShort (bytes.data());

        // Joins a low surrogate to the high one before it: D83D DE00 becomes 0x10000 + (0x3D << 10
        // | 0x200) = 0x1F600.
        if (unit >> 10 == 0xdc00 >> 10 && ! characters.empty() && characters.back() >> 10 == 0xd800 >> 10)
            characters.back() = 0x10000 + ((characters.back() & 0x3ff) << 10 | (unit & 0x3ff));
        else
            characters.push_back (unit);
    }

    std::erase_if (characters, [] (auto c) { return ! juce::CharPointer_UTF8::canRepresent (c); });
    return characters;
}
} // namespace

juce::String decodeStoredText (std::string_view bytes)
{
    const auto isBigEndian = bytes.starts_with ("\xfe\xff");
    auto characters = isBigEndian || bytes.starts_with ("\xff\xfe")
                          ? decodeUtf16 (bytes.substr (2), isBigEndian)
                          : decodeUtf8 (bytes.substr (bytes.starts_with ("\xef\xbb\xbf") ? 3 : 0));

    // The string below ends at the first null, so inner ones must go before the terminator is
    // added.
    std::ranges::replace (characters, juce::juce_wchar { 0 }, juce::juce_wchar { '\n' });
    characters.push_back (0);
    return juce::CharPointer_UTF32 (characters.data());
}

std::optional<juce::String> readStoredText (const juce::File& file)
{
    const auto size = file.existsAsFile() ? file.getSize() : 0;

    // A pipe or a device has no size either, and opening one can block for ever.
    if (size == 0)
        return juce::String();

    // The size is tested first, so an oversized file is never loaded.
    if (juce::MemoryBlock bytes; size <= maxStoredTextBytes && file.loadFileAsData (bytes))
        return decodeStoredText ({ bytes.begin(), bytes.getSize() });

    return std::nullopt;
}

double parseStoredNumber (const juce::String& text)
{
    // from_chars accepts neither leading space nor a plus sign. It ignores the locale, so the
    // decimal point is a dot everywhere.
    const auto digits = text.trimStart().trimCharactersAtStart ("+").toStdString();
    auto value = 0.0;
    const auto result = std::from_chars (digits.data(), digits.data() + digits.size(), value);
    // Out of range, from_chars leaves the value at 0, which would pass for a real number: "1e999"
    // has to give NaN instead.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<double>::quiet_NaN() : value;
}
} // namespace quenza
