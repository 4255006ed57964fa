#include "editor/widgets/FxBar.h"

#include "ui/Drawing.h"
#include "ui/Segments.h"
#include "ui/TextStyles.h"
#include "ui/ThemeColours.h"

namespace quenza
{
namespace
{
constexpr SegmentLayout switchLayout { .padding = 12.0f };
constexpr float tabCornerRadius = 7.0f;

juce::StringArray viewNames()
{
    return { "SOUND", "FX" };
}

juce::String hintText()
{
    return juce::String::fromUTF8 ("Stage name opens it \xc2\xb7 dot bypasses it");
}

void paintFlowArrow (juce::Graphics& g, juce::Point<float> tip)
{
    juce::Path arrow;
    arrow.startNewSubPath (tip.translated (-3.0f, -3.0f));
    arrow.lineTo (tip);
    arrow.lineTo (tip.translated (-3.0f, 3.0f));

    g.setColour (Palette::inactive);
    g.strokePath (arrow, roundStroke (1.2f));
}

void paintSelectedFace (juce::Graphics& g, juce::Rectangle<float> tab, bool hovered)
{
    drawButtonFace (g, tab, { .highlighted = hovered }, tabCornerRadius, Palette::white (0x12));

    juce::Path outline;
    outline.addRoundedRectangle (tab, tabCornerRadius);

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (outline);
    g.setColour (ThemeColours::accent());
    g.fillRect (tab.removeFromBottom (2.0f));
}

void paintStageLamp (juce::Graphics& g, juce::Rectangle<float> disc, bool on, bool hovered)
{
    if (! on)
    {
        g.setColour (hovered ? Palette::textBright : Palette::textDim);
        g.drawEllipse (disc.reduced (0.5f), 1.0f);
        return;
    }

    g.setColour (atAlpha (ThemeColours::accent(), 0x1a));

    for (const auto reach : { 1.0f, 2.0f, 3.0f })
        g.fillEllipse (disc.expanded (reach));

    g.setColour (hovered ? ThemeColours::accentLight() : ThemeColours::accent());
    g.fillEllipse (disc);
}
} // namespace

FxBar::Stage::Stage (juce::AudioProcessorValueTreeState& parameters, const SectionCard& card,
                     std::function<void()> onSwitched)
    : title (card.title),
      power (parameters, card.controls.front().id, std::move (onSwitched))
{
}

FxBar::FxBar (juce::AudioProcessorValueTreeState& parameters, const std::vector<SectionCard>& fxCards)
{
    for (const auto& card : fxCards)
        stages.emplace_back (parameters, card, [this] { repaint(); });

    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (false);
}

void FxBar::setView (View newView)
{
    if (std::exchange (view, newView) == newView)
        return;

    if (view == View::sound)
        selectStage (0);

    repaint();
    juce::NullCheckedInvocation::invoke (onView, view);
}

void FxBar::selectStage (int index)
{
    if (std::exchange (selectedStage, index) == index)
        return;

    repaint();
    juce::NullCheckedInvocation::invoke (onSelect, index);
}

void FxBar::resized()
{
    const auto row = getLocalBounds().toFloat().reduced (9.0f, 0.0f);
    const auto boxAt = [&row] (float x, float width, float height)
    { return juce::Rectangle (x, row.getCentreY() - height / 2.0f, width, height); };

    switchBounds =
        boxAt (row.getX(), measureSegments (fontFor (TypeRoles::tabLabel), viewNames(), switchLayout), 28.0f);
    auto end = switchBounds.getRight();

    for (auto& stage : stages)
    {
        const auto tab =
            boxAt (end + 18.0f, textWidth (fontFor (TypeRoles::tabLabelStrong), stage.title) + 34.0f, 26.0f);
        end = tab.getRight();
        stage.tab = end <= row.getRight() ? tab : juce::Rectangle<float>();
    }

    const auto hintWidth = textWidth (fontFor (TypeRoles::caption), hintText()) + 2.0f;
    const auto hint = boxAt (row.getRight() - hintWidth, hintWidth, 16.0f);
    hintBounds = hint.getX() - end >= 22.0f ? hint : juce::Rectangle<float>();
}

FxBar::Zone FxBar::zoneAt (juce::Point<float> position) const
{
    const auto segment = segmentAt (switchBounds, fontFor (TypeRoles::tabLabel), viewNames(), position, switchLayout);

    if (segment >= 0)
        return { Part::viewSwitch, segment };

    for (int index = 0; index < getNumStages(); ++index)
        if (const auto tab = getTabBounds (index); ! tab.isEmpty() && tab.expanded (3.0f, 7.0f).contains (position))
            return { position.x < tab.getX() + 20.5f ? Part::lamp : Part::name, index };

    return {};
}

void FxBar::setHoverZone (Zone zone)
{
    if (std::exchange (hover, zone) != zone)
        repaint();
}

juce::String FxBar::getTooltip()
{
    if (hover.part != Part::lamp && hover.part != Part::name)
        return {};

    const auto& stage = stageAt (hover.index);
    return (hover.part == Part::name ? "Open " : stage.power.isOn() ? "Bypass " : "Turn on ") + stage.title;
}

juce::MouseCursor FxBar::getMouseCursor()
{
    return hover.part == Part::none ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor;
}

void FxBar::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || ! getLocalBounds().contains (event.getPosition()))
        return;

    switch (const auto zone = zoneAt (event.position); zone.part)
    {
        case Part::viewSwitch: setView (zone.index == 0 ? View::sound : View::fx); break;

        case Part::lamp: stages[static_cast<std::size_t> (zone.index)].power.toggle(); break;

        case Part::name:
            setView (View::fx);
            selectStage (zone.index);
            break;

        case Part::none: break;
    }
}

bool FxBar::keyPressed (const juce::KeyPress& key)
{
    // Comparing with a key code is false while a modifier is held.
    if (key != juce::KeyPress::leftKey && key != juce::KeyPress::rightKey)
        return false;

    setView (key == juce::KeyPress::leftKey ? View::sound : View::fx);
    return true;
}

void FxBar::paint (juce::Graphics& g)
{
    paintViewSwitch (g);

    for (int index = 0; index < getNumStages(); ++index)
        if (! getTabBounds (index).isEmpty())
            paintTab (g, index);

    g.setFont (fontFor (TypeRoles::caption));
    g.setColour (Palette::textDim);
    g.drawText (hintText(), hintBounds, juce::Justification::centredRight, false);
}

void FxBar::paintViewSwitch (juce::Graphics& g) const
{
    drawSegmentedControl (g, switchBounds, viewNames(), fontFor (TypeRoles::tabLabel), view == View::sound ? 0 : 1,
                          hover.part == Part::viewSwitch ? hover.index : -1, ThemeColours::accent(), switchLayout);

    if (hasKeyboardFocus (false))
    {
        g.setColour (atAlpha (ThemeColours::accentLight(), 0xb2));
        g.drawRoundedRectangle (switchBounds.expanded (2.0f), 9.0f, 1.5f);
    }
}

void FxBar::paintTab (juce::Graphics& g, int index) const
{
    const auto& stage = stageAt (index);
    const auto tab = stage.tab;
    const auto selected = view == View::fx && index == selectedStage;
    const auto nameHovered = hover == Zone { Part::name, index };

    if (index > 0)
        paintFlowArrow (g, { tab.getX() - 7.5f, tab.getCentreY() });

    if (selected)
    {
        paintSelectedFace (g, tab, nameHovered);
    }
    else if (nameHovered)
    {
        g.setColour (Palette::white (0x0a));
        g.fillRoundedRectangle (tab, tabCornerRadius);
    }

    paintStageLamp (g, { tab.getX() + 10.0f, tab.getCentreY() - 3.5f, 7.0f, 7.0f }, stage.power.isOn(),
                    hover == Zone { Part::lamp, index });

    g.setFont (fontFor (TypeRoles::tabLabelStrong));
    g.setColour (selected || nameHovered ? Palette::textBright : Palette::text);
    g.drawText (stage.title, tab.withTrimmedLeft (24.0f), juce::Justification::centredLeft, false);
}
} // namespace quenza
