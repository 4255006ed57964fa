#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The field in which a knob's value is typed. Return, a click elsewhere or losing the focus commits; Escape cancels.
 */
class ValueEntry final : public juce::TextEditor
{
public:
    ValueEntry();

    /** Shows the field, which must have a parent by now, with the text selected, and takes the keyboard. */
    void open (const juce::String& text);

    /** Not called when the text is as it was opened: that text is rounded, so reading it back would move the value. */
    std::function<void (const juce::String&)> onCommit;

private:
    void inputAttemptWhenModal() override { commit(); }
    void commit();
    void close();

    juce::String initialText;
};
} // namespace quenza
