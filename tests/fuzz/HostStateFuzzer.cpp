#include "fuzz/FuzzedInstrument.h"

/** A host's state: a sound that saves again as it is, and restores to the same. */
namespace quenza::fuzz
{
void writeSeeds (const juce::File& folder)
{
    auto& fuzzed = instrument();
    const auto state = fuzzed.save();
    writeSeed (folder, "random", state);
    writeSeed (folder, "text", state.substr (8));

    juce::MemoryBlock plain;
    test::Instrument().processor.getStateInformation (plain);
    writeSeed (folder, "defaults", { static_cast<const char*> (plain.getData()), plain.getSize() });
}

void fuzzOne (std::string_view bytes)
{
    auto& fuzzed = instrument();
    fuzzed.restore (bytes);
    fuzzed.checkSound();

    const auto restored = fuzzed.save();
    const auto name = fuzzed.name();
    fuzzed.store.setPresetName ("Between");
    fuzzed.restore (restored);

    check (fuzzed.name() == name, "The name does not survive a save");
    check (fuzzed.save() == restored, "The state does not survive a save");
}
} // namespace quenza::fuzz
