/*
 * Turns a value and the kind of its unit into two texts, the number and the unit. `formatValue`
 * sends bars to a formatter of their own and recasts seconds as milliseconds. Other values get a
 * display scale and a count of decimals from their magnitude, are rounded, and are then printed
 * with a sign where one is due. Nothing is kept between calls.
 */
#include "ui/ValueFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace quenza
{
namespace
{
struct UnitScale
{
    int decimals;
    double scale;
    const char* unit;
};

// `magnitude` must not be negative, since a negative one would fall below each threshold. The
// caller divides by `scale` and prints with `decimals`.
UnitScale pickUnitScale (UnitKind kind, double magnitude, bool wholeNumbers)
{
    switch (kind)
    {
        case UnitKind::hertz:
            if (magnitude >= 1000.0)
                return { 1, 1000.0, "kHz" };

            return { magnitude < 100.0 ? 1 : 0, 1.0, "Hz" };

        case UnitKind::milliseconds:
            if (magnitude >= 1000.0)
                return { 2, 1000.0, "s" };

            // 4.25 keeps two decimals, 42.5 one and 425 none, so times below a second show about
            // three digits.
            return { magnitude < 10.0 ? 2 : magnitude < 100.0 ? 1 : 0, 1.0, "ms" };

        case UnitKind::decibels: return { 1, 1.0, "dB" };
        case UnitKind::semitones: return { wholeNumbers ? 0 : 1, 1.0, "st" };
        case UnitKind::cents: return { 0, 1.0, "ct" };
        case UnitKind::octaves: return { wholeNumbers ? 0 : 2, 1.0, "oct" };
        case UnitKind::percent: return { 0, 1.0, "%" };
        case UnitKind::degrees: return { 0, 1.0, "deg" };
        default: return { wholeNumbers ? 0 : 1, 1.0, "" };
    }
}

// Halves round away from zero, so a value and its negative print the same digits.
double roundToDecimals (double value, int decimals)
{
    const auto factor = std::pow (10.0, decimals);
    return std::round (value * factor) / factor;
}

bool isWhole (double value)
{
    return std::abs (value - std::round (value)) < 1.0e-6;
}

// Not printf, whose decimal point follows whatever locale the host has set.
std::string printFixed (double value, int decimals)
{
    char digits[320]; // enough for the largest double
    // `to_chars` writes no terminator, so the string is built from the start of the buffer and the
    // returned end pointer.
    return { digits, std::to_chars (digits, std::end (digits), value, std::chars_format::fixed, decimals).ptr };
}

// May grant one decimal more than the unit's usual count. With one decimal as the usual count,
// 1.234 rounds to 1.2 and gets two (1.23), 12.34 gets one (12.3) and 123.4 gets none.
int decimalsForThreeDigits (double value, int decimals)
{
    const auto magnitude = std::abs (roundToDecimals (value, decimals));

    // Zero has no finite logarithm, and casting infinity to int would be undefined, so it leaves
    // here along with NaN.
    if (decimals <= 0 || ! std::isnormal (magnitude))
        return 0;

    return std::clamp (2 - static_cast<int> (std::floor (std::log10 (magnitude))), 0, decimals + 1);
}

std::string formatSignedNumber (double value, int decimals, bool forceSign, bool trimZeros)
{
    // The sign is judged after rounding, so -0.04 at one decimal reads 0.0 with no minus in front.
    const auto rounded = roundToDecimals (value, decimals);
    auto text = printFixed (std::abs (rounded), decimals);

    // Without the check on decimals, 100 would be trimmed to 1.
    if (trimZeros && decimals > 0)
    {
        // 1.50 becomes 1.5, while 2.00 becomes "2." and then loses its point as well.
        text.erase (text.find_last_not_of ('0') + 1);

        if (text.ends_with ('.'))
            text.pop_back();
    }

    if (rounded < 0.0)
        return minusSignUtf8 + text;

    return rounded > 0.0 && forceSign ? '+' + text : text;
}

FormattedValue formatBars (double bars)
{
    if (bars > 0.0 && bars < 1.0)
    {
        // Denominators rise, so the first match is in lowest terms: 0.75 fails at 2 (1.5) and
        // gives 3/4. A third of a bar matches none and reads 0.33 bars.
        for (const auto denominator : { 2, 4, 8, 16, 32, 64 })
            if (isWhole (bars * denominator))
                return { printFixed (bars * denominator, 0) + '/' + std::to_string (denominator), "" };

        return { printFixed (bars, 2), "bars" };
    }

    const auto number = printFixed (bars, isWhole (bars) ? 0 : 1);
    return { number, number == "1" ? "bar" : "bars" };
}
} // namespace

UnitKind unitKindOf (std::string_view unit)
{
    static constexpr std::pair<std::string_view, UnitKind> kinds[] = {
        { "", UnitKind::none },       { "Hz", UnitKind::hertz },    { "ms", UnitKind::milliseconds },
        { "s", UnitKind::seconds },   { "dB", UnitKind::decibels }, { "st", UnitKind::semitones },
        { "ct", UnitKind::cents },    { "oct", UnitKind::octaves }, { "%", UnitKind::percent },
        { "deg", UnitKind::degrees }, { "bar", UnitKind::bars },    { "bars", UnitKind::bars }
    };

    for (const auto& [text, kind] : kinds)
        if (text == unit)
            return kind;

    // The match is exact and case-sensitive. Any other text, "kHz" included, counts as custom.
    return UnitKind::custom;
}

FormattedValue formatValue (double value, UnitKind kind, const FormatOptions& options, std::string_view customUnit)
{
    if (kind == UnitKind::bars)
        return formatBars (value);

    // 0.25 s reads 250 ms, while 2.5 s becomes 2500 ms and is scaled back to 2.50 s.
    if (kind == UnitKind::seconds)
        return formatValue (value * 1000.0, UnitKind::milliseconds, options);

    if (kind == UnitKind::decibels && options.minusInfinity)
        return { std::string (minusSignUtf8) + "inf", "" };

    // Picked twice, because rounding can carry a value into the next unit: 999.96 Hz reads 1.0 kHz.
    const auto first = pickUnitScale (kind, std::abs (value), options.wholeNumbers);
    // The second pick also corrects the decimals: 99.96 Hz rounds to 100.0, which then reads 100
    // Hz.
    const auto rounded = roundToDecimals (std::abs (value) / first.scale, first.decimals) * first.scale;
    auto [decimals, scale, unit] = pickUnitScale (kind, rounded, options.wholeNumbers);

    if (options.threeSignificant)
        decimals = decimalsForThreeDigits (value / scale, decimals);

    // Comes after the three-digit rule, so it shortens whichever count was chosen.
    if (options.dropOneDecimal && decimals > 0)
        --decimals;

    const auto isInterval = kind == UnitKind::semitones || kind == UnitKind::cents || kind == UnitKind::octaves;

    return { formatSignedNumber (value / scale, decimals, options.forceSign || isInterval, options.threeSignificant),
             std::string (kind == UnitKind::custom ? customUnit : unit) };
}
} // namespace quenza
