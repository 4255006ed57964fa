/*
 * Checks the factory samples, which are written from the program into the user's samples folder
 * when they are asked for. An export gives the full path of the copy, or an empty string when it
 * fails. The tests damage, block or remove that copy, export from several threads at once, and
 * load samples through paths from other machines and through presets. Paths already verified are
 * remembered for the whole process, so a test that needs a first look must move to a new home.
 */
#include "platform/KnownFolders.h"
#include "presets/FactorySamples.h"
#include "presets/PresetFixture.h"
#include "presets/SamplePaths.h"

#include <future>

namespace quenza::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct FactorySamples : PresetFixture
{
    // The process remembers the paths that it has verified, so each test gets paths of its own.
    FactorySamples()
    {
        setEnvironmentVariable (testHomeVariable,
                                Sandbox::home().getChildFile (juce::Uuid().toString()).getFullPathName());
    }

    // Worked out at each call, so it follows a change of the home variable in the middle of a
    // test.
    juce::File copy() const { return getUserSamplesFolder().getChildFile (sample); }

    const juce::String sample = listFactorySamples()[0];
};

// A file that cannot be read gives an empty block, so two failures would compare as equal.
juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}
} // namespace

TEST_F (FactorySamples, AreAllListedInOrderAndEachExportsAsAudio)
{
    const auto& names = listFactorySamples();
    EXPECT_EQ (names.size(), productName == "Orvik" ? 125 : 75);
    EXPECT_TRUE (std::is_sorted (names.begin(), names.end()));

    for (const auto& each : names)
        EXPECT_NE (SampleData::loadFromFile (exportFactorySample (each)).sample, nullptr) << each;
}

TEST_F (FactorySamples, OnlyTheExactFileNameIsExported)
{
    // Another letter case, underscores for blanks and dots, and an empty name all fail, and none
    // may leave a file behind.
    for (const auto& wrong : { sample.toLowerCase(), sample.replaceCharacters (" .", "__"), juce::String() })
        EXPECT_EQ (exportFactorySample (wrong), "") << wrong;

    EXPECT_THAT (filesBelow (Sandbox::home()), IsEmpty());
    EXPECT_EQ (exportFactorySample (sample), copy().getFullPathName());
}

TEST_F (FactorySamples, AnAlteredCopyIsRestoredAndAnIntactOneLeftAlone)
{
    const auto original = bytesOf (exportFactorySample (sample));
    auto altered = original;
    // One flipped bit leaves the size as it was, so the contents have to be compared to notice it.
    altered[100] ^= 1;

    // The month counts from 0, so this is 1 January 2001. A copy that is written again loses this
    // time, which shows whether an intact one was left alone.
    const juce::Time longAgo (2001, 0, 1, 0, 0);

    for (const auto& found : { original, altered })
    {
        // A new home for each round, as the path verified above would not be checked as if for the
        // first time.
        setEnvironmentVariable (testHomeVariable,
                                Sandbox::home().getNonexistentChildFile ("run", {}).getFullPathName());
        ASSERT_TRUE (writeWholeFile (copy(), found.getData(), found.getSize()));
        copy().setLastModificationTime (longAgo);

        EXPECT_TRUE (bytesOf (exportFactorySample (sample)) == original);
        EXPECT_EQ (copy().getLastModificationTime() == longAgo, found == original);
    }

    // Having been verified once does not excuse a copy that has changed since.
    writeText (copy(), "cut short after it was verified");
    EXPECT_TRUE (bytesOf (exportFactorySample (sample)) == original);
}

TEST_F (FactorySamples, AFailedExportLeavesNothingAndIsTriedAgain)
{
    blockFolder (getUserSamplesFolder());
    EXPECT_EQ (exportFactorySample (sample), "");
    getUserSamplesFolder().deleteFile();

    if (FullDisk::isAvailable)
    {
        EXPECT_EQ (onFullDisk (1000, [&] { return exportFactorySample (sample); }), "");
    }

    // Neither failure may leave a partial file, nor be remembered as the answer for the next call.
    EXPECT_THAT (filesBelow (Sandbox::home()), IsEmpty());
    EXPECT_EQ (exportFactorySample (sample), copy().getFullPathName());
}

TEST_F (FactorySamples, ThreadsThatExportAtOnceEachGetTheWholeFile)
{
    std::array<std::future<juce::MemoryBlock>, 4> results;

    for (auto& result : results)
        result = std::async (std::launch::async, [&] { return bytesOf (exportFactorySample (sample)); });

    for (auto& result : results)
    {
        const auto bytes = result.get();
        // The check for an empty block keeps a failed export from matching a copy that is missing.
        EXPECT_TRUE (! bytes.isEmpty() && bytes == bytesOf (copy()));
    }

    // No thread's temporary file is left beside the one copy.
    EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Samples/" + sample.toStdString()));
}

TEST_F (FactorySamples, APathFromAnotherMachineOrAnEarlierNameLeadsToOurCopy)
{
    // The file name as an earlier product had it, with another name where this product's stands.
    const auto earlierName = sample.replaceFirstOccurrenceOf (productName, "Varnet");

    for (const auto& path : { "C:\\Users\\x\\AppData\\Roaming\\Varnet Media\\Earlier\\Samples\\" + earlierName,
                              "/home/x/.config/Varnet Media/" + productName + "/Samples/" + sample })
    {
        // With the copy gone, the load has to export it again under today's name.
        copy().deleteFile();
        processor.samples.loadSampleAsync (path, true);
        ASSERT_TRUE (waitForSample());
        EXPECT_EQ (processor.samples.getSamplePath(), copy().getFullPathName());
        EXPECT_NE (processor.samples.getCurrentSample(), nullptr);
    }

    // Each differs in one point from a path that would be matched: the maker's folder, the
    // "Samples" folder, or the file name. All are returned unchanged.
    for (const auto& path :
         { "C:\\Other Maker\\Earlier\\Samples\\" + sample, "C:\\Varnet Media\\Earlier\\Kits\\" + sample,
           "C:\\Varnet Media\\Earlier\\Samples\\My " + sample })
        EXPECT_EQ (resolveSamplePath (path), path);
}

TEST_F (FactorySamples, APresetBringsItsSampleAndInitTakesItAway)
{
    const auto preset = factoryPresetWhere ([] (const auto& record) { return record.sample.isNotEmpty(); });

    load (preset);
    EXPECT_EQ (processor.samples.getSampleInfo(), SampleInfo { recordOf (preset).sample });
    EXPECT_NE (processor.samples.getCurrentSample(), nullptr);

    // The first preset in the list is Init, which has no sample and sets the defaults.
    load (store.listPresets().front());
    EXPECT_EQ (name(), "Init");
    EXPECT_EQ (values(), defaults);
    EXPECT_EQ (processor.samples.getCurrentSample(), nullptr);
}
} // namespace quenza::test
