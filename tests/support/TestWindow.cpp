// Feeds mouse, wheel and key events into JUCE through a peer that draws nothing, and reads and
// works the popup menus they open. The mouse methods update `mouse` and `modifiers` and then send
// both in one event; click, double-click and drag are built from press, move and release. Mouse
// and wheel events take their time from one simulated clock. Repaint requests travel the other
// way: the peer adds them to `repaints` until takeRepaints empties it. The menu functions look at
// the current modal component and act through its accessibility handlers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "support/TestWindow.h"

#include "support/MessageLoop.h"

namespace quenza::test
{
namespace
{
/** The events' own clock, so that what counts as a double-click does not depend on the machine's speed. */
juce::int64 advanceEventTime (int milliseconds)
{
    // Real time counts only at the first call. After that the clock moves just by what callers
    // add, 1 ms for each event sent.
    static auto time = juce::Time::currentTimeMillis();
    return time += milliseconds;
}

/** JUCE may ask about a frame that the window manager has just destroyed. A JUCE application ignores that error; left
    to itself, Xlib ends the program.
*/
void ignoreDisplayErrors()
{
#if JUCE_LINUX
    juce::X11Symbols::getInstance()->xSetErrorHandler ([] (::Display*, ::XErrorEvent*) { return 0; });
#endif
}

// Walks the tree depth first, in child order. A component without a handler is searched too, but
// nothing below a menu item is.
void collectMenuItems (const juce::Component& parent, std::vector<juce::AccessibilityHandler*>& items)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* handler = child->getAccessibilityHandler();
            handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem)
            items.push_back (handler);
        else
            collectMenuItems (*child, items);
    }
}

// Empty when no menu is open. The handlers belong to the menu's components, so they must not be
// kept once the menu may have closed.
std::vector<juce::AccessibilityHandler*> openMenuItems()
{
    std::vector<juce::AccessibilityHandler*> items;

    if (auto* menu = openMenu())
        collectMenuItems (*menu, items);

    return items;
}
} // namespace

/** A window that always has the focus and only notes what it is asked to repaint. */
class TestWindow::Peer final : public juce::ComponentPeer
{
public:
    Peer (TestWindow& owner, int flags) : ComponentPeer (owner, flags), window (owner)
    {
        realWindow.setSize (1, 1);
        realWindow.setVisible (true);
        realWindow.addToDesktop (0);

        // The window manager grants the focus in its own time, so the request is repeated until it
        // succeeds or the wait gives up.
        if (! waitUntil ([this] { return takeForeground(); }))
            throw std::runtime_error ("The test's window does not get the focus");
    }

    // The listeners expect seconds, so a counter of 2500 ms is passed on as 2.5.
    void refreshDisplay() { callVBlankListeners (juce::Time::getMillisecondCounterHiRes() / 1000.0); }

    void* getNativeHandle() const override { return realWindow.getWindowHandle(); }
    void repaint (const juce::Rectangle<int>& area) override { window.repaints.add (area); }

    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // The point is relative to the window's own corner. At 800 by 400, (799, 399) is inside and
    // (800, 0) is not, wherever the window stands.
    bool contains (juce::Point<int> point, bool) const override { return bounds.withZeroOrigin().contains (point); }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }

    bool isShowing() const override { return true; }
    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    // Messages are delivered between asking and looking, because the focus change arrives as an
    // event.
    bool takeForeground()
    {
        realWindow.getPeer()->grabFocus();
        deliverMessages();
        return realWindow.getPeer()->isFocused() && juce::Process::isForegroundProcess();
    }

    TestWindow& window;
    juce::Rectangle<int> bounds;

    // JUCE needs a real window to set cursors on, and closes the menus of a program that is not in the foreground.
    juce::Component realWindow;
};

TestWindow::TestWindow (int width, int height)
{
    ignoreDisplayErrors();
    setSize (width, height);
    setVisible (true);
    // This calls createNewPeer. Before it getPeer() is null, so no event can be sent.
    addToDesktop (0);
    moveAway(); // from wherever an earlier test left the mouse
}

TestWindow::TestWindow (juce::Component& content) : TestWindow (content.getWidth(), content.getHeight())
{
    addAndMakeVisible (content);
}

TestWindow::~TestWindow()
{
    // The mouse is shared with the tests that follow.
    removeAllChildren();
    // Sends an event and so needs the peer, which removeFromDesktop deletes.
    release();
    removeFromDesktop();
}

juce::ComponentPeer* TestWindow::createNewPeer (int styleFlags, void*)
{
    return new Peer (*this, styleFlags);
}

// Moves, presses and releases all pass through here; JUCE tells them apart by comparing the
// buttons with those of the previous event.
void TestWindow::sendMouseEvent()
{
    juce::ModifierKeys::currentModifiers = modifiers;
    getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, mouse.toFloat(), modifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 advanceEventTime (1));
}

void TestWindow::moveTo (Spot spot)
{
    // From the component's coordinates to the window's: (50, 33) on a control placed at (20, 100)
    // becomes (70, 133).
    mouse = getLocalPoint (&spot.component, spot.position);
    sendMouseEvent();
}

void TestWindow::moveBy (int dx, int dy)
{
    moveTo ({ *this, mouse.translated (dx, dy) });
}

void TestWindow::moveAway()
{
    moveTo ({ *this, { -100, -100 } });
}

void TestWindow::press (Spot spot, juce::ModifierKeys held)
{
    // Ten timeouts after the last event, this press cannot count as the second half of an earlier
    // click.
    advanceEventTime (10 * juce::MouseEvent::getDoubleClickTimeout());
    moveTo (spot);
    pressAgain (held);
}

// Leaves the clock and the position alone, so after a click this press comes 2 ms after the first
// and makes a double-click.
void TestWindow::pressAgain (juce::ModifierKeys held)
{
    // Ctrl alone becomes Ctrl with the left button, while the right button stays as it is.
    modifiers = held.isAnyMouseButtonDown() ? held : held.withFlags (juce::ModifierKeys::leftButtonModifier);
    sendMouseEvent();
}

void TestWindow::release()
{
    modifiers = modifiers.withoutMouseButtons();
    sendMouseEvent();
    // Keys such as Alt stay held during the release event, so its handlers still see them, and are
    // dropped only afterwards.
    juce::ModifierKeys::currentModifiers = modifiers = {};
}

void TestWindow::click (Spot spot, juce::ModifierKeys held)
{
    press (spot, held);
    release();
}

void TestWindow::doubleClick (Spot spot, juce::ModifierKeys held)
{
    click (spot, held);
    pressAgain (held);
    release();
}

void TestWindow::drag (Spot spot, int dx, int dy, juce::ModifierKeys held)
{
    constexpr int numSteps = 4;

    press (spot, held);
    const auto start = mouse;

    // Each step is measured from the start, so rounding does not add up: a dy of -50 passes -12,
    // -25 and -37 and ends exactly at -50.
    for (int step = 1; step <= numSteps; ++step)
        moveTo ({ *this, start.translated (dx * step / numSteps, dy * step / numSteps) });

    release();
}

void TestWindow::scroll (Spot spot, float deltaY, float deltaX)
{
    moveTo (spot);
    // The wheel details take X before Y, the reverse of this method's parameters.
    getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, mouse.toFloat(), advanceEventTime (1),
                                 { deltaX, deltaY, false, false, false });
}

void TestWindow::pressKey (const juce::KeyPress& key)
{
    getPeer()->handleKeyPress (key);
    deliverMessages();
}

void TestWindow::type (const juce::String& text)
{
    // The character serves as key code and as text; a text editor inserts the latter.
    for (const auto character : text)
        getPeer()->handleKeyPress (juce::KeyPress (static_cast<int> (character), {}, character));

    deliverMessages();
}

void TestWindow::refreshDisplay()
{
    // The cast holds because createNewPeer makes no other kind of peer.
    static_cast<Peer*> (getPeer())->refreshDisplay();
}

juce::RectangleList<int> TestWindow::takeRepaints()
{
    return std::exchange (repaints, {});
}

void deliverMessages()
{
    // Shared with the callback, which may still run after this function has thrown. Posted last,
    // it arrives behind the messages that were already waiting.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });

    if (! waitUntil ([&] { return *delivered; }))
        throw std::runtime_error ("The message loop delivers nothing");
}

juce::Component* openMenu()
{
    auto* modal = juce::Component::getCurrentlyModalComponent();
    // Any other modal component, such as a dialog, does not count as a menu.
    return modal != nullptr && modal->getName() == "menu" ? modal : nullptr;
}

juce::StringArray menuItems()
{
    juce::StringArray texts;

    for (auto* item : openMenuItems())
        texts.add (item->getTitle());

    return texts;
}

juce::StringArray tickedMenuItems()
{
    juce::StringArray texts;

    for (auto* item : openMenuItems())
        if (item->getCurrentState().isChecked())
            texts.add (item->getTitle());

    return texts;
}

void chooseMenuItem (const juce::String& text)
{
    for (auto* item : openMenuItems())
    {
        if (item->getTitle() == text && item->getActions().invoke (juce::AccessibilityActionType::press))
        {
            // Delivering the choice may delete the menu and its handlers, so the loop must not go
            // on afterwards.
            deliverMessages();
            return;
        }
    }

    throw std::runtime_error ("No open menu offers " + text.toStdString());
}

void dismissMenu()
{
    if (auto* menu = openMenu())
        menu->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));

    deliverMessages();
}
} // namespace quenza::test
