/*
 * Puts the instrument under conditions outside its control: a full disk, read-only folders,
 * unusual paths and locales, and extreme sample data. The first test runs the same five writers
 * under good and bad conditions and compares the home folder's contents. The second carries a
 * preset from one instrument to another and then, as a state, to a third. The last one searches
 * random settings for a sound that is not finite.
 */
#include "platform/KnownFolders.h"
#include "presets/FactorySamples.h"
#include "presets/PresetFixture.h"
#include "render/HitExport.h"
#include "support/Damage.h"

#include <clocale>

namespace quenza::test
{
namespace
{
// Maps relative paths to file contents, so comparing two maps reveals added, missing and changed
// files alike.
std::map<std::string, std::string> contentsOfHome()
{
    std::map<std::string, std::string> contents;

    for (const auto& path : filesBelow (Sandbox::home()))
        contents[path] = bytesOf (Sandbox::home().getChildFile (path));

    return contents;
}

struct HardConditions : PresetFixture
{
    /** How many of the writers report success. */
    int writeEverything (const juce::String& presetName, int factorySample)
    {
        const auto path = processor.samples.getSamplePath();

        // A mark goes only to a name that a preset has.
        const std::array results { static_cast<bool> (store.savePreset (presetName, path)),
                                   static_cast<bool> (store.toggleFavourite (presetName)),
                                   static_cast<bool> (store.saveDefaultPreset (path)),
                                   exportFactorySample (listFactorySamples()[factorySample]).isNotEmpty(),
                                   exportHitToWav (processor, presetName).isNotEmpty() };
        // The braces above evaluate their elements from left to right, so the preset is saved
        // before its name is marked.
        return static_cast<int> (std::ranges::count (results, true));
    }
};
} // namespace

TEST_F (HardConditions, ReadOnlyFoldersAndAFullDiskFailEveryWriteAndLoseNothing)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    // All five must succeed here, or the zeros below would prove nothing.
    ASSERT_EQ (writeEverything ("Kept", 0), 5);
    const auto before = contentsOfHome();
    const auto kept = values();
    // Other values than the saved ones, so that an overwritten preset would differ in its bytes.
    randomise (random);

    EXPECT_EQ (onFullDisk (3, [&] { return writeEverything ("New", 1); }), 0);
    EXPECT_TRUE (contentsOfHome() == before);

    {
        // The folder is read-only for the life of this object, hence the inner block.
        const ReadOnlyFolder readOnly (Sandbox::home());
        EXPECT_EQ (writeEverything ("Other", 1), 0);
        EXPECT_FALSE (store.removeDefaultPreset());
        // A new instrument starts from the default preset, which was saved before the values were
        // randomised.
        EXPECT_EQ (valuesOf (Instrument().processor), kept);
        // This sample was already exported by the first round, so success needs no new file.
        EXPECT_TRUE (exportFactorySample (listFactorySamples()[0]).isNotEmpty());
    }

    EXPECT_TRUE (contentsOfHome() == before);
    EXPECT_EQ (store.getFavourites(), juce::StringArray ("Kept"));
}

TEST_F (HardConditions, PathsMayHaveSpacesAndAnyLettersInAnyLocale)
{
    const auto odd = juce::String::fromUTF8 ("Gr\xc3\xbcn & \xe6\x89\x93 \xf0\x9f\xa5\x81's");

    for (const auto* locale : { "C.UTF-8", "C" })
    {
        std::setlocale (LC_ALL, locale);
        // The locale is part of the folder's name, which keeps the second pass from finding the
        // presets of the first.
        const auto home = Sandbox::home().getChildFile (odd + locale);
        // This has to come before the two new instruments, which are meant to work in this home
        // folder.
        setEnvironmentVariable (testHomeVariable, home.getFullPathName());

        const auto path = writeSample (home.getChildFile (odd + ".wav"));
        Instrument first;
        ASSERT_TRUE (first.processor.presetStore.savePreset (odd, path));
        ASSERT_TRUE (first.processor.presetStore.toggleFavourite (odd));

        Instrument second;
        second.processor.applyPresetSample (second.processor.presetStore.stepPreset (-1));
        ASSERT_TRUE (second.waitForSample());
        EXPECT_EQ (second.processor.presetStore.getFavourites(), juce::StringArray (odd));

        juce::MemoryBlock state;
        second.processor.getStateInformation (state);
        // The state now goes to the fixture's own instrument, which has neither saved nor loaded
        // this preset.
        processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        ASSERT_TRUE (waitForSample());
        EXPECT_EQ (name(), odd);
        EXPECT_EQ (processor.samples.getSampleInfo(), SampleInfo { odd + ".wav" });

        for (const auto& written : { exportHitToWav (processor, odd), exportFactorySample (listFactorySamples()[0]) })
        {
            EXPECT_TRUE (written.startsWith (home.getFullPathName()));
            EXPECT_NE (SampleData::loadFromFile (written).sample, nullptr);
        }
    }
}

TEST_F (HardConditions, TheLargestFloatSamplesLeaveEverySoundFinite)
{
    // The samples reach up to the largest float, so a gain above 1 applied in single precision can
    // overflow to infinity.
    const auto file = writeAudioFile ("huge.wav", noise (std::numeric_limits<float>::max(), 4800), testRate, 32);
    processor.samples.loadSampleAsync (file.getFullPathName(), false);
    ASSERT_TRUE (waitForSample());
    ASSERT_NE (processor.samples.getCurrentSample(), nullptr);

    for (auto i = 0; i < 200; ++i)
    {
        randomise (random);
        // Set after the random values to override them. A layerMix of 100 leaves only the sample
        // layer audible, at full gain.
        set ({ { "smpLevel", 12.0f }, { "smpAttack", 0.0f }, { "smpStart", 0.0f }, { "layerMix", 100.0f } });
        ASSERT_TRUE (isFinite (play (0.05))) << "case " << i;
        // Squaring such samples as floats would overflow too, which is why the meter's level is
        // checked separately.
        ASSERT_TRUE (std::isfinite (processor.getInputMeter().getLevels().rmsL)) << "case " << i;
    }
}
} // namespace quenza::test
