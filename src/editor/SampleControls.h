#pragma once

#include "editor/widgets/SampleSlot.h"
#include "processor/SampleLoader.h"
#include "ui/ScopedMenu.h"

namespace quenza
{
/** The sample slot and what lies behind it: the menu of factory samples and the file chooser. */
class SampleControls
{
public:
    explicit SampleControls (SampleLoader&);

    SampleSlot& getSlot() { return slot; }

    /** One tick of the editor's timer. */
    void refreshSlot();

    /** By its extension. */
    static bool isAudioFile (const juce::String& path);

    /** A file that fails to load leaves the current sample playing. */
    void load (const juce::String& path);

private:
    void showSampleMenu();
    void sampleMenuResult (int id);
    void browseForSample();

    SampleLoader& samples;
    SampleSlot slot;
    std::optional<int> shownGeneration;

    // Neither calls back once it is gone.
    ScopedMenu menu;
    std::unique_ptr<juce::FileChooser> sampleChooser;
};
} // namespace quenza
