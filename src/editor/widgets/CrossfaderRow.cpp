#include "editor/widgets/CrossfaderRow.h"

#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"

namespace quenza
{
namespace
{
constexpr const char* synthLabel = "A  SYNTH";
constexpr const char* sampleLabel = "SAMPLE  B";

juce::Font labelFont()
{
    return fontFor (TypeRoles::displayTitle, 11.5f).withExtraKerningFactor (0.12f);
}
} // namespace

CrossfaderRow::CrossfaderRow (juce::AudioProcessorValueTreeState& parameters) : crossfader (parameters)
{
    crossfader.onValueChange = [this] { repaint (mixReadoutArea); };
    addAndMakeVisible (crossfader);
    addAndMakeVisible (dragOut);
}

void CrossfaderRow::resized()
{
    constexpr int gap = 16, readoutWidth = 70, dragOutWidth = 104;

    auto row = getLocalBounds();
    dragOut.setBounds (row.removeFromRight (dragOutWidth).withSizeKeepingCentre (dragOutWidth, 28));

    const auto synthWidth = textWidthCeil (labelFont(), synthLabel) + 2;
    const auto sampleWidth = textWidthCeil (labelFont(), sampleLabel) + 2;
    const auto besideFader = synthWidth + sampleWidth + readoutWidth + 3 * gap;
    const auto faderWidth = juce::jlimit (160, 400, row.getWidth() - besideFader - 24);

    auto group = getLocalBounds().withLeft (getWidth() / 2 - (besideFader + faderWidth) / 2);
    const auto take = [&group] (int width) { return group.removeFromLeft (width + gap).withWidth (width); };

    synthLabelArea = take (synthWidth);
    crossfader.setBounds (take (faderWidth).withSizeKeepingCentre (faderWidth, 24));
    sampleLabelArea = take (sampleWidth);
    mixReadoutArea = take (readoutWidth);
}

void CrossfaderRow::paint (juce::Graphics& g)
{
    g.setFont (labelFont());
    g.setColour (ThemeColours::layerAAccent());
    g.drawText (synthLabel, synthLabelArea, juce::Justification::centredRight, false);
    g.setColour (ThemeColours::layerBAccent());
    g.drawText (sampleLabel, sampleLabelArea, juce::Justification::centredLeft, false);

    paintReadout (g);
}

void CrossfaderRow::paintReadout (juce::Graphics& g) const
{
    const auto number = juce::String (juce::roundToInt (crossfader.getValue()));
    const auto numberFont = fontFor (TypeRoles::valueText, 11.5f);
    auto area = mixReadoutArea.toFloat();

    g.setFont (numberFont);
    g.setColour (Palette::text);
    g.drawText (number, area.removeFromLeft (textWidth (numberFont, number) + 1.0f), juce::Justification::centredLeft,
                false);

    g.setFont (fontFor (TypeRoles::knobCaption));
    g.setColour (Palette::textDim);
    g.drawText (" % B", area, juce::Justification::centredLeft, false);
}
} // namespace quenza
