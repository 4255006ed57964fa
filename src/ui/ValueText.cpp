/*
 * Joins parameters to the number formatter. A parameter's label gives the unit and its range gives
 * the options; the result is converted from UTF-8 to JUCE strings. The readout and the knob share
 * this path but differ in tolerance, decimals and the treatment of silence. `splitValueText` works
 * the other way, from a finished text.
 */
#include "ui/ValueText.h"

namespace quenza
{
namespace
{
constexpr float silenceDb = -60.0f;

// The readout is stricter than the knob about a start that is nearly whole.
constexpr double readoutWholeTolerance = 1.0e-9, knobWholeTolerance = 1.0e-6;

FormatOptions optionsFor (const juce::NormalisableRange<float>& range, double wholeTolerance)
{
    const auto start = static_cast<double> (range.start);

    // A step of 1 is not enough for whole numbers: from a start of 0.5 it lands on 1.5 and 2.5,
    // which need their decimal.
    return { .forceSign = range.start < 0.0f,
             .wholeNumbers = range.interval >= 1.0f && std::abs (start - std::round (start)) < wholeTolerance };
}

Parts formatInUnit (float value, const juce::String& label, const FormatOptions& options)
{
    const auto unit = label.toStdString();
    // The unit goes in twice: as a kind to choose the format, and as text to be shown when the
    // kind is custom.
    return toParts (formatValue (value, unitKindOf (unit), options, unit));
}
} // namespace

Parts toParts (const FormattedValue& value)
{
    return { juce::String::fromUTF8 (value.number.c_str()), juce::String::fromUTF8 (value.unit.c_str()) };
}

Parts formatParameterValue (const juce::RangedAudioParameter& parameter, float plainValue)
{
    constexpr int anyLength = 1024;
    const auto label = parameter.getLabel().trim();

    if (label.isEmpty())
        return { parameter.getText (parameter.convertTo0to1 (plainValue), anyLength), {} };

    const auto& range = parameter.getNormalisableRange();
    auto options = optionsFor (range, readoutWholeTolerance);
    // A range from -60 dB shows its lowest value as minus infinity, but one from -24 dB shows the
    // number. Units other than decibels ignore the flag.
    options.minusInfinity = range.start <= silenceDb && plainValue <= range.start + 1.0e-6f;
    return formatInUnit (plainValue, label, options);
}

juce::String formatParameterValueText (const juce::RangedAudioParameter& parameter, float plainValue)
{
    return formatParameterValue (parameter, plainValue).toString();
}

Parts formatKnobValue (const juce::RangedAudioParameter& parameter, double plainValue)
{
    const auto label = parameter.getLabel().trim();

    if (label.isEmpty())
        return {};

    auto options = optionsFor (parameter.getNormalisableRange(), knobWholeTolerance);
    options.dropOneDecimal = true;
    return formatInUnit (static_cast<float> (plainValue), label, options);
}

Parts splitValueText (const juce::String& text)
{
    const auto unit = text.fromFirstOccurrenceOf (" ", false, false);
    const auto kind = unitKindOf (unit.toStdString());

    // The formatter makes "kHz" itself, so `unitKindOf` does not know it and it is named here.
    // "1.2 kHz" is split, while "Big Hall" stays whole.
    if (unit == "kHz" || (kind != UnitKind::none && kind != UnitKind::custom))
        return { text.upToFirstOccurrenceOf (" ", false, false), unit };

    return { text, {} };
}
} // namespace quenza
