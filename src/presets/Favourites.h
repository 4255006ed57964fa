#pragma once

#include <juce_core/juce_core.h>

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

    /** Makes this one change to the file as it is now, so that another instance's are kept. A change that cannot be
        written holds for this instance, and is written with the next.
    */
    void toggle (const juce::String& name);

    /** Moves the mark of a preset that was renamed to its new name, in its place; where the old name still marks
        another entry, such as a factory preset, both names keep it. False when that could not be written: it then
        holds as a toggle does.
    */
    bool rename (const juce::String& from, const juce::String& to, bool keepsOldName);

private:
    using Change = std::function<void (juce::StringArray&)>;

    bool apply (Change change);

    const juce::File file;
    std::optional<juce::StringArray> names;
    std::vector<Change> unsavedChanges;
};
} // namespace quenza
