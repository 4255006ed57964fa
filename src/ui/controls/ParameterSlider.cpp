/*
 * Ties a slider to a parameter and brackets its drags, scrolls and typed values with undo steps.
 * Slider calls startedDragging() and stoppedDragging() around each of these.
 */
#include "ui/controls/ParameterSlider.h"

#include "parameters/ParameterAccess.h"
#include "ui/ParameterBinding.h"

namespace quenza
{
ParameterSlider::ParameterSlider (juce::AudioProcessorValueTreeState& parameters, const juce::String& id,
                                  SliderStyle style)
    : Slider (style, NoTextBox),
      tree (parameters),
      parameter (parameters.getParameter (id))
{
    // An unknown id leaves the slider unattached.
    if (parameter != nullptr)
        attachment.emplace (*parameter, *this);
}

ParameterSlider::~ParameterSlider()
{
    // A slider deleted in mid-drag never reaches stoppedDragging(), so the open gesture is closed
    // here.
    if (inGesture)
        parameter->endChangeGesture();
}

void ParameterSlider::commitValue (double value)
{
    if (parameter == nullptr)
        return;

    const auto range = parameter->getNormalisableRange().getRange();
    // Runs startedDragging() now and stoppedDragging() on leaving the scope, so the value must be
    // set in between.
    const ScopedDragNotification gesture (*this);
    setPlainValue (*parameter, static_cast<float> (juce::jlimit<double> (range.getStart(), range.getEnd(), value)));
}

void ParameterSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The flag lets startedDragging(), called from within the base method, tell a scroll from a
    // drag.
    const juce::ScopedValueSetter<bool> whileScrolling (scrolling, true);
    Slider::mouseWheelMove (event, wheel);
}

void ParameterSlider::followParameter()
{
    if (attachment)
        attachment->sendInitialUpdate();
}

void ParameterSlider::startedDragging()
{
    inGesture = parameter != nullptr;

    if (inGesture)
        beginUndoStep (tree, scrolling ? parameter->paramID : juce::String());
}

void ParameterSlider::stoppedDragging()
{
    inGesture = false;
    flushParametersToTree (tree);
}
} // namespace quenza
