/*
 * Adds the preset bar and the preset store to the editor fixture, with helpers that click a zone's
 * centre or pick from the save menu.
 */
#pragma once

#include "presets/PresetFixture.h"
#include "support/EditorFixture.h"

namespace quenza::test
{
using Zone = PresetBar::Zone;

struct PresetUiFixture : EditorFixture
{
    PresetBar& bar() const { return find<PresetBar>(); }
    Spot spotOf (Zone zone) const { return { bar(), bar().getZoneBounds (zone).getCentre() }; }
    void click (Zone zone) { window.click (spotOf (zone)); }

    void choose (const juce::String& saveMenuItem)
    {
        click (Zone::save);
        chooseMenuItem (saveMenuItem);
    }

    Values values() const { return valuesOf (processor); }
    juce::String name() const { return store.getCurrentPresetName(); }

    // The processor comes from the base class, which is constructed before this reference is
    // bound.
    PresetStore& store = processor.presetStore;
    const ContentCatalogue& catalogue = getContentCatalogue();
};
} // namespace quenza::test
