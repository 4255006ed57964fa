#pragma once

#include "platform/FolderLock.h"

#include <functional>
#include <optional>

namespace quenza
{
/** The names of the favourite presets, in a file that all instances of the edition share. */
class Favourites
{
public:
    explicit Favourites (juce::File sharedFile) : file (std::move (sharedFile)) {}

    /** In the order they were added. Only the first call reads the file. */
    const juce::StringArray& getNames();

    /** Reads the file again, as after a change that could not be made. */
    void reload();

    /** Makes this one change to the file as it is now, so that the other instances' are kept. Hold the lock of the
        file's folder, which keeps their changes out meanwhile. False when it could not be written: the names are then
        those that the file holds.
    */
    [[nodiscard]] bool toggle (const juce::String& name, const FolderLock& lock);

    /** Moves the mark of a preset that was renamed to its new name, in its place; where the old name still marks
        another entry, such as a factory preset, both names keep it. False when that could not be written, as for a
        toggle.
    */
    [[nodiscard]] bool rename (const juce::String& from, const juce::String& to, bool keepsOldName,
                               const FolderLock& lock);

private:
    using Change = std::function<void (juce::StringArray&)>;

    bool apply (const Change& change, const FolderLock& lock);

    const juce::File file;
    std::optional<juce::StringArray> names;
};
} // namespace quenza
