/*
 * Opens menus without blocking and counts those still open. The count goes up before a menu is
 * shown and down in its callback, which JUCE also calls, with 0, on dismissal.
 */
#include "ui/ScopedMenu.h"

namespace quenza
{
ScopedMenu::~ScopedMenu()
{
    // This closes every open menu, other owners' too, hence the test.
    if (numOpen > 0)
        juce::PopupMenu::dismissAllActiveMenus();
}

void ScopedMenu::show (juce::PopupMenu menu, juce::Component& target, std::function<void (int)> onChosen,
                       const juce::PopupMenu::Options& options)
{
    constexpr int itemHeight = 24;

    // Naming the target component resets the area, so one that the caller gave is put back.
    const auto area = options.getTargetScreenArea();
    const auto targeted = options.withTargetComponent (target).withStandardItemHeight (itemHeight);

    ++numOpen;
    menu.setLookAndFeel (&target.getLookAndFeel());
    menu.showMenuAsync (area.isEmpty() ? targeted : targeted.withTargetScreenArea (area),
                        [self = juce::WeakReference<ScopedMenu> (this), callback = std::move (onChosen)] (int id)
                        {
                            if (self == nullptr)
                                return;

                            // Done before onChosen runs, since that may delete this object.
                            --self->numOpen;

                            if (id != 0 && callback != nullptr)
                                callback (id);
                        });
}
} // namespace quenza
