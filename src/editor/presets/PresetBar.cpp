/*
 * Lays out a row of zones from one table, paints them from the last State given and reports clicks
 * through callbacks. Painting and hit testing read the rectangles that resized() stores, so the
 * bar needs its size first. Mouse moves set a hovered zone, which decides the highlight and the
 * tooltip. A click changes nothing in the bar itself: the owner acts on the callback and hands in
 * a new State.
 */
#include "editor/presets/PresetBar.h"

#include "editor/presets/PresetBarFaces.h"

namespace quenza
{
namespace
{
using Zone = PresetBar::Zone;

struct ZoneSpec
{
    Zone zone;
    int width, gapAfter;
    const char* tooltip; // null where there is no button
};

// The order must match Zone: getTooltip() indexes this table by the zone's value, and resized()
// lays the zones out in table order. A null tooltip also keeps a zone out of hit testing.
constexpr ZoneSpec zoneSpecs[] = {
    { Zone::previous, 28, 4, "Previous preset" },
    { Zone::name, 0, 4, "Browse presets" }, // as wide as the others let it be
    { Zone::next, 28, 4, "Next preset" },
    { Zone::dice, 28, 4,
      "Dice: a new sound from parts of the factory presets. Right-click to choose what it may change. "
      "Undo takes it back." },
    { Zone::save, 50, 16, "Save a preset, or make this sound the default for new instances" },
    { Zone::firstSeparator, 1, 16, nullptr },
    { Zone::undo, 28, 4, "Undo" },
    { Zone::redo, 28, 16, "Redo" },
    { Zone::secondSeparator, 1, 16, nullptr },
    { Zone::soloA, 66, 0, "Solo Layer A: hear only the synth (full level)" },
    { Zone::soloB, 66, 4, "Solo Layer B: hear only the sample (full level)" },
    { Zone::piano, 80, 0, nullptr },
};

constexpr int rowHeight = 28;
constexpr int narrowestName = 150, widestName = 270;

// Comes to 492, with the name counted as 0 wide but its gap of 4 included.
constexpr int fixedWidth = []
{
    auto sum = 0;

    for (const auto& spec : zoneSpecs)
        sum += spec.width + spec.gapAfter;

    return sum;
}();

constexpr std::size_t indexOf (Zone zone)
{
    return static_cast<std::size_t> (zone);
}
} // namespace

void PresetBar::setState (const State& newState)
{
    if (std::exchange (state, newState) != newState)
        repaint();
}

juce::Rectangle<int> PresetBar::getZoneBounds (Zone zone) const
{
    // Zone::none is one past the end of the array, so it has to be caught before indexing.
    return zone != Zone::none ? zoneBounds[indexOf (zone)] : juce::Rectangle<int>();
}

juce::PopupMenu::Options PresetBar::menuAt (Zone zone) const
{
    // A menu's target area is given in screen coordinates, not the bar's.
    return juce::PopupMenu::Options().withTargetScreenArea (localAreaToGlobal (getZoneBounds (zone)));
}

PresetBar::Zone PresetBar::zoneAt (juce::Point<int> point) const
{
    for (const auto& spec : zoneSpecs)
        if (spec.tooltip != nullptr && getZoneBounds (spec.zone).contains (point))
            return spec.zone;

    return Zone::none;
}

void PresetBar::resized()
{
    // A bar 700 wide gives the name 208. At 600 it would get 108 but is held at 150, and the piano
    // zone at the end is left with 38 of its 80, because removeFromLeft() takes no more than
    // remains.
    const auto nameWidth = std::clamp (getWidth() - fixedWidth, narrowestName, widestName);
    auto row = juce::Rectangle (0, (getHeight() - rowHeight) / 2, getWidth(), rowHeight);

    for (const auto& spec : zoneSpecs)
    {
        zoneBounds[indexOf (spec.zone)] = row.removeFromLeft (spec.zone == Zone::name ? nameWidth : spec.width);
        row.removeFromLeft (spec.gapAfter);
    }
}

void PresetBar::paint (juce::Graphics& g)
{
    using namespace PresetBarFaces;
    const auto face = [this] (Zone zone) { return Face { getZoneBounds (zone).toFloat(), zone == hoveredZone }; };

    drawStepButton (g, face (Zone::previous), Pointing::left);
    drawNameField (g, face (Zone::name), state.presetName, state.sourceTag, state.modified);
    drawStepButton (g, face (Zone::next), Pointing::right);
    drawDiceButton (g, face (Zone::dice));
    drawSaveButton (g, face (Zone::save));
    drawSeparator (g, face (Zone::firstSeparator));
    drawHistoryButton (g, face (Zone::undo), Pointing::left, state.canUndo);
    drawHistoryButton (g, face (Zone::redo), Pointing::right, state.canRedo);
    drawSeparator (g, face (Zone::secondSeparator));
    drawSoloButtons (g, face (Zone::soloA), face (Zone::soloB), state.soloLayer);
}

void PresetBar::mouseMove (const juce::MouseEvent& event)
{
    setHoveredZone (zoneAt (event.getPosition()));
}

void PresetBar::mouseExit (const juce::MouseEvent&)
{
    setHoveredZone (Zone::none);
}

// JUCE keeps the released button in the modifiers of a mouse-up, so a right click can still be
// told apart here.
void PresetBar::mouseUp (const juce::MouseEvent& event)
{
    // A press that is dragged out of its button is taken back.
    if (const auto zone = zoneAt (event.getPosition()); zone == zoneAt (event.getMouseDownPosition()))
        click (zone, event.mods.isRightButtonDown());
}

juce::String PresetBar::getTooltip()
{
    if ((hoveredZone == Zone::soloA && state.soloLayer == Layer::synth)
        || (hoveredZone == Zone::soloB && state.soloLayer == Layer::sample))
        return "Un-solo";

    // hoveredZone comes from zoneAt(), which skips null tooltips, so the table has a text for it.
    return hoveredZone != Zone::none ? zoneSpecs[indexOf (hoveredZone)].tooltip : "";
}

void PresetBar::setHoveredZone (Zone zone)
{
    if (std::exchange (hoveredZone, zone) != zone)
        repaint();
}

void PresetBar::click (Zone zone, bool withRightButton)
{
    using Callback = juce::NullCheckedInvocation;

    // clang-format off
    switch (zone)
    {
        case Zone::previous: Callback::invoke (onPrevious); break;
        case Zone::name:     Callback::invoke (onBrowse); break;
        case Zone::next:     Callback::invoke (onNext); break;
        case Zone::dice:     Callback::invoke (withRightButton ? onDiceOptions : onDice); break;
        case Zone::save:     Callback::invoke (onSave); break;
        // With nothing to undo, the nullptr becomes an empty function, which the null check skips.
        // Redo works alike.
        case Zone::undo:     Callback::invoke (state.canUndo ? onUndo : nullptr); break;
        case Zone::redo:     Callback::invoke (state.canRedo ? onRedo : nullptr); break;
        // The same layer is sent whether or not it is soloed, so the receiver has to tell solo
        // from un-solo.
        case Zone::soloA:    Callback::invoke (onSolo, Layer::synth); break;
        case Zone::soloB:    Callback::invoke (onSolo, Layer::sample); break;

        case Zone::firstSeparator:
        case Zone::secondSeparator:
        case Zone::piano:
        case Zone::none:
            break;
    }
    // clang-format on
}
} // namespace quenza
