#pragma once

#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"
#include "support/AudioFiles.h"
#include "support/DiskFaults.h"
#include "support/Instrument.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace quenza::test
{
inline const juce::String productName (edition::constants.productName);

/** Plain values by parameter id. */
using Values = std::map<std::string, float>;

inline Values valuesOf (const juce::AudioProcessor& processor)
{
    Values values;

    for (const auto* parameter : rangedParameters (processor))
        values[parameter->paramID.toStdString()] = plainValue (*parameter);

    return values;
}

/** The catalogue's first record with that property. */
template <typename Predicate>
PresetListEntry factoryPresetWhere (Predicate&& predicate)
{
    const auto& catalogue = getContentCatalogue();
    const auto index = std::ranges::find_if (catalogue, predicate) - catalogue.begin();
    const auto& record = catalogue.at (static_cast<std::size_t> (index));
    return { record.name, record.category, true, static_cast<int> (index) };
}

/** The user's preset that the save menu would ask about replacing before it saves under the name, if any. */
inline std::optional<juce::String> presetAskedAbout (const PresetStore& store, const juce::String& name)
{
    const auto target = store.findSaveTarget (name);
    return target && target->needsAsking ? std::optional (target->getPresetName()) : std::nullopt;
}

inline const ContentRecord& recordOf (const PresetListEntry& entry)
{
    return getContentCatalogue().at (static_cast<std::size_t> (entry.index));
}

inline juce::File writeText (const juce::File& file, const juce::String& text)
{
    EXPECT_TRUE (writeWholeFile (file, text));
    return file;
}

/** Writes 100 ms of a tone. */
inline juce::String writeSample (const juce::File& file)
{
    return writeAudioFile (file.getRelativePathFrom (Sandbox::home()), sine (1000.0, 0.5f, 4800)).getFullPathName();
}

/** Makes a folder in the sandbox the working one while this lives. A file whose name begins with "~", which JUCE
    takes for a path of its own, shows there if it strays from its folder.
*/
struct SandboxedWorkingFolder
{
    SandboxedWorkingFolder()
    {
        folder.createDirectory();
        folder.setAsCurrentWorkingDirectory();
    }

    ~SandboxedWorkingFolder() { previous.setAsCurrentWorkingDirectory(); }

    const juce::File previous = juce::File::getCurrentWorkingDirectory(),
                     folder = Sandbox::home().getChildFile ("Working");
};

/** An instrument, with its presets at hand. */
struct PresetFixture : testing::Test,
                       Instrument
{
    Values values() const { return valuesOf (processor); }
    juce::String name() const { return store.getCurrentPresetName(); }

    void load (const PresetListEntry& entry)
    {
        processor.applyPresetSample (store.loadPreset (entry));
        ASSERT_TRUE (waitForSample());
    }

    void loadUserPreset (const juce::String& presetName) { load ({ presetName, "User", false, 0 }); }

    PresetStore& store = processor.presetStore;
    juce::UndoManager& history = processor.undoManager;
    const Values defaults = values();
    juce::Random random { 1 };
};
} // namespace quenza::test
