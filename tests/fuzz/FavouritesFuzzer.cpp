#include "fuzz/Harness.h"
#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"
#include "presets/Favourites.h"
#include "support/Damage.h"

/** The favourites file, shared by all instances: clean names, which one toggle writes back unchanged. */
namespace quenza::fuzz
{
namespace
{
const juce::File& file()
{
    static const auto shared = getDataFolder().getChildFile ("Favourites.txt");
    return shared;
}
} // namespace

void writeSeeds (const juce::File& folder)
{
    writeSeed (folder, "plain", "Good\r\nGr\xc3\xbcn\r\nCaf\xc3\xa9 \xf0\x9f\xa5\x81");
    writeSeed (folder, "utf16", std::string ("\xff\xfeH\0\x3e\xd8\x41\xdd\n\0A\0", 12));
}

void fuzzOne (std::string_view bytes)
{
    test::writeBytes (file(), bytes);
    const auto names = Favourites (file()).getNames();

    for (const auto& name : names)
        check (isUnicode (name) && name.isNotEmpty() && ! name.containsAnyOf ("\r\n"), "A name is broken");

    auto expected = names;

    if (! expected.contains ("New"))
        expected.add ("New");
    else
        expected.removeString ("New");

    // A file too large to read is left alone.
    if (Favourites (file()).toggle ("New", lockFolderForWriting (file().getParentDirectory())))
        check (Favourites (file()).getNames() == expected, "A toggle changed other names");
}
} // namespace quenza::fuzz
