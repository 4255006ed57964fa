#include "editor/widgets/EdgeMeter.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ValueFormatter.h"

namespace quenza
{
namespace
{
constexpr float floorDb = -60.0f;
constexpr float silentDb = -59.5f;
constexpr juce::uint32 holdMs = 1500;

float meterProportion (float level)
{
    return std::min (1.0f - juce::Decibels::gainToDecibels (level, floorDb) / floorDb, 1.0f);
}

bool differVisibly (const LevelMeter::Levels& a, const LevelMeter::Levels& b)
{
    return std::max ({ std::abs (a.peakL - b.peakL), std::abs (a.peakR - b.peakR), std::abs (a.rmsL - b.rmsL),
                       std::abs (a.rmsR - b.rmsR) })
           > 0.0001f;
}

void paintWell (juce::Graphics& g, juce::Rectangle<float> well)
{
    g.setColour (Palette::well);
    g.fillRoundedRectangle (well, 6.0f);
    g.setGradientFill (juce::ColourGradient::vertical (Palette::black (0xb2), 0.0f, Palette::black (0), 5.0f));
    g.fillRoundedRectangle (well.withHeight (std::min (well.getHeight(), 12.0f)), 6.0f);
}

void paintClipLamp (juce::Graphics& g, juce::Rectangle<float> lamp, bool lit)
{
    if (lit)
    {
        g.setColour (Palette::red);
        g.fillRoundedRectangle (lamp, 2.0f);
    }
    else
    {
        drawRoundedOutline (g, lamp, 2.0f, Palette::inactive);
    }
}

void paintBar (juce::Graphics& g, juce::Rectangle<float> bar, float peak, float rms)
{
    const auto height = bar.getHeight(), bottom = bar.getBottom();

    if (height < 8.0f)
        return;

    g.setColour (Palette::white (0x0d));

    for (const auto tickDb : { -6.0f, -12.0f, -24.0f, -36.0f, -48.0f })
        g.fillRect (bar.withY (bottom - height * (1.0f - tickDb / floorDb)).withHeight (1.0f));

    if (const auto column = meterProportion (rms) * height; column > 1.0f)
    {
        auto gradient = juce::ColourGradient::vertical (Palette::green, bottom, Palette::red, bar.getY());
        gradient.addColour (0.7, Palette::green);
        gradient.addColour (0.88, Palette::amber);
        gradient.multiplyOpacity (0.9f);
        g.setGradientFill (gradient);
        g.fillRoundedRectangle (bar.withTop (bottom - column), 2.0f);
    }

    g.setColour (peak > 1.0f ? Palette::red : Palette::textBright);

    if (const auto line = meterProportion (peak) * height; line > 1.0f)
        g.fillRect (bar.withY (bottom - std::min (height - 1.5f, line)).withHeight (1.5f));

    if (peak > 1.0f)
        g.fillRect (bar.withHeight (3.0f));
}
} // namespace

EdgeMeter::EdgeMeter (const LevelMeter& meterToShow, juce::String meterCaption)
    : meter (meterToShow),
      caption (std::move (meterCaption)),
      holdDb (floorDb)
{
    setComponentID (caption);
    setTooltip (caption
                + " peak level in dBFS (held 1.5 s) - 0.0 in red on OUT means the guard is clipping. Click to clear.");
}

void EdgeMeter::setLevel (juce::uint32 nowMs)
{
    const auto levels = meter.getLevels();
    const auto peak = std::max (levels.peakL, levels.peakR);
    const auto readoutMoved = holdPeak (peak, nowMs);
    const auto newlyClipped = peak > 1.0f && ! std::exchange (clipped, true);

    if (readoutMoved || newlyClipped || differVisibly (levels, shown))
    {
        shown = levels;
        repaint();
    }
}

bool EdgeMeter::holdPeak (float peak, juce::uint32 nowMs)
{
    const auto db = juce::Decibels::gainToDecibels (peak, floorDb);

    if (db >= holdDb)
        holdTimeMs = nowMs;
    else if (nowMs - holdTimeMs <= holdMs)
        return false;

    return std::abs (db - std::exchange (holdDb, db)) >= 0.05f;
}

void EdgeMeter::mouseDown (const juce::MouseEvent&)
{
    clipped = false;
    holdDb = floorDb;
    repaint();
}

juce::String EdgeMeter::getReadoutText() const
{
    if (holdDb <= silentDb)
        return "-inf";

    return (holdDb > 0.05f ? "+" : "") + juce::String (holdDb, 1).replace ("-", juce::String::fromUTF8 (minusSignUtf8));
}

juce::Colour EdgeMeter::getReadoutColour() const
{
    if (holdDb <= silentDb)
        return Palette::textDim;

    return holdDb >= -0.05f ? Palette::red : holdDb > -6.0f ? Palette::amber : Palette::text;
}

void EdgeMeter::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat();
    auto labels = area.removeFromBottom (34.0f);

    g.setFont (fontFor (TypeRoles::axisLabel));
    g.setColour (getReadoutColour());
    g.drawText (getReadoutText(), labels.removeFromTop (17.0f).withTrimmedTop (3.0f), juce::Justification::centred,
                false);

    g.setFont (fontFor (TypeRoles::sectionLabel, 10.0f));
    g.setColour (Palette::textDim);
    g.drawText (caption.toUpperCase(), labels.removeFromTop (13.0f), juce::Justification::centred, false);

    const auto well = area.withSizeKeepingCentre (24.0f, area.getHeight());
    paintWell (g, well);

    auto inside = well.reduced (3.0f);
    paintClipLamp (g, inside.removeFromTop (4.0f), clipped);
    inside.removeFromTop (3.0f);
    paintBar (g, inside.removeFromLeft (8.0f), shown.peakL, shown.rmsL);
    paintBar (g, inside.removeFromRight (8.0f), shown.peakR, shown.rmsR);
}
} // namespace quenza
