/*
 * A rotary slider that formats its value through its parameter and takes the left button alone. A
 * press fixes the drag speed, normal or fine, before the base slider sees it. The owner places the
 * dial with a margin, may narrow its travel, and lends an area for the value text. The start of
 * the arc follows the range, so it is worked out again when the travel changes.
 */
#include "ui/controls/DialSlider.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace brenk::sorn
{
using namespace quenza;

namespace
{
constexpr int fullSweepPixels = 280;
constexpr int fineSweepPixels = 1400;

// Allows an offset of 1% of the length: -12 to 12.1 passes (0.1 against 0.241), -60 to 12 does not
// (48 against 0.72).
bool isSymmetricAboutZero (juce::Range<double> range)
{
    return range.getStart() < 0.0 && range.getEnd() > 0.0
           && std::abs (range.getStart() + range.getEnd()) <= 0.01 * range.getLength();
}
} // namespace

DialSlider::DialSlider (juce::AudioProcessorValueTreeState& parameters, const juce::String& id, juce::Colour accent)
    : ParameterSlider (parameters, id, RotaryVerticalDrag)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    setColour (rotarySliderFillColourId, accent);
    // Angles run clockwise from the top: 225 to 495 degrees, a sweep of 270 from lower left to
    // lower right. The last argument stops the dial at its ends.
    setRotaryParameters (1.25f * pi, 2.75f * pi, true);

    // Ctrl means a fine drag here; left to JUCE it would switch to velocity mode.
    setVelocityModeParameters (1.0, 1, 0.0, false);

    // The function keeps a plain pointer, so the parameter must outlive the slider.
    if (const auto* bound = getParameter())
        textFromValueFunction = [bound] (double value)
        { return formatParameterValueText (*bound, static_cast<float> (value)); };

    if (isSymmetricAboutZero (getRange()))
        arcStart = static_cast<float> (valueToProportionOfLength (0.0));
}

void DialSlider::setDialBounds (juce::Rectangle<int> dial, int margin)
{
    // Kept apart from the bounds, which the margin enlarges: a dial of 42 with a margin of 6 makes
    // a component of 54.
    knobSize = dial.getWidth();
    setBounds (dial.expanded (margin));
}

void DialSlider::setDimmed (bool shouldBeDimmed)
{
    if (std::exchange (dimmed, shouldBeDimmed) != shouldBeDimmed)
        repaint();
}

void DialSlider::setReach (double lowest, double highest)
{
    constexpr double interval = 0.01;

    // The upper end is held at least one step above the lower, so equal limits of 5 give 5 to 5.01
    // and not an empty range.
    setNormalisableRange ({ lowest, std::max (lowest + interval, highest), interval });
    // A reach of 3 to 12 resets to 3, and one of -12 to -2 resets to -2.
    setDoubleClickReturnValue (true, juce::jlimit (lowest, highest, 0.0));
    // Unlike in the constructor, a lopsided range also starts its arc at zero: -12 to 24 gives 12
    // / 36, a third of the way.
    arcStart = lowest < 0.0 && highest > 0.0 ? static_cast<float> (valueToProportionOfLength (0.0)) : 0.0f;

    followParameter();
    repaint();
}

Parts DialSlider::getValueText() const
{
    return getParameter() != nullptr ? formatParameterValue (*getParameter(), static_cast<float> (getValue()))
                                     : Parts();
}

void DialSlider::paintValue (juce::Graphics& g, juce::Rectangle<int> bounds) const
{
    if (getParameter() != nullptr && g.clipRegionIntersects (bounds))
        drawValueWithUnit (g, bounds.toFloat(), getValueText(), formatKnobValue (*getParameter(), getValue()),
                           { fontFor (TypeRoles::valueText), fontFor (TypeRoles::knobCaption) },
                           dimmed || ! isEnabled());
}

bool DialSlider::hitTest (int x, int y)
{
    // Until `setDialBounds` has given a size, the base slider decides.
    return knobSize > 0 ? getLocalBounds().withSizeKeepingCentre (knobSize, knobSize).contains (x, y)
                        : Slider::hitTest (x, y);
}

void DialSlider::mouseDown (const juce::MouseEvent& event)
{
    // Remembered from the press so that the drag, release and double-click that follow are
    // withheld too; the base slider would otherwise get a gesture without its start.
    ignoringPress = event.mods.isRightButtonDown();

    if (ignoringPress)
        return;

    fineDrag = event.mods.isCtrlDown();
    // A drag of 70 pixels covers a quarter of the travel normally and a twentieth in fine mode.
    // Ctrl is read at the press, so releasing it midway changes nothing.
    setMouseDragSensitivity (fineDrag ? fineSweepPixels : fullSweepPixels);
    Slider::mouseDown (event);
}

void DialSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! ignoringPress)
        Slider::mouseDrag (event);
}

void DialSlider::mouseUp (const juce::MouseEvent& event)
{
    fineDrag = false;

    if (! ignoringPress)
        Slider::mouseUp (event);
}

void DialSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! ignoringPress)
        Slider::mouseDoubleClick (event);
}
} // namespace brenk::sorn

quenza::Parts quenza::splitValueText (juce::Slider& slider)
{
    // A dial with a parameter already has number and unit apart, so its text need not be searched
    // for a space.
    if (const auto* dial = dynamic_cast<DialSlider*> (&slider); dial != nullptr && dial->getParameter() != nullptr)
        return dial->getValueText();

    return splitValueText (slider.getTextFromValue (slider.getValue()));
}
