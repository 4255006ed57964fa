/*
 * Edits envelopes with the mouse and checks that handles, curve and parameters agree. A view
 * stands in a bare test window without the editor, and its tick does what the editor's timer
 * would: render the previews, then refresh the view. An edit changes the sound, which changes the
 * span of the time axis and so moves the handles; many tests therefore run the same input with and
 * without ticks between the steps and demand equal results. The later tests cover labels, the
 * painted outline and note names with no instrument behind them.
 */
#include "editor/envelope/EnvelopeView.h"
#include "editor/envelope/HandleLabels.h"
#include "editor/envelope/NoteName.h"
#include "editor/envelope/Waveforms.h"
#include "support/AudioFiles.h"
#include "support/GestureLog.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
// The order of the members matters. The base applies the settings before the view reads them, the
// cache exists before the view that points to it, and the window, declared last, goes first and so
// lets go of a view that is still alive.
struct ShownView : Instrument
{
    explicit ShownView (Layer layer, const std::vector<Setting>& settings = {})
        : Instrument (settings),
          view (processor, layer, &shared)
    {
        view.setSize (590, 300);
        window.addAndMakeVisible (view);
        view.refresh();
    }

    // Returns a reference into the model, which follows each refresh. Copy the handle to keep the
    // values from before an edit.
    const EnvelopeHandle& handle (std::size_t index) const { return view.getModel().handles[index]; }
    // Rounded to whole pixels, so a press can miss the handle's exact place by up to half a pixel
    // in either direction.
    Spot spotOf (std::size_t index) const { return { view, view.getPlot().positionOf (handle (index)).roundToInt() }; }
    // Changes whenever the span does, so take it before the edit whose result it is meant to
    // predict.
    float msPerPixel() const { return view.getPlot().spanMs / view.getPlot().area.getWidth(); }

    /** One tick of the editor's timer, long enough after the last for the previews to render again. */
    void tick()
    {
        juce::Thread::sleep (10);
        // The preview is rendered before the refresh, so the view sees the new sound in the same
        // tick.
        shared.renderPreviewIfChanged (processor.samples.getCurrentSample(), processor.samples.getSampleGeneration());
        view.refresh();
    }

    void tick (int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }

    PreviewCache shared { processor.parameters, Layer::both };
    EnvelopeView view;
    TestWindow window { 590, 300 };
};

// Layer B's handles.
constexpr std::size_t attack = 0, decay = 1, length = 2;

struct HandleCase
{
    Layer layer;
    std::size_t index;

    std::string name() const
    {
        return (layer == Layer::sample ? "sample handle " : "synth handle ") + std::to_string (index);
    }
};

/** The view of the edited handle, over a sound whose preview changes with it: layer B plays a second of noise. */
std::unique_ptr<ShownView> showSoundFor (HandleCase edited)
{
    // The sustain below 100 leaves the level handle room to move both ways. The settings go to
    // both layers but matter to layer B, which also needs the sample below.
    auto shown = std::make_unique<ShownView> (
        edited.layer, std::vector<Setting> { { "smpAttack", 10 }, { "smpSustain", 70 }, { "smpLength", 1500 } });

    if (edited.layer == Layer::sample)
        shown->processor.samples.applyLoadedSample (makeSample (noise (0.5f, framesIn (1.0))));

    // Fits the axis to the new sound, so that spots taken from here on are right.
    shown->tick();
    return shown;
}

std::vector<HandleCase> everyHandle()
{
    std::vector<HandleCase> result { { Layer::sample, attack }, { Layer::sample, decay }, { Layer::sample, length } };

    // The number of layer A's handles depends on the edition, so they are counted here and not
    // listed.
    for (std::size_t index = 0; index < edition::synthHandles().size(); ++index)
        result.push_back ({ Layer::synth, index });

    return result;
}

/** The values of a handle's parameters. */
std::vector<float> valuesOf (const ShownView& shown, const EnvelopeHandle& handle)
{
    std::vector<float> result { shown.get (handle.timeId) };

    // A handle without a level parameter moves in time only.
    if (handle.levelId != nullptr)
        result.push_back (shown.get (handle.levelId));

    return result;
}
} // namespace

TEST (EnvelopeView, EachLayerAHandleScalesItsDecayInOneGesture)
{
    for (std::size_t index = 0; index < edition::synthHandles().size(); ++index)
    {
        ShownView shown (Layer::synth);
        const auto before = shown.handle (index);
        const auto value = shown.get (before.timeId);
        // The drag stretches the decay by as much as it stretches the handle's time. With a handle
        // at 200 ms and 2 ms per pixel, 40 pixels add 80 ms, which is a growth of 1.4, so a value
        // of 100 becomes 140.
        const auto growth = 1.0f + 40.0f * shown.msPerPixel() / before.timeMs;
        GestureLog log (shown.parameter (before.timeId));

        shown.window.drag (shown.spotOf (index), 40, 0);
        EXPECT_NEAR (shown.get (before.timeId), value * growth, 0.2f);
        EXPECT_EQ (log.take(), "(v)");

        // No settings were given, so the first value is the default, and a double click brings it
        // back. The spot is worked out anew because the handle has moved.
        shown.window.doubleClick (shown.spotOf (index));
        EXPECT_NEAR (shown.get (before.timeId), value, 0.01f);
    }
}

TEST (EnvelopeView, TheLayerACurveAndItsHandlesFollowTheVoice)
{
    ShownView shown (Layer::synth);
    const auto& model = shown.view.getModel();

    const std::map<juce::String, LayerAmplitude> starts { { "Orvik", { 1.0f, 80.0f } },
                                                          { "Dralo", { 1.5f, 180.0f } },
                                                          { "Kelup", { 1.0f, 216.0f } } };
    // An edition missing from the table throws here, so a new one needs its own row.
    const auto expected = starts.at (edition::constants.productName);
    EXPECT_NEAR (model.layerAmplitudeAt (0.0f).amplitude, expected.amplitude, 1.0e-4f);
    EXPECT_NEAR (model.layerAmplitudeAt (0.0f).lengthMs, expected.lengthMs, 0.01f);

    // The first handle sits where the decay has fallen to 0.32. If it also sets a level, the
    // amplitude depends on that level too, so the decay is checked by itself.
    if (const auto& first = shown.handle (0); first.levelId == nullptr)
        EXPECT_NEAR (model.layerAmplitudeAt (first.timeMs).amplitude, 0.32f, 0.005f);
    else
        EXPECT_NEAR (decayAt (first.timeMs, shown.get (first.timeId)), 0.32f, 0.005f);

    // With an attack the curve has to start from zero. The model is held by reference, so the
    // refresh is enough to bring it up to date.
    shown.set ("synAttack", 50);
    shown.view.refresh();
    EXPECT_EQ (model.getCurve().front().value, 0.0f);
}

TEST (EnvelopeView, LayerBHandlesEditTheSampleEnvelope)
{
    ShownView shown (Layer::sample, { { "smpAttack", 20 } });
    const auto step = shown.msPerPixel();
    // Without a sample the length handle follows the attack of 20 ms and the decay of 150 by
    // another 150, at 320 ms.
    EXPECT_NEAR (shown.handle (length).timeMs, 20.0f + 150.0f + 150.0f, 0.01f) << "without a sample";

    GestureLog sustainLog (shown.parameter ("smpSustain"));
    // 400 pixels up is far beyond the plot, so the sustain stops at 100 while the same drag still
    // shortens the decay by 30 pixels' worth. Both parameters change in one gesture.
    shown.window.drag (shown.spotOf (decay), -30, -400);
    EXPECT_NEAR (shown.get ("smpDecay"), 150.0f - 30.0f * step, 0.2f);
    EXPECT_EQ (shown.get ("smpSustain"), 100.0f);
    EXPECT_EQ (sustainLog.take(), "(v)");

    // With ctrl held the handle moves at a fifth of the speed: 50 pixels count as 10.
    const auto fineStep = 0.2f * shown.msPerPixel();
    shown.window.drag (shown.spotOf (attack), 50, 0, juce::ModifierKeys::ctrlModifier);
    EXPECT_NEAR (shown.get ("smpAttack"), 20.0f + 50.0f * fineStep, 0.05f);

    const auto lengthMs = shown.handle (length).timeMs - 60.0f * shown.msPerPixel();
    shown.window.drag (shown.spotOf (length), -60, 0);
    EXPECT_NEAR (shown.get ("smpLength"), lengthMs, 0.2f);

    // One turn adds 0.02 to the normalised value. The second turn is in a corner with no handle
    // near it, so the sum must stay at 0.02.
    const auto before = shown.parameter ("smpDecay").getValue();
    shown.window.scroll (shown.spotOf (decay), 1.0f);
    shown.window.scroll ({ shown.view, { 5, 295 } }, 1.0f);
    EXPECT_NEAR (shown.parameter ("smpDecay").getValue(), before + 0.02f, 0.001f);
}

TEST (EnvelopeView, ADraggedHandleStaysUnderThePointerHoweverSlowlyItMoves)
{
    constexpr int numSteps = 10;

    for (const auto edited : everyHandle())
    {
        // A model made just to learn what kind of handle this is, before any view exists.
        const auto record = EnvelopeModel (edited.layer, true).handles[edited.index];
        // The length is dragged to the left and the others to the right.
        std::vector<juce::Point<int>> moves { { record.kind == EnvelopeHandle::Kind::sampleLength ? -50 : 30, 0 } };

        if (record.levelId != nullptr)
            moves.push_back ({ 0, 40 }); // down

        for (const auto move : moves)
        {
            std::map<int, std::vector<float>> endsAfterTicksPerStep;

            // Without ticks the axis keeps its state for the whole drag; with two a step it is
            // refitted again and again under the pointer.
            for (const auto ticksPerStep : { 0, 2 })
            {
                SCOPED_TRACE (edited.name() + " moved by " + move.toString().toStdString() + " with "
                              + std::to_string (ticksPerStep) + " ticks a step");
                const auto shown = showSoundFor (edited);
                const auto start = shown->spotOf (edited.index);
                const auto pointerAt = [&] { return start.position.toFloat() + move.toFloat(); };
                const auto& dragged = shown->handle (edited.index);
                shown->window.press (start);

                for (int step = 1; step <= numSteps; ++step)
                {
                    // The steps come out in whole pixels: 30 in ten steps is 3 at a time, 40 is 4
                    // and -50 is -5.
                    shown->window.moveTo ({ shown->view, start.position + move * step / numSteps });
                    shown->tick (ticksPerStep);
                }

                // Read before the extra ticks, so that any drift with the pointer at rest shows up
                // as a difference.
                const auto ended = valuesOf (*shown, dragged);
                shown->tick (15);
                EXPECT_EQ (valuesOf (*shown, dragged), ended) << "with the pointer held still";
                // One pixel leaves room for the rounding of the press.
                EXPECT_LT (shown->view.getPlot().positionOf (dragged).getDistanceFrom (pointerAt()), 1.0f);

                shown->window.release();
                endsAfterTicksPerStep[ticksPerStep] = ended;
            }

            // Compared exactly: the result may depend on where the pointer went, not on how often
            // the view was refreshed meanwhile.
            EXPECT_EQ (endsAfterTicksPerStep[0], endsAfterTicksPerStep[2]) << edited.name();
        }
    }
}

TEST (EnvelopeView, ARunOfWheelTurnsActsOnItsHandleHoweverSlowlyItTurns)
{
    for (const auto edited : everyHandle())
    {
        for (const auto ticksPerTurn : { 0, 2 })
        {
            const auto shown = showSoundFor (edited);
            // Taken once and not updated. The handle moves away from it as its value changes, so
            // the later turns reach it only because the run holds on to it.
            const auto spot = shown->spotOf (edited.index);
            auto& time = shown->parameter (shown->handle (edited.index).timeId);
            const auto before = time.getValue();

            for (int turn = 0; turn < 12; ++turn)
            {
                // Eight full turns up and four half turns down: 8 * 0.02 - 4 * 0.01 leaves 0.12 in
                // all.
                shown->window.scroll (spot, turn < 8 ? 1.0f : -0.5f);
                shown->tick (ticksPerTurn);
            }

            EXPECT_NEAR (time.getValue(), before + 8 * 0.02f - 4 * 0.01f, 0.002f)
                << edited.name() << " with " << ticksPerTurn << " ticks a turn";
        }
    }
}

TEST (EnvelopeView, ADragPastThePlotsEdgeReachesTheTopOfTheRangeHoweverSlowlyItMoves)
{
    constexpr int numSteps = 30, furthestPx = 420;

    for (const auto edited : everyHandle())
    {
        std::map<int, std::pair<float, float>> halfwayAndEndAfterTicksPerStep;

        for (const auto ticksPerStep : { 0, 2 })
        {
            SCOPED_TRACE (edited.name() + " with " + std::to_string (ticksPerStep) + " ticks a step");
            const auto shown = showSoundFor (edited);
            const auto& dragged = shown->handle (edited.index);
            const auto& time = shown->parameter (dragged.timeId);
            const auto start = shown->spotOf (edited.index);
            const auto edgeX = juce::roundToInt (shown->view.getPlot().area.getRight());
            // Runs evenly from the press to 420 pixels past the edge. With a start at 300 and the
            // edge at 570 that is 690 pixels, 23 a step.
            const auto pointerAt = [&] (int step) {
                return start.position.withX (start.position.x
                                             + (edgeX + furthestPx - start.position.x) * step / numSteps);
            };
            auto halfway = 0.0f;
            shown->window.press (start);

            for (int step = 1; step <= numSteps; ++step)
            {
                shown->window.moveTo ({ shown->view, pointerAt (step) });
                shown->tick (ticksPerStep);

                // True at the one step that crosses 210 pixels past the edge. The value there is
                // kept because the end alone could hide a difference: both runs stop at the top of
                // the range.
                if (pointerAt (step - 1).x < edgeX + furthestPx / 2 && pointerAt (step).x >= edgeX + furthestPx / 2)
                    halfway = shown->get (dragged.timeId);
            }

            const auto ended = shown->get (dragged.timeId);
            // The top must be reached exactly, not nearly.
            EXPECT_EQ (ended, time.getNormalisableRange().end);
            shown->tick (15);
            EXPECT_EQ (shown->get (dragged.timeId), ended) << "with the pointer held still";

            shown->window.release();
            // During the drag the axis need not fit the sound; after the release it has to, with
            // the handle clear of the right edge.
            shown->tick (2);
            EXPECT_LT (shown->view.getPlot().positionOf (dragged).x, shown->view.getPlot().area.getRight() - 1.0f)
                << "the axis fits the sound again";
            halfwayAndEndAfterTicksPerStep[ticksPerStep] = { halfway, ended };
        }

        EXPECT_EQ (halfwayAndEndAfterTicksPerStep[0], halfwayAndEndAfterTicksPerStep[2]) << edited.name();
    }
}

TEST (EnvelopeView, FourHundredPixelsPastTheEdgeReachTheTopOfTheRangeFromAnyStart)
{
    // The press lands within half a pixel of the handle, which the drag then moves with the pointer.
    const std::vector<int> pastEdgePx { -1, 1, 100, 200, 300, 401, 600 };

    for (const auto edited : everyHandle())
    {
        for (const auto startValue : { 0.0f, 0.35f, 0.7f })
        {
            const auto shown = showSoundFor (edited);
            const auto& dragged = shown->handle (edited.index);
            auto& time = shown->parameter (dragged.timeId);
            // A normalised value: the bottom, a third and two thirds of the range, roughly.
            time.setValueNotifyingHost (startValue);
            shown->tick (2);

            const auto top = time.getNormalisableRange().end;
            const auto start = shown->spotOf (edited.index);
            const auto edgeX = juce::roundToInt (shown->view.getPlot().area.getRight());
            // What a pixel inside the plot is worth in the parameter's own unit. At 2 ms per pixel
            // and a scale of 4 it is 0.5.
            const auto insideStep = shown->msPerPixel() / dragged.scale;
            std::vector<float> values;
            shown->window.press (start);

            for (const auto px : pastEdgePx)
            {
                shown->window.moveTo ({ shown->view, start.position.withX (edgeX + px) });
                values.push_back (shown->get (dragged.timeId));
            }

            shown->window.release();
            juce::String trace (edited.name() + " from " + std::to_string (startValue) + ":");

            for (const auto value : values)
                trace << " " << value;

            SCOPED_TRACE (trace.toStdString());
            const auto edgeValue = values[0];
            EXPECT_EQ (values[5], top);
            EXPECT_EQ (values[6], top);

            // The handle can reach the top before the pointer leaves the plot; then every value
            // has to stay there, and there is no rise left to check.
            if (edgeValue >= top)
            {
                EXPECT_TRUE (std::ranges::all_of (values, [=] (float each) { return each == top; }));
                continue;
            }

            // The first two positions are 2 pixels apart, so the value may rise by two steps of
            // the inner and the outer pace together. From 200 with a top of 1000 and an inner step
            // of 1 that is 2 * (1 + 800 / 400) + 0.1 = 6.1.
            EXPECT_LE (values[1] - edgeValue, 2.0f * (insideStep + (top - edgeValue) / 400.0f) + 0.1f)
                << "no leap at the edge";
            EXPECT_TRUE (std::ranges::is_sorted (values));

            // With enough range left the value must grow at each position up to 401 pixels. Closer
            // to the top it may level off early, so there it just must not fall.
            if (edgeValue < 0.9f * top)
            {
                for (std::size_t i = 1; i < 5; ++i)
                    EXPECT_LT (values[i], values[i + 1]) << pastEdgePx[i] << " px past the edge";
            }
        }
    }
}

TEST (EnvelopeView, APointerThatMovesEndsARunOfWheelTurns)
{
    // Between two turns the sound changes, as automation may change it, and moves the handles under the pointer.
    enum class Pointer
    {
        staysPut,
        leavesAndReturns
    };

    struct Case
    {
        const char* name;
        std::size_t firstTurned;
        std::vector<Setting> change;
        Pointer pointer;
        const char* nextTurned; // null: none
    };

    const Case cases[] {
        { "JUCE's own move where the pointer stands", decay, { { "smpDecay", 1000 } }, Pointer::staysPut, "smpDecay" },
        { "back over no handle", decay, { { "smpDecay", 1000 } }, Pointer::leavesAndReturns, nullptr },
        { "back over another handle",
          attack,
          { { "smpSustain", 100 }, { "smpAttack", 0 }, { "smpDecay", 10 } },
          Pointer::leavesAndReturns,
          "smpDecay" },
    };

    for (const auto& [name, firstTurned, change, pointer, nextTurned] : cases)
    {
        SCOPED_TRACE (name);
        const auto shown = showSoundFor ({ Layer::sample, firstTurned });
        const auto spot = shown->spotOf (firstTurned);
        // Starts the run. The change that follows moves the handles while the pointer stays where
        // it is.
        shown->window.scroll (spot, 1.0f);
        shown->set (change);
        shown->tick (2);

        // What a press there would take.
        const auto underPointer = [&]() -> std::string
        {
            const auto& handles = shown->view.getModel().handles;
            const auto distanceTo = [&] (const EnvelopeHandle& each)
            { return shown->view.getPlot().positionOf (each).getDistanceFrom (spot.position.toFloat()); };
            // Picks the nearest handle, and none if that is more than 20 pixels away.
            const auto nearest = std::ranges::min_element (handles, {}, distanceTo);
            return distanceTo (*nearest) <= 20.0f ? nearest->timeId : "";
        };
        // These two checks make sure that the settings really moved the handles as the case needs;
        // otherwise the last turn could pass for the wrong reason.
        ASSERT_NE (underPointer(), shown->handle (firstTurned).timeId) << "the turned handle has left the pointer";
        ASSERT_EQ (underPointer(), pointer == Pointer::staysPut || nextTurned == nullptr ? "" : nextTurned);

        if (pointer == Pointer::staysPut)
        {
            // JUCE sends such a move by itself when things shift under a resting pointer. It
            // carries no new position, so the run goes on and the turn still reaches the decay,
            // although no handle is near.
            juce::Desktop::getInstance().getMainMouseSource().triggerFakeMove();
            deliverMessages();
        }
        else
        {
            // A real move ends the run even though the pointer comes back to the same pixel. What
            // lies under it now decides where the next turn goes.
            shown->window.moveBy (1, 0);
            shown->window.moveBy (-1, 0);
        }

        std::map<std::string, float> before;

        // Read after the moves, so that the differences below come from the last turn alone.
        for (const auto* id : { "smpAttack", "smpDecay", "smpLength" })
            before[id] = shown->parameter (id).getValue();

        shown->window.scroll (spot, 1.0f);

        // The expected handle gains 0.02 and the others nothing. A null becomes an empty id, which
        // matches no parameter, so then all three must stay.
        for (const auto& [id, value] : before)
            EXPECT_NEAR (shown->parameter (id.c_str()).getValue(),
                         value + (id == (nextTurned != nullptr ? nextTurned : "") ? 0.02f : 0.0f), 1.0e-4f)
                << id;
    }
}

TEST (EnvelopeView, APressTakesTheNearestHandleAndOnATieTheFirst)
{
    // Over a second of sample at full sustain, a short decay puts its handle beside the attack's.
    ShownView shown (Layer::sample, { { "smpDecay", 26.6f }, { "smpSustain", 100 } });
    shown.processor.samples.applyLoadedSample (makeSample (noise (0.5f, framesIn (1.0))));
    shown.view.refresh();
    const auto apart = shown.view.getPlot()
                           .positionOf (shown.handle (attack))
                           .getDistanceFrom (shown.view.getPlot().positionOf (shown.handle (decay)));
    // Far enough apart for a press to tell them apart after rounding, yet close enough for both to
    // be within its reach of 20 pixels.
    ASSERT_GT (apart, 4.0f);
    ASSERT_LT (apart, 20.0f);

    for (const auto pressed : { attack, decay })
    {
        const auto values = std::pair (shown.get ("smpAttack"), shown.get ("smpDecay"));
        // The spot is taken again for each press, since the first drag moves the handles.
        shown.window.drag (shown.spotOf (pressed), 4, 0);
        EXPECT_EQ (shown.get ("smpAttack") != values.first, pressed == attack) << pressed;
        EXPECT_EQ (shown.get ("smpDecay") != values.second, pressed == decay) << pressed;
    }

    // A length that ends with the decay puts the two handles on one spot.
    shown.set ({ { "smpAttack", 0 }, { "smpDecay", 100 }, { "smpLength", 100 }, { "smpSustain", 50 } });
    shown.view.refresh();
    ASSERT_EQ (shown.view.getPlot().positionOf (shown.handle (decay)),
               shown.view.getPlot().positionOf (shown.handle (length)));

    // The decay comes before the length in the list, so on the shared spot it takes the press even
    // though the length was aimed at.
    shown.window.drag (shown.spotOf (length), -10, 0);
    EXPECT_LT (shown.get ("smpDecay"), 100.0f);
    EXPECT_EQ (shown.get ("smpLength"), 100.0f);
}

TEST (EnvelopeView, TheSpanFitsANewSampleAtOnce)
{
    ShownView shown (Layer::sample, { { "smpDecay", 20 }, { "smpTune", 12 } });

    // A long sample and then a short one, so the span has to grow and to shrink, each in a single
    // refresh.
    for (const auto seconds : { 4.0, 0.2 })
    {
        shown.processor.samples.applyLoadedSample (makeSample (noise (0.5f, framesIn (seconds))));
        shown.view.refresh();

        // A tune of 12 plays at double speed, so 4 s last 2000 ms and the release starts at 1970;
        // 0.2 s gives 70. The span must be longer than that, but by less than 30 percent.
        const auto releaseStartMs = seconds * 500.0 - 30.0;
        EXPECT_NEAR (shown.handle (length).timeMs, releaseStartMs, 0.1);
        EXPECT_GT (shown.view.getModel().getSpanMs(), releaseStartMs);
        EXPECT_LT (shown.view.getModel().getSpanMs(), 1.3 * releaseStartMs);
    }
}

TEST (EnvelopeView, RepaintsWhileThePlayheadRunsAndThenRests)
{
    ShownView shown (Layer::sample);
    shown.window.takeRepaints();
    shown.play (0.01);

    auto ticks = 0;

    // Counts the refreshes that repaint something. The limit of 100 ends the loop if the view does
    // not come to rest.
    for (; ticks < 100; ++ticks)
    {
        shown.view.refresh();

        if (shown.window.takeRepaints().isEmpty())
            break;
    }

    // The playhead runs a little past the span, 33.333 ms a tick. A span of 500 gives 540 /
    // 33.333, cut to 16, and with the 2 extra ticks 18.
    EXPECT_EQ (ticks, 2 + static_cast<int> (1.08f * shown.view.getModel().getSpanMs() / 33.333f));
}

TEST (EnvelopeView, LabelsKeepClearOfEachOtherOfTheHandlesAndOfTheCurve)
{
    const EnvelopePlot plot { { 16.0f, 40.0f, 500.0f, 200.0f }, 100.0f };

    for (const auto timeMs : { 0.0f, 50.0f, 100.0f })
    {
        // Two handles on the same spot are the hardest case for the labels. The times put them at
        // the left edge, in the middle and at the right edge.
        const std::vector<EnvelopeHandle> handles (2, { .timeMs = timeMs, .level = 0.3f });
        LabelPlacer placer (plot, handles, [] (float) { return 0.3f; });
        // The order counts: the second label has to avoid the first, which is already placed.
        const auto first = placer.place (handles[0], 120.0f);
        const auto second = placer.place (handles[1], 120.0f);

        // Heights grow downwards, so a smaller bottom means that the label lies above the curve.
        EXPECT_LT (first.getBottom(), plot.yAt (0.3f));
        EXPECT_FALSE (first.intersects (second));
        EXPECT_FALSE (second.contains (plot.positionOf (handles[0])));
        // At both ends of the axis a label centred on its handle would stick out of the plot.
        EXPECT_TRUE (plot.area.contains (first.getUnion (second)));
    }
}

TEST (EnvelopeView, TheWholeSoundIsOutlinedFromTheCentreLine)
{
    // A stretch that stays below zero, as a slow swing may: its upper edge lies on the centre line, not under it.
    PreviewTrace trace;
    std::ranges::fill (trace.maxima, -0.5f);
    std::ranges::fill (trace.minima, -0.6f);
    trace.peak = 0.6f;

    const EnvelopePlot plot { { 0.0f, 0.0f, 200.0f, 100.0f }, 400.0f };
    // Starts out fully transparent, so any alpha above zero marks a painted pixel.
    juce::Image image (juce::Image::ARGB, 200, 100, true);
    {
        // The inner block ends the drawing before the pixels are read.
        juce::Graphics g (image);
        paintMixWaveform (g, plot, trace);
    }

    const auto inkAt = [&] (float level)
    { return static_cast<int> (image.getPixelAt (100, juce::roundToInt (plot.yAt (level))).getAlpha()); };
    // Levels are divided by the peak of 0.6, so the trace runs from -0.83 to -1. There must be ink
    // on the centre line and at the lower edge, and none at -0.83, where the upper edge would be
    // if it followed the trace.
    EXPECT_GT (inkAt (0.0f), 0);
    EXPECT_EQ (inkAt (-0.5f / 0.6f), 0);
    EXPECT_GT (inkAt (-1.0f), 0) << "the lower edge";
}

TEST (NoteName, NamesTheNearestNoteAndTheCents)
{
    // 445 Hz is about 19.6 cents above A4 and rounds to 20; 180 Hz is 47 below F#3, its nearest
    // note. A difference that rounds to zero is left out, and a frequency of zero has no name. The
    // split literal keeps the digits out of the hex escape.
    const std::pair<double, const char*> cases[] { { 440.0, "A4" },
                                                   { 466.16, "A#4" },
                                                   { 445.0, "A4 +20 ct" },
                                                   { 180.0, "F#3 \xe2\x88\x92"
                                                            "47 ct" },
                                                   { 0.0, "" } };

    for (const auto& [hz, name] : cases)
        EXPECT_EQ (noteNameForFrequency (hz).toStdString(), name);
}
} // namespace quenza::test
