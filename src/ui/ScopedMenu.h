#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** Shows popup menus for its owner, and closes one that is still open when the owner goes.

    A menu is a window of its own: it inherits no look-and-feel, and would otherwise outlive the one it is given.
*/
class ScopedMenu
{
public:
    ScopedMenu() = default;
    ~ScopedMenu();

    /** `onChosen` gets the item's id. It is not called for a dismissed menu, or once this object is gone. */
    void show (juce::PopupMenu, juce::Component& target, std::function<void (int)> onChosen,
               const juce::PopupMenu::Options& = {});

private:
    int numOpen = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ScopedMenu)
    JUCE_DECLARE_NON_COPYABLE (ScopedMenu)
};
} // namespace quenza
