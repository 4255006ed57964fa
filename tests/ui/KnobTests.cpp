/*
 * Checks knobs, bend fields and the crossfader with the mouse, the wheel and typed values, and the
 * readout that accompanies them. Most tests follow one input three ways: to the parameter's value,
 * to the gestures the host sees and to the undo steps it leaves. The readout fades with display
 * refreshes, which happen here only on request, so tests that wait for it keep refreshing.
 * ReadoutFade is tested alone, with times passed in by hand.
 */
#include "ControlFixture.h"
#include "ui/controls/Crossfader.h"
#include "ui/controls/FxKnob.h"
#include "ui/controls/Knob.h"

namespace quenza::test
{
namespace
{
using Keys = juce::ModifierKeys;

struct Knobs : ControlFixture
{
    Knob& addKnob (const char* id) { return add<Knob> (ControlSpec { id, "Caption" }, accent); }

    Knob& addBendKnob()
    {
        auto& knob = addKnob ("pitchBend");
        knob.attachBendRange (instrument.processor.parameters, "pitchBendLo", "pitchBendHi");
        return knob;
    }

    // The knob must contain a dial. Its centre is where a drag or click on the returned reference
    // lands.
    static DialSlider& dialOf (const juce::Component& knob) { return *findDescendant<DialSlider> (knob); }

    // A double-click on the value, at (50, 55) in a knob 100 px wide, opens the field. It stays
    // open: the caller ends the typing with a key or a click elsewhere.
    void typeInto (const Knob& knob, const juce::String& text)
    {
        window.doubleClick ({ knob, { knob.getWidth() / 2, 55 } });
        window.type (text);
    }

    /** Empty while no readout is seen. */
    std::string readout() const
    {
        // Searched from the window down, because one pill serves all knobs.
        const auto* pill = findDescendant<ReadoutPill> (window);

        if (pill == nullptr || ! pill->isVisible())
            return {};

        return pill->getShownText().toString().toStdString() + (pill->isFine() ? " fine" : "");
    }

    bool waitForReadout (const std::string& text)
    {
        return waitUntil (
            [&]
            {
                // Without a refresh in each round the fade would stand still and the wait would
                // fail.
                window.refreshDisplay();
                return readout() == text;
            });
    }
};

TEST_F (Knobs, EachDragIsOneGestureAndOneUndoStep)
{
    auto& dial = dialOf (addKnob ("vary"));
    GestureLog host (instrument.parameter ("vary"));

    window.drag (dial, 0, -140);
    // 280 px cover the whole range, so 140 px up give 50 of 100. With Ctrl the same way counts a
    // fifth: 10 more.
    EXPECT_NEAR (instrument.get ("vary"), 50, 0.01);
    EXPECT_EQ (host.take(), "(v)");

    window.drag (dial, 0, -140, Keys::ctrlModifier);
    EXPECT_NEAR (instrument.get ("vary"), 60, 0.01);
    EXPECT_EQ (host.take(), "(v)");

    undo();
    EXPECT_NEAR (dial.getValue(), 50, 0.01);
    undo();
    EXPECT_NEAR (dial.getValue(), 0, 0.01);
}

TEST_F (Knobs, ARunOfWheelNotchesIsOneUndoStep)
{
    auto& dial = dialOf (add<FxKnob> (ControlSpec { "vary", "Vary" }, accent));
    // Puts 50 in place before the wheel turns, so that the undo below also shows that the notches
    // did not merge with the drag.
    window.drag (dial, 0, -140);

    GestureLog host (instrument.parameter ("vary"));
    window.scroll (dial, 1.0f);
    window.scroll (dial, 1.0f);
    // Each notch adds 15. The host sees two gestures, yet one undo takes back both.
    EXPECT_NEAR (instrument.get ("vary"), 80, 0.01);
    EXPECT_EQ (host.take(), "(v)(v)");

    undo();
    EXPECT_NEAR (instrument.get ("vary"), 50, 0.01);
}

TEST_F (Knobs, DoubleClickAndAltClickResetWhileTheRightButtonAndTheGlowDoNothing)
{
    auto& dial = dialOf (addKnob ("vary"));
    instrument.set ("vary", 30);
    GestureLog host (instrument.parameter ("vary"));

    window.drag (dial, 0, -50, Keys::rightButtonModifier);
    window.doubleClick (dial, Keys::rightButtonModifier);
    // This spot at the dial's left edge is in the glow, outside the knob itself.
    window.drag ({ dial, { 2, 20 } }, 0, -50);
    EXPECT_EQ (host.take(), "");
    EXPECT_EQ (readout(), "");

    window.click (dial, Keys::altModifier);
    EXPECT_EQ (instrument.get ("vary"), 0);
    EXPECT_EQ (host.take(), "(v)");

    instrument.set ("vary", 30);
    window.doubleClick (dial);
    EXPECT_EQ (instrument.get ("vary"), 0);
}

TEST_F (Knobs, OnlyASymmetricRangeStartsItsArcInTheMiddle)
{
    // 0.5 is the middle of the arc; the other knob's arc begins at its lower end.
    EXPECT_FLOAT_EQ (dialOf (addKnob ("smpTune")).getArcStart(), 0.5f);
    EXPECT_EQ (dialOf (addKnob ("output")).getArcStart(), 0.0f);
}

TEST_F (Knobs, TypedValuesAreCommittedOnceClampedOrCancelled)
{
    auto& knob = addKnob ("smpLowPass");
    GestureLog host (instrument.parameter ("smpLowPass"));

    typeInto (knob, "1.234k");
    window.pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (instrument.get ("smpLowPass"), 1234);
    EXPECT_EQ (host.take(), "(v)");

    typeInto (knob, "5k");
    // Logs nothing; the check after the next typing covers this one too.
    window.pressKey (juce::KeyPress::escapeKey);

    // The field opens with "1.2 kHz", which must not become the value.
    typeInto (knob, "");
    window.pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (host.take(), "");

    typeInto (knob, "99k");
    // A bare spot of the window, since the controls start at (20, 100). Clicking it commits the
    // text, and 99k is held to the 20000 limit.
    window.click ({ window, { 5, 5 } });
    EXPECT_EQ (instrument.get ("smpLowPass"), 20000);
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), nullptr);

    // Goes back to the first typed value, so a commit is an undo step of its own and the cancelled
    // entries left none.
    undo();
    EXPECT_EQ (instrument.get ("smpLowPass"), 1234);
}

TEST_F (Knobs, TypedTextsReadAsPeopleWriteThem)
{
    const struct
    {
        const char *id, *typed;
        float expected;
    } cases[] = {
        { "output", "2,5", 2.5f },        { "output", "~3,5 dB", -3.5f },    { "output", "-3.5", -3.5f },
        { "smpLowPass", "1,2k", 1200 },   { "smpLowPass", "1.2 kHz", 1200 }, { "smpDecay", "0,25 s", 250 },
        { "smpDecay", "12,5 ms", 12.5f },
    };

    for (const auto& [id, typed, expected] : cases)
    {
        auto& knob = addKnob (id);
        // The tilde in the table becomes U+2212, the minus sign that the knobs' texts may hold,
        // which keeps the source in ASCII.
        typeInto (knob, juce::String (typed).replaceCharacter ('~', 0x2212));
        window.pressKey (juce::KeyPress::returnKey);
        EXPECT_NEAR (instrument.get (id), expected, 0.01f) << id << " " << typed;
        // Seven knobs in a row would not fit: the last would end at 20 + 120 * 6 + 100 = 840,
        // beyond the window's 800 px.
        controls.removeObject (&knob);
    }
}

TEST_F (Knobs, ADragThatEndsTheTypingStartsFromTheTypedValue)
{
    auto& knob = addKnob ("vary");
    GestureLog host (instrument.parameter ("vary"));

    typeInto (knob, "40");
    window.drag (dialOf (knob), 0, -28);
    // The press commits 40, and 28 of 280 px add 10. Had the drag started from the old value, the
    // result would be 10.
    EXPECT_NEAR (instrument.get ("vary"), 50, 0.01);
    EXPECT_EQ (host.take(), "(v)(v)");
}

TEST_F (Knobs, OneReadoutFollowsTheMouseFromKnobToKnob)
{
    auto& first = dialOf (addKnob ("vary"));
    auto& second = dialOf (addKnob ("smpLowPass"));

    window.press (first, Keys::ctrlModifier);
    window.moveBy (0, -14);
    // Fine dragging needs 1400 px for the whole range, so 14 px make 1 %. The mark goes with the
    // release, the readout stays.
    EXPECT_EQ (readout(), "1 % fine");
    window.release();
    EXPECT_EQ (readout(), "1 %");

    window.moveTo (second);
    // The first knob's readout must vanish at once, before the second one's has waited out its
    // delay.
    EXPECT_EQ (readout(), "");
    ASSERT_TRUE (waitForReadout ("20.0 kHz"));
    EXPECT_NEAR (findDescendant<ReadoutPill> (window)->getScreenBounds().getCentreX(),
                 second.getScreenBounds().getCentreX(), 1);

    window.moveAway();
    ASSERT_TRUE (waitForReadout (""));

    // With the readout gone, a refresh must no longer cause any repaint.
    window.takeRepaints();
    window.refreshDisplay();
    deliverMessages();
    EXPECT_TRUE (window.takeRepaints().isEmpty());
}

TEST (ReadoutFade, WaitsFadesInHoldsAndFadesOut)
{
    ReadoutFade fade;
    const auto alphaAt = [&] (double now)
    {
        fade.advance (now);
        // -1 tells hidden from shown but still fully transparent, which is 0.
        return fade.isShown() ? fade.getAlpha() : -1.0f;
    };

    fade.showAfterDelay (0);
    // The delay is 300 ms and a fade takes 90 ms, so 345 is halfway in. Hiding at 1000 holds for
    // 600 ms and is halfway out at 1645.
    EXPECT_EQ (alphaAt (299), -1);
    EXPECT_EQ (alphaAt (300), 0);
    EXPECT_EQ (alphaAt (345), 0.5f);
    EXPECT_EQ (alphaAt (390), 1);
    EXPECT_FALSE (fade.isMoving());

    fade.hideAfterHold (1000);
    EXPECT_EQ (alphaAt (1600), 1);
    EXPECT_EQ (alphaAt (1645), 0.5f);
    EXPECT_EQ (alphaAt (1690), -1);

    fade.showAfterDelay (2000);
    // Hiding during the delay cancels the showing, which would otherwise be complete by 2390.
    fade.hideAfterHold (2100);
    EXPECT_EQ (alphaAt (2400), -1);
}

TEST_F (Knobs, BendFieldsStepByDragAndWheel)
{
    auto& field = *findDescendant (addBendKnob(), "pitchBendLo");
    GestureLog host (instrument.parameter ("pitchBendLo"));

    // Four pixels make a step, and halves round away from zero: 1 px is 0.25 and gives 0, 2 px
    // give 1 and 6 px give 2. 400 px would be 100 steps down, but -48 is the limit.
    for (const auto& [dy, expected] : { std::pair (-1, 0), { -2, 1 }, { -6, 2 }, { 2, -1 }, { 400, -48 } })
    {
        instrument.set ("pitchBendLo", 0);
        host.take();
        window.drag (field, 0, dy);
        EXPECT_EQ (instrument.get ("pitchBendLo"), expected) << dy;
        // A drag too short for a step still opens and closes a gesture, only without a value.
        EXPECT_EQ (host.take(), expected == 0 ? "()" : "(v)");
    }

    // Even a tenth of a notch moves a whole step, up from the -48 that the last drag left.
    window.scroll (field, 0.1f);
    EXPECT_EQ (instrument.get ("pitchBendLo"), -47);

    host.take();
    window.doubleClick (field);
    EXPECT_EQ (instrument.get ("pitchBendLo"), -48);
    // Each of the two presses leaves an empty gesture; the reset then has one of its own.
    EXPECT_EQ (host.take(), "()()(v)");
}

TEST_F (Knobs, BendFieldsSetTheDialsReach)
{
    auto& dial = dialOf (addBendKnob());

    // The two ends may come in either order: here the dial runs from 5 to 12, and its reset goes
    // to 5, the value nearest to 0.
    instrument.set ({ { "pitchBendLo", 12 }, { "pitchBendHi", 5 } });
    window.drag (dial, 0, -400);
    EXPECT_NEAR (instrument.get ("pitchBend"), 12, 0.001);
    window.doubleClick (dial);
    EXPECT_NEAR (instrument.get ("pitchBend"), 5, 0.001);

    // As a preset may set them: the bend first, and the wider range after it.
    instrument.set ({ { "pitchBend", 30 }, { "pitchBendLo", 0 }, { "pitchBendHi", 0 }, { "pitchBendHi", 36 } });
    // The range shrinks to nothing on the way, which must not cut the bend down for good.
    EXPECT_NEAR (dial.getValue(), 30, 0.001);
}

TEST_F (Knobs, CrossfaderFollowsTheMouseAndCentresOnADoubleClick)
{
    auto& fader = add<Crossfader>();
    GestureLog host (instrument.parameter ("layerMix"));

    // From the middle at 50 this ends at 130, past the right edge, so the value stops at 100.
    window.drag (fader, 80, 0);
    EXPECT_EQ (instrument.get ("layerMix"), 100);
    EXPECT_EQ (host.take(), "(v)");

    // Well left of the middle, so that 50 can only come from the reset and not from the position.
    window.doubleClick ({ fader, { 20, 39 } });
    EXPECT_EQ (instrument.get ("layerMix"), 50);
}

TEST_F (Knobs, DeletionEndsAnOpenGestureAndHidesTheReadout)
{
    for (const auto* id : { "pitchBend", "pitchBendLo" })
    {
        auto& knob = addBendKnob();
        GestureLog host (instrument.parameter (id));

        window.press (id == knob.getComponentID() ? dialOf (knob) : *findDescendant (knob, id));
        window.moveBy (0, -20);
        // The button is still down here, so the gesture can be closed only by the deletion itself.
        controls.clear();
        EXPECT_EQ (host.take(), "(v)") << id;
        EXPECT_EQ (readout(), "");
        window.release();
    }
}

TEST_F (Knobs, DeletionDropsWhatWasBeingTyped)
{
    typeInto (addKnob ("vary"), "40");
    closeEditor();
    // A commit that was merely postponed would happen here, and the check below would see 40.
    deliverMessages();

    EXPECT_EQ (instrument.get ("vary"), 0);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}
} // namespace
} // namespace quenza::test
