#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza::test
{
/** A place on a component, by default its centre. */
struct Spot
{
    Spot (const juce::Component& on) : Spot (on, on.getLocalBounds().getCentre()) {}
    Spot (const juce::Component& on, juce::Point<int> at) : component (on), position (at) {}

    const juce::Component& component;
    juce::Point<int> position;
};

/** Holds components as a host's window would, and plays the user.

    Events enter where the system's do, so hit-testing, listeners, double-clicks, modality and keyboard focus are
    JUCE's own. The window itself is never on the screen, but it needs a display.
    `Component::isMouseOver` asks for the real pointer and stays false here; `isMouseOverOrDragging` and the enter and
    exit callbacks work.
*/
class TestWindow final : public juce::Component
{
public:
    TestWindow (int width, int height);

    /** Shows the content at its own size. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow() override;

    /** A drag while a button is held. */
    void moveTo (Spot);
    void moveBy (int dx, int dy);
    void moveAway();

    /** With the left button, unless the modifiers name another. */
    void press (Spot, juce::ModifierKeys = {});
    void release();

    void click (Spot, juce::ModifierKeys = {});
    void rightClick (Spot spot) { click (spot, juce::ModifierKeys::rightButtonModifier); }
    void doubleClick (Spot, juce::ModifierKeys = {});

    /** Presses, moves there in a few steps and releases. */
    void drag (Spot, int dx, int dy, juce::ModifierKeys = {});
    void scroll (Spot, float deltaY, float deltaX = 0.0f);

    /** To the focused component. The messages that the keys post are delivered before these return. */
    void pressKey (const juce::KeyPress&);
    void pressKey (int keyCode) { pressKey (juce::KeyPress (keyCode)); }
    void type (const juce::String&);

    /** One refresh of the display, for whatever follows it. */
    void refreshDisplay();

    /** What has asked to be repainted since the last call. */
    juce::RectangleList<int> takeRepaints();

private:
    class Peer;

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override;
    void pressAgain (juce::ModifierKeys);
    void sendMouseEvent();

    juce::Point<int> mouse;
    juce::ModifierKeys modifiers;
    juce::RectangleList<int> repaints;
};

/** Delivers the messages that have been posted so far. */
void deliverMessages();

/** The first component of this type below `root`, with this component id if one is given; null when there is none. */
template <typename Type = juce::Component>
Type* findDescendant (const juce::Component& root, const juce::String& id = {})
{
    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child);
            match != nullptr && (id.isEmpty() || child->getComponentID() == id))
            return match;

        if (auto* match = findDescendant<Type> (*child, id))
            return match;
    }

    return nullptr;
}

/** The popup menu that is open, or null. */
juce::Component* openMenu();

/** The texts of the open menu's items. */
juce::StringArray menuItems();
juce::StringArray tickedMenuItems();

/** Picks an item of the open menu and delivers the result. Throws when there is no such item. */
void chooseMenuItem (const juce::String& text);
void dismissMenu();
} // namespace quenza::test
