#pragma once

#include "editor/presets/PresetBar.h"
#include "processor/QuenzaAudioProcessor.h"

namespace quenza
{
/** Everything about presets in the editor: the bar, and the menus, the dialog and the browser that it opens.

    The dialog and the browser become children of the editor, and go with this object, as an open menu does.
*/
class PresetControls
{
public:
    PresetControls (QuenzaAudioProcessor&, juce::Component& editor);

    /** For the editor to add and place. */
    PresetBar& getBar() noexcept { return bar; }

    /** For every tick: while nothing changes it repaints nothing and leaves the disk alone. */
    void refreshPresetBar();

    void editorResized();

private:
    void stepPreset (int delta);
    void toggleSolo (Layer);

    QuenzaAudioProcessor& processor;
    PresetBar bar;

    JUCE_DECLARE_NON_COPYABLE (PresetControls)
};
} // namespace quenza
