#pragma once

#include "platform/FolderLock.h"
#include "presets/Sound.h"

namespace quenza
{
/** No value when the file is not a preset. The sample's path is as it was stored, or empty when that is relative. */
std::optional<Sound> readPresetFile (const juce::File& file);

/** The text of a preset file. */
juce::String presetFileText (const juce::String& name, const Sound& sound);

/** A failed write leaves an earlier file as it was. Pass the lock of the folder, which every writer there holds. */
[[nodiscard]] bool writePresetXml (const juce::File& file, const juce::String& name, const Sound& sound,
                                   const FolderLock& lock);
} // namespace quenza
