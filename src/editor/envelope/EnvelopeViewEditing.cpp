#include "editor/envelope/EnvelopeView.h"
#include "parameters/ParameterAccess.h"
#include "processor/QuenzaAudioProcessor.h"
#include "ui/ParameterBinding.h"

namespace quenza
{
namespace
{
constexpr float grabRadius = 20.0f;
constexpr float wheelStep = 0.02f;

/** How far past the plot's right edge a drag reaches the top of its handle's range. */
constexpr float reachPx = 400.0f;

float speedOf (const juce::MouseEvent& event)
{
    return event.mods.isCtrlDown() ? 0.2f : 1.0f;
}

/** The axis holds still during a drag, so past its right edge there is no time left to point at. There the time goes
    on growing with the distance past the edge, from the edge's time up to the top of the handle's range, which it
    reaches `reachPx` past the edge whatever the start. It grows geometrically: each pixel multiplies the time by one
    factor, so a step keeps in proportion to the time it changes, and the first pixels past a short axis stay fine. A
    230 ms axis whose range ends at 2 s moves 1.2 ms a pixel there, where an even spread would move 4.4 ms from the
   first pixel.
*/
float timePastEdge (float edgeMs, float topMs, float pastEdgePx)
{
    if (topMs <= edgeMs)
        return edgeMs;

    const auto reached = pastEdgePx / reachPx;
    return reached >= 1.0f ? topMs : edgeMs * std::pow (topMs / edgeMs, reached);
}

void setInOneGesture (juce::RangedAudioParameter& parameter, float normalisedValue)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalisedValue);
    parameter.endChangeGesture();
}
} // namespace

int EnvelopeView::handleAt (juce::Point<float> position) const
{
    if (model.handles.empty() || ! hasRoomToPlot())
        return noHandle;

    // The nearest, so that a handle beside another can still be taken; on a tie, the first.
    const auto plot = getPlot();
    const auto distanceTo = [&] (const EnvelopeHandle& each)
    { return plot.positionOf (each).getDistanceFrom (position); };
    const auto nearest = std::ranges::min_element (model.handles, {}, distanceTo);
    return distanceTo (*nearest) <= grabRadius ? static_cast<int> (nearest - model.handles.begin()) : noHandle;
}

std::vector<juce::RangedAudioParameter*> EnvelopeView::parametersOf (int handleIndex)
{
    std::vector<juce::RangedAudioParameter*> result;

    if (handleIndex != noHandle)
        for (const auto* id : { handle (handleIndex).timeId, handle (handleIndex).levelId })
            if (id != nullptr)
                result.push_back (processor.parameters.getParameter (id));

    return result;
}

void EnvelopeView::setHoveredHandle (int index)
{
    if (std::exchange (hoveredHandle, index) != index)
        repaint();
}

juce::MouseCursor EnvelopeView::getMouseCursor()
{
    const auto isOnHandle = hoveredHandle != noHandle || draggedHandle != noHandle;
    return isOnHandle ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor;
}

void EnvelopeView::mouseMove (const juce::MouseEvent& event)
{
    // A pointer that moves ends a run of wheel turns, even one that comes back to where the run began, for the handle
    // under it may be another by then. JUCE also sends moves of its own where the pointer stands, when components
    // change around it: those are no move of the user's.
    if (wheelRun && wheelRun->position != event.position)
        wheelRun.reset();

    setHoveredHandle (handleAt (event.position));
}

void EnvelopeView::mouseExit (const juce::MouseEvent&)
{
    setHoveredHandle (noHandle);
    wheelRun.reset();
}

void EnvelopeView::mouseDown (const juce::MouseEvent& event)
{
    endDrag();
    wheelRun.reset();
    draggedHandle = handleAt (event.position);

    if (draggedHandle == noHandle)
        return;

    lastTouchedHandle = draggedHandle;
    pressPos = event.position;
    pressHandlePos = getPlot().positionOf (handle (draggedHandle));
    pressTopMs = timeAtTopOf (handle (draggedHandle));

    for (auto* parameter : parametersOf (draggedHandle))
        parameter->beginChangeGesture();

    repaint();
}

void EnvelopeView::mouseDrag (const juce::MouseEvent& event)
{
    if (draggedHandle == noHandle || ! hasRoomToPlot())
        return;

    const auto plot = getPlot();
    const auto target = pressHandlePos + (event.position - pressPos) * speedOf (event);
    const auto pastEdgePx = target.x - plot.area.getRight();
    const auto timeMs = pastEdgePx > 0.0f ? timePastEdge (plot.spanMs, pressTopMs, pastEdgePx) : plot.timeAt (target.x);
    moveHandle (handle (draggedHandle), timeMs, plot.levelAt (target.y));
    repaint();
}

float EnvelopeView::startOf (const EnvelopeHandle& each) const
{
    // The decay follows the attack; every other time counts from the hit.
    return each.kind == EnvelopeHandle::Kind::sampleDecay ? processor.values["smpAttack"] : 0.0f;
}

float EnvelopeView::timeAtTopOf (const EnvelopeHandle& each) const
{
    const auto& range = processor.parameters.getParameter (each.timeId)->getNormalisableRange();
    return startOf (each) + range.end * each.scale;
}

void EnvelopeView::moveHandle (EnvelopeHandle& moved, float timeMs, float level)
{
    const auto startMs = startOf (moved);
    auto& time = *processor.parameters.getParameter (moved.timeId);
    auto* height = moved.levelId != nullptr ? processor.parameters.getParameter (moved.levelId) : nullptr;
    setPlainValue (time, (timeMs - startMs) / moved.scale);

    if (height != nullptr)
        setPlainValue (*height, level * 100.0f);

    // A handle stops where its parameters do. Layer B's lie on the corners of its envelope.
    if (moved.kind != EnvelopeHandle::Kind::parameter)
    {
        model.readSound (processor.values, processor.samples.getCurrentSample().get());
        model.updateSampleHandle (moved);
        return;
    }

    moved.timeMs = plainValue (time) * moved.scale;

    if (height != nullptr)
        moved.level = plainValue (*height) / 100.0f;
}

void EnvelopeView::mouseUp (const juce::MouseEvent&)
{
    if (draggedHandle == noHandle)
        return;

    endDrag();
    rebuildCurve(); // puts the handle back on its curve
}

void EnvelopeView::endDrag()
{
    for (auto* parameter : parametersOf (std::exchange (draggedHandle, noHandle)))
        parameter->endChangeGesture();
}

void EnvelopeView::mouseDoubleClick (const juce::MouseEvent& event)
{
    for (auto* parameter : parametersOf (handleAt (event.position)))
        setInOneGesture (*parameter, parameter->getDefaultValue());
}

void EnvelopeView::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Between two turns the span may fit the sound that the first made and move the handle from under the pointer,
    // so turns made without moving the pointer keep to the handle that the first of them found.
    if (! wheelRun || wheelRun->position != event.position)
        wheelRun = WheelRun { event.position, handleAt (event.position) };

    const auto index = wheelRun->handle;

    if (index == noHandle || draggedHandle != noHandle || std::abs (wheel.deltaY) < 0.0001f)
        return;

    // No press comes before the wheel, so it begins its own undo step, which a run of turns on one handle shares, as
    // on a knob; and it writes that step at once, lest the next edit's step take it in.
    auto& time = *processor.parameters.getParameter (handle (index).timeId);
    beginUndoStep (processor.parameters, time.paramID);
    setInOneGesture (time, limit01 (time.getValue() + wheel.deltaY * wheelStep * speedOf (event)));
    flushParametersToTree (processor.parameters);
}
} // namespace quenza
