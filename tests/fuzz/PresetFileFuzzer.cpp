/*
 * Feeds the same bytes to the one shared instrument twice, as a user's preset and then as the
 * default preset, and requires both ways in to agree on whether they load. A marker name set
 * before each load shows whether it took effect, and the loader has to finish before the sound is
 * checked.
 */
#include "fuzz/FuzzedInstrument.h"

/** A user's preset, and the default preset that starts an instance: a sound, or no change, and no file touched. */
namespace quenza::fuzz
{
void writeSeeds (const juce::File& folder)
{
    auto& fuzzed = instrument();
    writeSeed (folder, "good", fuzzed.goodPreset);

    fuzzed.samples.clearUserSample();
    check (static_cast<bool> (fuzzed.store.saveDefaultPreset ({})), "The default preset could not be saved");
    writeSeed (folder, "default", test::bytesOf (getDataFolder().getChildFile ("Default.xml")));
    check (static_cast<bool> (fuzzed.store.removeDefaultPreset()), "The default preset could not be removed");
}

void fuzzOne (std::string_view bytes)
{
    auto& fuzzed = instrument();
    const auto file = test::writeBytes (getPresetsFolder().getChildFile ("Fuzzed.xml"), bytes);
    // The instrument carries over from input to input, so this is whatever the last one left, not
    // the defaults.
    const auto before = fuzzed.values();
    fuzzed.store.setPresetName ("Before");

    const auto sample = fuzzed.store.loadPresetFile (file, "Fuzzed");
    fuzzed.processor.applyPresetSample (sample);
    fuzzed.waitForLoader();

    check (sample ? fuzzed.name() == "Fuzzed" : fuzzed.name() == "Before" && fuzzed.values() == before,
           "A preset that did not load changed the sound");
    fuzzed.checkSound();
    check (test::bytesOf (file) == bytes, "The preset file changed");

    const auto defaultPreset = test::writeBytes (getDataFolder().getChildFile ("Default.xml"), bytes);
    fuzzed.store.setPresetName ("Before");
    fuzzed.processor.applyPresetSample (fuzzed.store.loadStartUpSound());
    fuzzed.waitForLoader();

    // Here sample is still the result of the first load, which decides what the second must do.
    check (fuzzed.name() == (sample ? "Default" : "Before"), "The default preset reads unlike a user's");
    fuzzed.checkSound();
    check (test::bytesOf (defaultPreset) == bytes, "The default preset changed");
    // Otherwise the next input would begin with this default preset in place.
    defaultPreset.deleteFile();
}
} // namespace quenza::fuzz
