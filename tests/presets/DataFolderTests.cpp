/*
 * Checks where presets, samples, renders and pack content are kept, and how a sample path from
 * another machine is matched to a file on this one. The tests lay out files or set the environment
 * below the sandbox's home, then ask for a folder, start a processor or resolve a path.
 * Expectations about an earlier product's folders branch on its name, which may be empty in an
 * edition.
 */
#include "presets/PresetFixture.h"
#include "presets/SamplePaths.h"

namespace quenza::test
{
namespace
{
using testing::ElementsAre;

const juce::String legacyName (edition::constants.legacyProductName);

// Forward slashes let one expected string hold on Windows as well.
juce::String inHome (const juce::File& file)
{
    return file.getRelativePathFrom (Sandbox::home()).replaceCharacter ('\\', '/');
}
} // namespace

TEST (DataFolders, HaveTheirFixedNamesAndNothingCreatesThemByLooking)
{
    EXPECT_EQ (inHome (getPresetsFolder()), ".config/Varnet Media/" + productName + "/Presets");
    EXPECT_EQ (inHome (getUserSamplesFolder()), ".config/Varnet Media/" + productName + "/Samples");
    EXPECT_EQ (inHome (getRendersFolder()), "Documents/Varnet Media/" + productName + " Renders");

    QuenzaAudioProcessor processor;
    processor.presetStore.getSourceTag();
    processor.presetStore.getFavourites();
    EXPECT_EQ (Sandbox::home().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (DataFolders, TheContentRootFollowsAnAbsolutePathInTheEnvironment)
{
    const auto elsewhere = Sandbox::home().getChildFile ("My Packs").getFullPathName();
    const auto moved = "My Packs/" + productName, standard = "All Users/Varnet Media/" + productName + "/Content";

    // Blanks and quotes around an absolute path are dropped, while a relative or empty value falls
    // back to the standard root.
    for (const auto& [value, root] : std::map<juce::String, juce::String> {
             { elsewhere, moved }, { "  \"" + elsewhere + "\" ", moved }, { "Packs", standard }, { "", standard } })
    {
        setEnvironmentVariable ("QUENZA_CONTENT_DIR", value);
        EXPECT_EQ (inHome (getContentFolder()), root) << value;
    }
}

TEST (DataFolders, TheFirstStartCopiesTheEarlierProductsFolder)
{
    const auto legacy = getMakerDataFolder().getChildFile (legacyName);
    writeText (legacy.getChildFile ("Presets/Old.xml"), "<QuenzaPreset/>");
    writeText (legacy.getChildFile ("Default.xml"), "<QuenzaPreset/>");

    const QuenzaAudioProcessor first;

    if (legacyName.isEmpty())
    {
        EXPECT_FALSE (getDataFolder().exists());
        return;
    }

    EXPECT_EQ (first.presetStore.getCurrentPresetName(), "Default");
    EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Default.xml", "Presets/Old.xml"));
    EXPECT_EQ (filesBelow (legacy), filesBelow (getDataFolder()));

    // The earlier folder was copied, not moved, and still holds Default.xml, so a second copy at
    // the next start would bring the removed default back.
    ASSERT_TRUE (QuenzaAudioProcessor().presetStore.removeDefaultPreset());
    const QuenzaAudioProcessor second;
    EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Presets/Old.xml"));
}

TEST (DataFolders, RendersGoToTheEarlierProductsFolderWhileOnlyThatExists)
{
    const auto current = getRendersFolder();
    const auto legacy = current.getSiblingFile (legacyName + " Renders");

    legacy.createDirectory();
    EXPECT_EQ (inHome (getRendersFolder()), inHome (legacyName.isEmpty() ? current : legacy));

    current.createDirectory();
    EXPECT_EQ (inHome (getRendersFolder()), inHome (current));
}

TEST (SamplePaths, AMissingPackFileIsFoundUnderThisMachinesContentRoot)
{
    const auto install = [] (const char* path)
    { return writeText (getContentFolder().getChildFile (path), "audio").getFullPathName(); };

    // Both files end in Samples/Rides/Ride.wav, so the longest tail that exists must win:
    // "Samples/Kit/Samples/Rides/Ride.wav" gives the nested file, while
    // "Samples/Samples/Rides/Ride.wav" is not installed and the shorter tail gives the plain one.
    const auto ride = install ("Samples/Rides/Ride.wav"), nested = install ("Samples/Kit/Samples/Rides/Ride.wav");

    EXPECT_EQ (resolveSamplePath ("E:\\Old\\Content\\Samples\\Rides\\Ride.wav"), ride);
    EXPECT_EQ (resolveSamplePath ("/old/Samples/Samples/Rides/Ride.wav"), ride);
    EXPECT_EQ (resolveSamplePath ("/old/Samples/Kit/Samples/Rides/Ride.wav"), nested);

    const auto usersOwn =
        writeText (Sandbox::home().getChildFile ("Samples/Rides/Ride.wav"), "audio").getFullPathName();

    // Left as they are: a file that exists, though its tail matches a pack file, a file in no
    // pack, a folder, and an empty path.
    for (const auto& path : juce::StringArray { usersOwn, "E:\\Samples\\Rides\\Gone.wav", "/old/Samples/Rides", "" })
        EXPECT_EQ (resolveSamplePath (path), path);
}
} // namespace quenza::test
