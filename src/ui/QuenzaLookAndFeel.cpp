/*
 * Paints JUCE's stock widgets in the theme and supplies the fonts and sizes that JUCE needs to lay
 * them out. The constructor fills the table of default colours; later calls look some of them up
 * by id and take others straight from the palette. Most overrides only work out a rectangle, a
 * font and a state, and leave the painting to the shared drawing functions. Sliders that are
 * neither horizontal nor rotary, and fonts that name a family of their own, go to LookAndFeel_V4.
 */
#include "ui/QuenzaLookAndFeel.h"

#include "ui/Drawing.h"
#include "ui/FaderFace.h"
#include "ui/KnobFace.h"
#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"
#include "ui/controls/DialSlider.h"

namespace quenza
{
namespace
{
// Shared by the text editor's fill, its outline and the tooltip. Fill and outline need the same
// radius, or the fill shows outside the corners.
constexpr float fieldCornerRadius = 6.0f;
constexpr float dialogTextSize = 12.5f;

juce::Rectangle<float> areaOf (int width, int height)
{
    return juce::Rectangle (width, height).toFloat();
}
} // namespace

QuenzaLookAndFeel::QuenzaLookAndFeel()
{
    using namespace juce;
    // Read once, so the colours made from it below stay as they are for the life of this object,
    // while drawButtonBackground asks for the accent at each paint.
    const auto accent = ThemeColours::accent();

    // These are defaults: a component that sets a colour under the same id keeps its own. Colours
    // written as numbers are ARGB, so 0xf01b1e24 has an alpha of 0xf0, 240 of 255, and lets a
    // little of what lies beneath show through.
    const std::pair<int, Colour> themed[] = {
        { Slider::textBoxTextColourId, Palette::textBright },
        { Slider::textBoxBackgroundColourId, Colours::transparentBlack },
        { Slider::textBoxOutlineColourId, Colours::transparentBlack },
        { Label::textColourId, Palette::text },
        { TooltipWindow::backgroundColourId, Colour (0xf01b1e24) },
        { TooltipWindow::textColourId, Palette::textBright },
        { TooltipWindow::outlineColourId, Palette::white (0x14) },
        { PopupMenu::backgroundColourId, Colour (0xfa0d0f13) },
        { PopupMenu::textColourId, Palette::text },
        { PopupMenu::headerTextColourId, Palette::textDim },
        { PopupMenu::highlightedBackgroundColourId, atAlpha (accent, 0x33) },
        { PopupMenu::highlightedTextColourId, Palette::textBright },
        { AlertWindow::backgroundColourId, Palette::surface },
        { AlertWindow::textColourId, Palette::textBright },
        { AlertWindow::outlineColourId, Palette::white (0x14) },
        { TextEditor::backgroundColourId, Palette::well },
        { TextEditor::textColourId, Palette::textBright },
        { TextEditor::outlineColourId, Palette::white (0x1a) },
        { TextEditor::focusedOutlineColourId, atAlpha (accent, 0xb2) },
        { TextEditor::highlightColourId, atAlpha (accent, 0x59) },
        { CaretComponent::caretColourId, accent },
        { TextButton::buttonColourId, Palette::buttonFace },
        { TextButton::textColourOffId, Palette::text },
        { TextButton::textColourOnId, Palette::textBright },
        { ToggleButton::tickColourId, accent },
        { ComboBox::textColourId, Palette::textBright },
        { ScrollBar::thumbColourId, Palette::white (0x2e) },
    };

    for (const auto& [id, colour] : themed)
        setColour (id, colour);
}

juce::Typeface::Ptr QuenzaLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    using brenk::tokens::Family;

    // The name compared is JUCE's placeholder for the default sans-serif, so only fonts that name
    // no family of their own are redirected. Bold picks the semi-bold face, and italic is not
    // looked at.
    if (font.getTypefaceName() == juce::Font::getDefaultSansSerifFontName())
        return typefaceFor (font.isBold() ? Family::sansSemiBold : Family::sans);

    return LookAndFeel_V4::getTypefaceForFont (font);
}

void QuenzaLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool highlighted, bool down)
{
    // The background serves only as a switch: a transparent one leaves the button as bare text,
    // and with any other the face takes its colours from the toggle state, the accent and the
    // button state.
    if (! background.isTransparent())
        drawToggleButtonFace (g, button.getLocalBounds().toFloat().reduced (0.5f), button.getToggleState(),
                              ThemeColours::accent(), { highlighted, down, button.isEnabled() });
}

void QuenzaLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool)
{
    g.setFont (fontFor (TypeRoles::buttonLabel));
    // Hovering lights the caption as being switched on does, and a disabled button is passed on as
    // such whatever its toggle state.
    g.setColour (captionColour (! button.isEnabled(), button.getToggleState() || highlighted));
    g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, false);
}

void QuenzaLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto font = fontFor (TypeRoles::toggleLabel);
    const auto text = button.getButtonText().toUpperCase();
    // The text is in capitals before it is measured, so the width fits what is drawn. The face
    // shrinks with a small button but does not grow with a large one: in a button 40 high it is 26
    // high and starts 7 down. The whole button still takes clicks, not just the face.
    const auto face = areaOf (std::min (textWidthCeil (font, text) + lampTogglePadding, button.getWidth()),
                              std::min (26, button.getHeight()));

    drawLampToggle (g, face.withCentre (button.getLocalBounds().toFloat().getCentre()), text, font,
                    button.getToggleState(), button.findColour (juce::ToggleButton::tickColourId),
                    { highlighted, down, button.isEnabled() });
}

void QuenzaLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (areaOf (width, height), fieldCornerRadius);
}

void QuenzaLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // Passing true counts focus held by a child of the editor as well.
    const auto id =
        editor.hasKeyboardFocus (true) ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId;
    drawRoundedOutline (g, areaOf (width, height), fieldCornerRadius, editor.findColour (id));
}

void QuenzaLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                      juce::TextLayout& layout)
{
    constexpr float cornerRadius = 10.0f;
    const auto bounds = alert.getLocalBounds().toFloat();

    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerRadius);
    drawRoundedOutline (g, bounds, cornerRadius, Palette::white (0x17));
    // The text goes on last, over the fill, and starts 4 pixels lower than JUCE placed it. No icon
    // is drawn, whatever the type of the alert.
    layout.draw (g, textArea.withTrimmedTop (4).toFloat());
}

int QuenzaLookAndFeel::getAlertWindowButtonHeight()
{
    return 30;
}

juce::Font QuenzaLookAndFeel::getAlertWindowTitleFont()
{
    // The second argument takes the place of the role's own size; the role still gives the family
    // and the tracking.
    return fontFor (TypeRoles::heading, 15.0f);
}

juce::Font QuenzaLookAndFeel::getAlertWindowMessageFont()
{
    return fontFor (TypeRoles::body, dialogTextSize);
}

juce::Font QuenzaLookAndFeel::getAlertWindowFont()
{
    return fontFor (TypeRoles::body, dialogTextSize);
}

void QuenzaLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The fill covers the whole window and the border is a plain rectangle, so the menu has square
    // corners.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (Palette::white (0x14));
    g.drawRect (0, 0, width, height);
}

void QuenzaLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                    const juce::String& name)
{
    g.setFont (fontFor (TypeRoles::sectionLabel));
    g.setColour (Palette::textDim);
    // Trimming 4 pixels off the top before centring puts the text 2 pixels below the middle of the
    // area, nearer to the items that it heads.
    g.drawText (name.toUpperCase(), area.withTrimmedLeft (12).withTrimmedTop (4), juce::Justification::centredLeft,
                false);
}

juce::Font QuenzaLookAndFeel::getPopupMenuFont()
{
    return fontFor (TypeRoles::body, dialogTextSize);
}

void QuenzaLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool down, int, int, int, int,
                                      juce::ComboBox& box)
{
    // The label is a child that covers much of the box, so isMouseOver has to include children, or
    // the highlight would go out over the text. The button rectangle that JUCE passes is not used.
    drawButtonFace (g, areaOf (width, height), { box.isMouseOver (true), down, box.isEnabled() });
    drawChevron (g, areaOf (width, height), Palette::textDim);
}

juce::Font QuenzaLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // The font follows the current text, so it can change with the choice: words and values have
    // different type roles.
    return choiceFontFor (box.getText());
}

void QuenzaLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBorderSize ({});
    // A box 100 wide leaves the label 76, from 9 to 85. The label's own border is cleared above,
    // so these trims are the only horizontal margins.
    label.setBounds (box.getLocalBounds().withTrimmedLeft (9).withTrimmedRight (15));
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
    // Font and colour are stored in the label, taken from the box's text and enabled state at the
    // time of this call.
    label.setColour (juce::Label::textColourId, box.isEnabled() ? Palette::textBright : Palette::textDim);
}

// JUCE takes this off both ends of a horizontal slider before it calls drawLinearSlider, so x and
// width there span the travel of the thumb's centre and not the whole component.
int QuenzaLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    // Keeps the whole thumb inside the slider at both ends of its travel.
    return slider.getSliderStyle() == juce::Slider::LinearHorizontal ? faderThumbWidth / 2
                                                                     : LookAndFeel_V4::getSliderThumbRadius (slider);
}

void QuenzaLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                          float minimum, float maximum, juce::Slider::SliderStyle style,
                                          juce::Slider& slider)
{
    // Vertical, bar and multi-value styles keep JUCE's own look.
    if (style != juce::Slider::LinearHorizontal)
    {
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, position, minimum, maximum, style, slider);
        return;
    }

    const auto bounds = juce::Rectangle (x, y, width, height).toFloat();
    const juce::Point thumbCentre (position, bounds.getCentreY());

    drawFaderTrack (g, bounds);
    g.setColour (Palette::white (0x59));
    // A tick at the middle of the travel, whatever the slider's value or default. It is painted
    // between track and thumb, so the thumb covers it when centred.
    g.fillRect (bounds.withSizeKeepingCentre (1.0f, 12.0f));

    drawFaderThumb (g, thumbCentre, juce::Colour (slider.isMouseOverOrDragging() ? 0xffffffff : 0xfff4f6f9),
                    juce::Colour (0xffb9c0ca));
    g.setColour (juce::Colour (0xff6b7380));
    // The grip line sits on the thumb, so it has to be painted after it.
    g.fillRect (juce::Rectangle (1.4f, 9.0f).withCentre (thumbCentre));
}

void QuenzaLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float,
                                          float, juce::Slider& slider)
{
    // Null for a plain slider, which is drawn too: each use of the dial below has a fallback.
    const auto* dial = dynamic_cast<DialSlider*> (&slider);
    // A knob size above zero wins; otherwise the knob fills the shorter side. An area of 60 by 80
    // gives 60 without a knob size, and 44 with one of 44, centred either way.
    const auto side = static_cast<float> (dial != nullptr && dial->getKnobSize() > 0 ? dial->getKnobSize()
                                                                                     : std::min (width, height));

    // A disabled slider is dimmed and does not react to the mouse; a dial can also be dimmed while
    // it still works. Without a dial the arc starts from 0.
    const KnobState state { .dimmed = ! slider.isEnabled() || (dial != nullptr && dial->isDimmed()),
                            .hovered = slider.isEnabled() && slider.isMouseOverOrDragging(),
                            .centre = dial != nullptr ? dial->getArcStart() : 0.0f };

    // Only a large knob gets the value written in its face; a smaller one is handed empty parts.
    // The start and end angles that JUCE passes are ignored.
    drawKnobFace (g, juce::Rectangle (x, y, width, height).toFloat().withSizeKeepingCentre (side, side), position,
                  accentShades (slider.findColour (juce::Slider::rotarySliderFillColourId)), state,
                  KnobGeometry (side).large ? splitValueText (slider) : Parts());
}

void QuenzaLookAndFeel::drawCornerResizer (juce::Graphics& g, int width, int height, bool hovered, bool dragging)
{
    const auto corner = juce::Point (width - 3, height - 3).toFloat();
    g.setColour (hovered || dragging ? Palette::text : Palette::inactive);

    // Two parallel diagonals across the corner. At 16 by 16 the corner is (13, 13), and the lines
    // run from (9, 13) to (13, 9) and from (5, 13) to (13, 5). Below 11 pixels a side the longer
    // one leaves the component.
    for (const auto reach : { 4.0f, 8.0f })
        g.drawLine ({ corner.translated (-reach, 0.0f), corner.translated (0.0f, -reach) }, 1.2f);
}

juce::Rectangle<int> QuenzaLookAndFeel::getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                                          juce::Rectangle<int> parentArea)
{
    // Adds 8 to the width and 4 to the height that JUCE worked out. Growing can push the box over
    // an edge, from x = 0 to -4 for instance, so it is moved back inside the parent area
    // afterwards.
    return LookAndFeel_V4::getTooltipBounds (text, mouse, parentArea).expanded (4, 2).constrainedWithin (parentArea);
}

void QuenzaLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.fillAll (Palette::surface); // JUCE's tooltip window is opaque, and would show white round the corners
    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (areaOf (width, height), fieldCornerRadius);
    drawRoundedOutline (g, areaOf (width, height), fieldCornerRadius,
                        findColour (juce::TooltipWindow::outlineColourId));

    g.setFont (fontFor (TypeRoles::body, 12.0f));
    g.setColour (Palette::textBright);
    // At most three lines; the scale of 1.0 keeps JUCE from squeezing the letters to make a long
    // text fit.
    g.drawFittedText (text, juce::Rectangle (width, height).reduced (10, 4), juce::Justification::centredLeft, 3, 1.0f);
}
} // namespace quenza
