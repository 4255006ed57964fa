/*
 * Lays out and paints a dial with its value, caption and end labels, and steers the shared readout
 * pill. The dial's mouse events arrive through a listener: hovering asks for the pill after a
 * delay, while pressing or scrolling shows it at once. A change of value refreshes both the pill
 * and the printed value. Once bend fields are attached, they take the place of the end labels and
 * set the dial's reach.
 */
#include "ui/controls/Knob.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
using Timing = ReadoutPill::Timing;

Knob::Knob (juce::AudioProcessorValueTreeState& parameters, const ControlSpec& spec, juce::Colour accent,
            LayoutMode mode)
    : Control (spec, mode),
      leftEndLabel (juce::String::fromUTF8 (spec.leftLabel)),
      rightEndLabel (juce::String::fromUTF8 (spec.rightLabel)),
      dial (parameters, spec.id, accent)
{
    dial.onValueChange = [this]
    {
        refreshReadout();
        repaint (valueBounds);
    };

    // Without this the knob would hear no events that land on the dial; false leaves out the
    // dial's own children. Handlers that concern the dial therefore check isForDial() first.
    dial.addMouseListener (this, false);
    addAndMakeVisible (dial);
}

Knob::~Knob()
{
    // The pill belongs to its host and can outlive this knob, so it is dismissed while the dial
    // still exists to be compared with its target.
    hideReadout (Timing::immediate);
}

void Knob::attachBendRange (juce::AudioProcessorValueTreeState& parameters, const juce::String& lowId,
                            const juce::String& highId)
{
    lowBendField = std::make_unique<RangeField> (parameters, lowId, "Lowest bend the knob reaches - drag or scroll");
    highBendField = std::make_unique<RangeField> (parameters, highId, "Highest bend the knob reaches - drag or scroll");

    for (auto* field : { lowBendField.get(), highBendField.get() })
    {
        field->onChange = [this] { updateBendRange(); };
        addAndMakeVisible (field);
    }

    leftEndLabel.clear();
    rightEndLabel.clear();
    updateBendRange();
    // The fields need bounds, and getLabelWidth() has changed now that they exist.
    resized();
}

void Knob::updateBendRange()
{
    // The two fields are independent and may cross: between() sorts them, so a low of 5 and a high
    // of -7 still give a reach from -7 to 5.
    const auto reach = juce::Range<double>::between (lowBendField->currentValue(), highBendField->currentValue());

    dial.setReach (reach.getStart(), reach.getEnd());
    refreshReadout();
    repaint();
}

int Knob::getLabelWidth() const
{
    if (lowBendField != nullptr)
        return 24;

    const auto font = endLabelFont();
    return std::max (textWidthCeil (font, leftEndLabel), textWidthCeil (font, rightEndLabel));
}

int Knob::getPreferredWidth() const
{
    // In a card the dial gets 50 pixels between the labels: labels of 24 ask for 98, unless the
    // caption is wider.
    return isInCard() ? std::max (measureCaption(), 2 * getLabelWidth() + 50) : minimumColumnWidth;
}

void Knob::resized()
{
    const auto& metrics = getMetrics();

    auto area = getLocalBounds().removeFromBottom (metrics.blockHeight);
    area.removeFromTop (metrics.topInset);

    const auto band = area.removeFromTop (metrics.controlSize);
    const auto side = std::min (band.getWidth(), band.getHeight());
    const auto dialBounds = band.withSizeKeepingCentre (side, side);
    dial.setDialBounds (dialBounds, metrics.dialMargin);

    area.removeFromTop (metrics.gap);
    valueBounds = area.removeFromTop (metrics.valueHeight);
    area.removeFromTop (metrics.gap2);
    captionBounds = area.removeFromTop (metrics.captionHeight);

    const auto foot = dialBounds.withTop (dialBounds.getBottom() - 12);
    // In a card the labels lie outside the dial, each with a gap of 3 pixels; otherwise they share
    // the dial's own width, slightly lower.
    endLabelBounds = isInCard() ? foot.expanded (getLabelWidth() + 3, 0) : foot.translated (0, 2);

    if (lowBendField != nullptr)
    {
        const auto row = endLabelBounds.withTop (endLabelBounds.getY() - 2).expanded (isInCard() ? 0 : 4, 0);
        const auto width = isInCard() ? getLabelWidth() : 28;

        lowBendField->setBounds (row.withWidth (width));
        highBendField->setBounds (row.withLeft (row.getRight() - width));
    }

    if (entry != nullptr)
        entry->setBounds (valueBounds.expanded (0, 2));
}

void Knob::paint (juce::Graphics& g)
{
    const auto faded = isDimmed() || ! isEnabled();
    const auto hovered = dial.isMouseOverOrDragging();

    // The printed value gives way to the text field that opens over it.
    if (isInCard() && (entry == nullptr || ! entry->isVisible()))
        dial.paintValue (g, valueBounds);

    g.setFont (fontFor (TypeRoles::body, isInCard() ? 0.0f : 12.0f));
    g.setColour (captionColour (faded, hovered));
    g.drawFittedText (caption, captionBounds, juce::Justification::centred, 1, 0.85f);

    paintEndLabels (g, hovered && ! faded);
}

void Knob::paintEndLabels (juce::Graphics& g, bool highlighted) const
{
    auto row = endLabelBounds;

    g.setFont (endLabelFont());
    g.setColour (highlighted ? Palette::text : Palette::textDim);

    if (isInCard())
    {
        const auto width = getLabelWidth();
        g.drawText (leftEndLabel, row.removeFromLeft (width), juce::Justification::centredRight, false);
        g.drawText (rightEndLabel, row.removeFromRight (width), juce::Justification::centredLeft, false);
    }
    else
    {
        g.drawText (leftEndLabel, row, juce::Justification::centredLeft, false);
        g.drawText (rightEndLabel, row, juce::Justification::centredRight, false);
    }
}

void Knob::mouseEnter (const juce::MouseEvent& event)
{
    if (! isForDial (event))
        return;

    showReadout (Timing::delayed);
    repaint();
}

void Knob::mouseExit (const juce::MouseEvent& event)
{
    if (! isForDial (event))
        return;

    // A drag goes on outside the dial, so the pill stays until mouseUp() decides.
    if (! dial.isMouseButtonDown())
        hideReadout (Timing::delayed);

    repaint();
}

void Knob::mouseDown (const juce::MouseEvent& event)
{
    if (isForDial (event) && ! event.mods.isRightButtonDown())
        showReadout (Timing::immediate);
}

void Knob::mouseUp (const juce::MouseEvent& event)
{
    if (! isForDial (event))
        return;

    refreshReadout();

    // Position and hit test are both in the dial's coordinates. A release outside the dial hides
    // the pill here, since mouseExit() left it up during the drag.
    if (! dial.hitTest (event.x, event.y))
        hideReadout (Timing::delayed);
}

void Knob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails&)
{
    if (isForDial (event))
        showReadout (Timing::immediate);
}

void Knob::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Double-clicks on the dial are heard too, but they carry the dial's coordinates and do not
    // open the field.
    if (event.eventComponent == this && isInCard() && valueBounds.expanded (0, 2).contains (event.getPosition()))
        beginTextEntry();
}

void Knob::beginTextEntry()
{
    if (dial.getParameter() == nullptr)
        return;

    entry = std::make_unique<ValueEntry>();
    entry->onCommit = [this] (const juce::String& text)
    { dial.commitValue (parseValueText (text, dial.getParameter()->getLabel())); };

    // The order matters: the field needs a parent and, through resized(), its bounds before open()
    // shows it and takes the focus.
    addChildComponent (*entry);
    resized();
    entry->open (dial.getValueText().toString());
}

void Knob::showReadout (Timing timing)
{
    // Looked up on first use, when the knob sits in its window. The pointer turns null if the pill
    // is deleted, and the next call then searches again.
    if (readout == nullptr)
        readout = ReadoutPill::findOrCreateFor (*this);

    if (readout != nullptr)
        readout->show (dial, timing);
}

void Knob::refreshReadout()
{
    if (readout != nullptr)
        readout->refresh (dial);
}

void Knob::hideReadout (Timing timing)
{
    if (readout != nullptr)
        readout->hide (dial, timing);
}
} // namespace quenza
