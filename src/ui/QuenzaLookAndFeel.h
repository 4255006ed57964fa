/*
 * Declares the hooks that JUCE calls on its own while it lays out and paints stock components; a
 * component reaches them once this object is set as its look-and-feel. The class adds no data of
 * its own: the constructor fills the colour table inherited from the base, and the overrides work
 * from their arguments, that table and the theme.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** Dresses JUCE's stock components in the theme. It must outlive every component that uses it. */
class QuenzaLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    // Sets the default colours, which components look up by id when they have none of their own.
    QuenzaLookAndFeel();

    // Swaps JUCE's default sans-serif for the theme's typeface, so that text drawn by stock code
    // matches.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& name) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox (juce::Graphics&, int width, int height, bool down, int, int, int, int, juce::ComboBox&) override;
    // Depends on the box's current text, not on the box alone.
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    // For a horizontal slider this also decides how far the thumb can travel.
    int getSliderThumbRadius (juce::Slider&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minimum,
                           float maximum, juce::Slider::SliderStyle, juce::Slider&) override;
    // Takes any slider, but a DialSlider can also set its knob size, dimming and arc start.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float, float,
                           juce::Slider&) override;

    void drawCornerResizer (juce::Graphics&, int width, int height, bool hovered, bool dragging) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String&, juce::Point<int> mouse,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String&, int width, int height) override;
};
} // namespace quenza
