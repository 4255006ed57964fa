/*
 * Checks the controls that react to clicks: switches, segment selectors and menu choices, along
 * with their repaints and column widths. Each test adds controls to the fixture's window, plays
 * the mouse on them and compares the parameter with what the GestureLog has noted. Taking the log
 * also empties it, so each check covers only what happened since the previous one. Several tests
 * run one body over a list of controls, which all exist before the first round begins.
 */
#include "ControlFixture.h"
#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/controls/CardLamp.h"
#include "ui/controls/ChoicePill.h"
#include "ui/controls/FxKnob.h"
#include "ui/controls/GuardMode.h"
#include "ui/controls/Knob.h"
#include "ui/controls/LampSwitch.h"
#include "ui/controls/PianoButton.h"

namespace quenza::test
{
namespace
{
using Controls = ControlFixture;

// Centred across, but at a fixed height: (50, 33) in the fixture's controls, which are 100 px wide
// and 78 px high.
Spot faceOf (const Control& control)
{
    return { control, { control.getWidth() / 2, 33 } };
}

TEST_F (Controls, SwitchesToggleOnAReleaseInsideWithTheLeftButton)
{
    for (auto* control :
         std::initializer_list<Control*> { &add<GuardSwitch> (ControlSpec { "outClipOn", "Guard" }, accent),
                                           &add<StageLamp> (ControlSpec { "smpReverse", "", "REV" }, accent),
                                           &add<CardLamp> (ControlSpec { "fxHeatOn" }, "HEAT"), &add<PianoButton>() })
    {
        SCOPED_TRACE (control->getComponentID());
        // The component id doubles as the parameter id, which also serves PianoButton, added here
        // without a ControlSpec.
        auto& parameter = instrument.parameter (control->getComponentID().toRawUTF8());
        const auto before = parameter.getValue();
        GestureLog host (parameter);

        window.rightClick (faceOf (*control));
        // The release lands at 33 + 100 = 133, below the control's 78 px, and so must not toggle
        // it.
        window.drag (faceOf (*control), 0, 100);
        EXPECT_EQ (host.take(), "");

        // Dimming is only a look: the click that follows must still toggle the switch.
        control->setDimmed (true);
        window.click (faceOf (*control));
        // Off is 0 and on is 1, so the difference from 1 is the other state, whichever the switch
        // started in.
        EXPECT_EQ (parameter.getValue(), 1.0f - before);
        EXPECT_EQ (host.take(), "(v)");

        undo();
        EXPECT_EQ (parameter.getValue(), before);
    }
}

TEST_F (Controls, GuardModeSelectsTheClickedSegment)
{
    auto& mode = add<GuardMode> (ControlSpec { "outClipMode", "Ceiling" }, accent);
    GestureLog host (instrument.parameter ("outClipMode"));

    // Heights 14 and 70 miss the segments on either side, while 34 hits the one that stands for 1.
    window.click ({ mode, { 50, 14 } });
    window.click ({ mode, { 50, 70 } });
    EXPECT_EQ (host.take(), "");

    window.click ({ mode, { 50, 34 } });
    EXPECT_EQ (instrument.get ("outClipMode"), 1);
    EXPECT_EQ (host.take(), "(v)");
}

TEST_F (Controls, OnlyTheGuardsOwnModeExplainsClipAndLimit)
{
    // Both selectors are of the same type, so the text must depend on the parameter id.
    EXPECT_TRUE (add<GuardMode> (ControlSpec { "outClipMode" }, accent).getTooltip().startsWith ("Clip shaves"));
    EXPECT_TRUE (add<GuardMode> (ControlSpec { "fxPressMode" }, accent).getTooltip().isEmpty());
}

TEST_F (Controls, ChoicesOfferTheirItemsInAThemedMenu)
{
    for (auto* control : std::initializer_list<Control*> { &add<FxChoice> (ControlSpec { "fxSpaceType", "Type" }),
                                                           &add<ShelfChoice> (ControlSpec { "fxSpaceType", "Type" }) })
    {
        // Items count from 0 in menu order: Plate, Room, Hall. So 2 is the one to be ticked, and
        // Room below gives 1.
        instrument.set ("fxSpaceType", 2);
        GestureLog host (instrument.parameter ("fxSpaceType"));

        window.rightClick (faceOf (*control));
        EXPECT_EQ (openMenu(), nullptr);

        window.click (faceOf (*control));
        // An assertion, because the menu is dereferenced two lines further on.
        ASSERT_EQ (menuItems(), juce::StringArray ("Plate", "Room", "Hall"));
        EXPECT_EQ (tickedMenuItems(), juce::StringArray ("Hall"));
        EXPECT_EQ (&openMenu()->getLookAndFeel(), lookAndFeel.get());
        dismissMenu();
        // Opening a menu and leaving it without a choice must not reach the host.
        EXPECT_EQ (host.take(), "");

        window.click (faceOf (*control));
        chooseMenuItem ("Room");
        EXPECT_EQ (instrument.get ("fxSpaceType"), 1);
        EXPECT_EQ (host.take(), "(v)");
    }
}

TEST_F (Controls, OnlyTheEffectCardsChoiceLooksPressedWhileItsMenuOpens)
{
    for (const auto& [control, looksPressed] :
         { std::pair<Control*, bool> (&add<FxChoice> (ControlSpec { "fxSpaceType", "Type" }), true),
           { &add<ShelfChoice> (ControlSpec { "fxSpaceType", "Type" }), false } })
    {
        SCOPED_TRACE (looksPressed);

        // A corner of the pill, clear of its text and chevron.
        const auto face = [control = control]
        {
            // The pill is centred and as wide as its text plus padding. If that makes 60 px, it
            // starts at (100 - 60) / 2 = 20 and the pixel read is (25, 30). This relies on the
            // choice showing Plate.
            const auto pillWidth = textWidthCeil (choiceFontFor ("Plate"), "Plate") + choicePillPadding;
            const auto pillLeft = (control->getWidth() - pillWidth) / 2;
            return control->createComponentSnapshot (control->getLocalBounds()).getPixelAt (pillLeft + 5, 30);
        };

        // The open menu takes the hover away.
        const auto atRest = face();
        // A press without its release: the menu must open at once, and the face is compared while
        // the button is still down.
        window.press (faceOf (*control));
        ASSERT_NE (openMenu(), nullptr);
        EXPECT_EQ (face() != atRest, looksPressed);

        window.release();
        dismissMenu();
    }
}

TEST_F (Controls, AMenuClosesWithItsControl)
{
    window.click (add<FxChoice> (ControlSpec { "fxSpaceType", "Type" }));
    ASSERT_NE (openMenu(), nullptr);

    closeEditor();
    // No messages are delivered in between, so the menu must be gone by the time closeEditor
    // returns. It would otherwise outlive the look-and-feel it draws with.
    EXPECT_EQ (openMenu(), nullptr);
}

TEST_F (Controls, RepaintOnlyWhenTheirParameterOrStateChanges)
{
    // Four different parameters, since a second control on the same one would repaint outside the
    // bounds checked below.
    for (auto* control :
         std::initializer_list<Control*> { &add<Knob> (ControlSpec { "vary", "Vary" }, accent),
                                           &add<FxKnob> (ControlSpec { "smpPunch", "Punch" }, accent),
                                           &add<FxChoice> (ControlSpec { "fxSpaceType", "Type" }),
                                           &add<StageLamp> (ControlSpec { "smpReverse", "REV" }, accent) })
    {
        SCOPED_TRACE (control->getComponentID());
        // In window coordinates, like the repaints: (70, 155) for the first control, which stands
        // at (20, 100).
        const auto valueOrFace = control->getPosition().translated (50, 55);
        // Drops the requests that adding the controls has caused.
        window.takeRepaints();

        // The control is not dimmed yet, so this changes nothing. The refresh and the messages
        // then give a delayed repaint its chance to show up.
        control->setDimmed (false);
        window.refreshDisplay();
        deliverMessages();
        EXPECT_TRUE (window.takeRepaints().isEmpty());

        instrument.parameter (control->getComponentID().toRawUTF8()).setValueNotifyingHost (1.0f);
        const auto repaints = window.takeRepaints();
        EXPECT_TRUE (repaints.containsPoint (valueOrFace));
        // The value's area must be repainted, and nothing beyond the control.
        EXPECT_TRUE (control->getBounds().contains (repaints.getBounds()));

        control->setDimmed (true);
        EXPECT_TRUE (window.takeRepaints().containsRectangle (control->getBounds()));
    }
}

TEST_F (Controls, ColumnsGrowWithWhatTheyHold)
{
    EXPECT_EQ (add<CardLamp> (ControlSpec { "fxHeatOn" }, "HEAT").getColumnWidth(), 0);
    // With a caption of one letter the knob falls back to its least width, 62; longer captions and
    // menu items widen the column.
    EXPECT_EQ (add<FxKnob> (ControlSpec { "vary", "V" }, accent).getColumnWidth(), 62);
    EXPECT_GT (add<FxKnob> (ControlSpec { "vary", "A rather long caption" }, accent).getColumnWidth(), 80);
    EXPECT_GT (add<FxChoice> (ControlSpec { "fxMotionMode", "Mode" }).getColumnWidth(), 62);

    auto& bend = add<Knob> (ControlSpec { "pitchBend", "Pitch Bend", "-48", "+48" }, accent);
    bend.attachBendRange (instrument.processor.parameters, "pitchBendLo", "pitchBendHi");
    EXPECT_EQ (bend.getColumnWidth(), 98);
}

TEST_F (Controls, WithoutAParameterTheyPaintAndIgnoreTheMouse)
{
    const ControlSpec unknown { "unknown", "Unknown" };

    for (auto* control : std::initializer_list<Control*> {
             &add<Knob> (unknown, accent), &add<FxKnob> (unknown, accent), &add<GuardSwitch> (unknown, accent),
             &add<GuardMode> (unknown, accent), &add<ShelfChoice> (unknown) })
    {
        window.click (faceOf (*control));
        // At this height a knob with a parameter would open its text field.
        window.doubleClick ({ *control, { 50, 55 } });
        // The image is thrown away; painting without a parameter just has to work.
        control->createComponentSnapshot (control->getLocalBounds());
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    }
}
} // namespace
} // namespace quenza::test
