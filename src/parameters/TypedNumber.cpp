#include "parameters/TypedNumber.h"

namespace quenza
{
namespace
{
constexpr juce::juce_wchar minusSign = 0x2212;

/** "2,5" is 2.5; in "1,200.5" the comma only groups the thousands. */
juce::String withDecimalPoint (const juce::String& text)
{
    return text.containsChar ('.') ? text.removeCharacters (",") : text.replaceCharacter (',', '.');
}
} // namespace

double parseValueText (const juce::String& typed, const juce::String& unitLabel)
{
    const auto text = withDecimalPoint (typed.replaceCharacter (minusSign, '-').trim().toLowerCase());

    // What a silent level shows must not read back as 0 dB.
    if (text.startsWith ("-inf"))
        return -std::numeric_limits<double>::infinity();

    const auto number = text.retainCharacters ("+-.0123456789").getDoubleValue();
    const auto isKilohertz = unitLabel.equalsIgnoreCase ("Hz") && (text.endsWith ("khz") || text.endsWith ("k"));
    const auto isSeconds = unitLabel.equalsIgnoreCase ("ms") && text.endsWith ("s") && ! text.endsWith ("ms");

    return isKilohertz || isSeconds ? number * 1000.0 : number;
}
} // namespace quenza
