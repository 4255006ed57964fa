#pragma once

#include <string>
#include <string_view>

/** Every number that the user reads is made here. The texts are UTF-8. */
namespace quenza
{
/** U+2212, spelt in bytes so that no compiler's idea of the source encoding matters. */
inline constexpr const char* minusSignUtf8 = "\xe2\x88\x92";

enum class UnitKind
{
    none,
    hertz,
    milliseconds,
    seconds,
    decibels,
    semitones,
    cents,
    octaves,
    percent,
    degrees,
    bars,
    custom
};

struct FormatOptions
{
    bool forceSign = false;
    bool wholeNumbers = false;     // no decimals, where the unit allows it
    bool minusInfinity = false;    // a decibel value is shown as silence
    bool threeSignificant = false; // at most three digits, without trailing zeros
    bool dropOneDecimal = false;
};

/** The number and its unit are apart so that they can be drawn in two fonts. */
struct FormattedValue
{
    std::string number, unit;

    std::string toString() const { return unit.empty() ? number : number + " " + unit; }
};

UnitKind unitKindOf (std::string_view unit);

FormattedValue formatValue (double value, UnitKind, const FormatOptions& = {}, std::string_view customUnit = {});
} // namespace quenza
