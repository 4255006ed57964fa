/*
 * Damages byte strings and moves them to and from files. bytesOf reads a good file, damaged alters
 * the bytes, and writeBytes puts them back on disk. All choices come from the caller's random
 * generator, so the same seed and input give the same damage.
 */
#include "support/Damage.h"

namespace quenza::test
{
std::string damaged (std::string bytes, juce::Random& random, const std::vector<std::string>& tokens)
{
    const auto below = [&] (std::size_t limit)
    { return static_cast<std::size_t> (random.nextInt (static_cast<int> (limit))); };
    // Entries with zero bytes are lists of characters, because a plain literal would end at the
    // first zero.
    const std::string extremes[] {
        { 0, 0, 0, 0 }, "\xff\xff\xff\xff", "\xff\xff\xff\x7f", "\x7f\xff\xff\xff", { 0, 0, 0, '\x80' }
    };

    for (auto faults = 1 + below (4); faults > 0 && ! bytes.empty(); --faults)
    {
        // Always a valid index, as the loop stops once the string is empty. A count that runs past
        // the end is clamped by the string itself.
        const auto at = below (random.nextBool() ? bytes.size() : std::min<std::size_t> (bytes.size(), 128));
        const auto count = 1 + below (64);

        switch (below (10))
        {
            case 0: bytes.resize (at); break;
            case 1: bytes.erase (at, count); break;
            case 2: bytes.insert (at, bytes.substr (below (bytes.size()), count)); break;
            // Takes two draws in ten, and needs at least one token.
            case 3:
            case 4: bytes.insert (at, tokens[below (tokens.size())]); break;
            // Near the end fewer than four bytes are replaced, so the string can grow by up to
            // three.
            case 5: bytes.replace (at, 4, extremes[below (std::size (extremes))]); break;
            case 6: bytes[at] = static_cast<char> (below (256)); break;
            default: bytes[at] ^= static_cast<char> (1 << below (8)); break;
        }
    }

    return bytes;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

juce::File writeBytes (const juce::File& file, std::string_view bytes)
{
    // Not File::replaceWithData, which waits for the disk.
    file.deleteFile();
    file.getParentDirectory().createDirectory();

    if (juce::FileOutputStream stream (file); ! stream.openedOk() || ! stream.write (bytes.data(), bytes.size()))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());

    return file;
}
} // namespace quenza::test
