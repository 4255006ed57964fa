#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** Why a change to the stored presets was refused, where another program kept the folder for too long. */
inline constexpr auto folderBusyMessage = "Another program is changing your presets.\nTry again in a moment.";

/** A modal box inside the editor. A window of its own would get no keys in many hosts, and could fall behind them. */
class PresetDialog final : public juce::AlertWindow,
                           private juce::FocusChangeListener
{
public:
    PresetDialog (juce::Component& editor, const juce::String& title, const juce::String& message);
    ~PresetDialog() override;

    /** Shows the dialog with a field, "Save" and "Cancel". `onClosed` gets the text, or no value on "Cancel". It comes
        as a message of its own, so it may delete the dialog, and it never comes once the dialog is gone.
    */
    void askForName (const juce::String& suggestion, std::function<void (std::optional<juce::String>)> onClosed);

    /** Shows the dialog with "OK" alone. `onClosed` comes in the same way. */
    void inform (std::function<void()> onClosed);

    /** Shows the dialog with a button for the action and "Cancel", which Return chooses too: the action may be one
        that cannot be taken back. `onClosed` gets true for the action, and comes in the same way.
    */
    void confirm (const juce::String& action, std::function<void (bool)> onClosed);

    void centreInEditor();

private:
    /** Dims the editor, which takes no clicks while the dialog is up. */
    struct Shade final : juce::Component
    {
        void paint (juce::Graphics&) override;
    };

    void globalFocusChanged (juce::Component* focused) override;
    void runModal (std::function<void (int)> onResult);

    Shade shade;
    juce::Component* keyboardHome = nullptr; // a child of the dialog, which keeps the keys while it is up
};
} // namespace quenza
