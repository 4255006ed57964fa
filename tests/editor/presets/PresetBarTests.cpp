/*
 * Drives the preset bar with simulated mouse input and checks its layout, its state and the sound
 * behind it. Clicks go to the centre of a zone, and results are read from the store, the
 * parameters or the bar's own state. The modified mark follows a parameter edit on the next tick,
 * so that test ticks between the edit and the check.
 */
#include "PresetUiFixture.h"

namespace quenza::test
{
namespace
{
using Bar = PresetUiFixture;

TEST (BarLayout, TheNameGivesWayFirstAndThenTheRightEnd)
{
    struct Case
    {
        int barWidth, nameWidth, pianoX, pianoWidth;
    };

    // Between the name's right end and the piano there are 380 pixels in all three cases. From 762
    // to 700 the name alone gives up the 62 pixels; from 700 to 600 the name gives up 58 and the
    // piano the other 42.
    for (const auto& [barWidth, nameWidth, pianoX, pianoWidth] :
         { Case { 762, 270, 682, 80 }, Case { 700, 208, 620, 80 }, Case { 600, 150, 562, 38 } })
    {
        PresetBar bar;
        bar.setSize (barWidth, 44);
        EXPECT_EQ (bar.getZoneBounds (Zone::name), juce::Rectangle (32, 8, nameWidth, 28));
        EXPECT_EQ (bar.getPianoBounds(), juce::Rectangle (pianoX, 8, pianoWidth, 28));
        EXPECT_EQ (bar.zoneAt (bar.getPianoBounds().getCentre()), Zone::none);
    }
}

TEST_F (Bar, TheArrowsStepThroughThePresetsWithTheirSamples)
{
    const auto sampled = factoryPresetWhere ([] (const auto& record) { return record.sample.isNotEmpty(); });
    store.loadPreset (sampled);

    click (Zone::next);
    // Next wraps from the last factory preset to the first, hence the remainder. The catalogue is
    // the whole list here because the test saves no user preset.
    EXPECT_EQ (name(), catalogue[static_cast<std::size_t> (sampled.index + 1) % catalogue.size()].name);

    // The load at the top leaves its result unused, so the sample checked below has to come from
    // this step back. A right click steps as a left one does.
    window.rightClick (spotOf (Zone::previous));
    ASSERT_TRUE (instrument.waitForSample());
    EXPECT_EQ (bar().getState().presetName, sampled.name);
    EXPECT_EQ (bar().getState().sourceTag, sampled.category);
    EXPECT_EQ (processor.samples.getSampleInfo().fileName, recordOf (sampled).sample);
}

TEST_F (Bar, APressThatEndsOnAnotherButtonDoesNothing)
{
    window.press (spotOf (Zone::next));
    window.moveTo (spotOf (Zone::dice));
    window.release();
    EXPECT_EQ (name(), "Init");
}

TEST_F (Bar, AnEditSetsTheModifiedMarkAndAnIdleTickRepaintsNothing)
{
    instrument.set ("keyTrack", 1.0f);
    tick();
    EXPECT_FALSE (bar().getState().modified);

    instrument.set ("layerMix", 13.0f);
    window.takeRepaints();
    tick();
    EXPECT_TRUE (bar().getState().modified);
    EXPECT_TRUE (window.takeRepaints().containsRectangle (bar().getBounds()));

    tick();
    EXPECT_FALSE (window.takeRepaints().intersects (bar().getBounds()));
}

TEST_F (Bar, UndoTakesBackAnEditThatTheTreeHasNotHeardOf)
{
    click (Zone::next);
    const auto loaded = values();

    // The edit falls between press and release, so no tick comes before the undo. The undo must
    // take back the edit alone: going back past the preset step as well would give other values.
    window.press (spotOf (Zone::undo));
    instrument.set ("layerMix", 13.0f);
    window.release();
    EXPECT_EQ (values(), loaded);

    click (Zone::redo);
    EXPECT_EQ (instrument.get ("layerMix"), 13.0f);
}

TEST_F (Bar, RedoSurvivesTheRoundingOfRestoredValues)
{
    constexpr int numEdits = 12;
    juce::Random random (1);

    for (auto edit = 0; edit < numEdits; ++edit)
    {
        instrument.randomise (random);
        beginUndoStep (processor.parameters);
    }

    const auto last = values();
    tick();

    for (const auto zone : { Zone::undo, Zone::redo })
    {
        for (auto edit = 0; edit < numEdits; ++edit)
        {
            ASSERT_TRUE (zone == Zone::undo ? bar().getState().canUndo : bar().getState().canRedo) << edit;
            click (zone);
            // If restored values that differ by rounding counted as a new edit here, the redo
            // steps would be lost and the canRedo check would stop the second pass.
            flushParametersToTree (processor.parameters); // as the tree's timer would
            tick();
        }

        EXPECT_FALSE (zone == Zone::undo ? bar().getState().canUndo : bar().getState().canRedo);
    }

    // The tolerance grows with the value: 0.0001 at 0, but 0.0101 at 100.
    for (const auto& [id, value] : values())
        EXPECT_NEAR (value, last.at (id), 1.0e-4f * (1.0f + std::abs (value))) << id;
}

TEST_F (Bar, ASoloButtonSolosItsLayerUntilItIsPressedAgain)
{
    click (Zone::soloA);
    EXPECT_EQ (processor.auditionLayer, Layer::synth);
    EXPECT_EQ (bar().getTooltip(), "Un-solo");

    window.moveTo (spotOf (Zone::soloB));
    EXPECT_TRUE (bar().getTooltip().startsWith ("Solo Layer B"));

    click (Zone::soloB);
    EXPECT_EQ (processor.auditionLayer, Layer::sample);
    click (Zone::soloB);
    EXPECT_EQ (processor.auditionLayer, Layer::both);
}

TEST_F (Bar, DiceRollsANewSoundThatOneUndoTakesBack)
{
    // Out of a roll's reach: no record's drive comes within the roll's variation of the top.
    instrument.set ("drive", 100.0f);
    const auto drive = instrument.get ("drive");

    click (Zone::dice);
    EXPECT_NE (instrument.get ("drive"), drive);
    EXPECT_EQ (bar().getState().presetName, "Dice 1");
    EXPECT_EQ (bar().getState().sourceTag, "Dice");

    click (Zone::undo);
    EXPECT_FLOAT_EQ (instrument.get ("drive"), drive);
}

TEST_F (Bar, TheDiceMenuChoosesWhatARollMayChange)
{
    // Choosing a part toggles its tick and closes the menu, so the menu is opened again for the
    // next choice.
    window.rightClick (spotOf (Zone::dice));
    EXPECT_EQ (tickedMenuItems(), juce::StringArray ("Synth (Layer A)", "Sample (Layer B)"));
    chooseMenuItem ("Synth (Layer A)");
    window.rightClick (spotOf (Zone::dice));
    chooseMenuItem ("Sample (Layer B)");

    click (Zone::dice); // with nothing to change, this opens the menu
    chooseMenuItem ("FX");
    EXPECT_EQ (store.getDiceParts(), static_cast<int> (DicePart::fx));
    EXPECT_EQ (name(), "Init");

    window.rightClick (spotOf (Zone::dice));
    chooseMenuItem ("Roll");
    EXPECT_EQ (name(), "Dice 1");
}

TEST_F (Bar, TheEditorCanCloseUnderAnythingThatTheBarOpens)
{
    const std::function<void()> openers[] = {
        [this] { click (Zone::save); },
        [this] { window.rightClick (spotOf (Zone::dice)); },
        [this] { choose ("Save preset as..."); },
        [this] { click (Zone::name); },

        // With the answer already on its way.
        [this]
        {
            choose ("Save preset as...");
            window.type ("Too late");
            find<PresetDialog>().exitModalState (1);
        },
        [this]
        {
            click (Zone::name);
            window.click ({ *editor, { 5, 5 } });
        },
    };

    // Messages are delivered after the editor has gone, so that an answer still queued runs
    // without it. The typed name must not turn into a preset then, which the check after the loop
    // covers.
    for (const auto& open : openers)
    {
        open();
        closeEditor();
        deliverMessages();
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        openEditor();
    }

    EXPECT_TRUE (PresetStore::listUserPresetNames().isEmpty());
}
} // namespace
} // namespace quenza::test
