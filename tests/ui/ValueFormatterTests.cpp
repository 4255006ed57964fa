/*
 * Checks value text in both directions, from number to text and back, with tables of cases that
 * one loop per test walks through. The first test drives formatValue directly with explicit
 * options. The second builds a parameter for each case and compares its full text with the shorter
 * one for a knob. The last two read typed text and split finished text into number and unit.
 * Formatted and split results go through spell, so that one plain string covers both parts.
 */
#include "parameters/ParameterList.h"
#include "ui/ValueText.h"

#include <gmock/gmock.h>

namespace quenza
{
namespace
{
/** The tables write the minus sign as "~", and a bar between number and unit. */
std::string spell (const Parts& parts)
{
    // The bar is written even when the unit is empty, so "3/8|" also proves that no unit came out.
    return (parts.number.replaceCharacter (0x2212, '~') + "|" + parts.unit).toStdString();
}

TEST (ValueFormatter, PicksUnitDecimalsAndSign)
{
    using enum UnitKind;
    const FormatOptions sign { .forceSign = true }, whole { .wholeNumbers = true }, three { .threeSignificant = true },
        compact { .dropOneDecimal = true };

    // Rounding comes before the choice of unit and decimals: 999.96 Hz would round to 1000.0, so
    // it moves on to 1.0 kHz, and -0.04 dB rounds to zero and loses its sign. Halves round away
    // from zero, as -7.25 does to -7.3. Semitones, cents and octaves carry a plus sign without
    // being asked.
    const struct
    {
        double value;
        UnitKind kind;
        FormatOptions options;
        const char* expected;
    } cases[] = {
        { 999.96, hertz, {}, "1.0|kHz" },
        { 99.96, hertz, {}, "100|Hz" },
        { 1234.5, hertz, {}, "1.2|kHz" },
        { 12.34, hertz, whole, "12.3|Hz" },
        { 12.34, hertz, compact, "12|Hz" },
        { 9.996, milliseconds, {}, "10.0|ms" },
        { 999.7, milliseconds, {}, "1.00|s" },
        { 2.5, milliseconds, {}, "2.50|ms" },
        { 0.025, seconds, whole, "25.0|ms" },
        { -3.04, decibels, sign, "~3.0|dB" },
        { 2.5, decibels, sign, "+2.5|dB" },
        { -0.04, decibels, sign, "0.0|dB" },
        { -60, decibels, { .minusInfinity = true }, "~inf|" },
        { 12, semitones, whole, "+12|st" },
        { -7.25, semitones, {}, "~7.3|st" },
        { 7, cents, {}, "+7|ct" },
        { 1, octaves, {}, "+1.00|oct" },
        { -0.5, octaves, whole, "~1|oct" },
        { 45.4, percent, compact, "45|%" },
        { 90, degrees, {}, "90|deg" },
        { 0.5, none, {}, "0.5|" },
        { 2, custom, {}, "2.0|x" },
        { 0.375, bars, {}, "3/8|" },
        { 0.3, bars, {}, "0.30|bars" },
        { 1, bars, {}, "1|bar" },
        { 1.5, bars, {}, "1.5|bars" },
        { 1.234, hertz, three, "1.23|Hz" },
        { 123.4, hertz, three, "123|Hz" },
        { 0.01, hertz, three, "0|Hz" },
        { 1.5, milliseconds, three, "1.5|ms" },
        { 20, milliseconds, three, "20|ms" },
        { 100, milliseconds, three, "100|ms" },
    };

    // Every case is given the custom unit "x", which must show for the custom kind alone.
    for (const auto& [value, kind, options, expected] : cases)
        EXPECT_EQ (spell (toParts (formatValue (value, kind, options, "x"))), expected) << value;
}

TEST (ValueFormatter, TakesItsOptionsFromTheParameter)
{
    // The lower end reads as minus infinity at -60 dB but not at -48, and only in the full text. A
    // range that is symmetric about zero forces the plus sign, as +30 % shows. "hz" is not taken
    // for "Hz", so 2000 stays as it is instead of turning into kHz.
    const struct
    {
        ParameterRange range;
        const char* unit;
        float value;
        const char *full, *compact;
    } cases[] = {
        { { -60, 12, 0.1f }, "dB", -60, "~inf|", "~60|dB" },
        { { -60, 12, 0.1f }, "dB", -59.9f, "~59.9|dB", "~60|dB" },
        { { -48, 12, 0.1f }, "dB", -48, "~48.0|dB", "~48|dB" },
        { { -100, 100, 0.1f }, "%", 30, "+30|%", "+30|%" },
        { { -48, 48, 1 }, "st", 7, "+7|st", "+7|st" },
        { { 1.0e-7f, 10, 1 }, "st", 3, "+3.0|st", "+3|st" },
        { { 0, 100, 0.01f }, "ms ", 2.5f, "2.50|ms", "2.5|ms" },
        { { 0, 5000, 0.1f }, "hz", 2000, "2000.0|hz", "2000|hz" },
        { { 0, 10, 0.01f }, "", 0.7f, "0.70|", "|" },
    };

    for (const auto& [range, unit, value, full, compact] : cases)
    {
        // A new list for each case makes front() the parameter just added.
        ParameterList list;
        addRangedParameter (list, "id", "Name", range, 0, unit);
        EXPECT_EQ (spell (formatParameterValue (*list.front(), value)), full);
        EXPECT_EQ (spell (formatKnobValue (*list.front(), value)), compact);
    }
}

TEST (ValueText, ReadsWhatIsTyped)
{
    const struct
    {
        // The expected number is in this unit, whatever unit was typed: "2 s" for a parameter in
        // ms gives 2000.
        const char *typed, *unit;
        double expected;
    } cases[] = {
        { "~3.5 dB", "dB", -3.5 },
        { "+7", "st", 7 },
        { "1.2k", "Hz", 1200 },
        { " 1.2 KHZ ", "Hz", 1200 },
        { "440 Hz", "Hz", 440 },
        { "2 s", "ms", 2000 },
        { "80 ms", "ms", 80 },
        { "2k", "ms", 2 },
        { "loud", "dB", 0 },
        { "~inf", "dB", -std::numeric_limits<double>::infinity() },
        // A comma is the decimal point of a text that has none; beside a point it groups thousands.
        { "2,5", "dB", 2.5 },
        { "~3,5 dB", "dB", -3.5 },
        { "1,2k", "Hz", 1200 },
        { "0,5 s", "ms", 500 },
        { "1,200.5", "Hz", 1200.5 },
    };

    // The tables' "~" becomes the real minus sign here, the same character that the formatter
    // writes.
    for (const auto& [typed, unit, expected] : cases)
        EXPECT_DOUBLE_EQ (parseValueText (juce::String (typed).replaceCharacter ('~', 0x2212), unit), expected)
            << typed;
}

TEST (ValueText, SplitsOffKnownUnitsOnly)
{
    EXPECT_EQ (spell (splitValueText ("12.5 kHz")), "12.5|kHz");
    EXPECT_EQ (spell (splitValueText ("2 bars")), "2|bars");
    EXPECT_EQ (spell (splitValueText ("Saw Up")), "Saw Up|");
    // Without a space the text stays whole, even though it ends in a known unit.
    EXPECT_EQ (spell (splitValueText ("250ms")), "250ms|");
}
} // namespace
} // namespace quenza
