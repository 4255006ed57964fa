/*
 * Edits a bend limit in whole-semitone steps by drag or wheel, and restores the default on a
 * double-click. Changes come back through the binding to parameterChanged(), which repaints and
 * tells the owner, so the mouse handlers do neither.
 */
#include "ui/controls/RangeField.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ValueText.h"

namespace quenza
{
namespace
{
constexpr float pixelsPerSemitone = 4.0f;

float limitBend (float semitones)
{
    // Applied to values set by the mouse; a value that arrives from elsewhere is shown as it is.
    return juce::jlimit (-48.0f, 48.0f, semitones);
}
} // namespace

RangeField::RangeField (juce::AudioProcessorValueTreeState& parameters, const juce::String& id,
                        const juce::String& tooltip)
    : binding (parameters, id, [this] { parameterChanged(); })
{
    setComponentID (id);
    setTooltip (tooltip);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    setRepaintsOnMouseActivity (true);
}

void RangeField::parameterChanged()
{
    repaint();
    // The owner sets onChange after construction, so it may still be empty.
    juce::NullCheckedInvocation::invoke (onChange);
}

void RangeField::paint (juce::Graphics& g)
{
    const auto active = isMouseOverOrDragging();
    const auto text = toParts (formatValue (currentValue(), UnitKind::semitones, { .wholeNumbers = true })).number;

    g.setColour (Palette::white (active ? 0x1a : 0x0a));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);

    g.setFont (fontFor (TypeRoles::valueText, 11.0f));
    g.setColour (captionColour (false, active));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}

void RangeField::mouseDown (const juce::MouseEvent&)
{
    // Each drag event is measured from this value, so rounding errors do not add up.
    dragStartValue = currentValue();
    binding.beginGesture();
}

void RangeField::mouseDrag (const juce::MouseEvent& event)
{
    // Downward distance is positive and lowers the value: 10 pixels down is 2.5, rounded to 3
    // semitones less; 8 up is 2 more.
    const auto steps = std::round (static_cast<float> (event.getDistanceFromDragStartY()) / pixelsPerSemitone);
    binding.setValueInGesture (limitBend (dragStartValue - steps));
}

void RangeField::mouseUp (const juce::MouseEvent&)
{
    binding.endGesture();
}

void RangeField::mouseDoubleClick (const juce::MouseEvent&)
{
    binding.setValue (limitBend (binding.getDefaultValue()));
}

void RangeField::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One semitone for each wheel event, however large its delta.
    binding.setValue (limitBend (currentValue() + (wheel.deltaY > 0.0f ? 1.0f : -1.0f)), getComponentID());
}
} // namespace quenza
