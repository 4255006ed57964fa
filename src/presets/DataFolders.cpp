/*
 * Builds the folder paths at each call from the system's known folders and the maker's and
 * product's names. Only the user samples folder's getter copies legacy data over first. A legacy
 * renders folder is used in place until a current one exists.
 */
#include "presets/DataFolders.h"

#include "Edition.h"
#include "platform/KnownFolders.h"

namespace quenza
{
namespace
{
constexpr auto productName = edition::constants.productName;
constexpr auto legacyProductName = edition::constants.legacyProductName;

bool isLegacyFolder (const juce::File& folder)
{
    // With no legacy name the data path built from it is the maker's folder itself, which may well
    // exist, so the name is checked too.
    return juce::StringRef (legacyProductName).isNotEmpty() && folder.isDirectory();
}

juce::File rendersFolderOf (const juce::String& product)
{
    return documentsFolder().getChildFile (makerFolderName).getChildFile (product + " Renders");
}
} // namespace

juce::File getMakerDataFolder()
{
    return userApplicationDataFolder().getChildFile (makerFolderName);
}

juce::File getDataFolder()
{
    return getMakerDataFolder().getChildFile (productName);
}

juce::File getPresetsFolder()
{
    return getDataFolder().getChildFile ("Presets");
}

juce::File getUserSamplesFolder()
{
    // Has to come before anything creates the data folder, since one that exists stops the copy.
    migrateLegacyDataFolder();
    return getDataFolder().getChildFile (samplesFolderName);
}

juce::File getContentFolder()
{
    // A variable of /packs gives /packs plus the product name, with no Content below.
    if (const auto chosen = folderFromEnvironment ("QUENZA_CONTENT_DIR"); chosen != juce::File())
        return chosen.getChildFile (productName);

    return commonApplicationDataFolder()
        .getChildFile (makerFolderName)
        .getChildFile (productName)
        .getChildFile ("Content");
}

juce::File getRendersFolder()
{
    const auto current = rendersFolderOf (productName);
    const auto legacy = rendersFolderOf (legacyProductName);
    return ! current.exists() && isLegacyFolder (legacy) ? legacy : current;
}

void migrateLegacyDataFolder()
{
    const auto current = getDataFolder();
    const auto legacy = getMakerDataFolder().getChildFile (legacyProductName);

    if (! current.exists() && isLegacyFolder (legacy))
        legacy.copyDirectoryTo (current);
}
} // namespace quenza
