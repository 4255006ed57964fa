/*
 * Turns one entry of the card table into live controls and paints the card around them. The
 * constructor chooses each control by its parameter's type, measure() reports the column widths,
 * and place() takes back the rectangles that the layout made of them. Controls and columns are
 * matched by index alone. An effect card also has a lamp, whose state followLamp() copies to the
 * controls and to the colours used in painting.
 */
#include "editor/cards/Card.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"
#include "ui/controls/ChoicePill.h"
#include "ui/controls/FxKnob.h"
#include "ui/controls/GuardMode.h"
#include "ui/controls/Knob.h"
#include "ui/controls/LampSwitch.h"

namespace quenza
{
namespace
{
using Tree = juce::AudioProcessorValueTreeState;

constexpr float cornerRadius = 10.0f;

// The start of the title decides, and "OUT" is tested first. Titles that begin with neither "OUT"
// nor "B", such as "HEAT", get the general accent.
juce::Colour accentFor (const juce::String& title)
{
    if (title.startsWith ("OUT"))
        return ThemeColours::outAccent();

    return title.startsWith ("B") ? ThemeColours::layerBAccent() : ThemeColours::accent();
}

std::unique_ptr<Control> makeMainControl (Tree& parameters, const ControlSpec& spec, juce::Colour accent)
{
    const auto* parameter = parameters.getParameter (spec.id);

    if (dynamic_cast<const juce::AudioParameterBool*> (parameter) != nullptr)
        return std::make_unique<GuardSwitch> (parameters, spec, accent);

    if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (parameter))
    {
        // A choice of two is shown as a GuardMode, a longer one as a ShelfChoice.
        if (choice->choices.size() > 2)
            return std::make_unique<ShelfChoice> (parameters, spec);

        return std::make_unique<GuardMode> (parameters, spec, accent);
    }

    auto knob = std::make_unique<Knob> (parameters, spec, accent);

    // This knob also shows two further parameters, so its id here must match the one in the card
    // table.
    if (std::string_view (spec.id) == "pitchBend")
        knob->attachBendRange (parameters, "pitchBendLo", "pitchBendHi");

    return knob;
}

std::unique_ptr<Control> makeCell (Tree& parameters, const ControlSpec& spec, juce::Colour accent)
{
    const auto* parameter = parameters.getParameter (spec.id);

    if (dynamic_cast<const juce::AudioParameterBool*> (parameter) != nullptr)
        return std::make_unique<StageLamp> (parameters, spec, accent);

    if (dynamic_cast<const juce::AudioParameterChoice*> (parameter) != nullptr)
        return std::make_unique<FxChoice> (parameters, spec);

    return std::make_unique<FxKnob> (parameters, spec, accent);
}

/** Draws a word at the left of the row, and takes it and the gap after it off the row. */
void paintWord (juce::Graphics& g, juce::Rectangle<float>& row, const juce::String& word, const juce::Font& font,
                float slack)
{
    g.setFont (font);
    g.drawText (word, row.removeFromLeft (textWidth (font, word) + slack), juce::Justification::centredLeft, false);
    row.removeFromLeft (8.0f);
}
} // namespace

// The accent is derived from the title member, which therefore has to be declared before it.
Card::Card (juce::Component& panel, Tree& parameters, const SectionCard& section, CardKind kind)
    : title (section.title),
      rowGroup (section.rowGroup),
      accent (accentFor (title))
{
    for (const auto& spec : section.controls)
    {
        // The first control of an effect card becomes its lamp, so the table must list the on
        // switch first. The lamp is kept out of the controls and takes no column.
        if (kind == CardKind::effect && lamp == nullptr)
        {
            lamp = std::make_unique<CardLamp> (parameters, spec, title);
            panel.addAndMakeVisible (*lamp);
        }
        else
        {
            // Envelope and effect cards share the small cells; only main cards get the large
            // controls.
            controls.push_back ((kind == CardKind::main ? makeMainControl : makeCell) (parameters, spec, accent));
            panel.addAndMakeVisible (*controls.back());
        }
    }
}

CardWidths Card::measure() const
{
    CardWidths widths { rowGroup, {} };

    for (const auto& control : controls)
        widths.columns.push_back (control->getColumnWidth());

    return widths;
}

void Card::place (const CardPlace& place)
{
    bounds = place.bounds;

    for (std::size_t index = 0; index < controls.size(); ++index)
        controls[index]->setBounds (place.columns[index]);

    // The component is larger than the lamp by the glow margin on each side, so that the glow has
    // room.
    if (lamp != nullptr)
        lamp->setBounds (juce::Rectangle (bounds.getX() + 10, bounds.getY() + 3, CardLamp::size, CardLamp::size)
                             .expanded (CardLamp::glowMargin));
}

bool Card::followLamp()
{
    // A card starts as on, so one whose lamp is off is dimmed by the first call. Without a lamp it
    // never changes.
    if (lamp == nullptr || lamp->isOn() == on)
        return false;

    on = ! on;

    for (auto& control : controls)
        control->setDimmed (! on);

    return true;
}

void Card::paint (juce::Graphics& g) const
{
    const auto face = bounds.toFloat();
    fillRoundedGradient (g, face, cornerRadius, Palette::cardTop, Palette::cardBottom);
    drawRoundedOutline (g, face, cornerRadius, Palette::white (0x0f));

    g.setColour (Palette::white (0x12));
    // A highlight one pixel high just below the top edge, shortened by the corner radius to stay
    // on the straight part.
    g.fillRect (face.reduced (cornerRadius, 1.0f).withHeight (1.0f));

    paintTitle (g);
}

void Card::paintTitle (juce::Graphics& g) const
{
    auto row = bounds.toFloat().reduced (12.0f, 0.0f).withHeight (24.0f);
    row.removeFromLeft (lamp != nullptr ? 22.0f : 0.0f);
    g.setColour (on ? accent : Palette::textDim);

    // Two spaces after a single letter mark a badge. "B  SAMPLE" gives the badge "B" and the label
    // "SAMPLE"; in "OUT  A + B" the spaces come at index 3, so the title stays whole.
    const auto hasBadge = title.indexOf ("  ") == 1;

    if (hasBadge)
        paintWord (g, row, title.substring (0, 1), fontFor (TypeRoles::displayTitle, 11.0f), 1.0f);

    paintWord (g, row, title.substring (hasBadge ? 3 : 0).toUpperCase(), fontFor (TypeRoles::sectionLabel), 2.0f);

    // A line that fades out fills the rest of the row, unless the title leaves hardly any space.
    if (row.getWidth() > 8.0f)
    {
        const auto colour = on ? atAlpha (accent, 0x73) : atAlpha (Palette::inactive, 0x59);
        g.setGradientFill (juce::ColourGradient::horizontal (colour, atAlpha (colour, 0), row));
        g.fillRect (row.withY (row.getCentreY()).withHeight (1.0f));
    }
}
} // namespace quenza
