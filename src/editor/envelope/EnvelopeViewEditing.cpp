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

float speedOf (const juce::MouseEvent& event)
{
    return event.mods.isCtrlDown() ? 0.2f : 1.0f;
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
    const auto plot = getPlot();
    const auto found =
        std::ranges::find_if (model.handles, [&] (const auto& each)
                              { return plot.positionOf (each).getDistanceFrom (position) <= grabRadius; });
    return found != model.handles.end() && hasRoomToPlot() ? static_cast<int> (found - model.handles.begin())
                                                           : noHandle;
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
    setHoveredHandle (handleAt (event.position));
}

void EnvelopeView::mouseExit (const juce::MouseEvent&)
{
    setHoveredHandle (noHandle);
}

void EnvelopeView::mouseDown (const juce::MouseEvent& event)
{
    endDrag();
    draggedHandle = handleAt (event.position);

    if (draggedHandle == noHandle)
        return;

    lastTouchedHandle = draggedHandle;
    pressPos = event.position;
    pressHandlePos = getPlot().positionOf (handle (draggedHandle));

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
    moveHandle (handle (draggedHandle), plot.timeAt (target.x), plot.levelAt (target.y));
    repaint();
}

void EnvelopeView::moveHandle (EnvelopeHandle& moved, float timeMs, float level)
{
    const auto startMs = moved.kind == EnvelopeHandle::Kind::sampleDecay ? processor.values["smpAttack"] : 0.0f;
    setPlainValue (*processor.parameters.getParameter (moved.timeId), (timeMs - startMs) / moved.scale);
    moved.timeMs = timeMs;

    if (moved.levelId != nullptr)
    {
        setPlainValue (*processor.parameters.getParameter (moved.levelId), level * 100.0f);
        moved.level = level;
    }

    // Layer B's handles lie on the corners of its envelope, so they stop where their parameters do.
    if (moved.kind != EnvelopeHandle::Kind::parameter)
    {
        model.readSound (processor.values, processor.samples.getCurrentSample().get());
        model.updateSampleHandle (moved);
    }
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
    const auto index = handleAt (event.position);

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
