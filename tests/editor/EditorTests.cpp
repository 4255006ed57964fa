/*
 * Opens the editor, works it with simulated clicks, drags, wheel turns and keys, and checks what
 * reaches the parameters, the undo history and the screen. The fixture turns parameter ids into
 * spots in the test window; the tests send input there and read the result back through the
 * instrument or the controls. Undo tests rely on a press to close the step before it. Repaint
 * tests first empty the record of repaints, so that what they read next comes from the step under
 * test. A derived fixture closes the editor in the middle of an action and checks that nothing is
 * left hanging.
 */
#include "support/EditorFixture.h"
#include "support/GestureLog.h"
#include "ui/controls/DialSlider.h"
#include "ui/controls/ValueEntry.h"

namespace quenza::test
{
namespace
{
struct Editor : EditorFixture
{
    // The zone is in the bar's own coordinates. The x is a fraction of the zone's width and the
    // height is fixed at the middle, so a zone 200 wide with 0.15 gives a spot 30 pixels from its
    // left.
    Spot onFxBar (juce::Rectangle<float> zone, float x) const
    {
        return { find<FxBar>(), zone.getRelativePoint (x, 0.5f).roundToInt() };
    }

    // One switch serves both views: its left end leads to the sound view, its right end to the
    // effects.
    Spot viewSwitch (bool fx) const { return onFxBar (find<FxBar>().getSwitchBounds(), fx ? 0.9f : 0.1f); }
    // Lamp and name share a tab but act differently: 0.15 lands on the lamp, which toggles the
    // stage, and 0.7 on the name, which opens it.
    Spot stageLamp (int stage) const { return onFxBar (find<FxBar>().getTabBounds (stage), 0.15f); }
    Spot stageName (int stage) const { return onFxBar (find<FxBar>().getTabBounds (stage), 0.7f); }
    Spot dial (const char* id) const { return *findDescendant<DialSlider> (find (id)); }

    // Besides answering, this checks that just one of the two views is showing, since both or
    // neither would make the two sides equal.
    bool showsFxView() const
    {
        EXPECT_NE (find ("fxHeatOn").isShowing(), find ("drive").isShowing());
        return find ("fxHeatOn").isShowing();
    }

    std::optional<int> selectedCard() const
    {
        return find ("fxHeatOn").findParentComponentOfClass<CardPanel>()->getSelectedCard();
    }

    /** Does to the parameter's control whatever a user would do to change it. */
    void work (const juce::RangedAudioParameter& parameter)
    {
        const auto& id = parameter.paramID;
        // Moving towards the middle leaves room for the change at either end of the range. A value
        // of 0.2 gives 40, which becomes a drag 40 pixels up; 0.9 gives a drag 40 pixels down.
        const auto towardsMiddle = parameter.getValue() < 0.5f ? 40 : -40;
        const auto& control = find (id);

        if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&parameter))
        {
            const auto other = choice->getIndex() == 0 ? 1 : 0;
            // The two heights suit a control that lists its options one below the other. A control
            // that opens a menu takes the click anywhere, and the option is then picked from that
            // menu.
            window.click ({ control, { control.getWidth() / 2, other == 0 ? 16 : 32 } });

            if (openMenu() != nullptr)
                chooseMenuItem (choice->choices[other]);
        }
        else if (parameter.isBoolean())
        {
            // Half the height, but at most 24 pixels down, so a tall control is still hit near its
            // top.
            window.click ({ control, { control.getWidth() / 2, std::min (control.getHeight() / 2, 24) } });
        }
        else
        {
            const auto* slider = findDescendant<DialSlider> (control);
            window.drag (slider != nullptr ? *slider : control, id == "layerMix" ? 40 : 0, -towardsMiddle);
        }
    }
};

TEST_F (Editor, EveryParameterIsChangedByItsControlInOneGestureAndOneUndoStep)
{
    for (auto* parameter : rangedParameters (processor))
    {
        SCOPED_TRACE (parameter->paramID);
        // A control can be clicked only while its view is showing, and ids that start with "fx"
        // belong to the effects view.
        window.click (viewSwitch (parameter->paramID.startsWith ("fx")));

        const auto before = parameter->getValue();
        GestureLog log (*parameter);
        work (*parameter);

        EXPECT_GT (std::abs (parameter->getValue() - before), 0.001f);
        // One gesture: a start, a change and an end.
        EXPECT_EQ (log.take(), "(v)");

        processor.undoManager.undo();
        EXPECT_NEAR (parameter->getValue(), before, 1.0e-5f);
    }
}

TEST_F (Editor, QuickSuccessiveDragsAreOneUndoStepEach)
{
    // The crossfader jumps to the press before it is dragged.
    const Spot offCentre (find ("layerMix"), { 60, 12 });
    // The order is drive, then layerMix; both are compared after each undo.
    const auto state = [this] { return std::vector { instrument.get ("drive"), instrument.get ("layerMix") }; };
    std::vector<std::vector<float>> states;

    // The first two drags are on the same dial, where steps would be the easiest to merge by
    // mistake.
    for (const auto& spot : { dial ("drive"), dial ("drive"), offCentre, dial ("drive") })
    {
        states.push_back (state());
        window.drag (spot, 20, -30);
        // A drag without effect would put the undo steps out of line with the recorded states.
        ASSERT_NE (state(), states.back());
    }

    // Undo runs backwards, so the states are used from the last: after the first undo the values
    // must match those from before the fourth drag.
    for (; ! states.empty(); states.pop_back())
    {
        processor.undoManager.undo();
        EXPECT_THAT (state(), testing::Pointwise (testing::FloatNear (0.001f), states.back()));
    }
}

TEST_F (Editor, APressAnywhereEndsTheUndoStep)
{
    instrument.set ("drive", 10.0f);
    window.click ({ *editor, { 4, 4 } });
    instrument.set ("drive", 20.0f);
    window.click (find ("OUT"));

    // The press between the two changes must split them. In a single step, undo would go back
    // beyond 10.
    processor.undoManager.undo();
    EXPECT_NEAR (instrument.get ("drive"), 10.0f, 0.001f);
}

TEST_F (Editor, TurningTheWheelOnAnEnvelopeHandleIsAnUndoStepOfItsOwn)
{
    const auto& view = find<EnvelopeView> ("sampleView");
    // Handle 1 is the decay's. The spot is worked out once, so both turns arrive at the same place
    // even if the first moves the handle.
    const Spot decayHandle (view, view.getPlot().positionOf (view.getModel().handles[1]).roundToInt());

    window.drag (dial ("drive"), 0, -30);
    const auto drive = instrument.get ("drive");
    const auto decay = instrument.get ("smpDecay");

    window.scroll (decayHandle, 1.0f);
    window.scroll (decayHandle, 1.0f);
    ASSERT_GT (instrument.get ("smpDecay"), decay);

    processor.undoManager.undo();
    EXPECT_NEAR (instrument.get ("smpDecay"), decay, 0.01f) << "both turns";
    EXPECT_NEAR (instrument.get ("drive"), drive, 0.001f) << "and nothing before them";
}

TEST_F (Editor, AStageThatIsOffDimsItsCardAndRepaintsNoOther)
{
    instrument.set ({ { "fxHeatOn", 1.0f }, { "fxGritOn", 1.0f } });
    window.click (viewSwitch (true));
    tick();

    // Both stages start switched on, so the first click turns the stage off and the second turns
    // it on again; "on" is the state after the click.
    for (const auto on : { false, true })
    {
        window.click (find ("fxHeatOn"));
        // Throws away what the click itself repainted, which leaves the repaints of
        // updateCardStates.
        window.takeRepaints();
        find ("fxHeatOn").findParentComponentOfClass<CardPanel>()->updateCardStates();

        for (const auto* id : { "fxHeatMode", "fxHeatDrive", "fxHeatMix" })
            EXPECT_EQ (find<Control> (id).isDimmed(), ! on) << id;

        const auto repaints = window.takeRepaints();
        EXPECT_TRUE (repaints.intersects (find ("fxHeatMix").getScreenBounds()));
        EXPECT_FALSE (repaints.intersects (find ("fxGritBits").getScreenBounds()));
    }

    EXPECT_FALSE (find<Control> ("fxGritBits").isDimmed());
    EXPECT_TRUE (find<Control> ("fxSpaceMix").isDimmed());
}

TEST_F (Editor, TheFxBarSwitchesViewsAndOpensStages)
{
    EXPECT_FALSE (showsFxView());
    // A right click on a name must not open the stage.
    window.rightClick (stageName (3));
    EXPECT_FALSE (showsFxView());

    window.click (stageName (3));
    EXPECT_TRUE (showsFxView());
    EXPECT_EQ (find<FxBar>().getTooltip(), "Open SWEEP");
    // The pointer now rests on the switch, which has no tooltip, and the card opened before stays
    // selected.
    window.click (viewSwitch (true));
    EXPECT_EQ (selectedCard(), 3);
    EXPECT_EQ (find<FxBar>().getTooltip(), "");
    EXPECT_FALSE (find<FxBar>().hasKeyboardFocus (false));

    find<FxBar>().grabKeyboardFocus();
    window.pressKey (juce::KeyPress::leftKey);
    // With shift held the key must do nothing, so the view that the left key brought back stays.
    window.pressKey ({ juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0 });
    EXPECT_FALSE (showsFxView());

    window.pressKey (juce::KeyPress::rightKey);
    EXPECT_TRUE (showsFxView());
    // Arriving by key selects the first card, not card 3 from the earlier click.
    EXPECT_EQ (selectedCard(), 0);
}

TEST_F (Editor, ALampOfTheFxBarSwitchesItsStageAndLeavesTheView)
{
    GestureLog log (instrument.parameter ("fxRelayOn"));
    window.moveTo (stageLamp (6));
    EXPECT_EQ (find<FxBar>().getTooltip(), "Turn on RELAY");

    window.click (stageLamp (6));
    EXPECT_GT (instrument.get ("fxRelayOn"), 0.5f);
    EXPECT_EQ (log.take(), "(v)");
    // The pointer has not moved since the click, so the tooltip has to follow the stage's state by
    // itself.
    EXPECT_EQ (find<FxBar>().getTooltip(), "Bypass RELAY");
    EXPECT_FALSE (showsFxView());

    window.takeRepaints();
    // A change that does not come from the bar must repaint it too.
    instrument.set ("fxRelayOn", 0.0f);
    EXPECT_TRUE (window.takeRepaints().containsRectangle (find<FxBar>().getBounds()));
}

TEST_F (Editor, RepaintsNothingOnceAHitHasDiedAway)
{
    window.takeRepaints();
    tick (3);
    EXPECT_TRUE (window.takeRepaints().isEmpty());

    instrument.play (0.05);
    tick();
    EXPECT_TRUE (window.takeRepaints().containsRectangle (find ("OUT").getBounds()));

    // Eight seconds without notes let the sound fade out.
    instrument.play (8.0, {});
    window.click (find ("VOICE")); // instead of waiting for the held peaks
    window.click (find ("OUT"));
    // Enough ticks for anything still animating to come to rest before the repaints are counted.
    tick (200);
    window.takeRepaints();
    tick (3);
    EXPECT_TRUE (window.takeRepaints().isEmpty());
}

struct ClosingTheEditor : Editor
{
    void closeAndCheck()
    {
        // Without something modal open the rest would prove nothing.
        ASSERT_GT (juce::Component::getNumCurrentlyModalComponents(), 0);
        closeEditor();
        EXPECT_TRUE (waitUntil ([] { return juce::Component::getNumCurrentlyModalComponents() == 0; }));
        // Delivers what is still queued now that the editor is gone, so a late callback that used
        // it would run here.
        deliverMessages();
    }
};

TEST_F (ClosingTheEditor, ClosesAnOpenMenu)
{
    window.click (find<SampleSlot>());
    // Compared by address: the menu borrows the editor's look and feel and so must not outlive it.
    EXPECT_EQ (&openMenu()->getLookAndFeel(), &editor->getLookAndFeel());
    closeAndCheck();

    openEditor();
    window.click (viewSwitch (true));
    window.click (find ("fxHeatMode"));
    closeAndCheck();
}

TEST_F (ClosingTheEditor, ClosesTheFileChooser)
{
    window.click (find<SampleSlot>());
    chooseMenuItem ("Browse for your own sample...");
    closeAndCheck();
}

TEST_F (ClosingTheEditor, DropsAValueThatIsBeingTyped)
{
    const auto before = instrument.get ("drive");
    // 55 pixels down is the dial's value text, where a double click opens the entry field.
    window.doubleClick ({ find ("drive"), { find ("drive").getWidth() / 2, 55 } });
    window.type ("77");
    ASSERT_EQ (find<ValueEntry>().getText(), "77");

    closeAndCheck();
    EXPECT_FLOAT_EQ (instrument.get ("drive"), before);
}

TEST_F (ClosingTheEditor, EndsTheGestureOfADrag)
{
    GestureLog log (instrument.parameter ("drive"));
    // The button is still down when the editor closes, so no release arrives to end the gesture.
    window.press (dial ("drive"));
    window.moveBy (0, -30);
    closeEditor();
    EXPECT_EQ (log.take(), "(v)");
}
} // namespace
} // namespace quenza::test
