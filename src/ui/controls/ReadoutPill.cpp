/*
 * Shows one floating value per window, handed from dial to dial. show() picks the target dial,
 * refresh() and hide() act for that dial alone, and each request to show or hide ends in
 * animate(). That method advances the fade, applies it to the component and keeps a
 * display-refresh callback for as long as something is still changing. Size and position follow
 * from the same words that paint() draws.
 */
#include "ui/controls/ReadoutPill.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace brenk::sorn
{
using namespace quenza;

namespace
{
constexpr int shadowMargin = 16;
constexpr int bodyHeight = 24;
constexpr float padding = 9.0f;
constexpr float wordGap = 6.0f;

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

struct Word
{
    juce::String text;
    juce::Font font;
    juce::Colour colour;
};

std::vector<Word> wordsFor (const Parts& value, bool fine, juce::Colour accent)
{
    // The number always comes first; paint() takes the baseline from it.
    std::vector<Word> words { { value.number, fontFor (TypeRoles::valueText), Palette::textBright } };

    if (value.unit.isNotEmpty())
        words.push_back ({ value.unit, fontFor (TypeRoles::knobCaption), Palette::textDim });

    if (fine)
        words.push_back ({ "FINE", fontFor (TypeRoles::sectionLabel), accent });

    return words;
}
} // namespace

ReadoutPill::ReadoutPill()
{
    // The pill may cover other controls, so clicks go through it.
    setInterceptsMouseClicks (false, false);
}

ReadoutPill* ReadoutPill::findOrCreateFor (juce::Component& component)
{
    juce::Component* host = component.findParentComponentOfClass<juce::AudioProcessorEditor>();

    if (host == nullptr)
        host = component.getTopLevelComponent();

    // The component is its own top level, so it has no parent to hold a pill.
    if (host == &component)
        return nullptr;

    const juce::Identifier key ("readoutPill");
    auto* pill = dynamic_cast<ReadoutPill*> (host->getProperties()[key].getObject());

    if (pill == nullptr)
    {
        pill = new ReadoutPill();
        // This reference keeps the pill alive, as addChildComponent() takes no ownership. Later
        // calls find the same pill under the key.
        host->getProperties().set (key, pill);
        host->addChildComponent (pill);
    }

    return pill;
}

void ReadoutPill::show (DialSlider& dial, Timing timing)
{
    if (timing == Timing::immediate)
    {
        fade.show (now());
    }
    else
    {
        // A hover over another dial starts its own delay, instead of inheriting a pill already on
        // view.
        if (target != &dial)
            fade.hideNow();

        fade.showAfterDelay (now());
    }

    target = &dial;
    accent = dial.findColour (juce::Slider::rotarySliderFillColourId);
    refresh (dial);
    animate();
    repaint();
}

void ReadoutPill::refresh (const DialSlider& dial)
{
    if (target.getComponent() != &dial)
        return;

    const auto text = dial.getValueText();

    if (text == shownText && fine == dial.isFineDragging())
        return;

    shownText = text;
    fine = dial.isFineDragging();

    // A hidden pill needs no layout, since animate() updates the bounds when it appears.
    if (isVisible())
    {
        updateBounds();
        repaint();
    }
}

void ReadoutPill::hide (const DialSlider& dial, Timing timing)
{
    if (target.getComponent() != &dial)
        return;

    if (timing == Timing::immediate || getPeer() == nullptr)
        fade.hideNow();
    else
        fade.hideAfterHold (now());

    animate();
}

void ReadoutPill::animate()
{
    // Without a window there are no display refreshes to fade by.
    const auto canAnimate = getPeer() != nullptr;

    // The dial may have been deleted since the last frame.
    if (target == nullptr)
        fade.hideNow();

    fade.advance (now());

    if (fade.isShown())
    {
        // Set before the bounds, because updateBounds() derives the slide from the component's
        // alpha.
        setAlpha (canAnimate ? fade.getAlpha() : 1.0f);
        updateBounds();
    }

    // Raised once, on appearing, and without taking the keyboard focus.
    if (fade.isShown() && ! isVisible())
        toFront (false);

    setVisible (fade.isShown());

    // The callback runs just while the fade is moving, so a steady or hidden pill costs no frames.
    if (! (canAnimate && fade.isMoving()))
        vblank.reset();
    else if (! vblank)
        vblank.emplace (this, [this] { animate(); });
}

void ReadoutPill::updateBounds()
{
    const auto* host = getParentComponent();

    if (host == nullptr || target == nullptr)
        return;

    // The loop adds a gap after every word, one too many, so one is taken off first: words of 30
    // and 10 give 12 + 36 + 16 = 64, which is 9 + 30 + 6 + 10 + 9.
    auto width = 2.0f * padding - wordGap;

    for (const auto& word : wordsFor (shownText, fine, accent))
        width += textWidth (word.font, word.text) + wordGap;

    const auto side = target->getKnobSize();
    const auto dial = host->getLocalArea (target, target->getLocalBounds().withSizeKeepingCentre (side, side));
    // The pill starts 4 pixels low and rises as it fades in: at half alpha it is 2 pixels below
    // its place.
    const auto slide = juce::roundToInt (4.0f * (1.0f - getAlpha()));
    const auto bodyWidth = static_cast<int> (std::ceil (width));
    const juce::Rectangle body (dial.getCentreX() - bodyWidth / 2, dial.getY() - 6 - bodyHeight + slide, bodyWidth,
                                bodyHeight);

    // The body is kept 2 pixels inside the host before the margin is added, so near an edge the
    // shadow may be cut off but not the text.
    setBounds (body.constrainedWithin (host->getLocalBounds().reduced (2)).expanded (shadowMargin));
}

void ReadoutPill::paint (juce::Graphics& g)
{
    // Takes off the margin that updateBounds() added, leaving it for the shadow.
    const auto body = getLocalBounds().reduced (shadowMargin).toFloat();

    drawRoundedShadow (g, body, buttonCornerRadius, { Palette::black (0x80), 14, { 0, 6 } });
    g.setColour (juce::Colour (0xf21b1e24));
    g.fillRoundedRectangle (body, buttonCornerRadius);
    drawRoundedOutline (g, body, buttonCornerRadius, accent);

    const auto words = wordsFor (shownText, fine, accent);
    // One baseline serves all the words, though their fonts differ.
    const auto baseline = centredBaseline (words.front().font, body.getCentreY());
    auto x = body.getX() + padding;

    for (const auto& word : words)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (word.font, word.text, x, baseline);
        g.setColour (word.colour);
        glyphs.draw (g);
        x = glyphs.getBoundingBox (0, -1, true).getRight() + wordGap;
    }
}
} // namespace brenk::sorn
