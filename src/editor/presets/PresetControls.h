#pragma once

#include "editor/presets/BrowserLauncher.h"
#include "editor/presets/DiceMenu.h"
#include "editor/presets/SaveMenu.h"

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
    /** The bar is refreshed straight after the action, since a quick second click acts on what it shows. */
    std::function<void()> refreshingAfter (std::function<void()> action);

    void stepPreset (int delta);
    void toggleSolo (Layer);

    QuenzaAudioProcessor& processor;
    PresetBar bar;
    SaveMenu saveMenu;
    DiceMenu diceMenu;
    BrowserLauncher browser;

    JUCE_DECLARE_NON_COPYABLE (PresetControls)
};
} // namespace quenza
