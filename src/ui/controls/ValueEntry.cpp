#include "ui/controls/ValueEntry.h"

#include "ui/TextStyles.h"

namespace quenza
{
ValueEntry::ValueEntry()
{
    setFont (fontFor (TypeRoles::valueText));
    setJustification (juce::Justification::centred);
    setIndents (2, 0);
    setPopupMenuEnabled (false);

    onReturnKey = [this] { commit(); };
    onFocusLost = [this] { commit(); };
    onEscapeKey = [this] { close(); };
}

void ValueEntry::open (const juce::String& text)
{
    initialText = text;
    setText (text, false);
    selectAll();
    setVisible (true);

    // Modal, because a click on something that wants no keyboard would leave the focus here.
    enterModalState (false);
    grabKeyboardFocus();
}

void ValueEntry::commit()
{
    if (! isVisible())
        return;

    close();

    if (getText() != initialText)
        juce::NullCheckedInvocation::invoke (onCommit, getText());
}

void ValueEntry::close()
{
    exitModalState (0);
    setVisible (false);
}
} // namespace quenza
