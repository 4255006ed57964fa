/*
 * Checks the dice, which replace the synth, sample and fx parts of a sound with values drawn from
 * catalogue records. Some tests roll through the store and look at the parameters, the preset name
 * and the saved state; others call rollDice with a catalogue of their own to pin down which random
 * numbers it takes. The parts are bits of a mask: 1 for the synth, 2 for the sample, 4 for the fx.
 */
#include "presets/PresetFixture.h"

namespace quenza::test
{
namespace
{
struct Dice : PresetFixture
{
    std::vector<juce::RangedAudioParameter*> parameters (std::initializer_list<const char*> ids) const
    {
        std::vector<juce::RangedAudioParameter*> result;

        for (const auto* id : ids)
            result.push_back (&parameter (id));

        return result;
    }

    // The record looks the same whether installed or not; the difference is whether its audio file
    // exists.
    static ContentRecord packRecord (const juce::String& packName, bool isInstalled)
    {
        const ContentRecord record { .name = packName, .content = "Samples/Pack/" + packName + ".wav" };

        if (isInstalled)
            writeText (contentFilePath (record.content), "audio");

        return record;
    }
};
} // namespace

TEST_F (Dice, ChangesOnlyThePartsInTheMask)
{
    // Gives the bit of the part that a parameter belongs to, or 0 for one that no roll may change.
    // The exact name "vary" is in the fixed group, while "varyTone" falls through to the synth.
    const auto partOf = [] (const std::string& id)
    {
        using testing::AnyOf, testing::StartsWith, testing::Value;

        if (Value (id, AnyOf ("output", "velocitySens", "vary", "keyTrack", StartsWith ("pitchBend"),
                              StartsWith ("outClip"))))
            return 0;

        return id.starts_with ("fx") ? 4 : id.starts_with ("smp") || id == "layerMix" ? 2 : 1;
    };

    for (auto mask = 0; mask < 8; ++mask)
    {
        // Starts from random values, so that a part that is rolled shows a change in at least one
        // of its parameters.
        randomise (random);
        const auto before = values();
        const auto sample = store.dice (mask, random);
        auto changedParts = 0;

        for (const auto& [id, value] : values())
        {
            if (value != before.at (id))
            {
                EXPECT_NE (partOf (id), 0) << id;
                changedParts |= partOf (id);
            }
        }

        EXPECT_EQ (changedParts, mask);
        EXPECT_EQ (sample.has_value(), (mask & 2) != 0);
        // Mask 0 rolls nothing and uses up no number. Each later mask makes one roll, so the
        // number in the name equals the mask.
        EXPECT_EQ (name(), mask == 0 ? "Init" : "Dice " + juce::String (mask));
    }
}

TEST_F (Dice, DrawsTheSynthRecordItsVariationsTheSampleRecordAndTheFxRecordInTurn)
{
    ContentCatalogue catalogue;

    for (auto i = 0; i <= 10; ++i)
    {
        // Record i holds 10 * i percent in all three parts, so a value in the result tells which
        // record it came from: 0.7 is record 7.
        const auto percent = 10.0f * static_cast<float> (i);
        catalogue.push_back (packRecord (juce::String (i), true));
        catalogue.back().values = { { "varyTone", percent }, { "layerMix", percent }, { "fxSpaceSize", percent } };
    }

    const auto diced = parameters ({ "fxSpaceSize", "noiseType", "layerMix", "varyTone" });
    // A copy of the generator yields the same numbers as the original. The two stay in step over
    // the rounds only while rollDice draws as often and in the same order as the lines below, so
    // one extra draw fails the test.
    auto twin = random;

    for (auto round = 0; round < 50; ++round)
    {
        const auto synth = static_cast<float> (twin.nextInt (11)) / 10.0f;
        // The variation is at most 0.06 either way and is clamped: record 10 with a draw of 0.75
        // gives 1.0 + 0.5 * 0.06 = 1.03, hence 1.0.
        const auto varied = std::clamp (synth + (2.0f * twin.nextFloat() - 1.0f) * 0.06f, 0.0f, 1.0f);
        const auto sample = twin.nextInt (11);
        const auto fx = twin.nextInt (11);

        const auto change = [&] (const char* id, float value)
        { return testing::FieldsAre (&parameter (id), testing::FloatNear (value, 1.0e-5f)); };

        const auto roll = rollDice (7, catalogue, diced, random);

        // The changes come grouped by part, not in the order of the list passed in. No record has
        // a noiseType, so it takes its default and uses no random number.
        ASSERT_THAT (roll.changes,
                     testing::ElementsAre (change ("noiseType", parameter ("noiseType").getDefaultValue()),
                                           change ("varyTone", varied),
                                           change ("layerMix", static_cast<float> (sample) / 10.0f),
                                           change ("fxSpaceSize", static_cast<float> (fx) / 10.0f)));
        ASSERT_EQ (roll.samplePath, contentFilePath ("Samples/Pack/" + juce::String (sample) + ".wav"));
    }
}

TEST_F (Dice, SeldomLeavesLayerBEmptyAndNeverPicksAMissingPack)
{
    const auto emptyRollsOf = [&] (int rolls, const ContentCatalogue& catalogue)
    {
        auto count = 0;

        while (--rolls >= 0)
            count += rollDice (2, catalogue, {}, random).samplePath->isEmpty() ? 1 : 0;

        return count;
    };

    const auto installed = packRecord ("Installed", true), missing = packRecord ("Missing", false);
    // The record without content stands for an empty layer and weighs 0.15 against 1 for the
    // installed pack; the missing one weighs nothing. That makes about 261 empty rolls in 2000.
    EXPECT_NEAR (emptyRollsOf (2000, { installed, missing, { .name = "Synth" } }), 2000 * 0.15 / 1.15, 50.0);

    // With one installed record in a hundred, a roll must still find it and not end up empty.
    ContentCatalogue mostlyMissing (100, missing);
    mostlyMissing[40] = installed;
    EXPECT_EQ (emptyRollsOf (20, mostlyMissing), 0);
}

TEST_F (Dice, NamesARollAfterTheNextNumberThatNoPresetHas)
{
    for (const auto* taken : { "Dice 1", "dice 3", "Dice 4" })
        ASSERT_TRUE (store.savePreset (taken, {}));

    Instrument next; // starts counting from 1 again
    auto& nextStore = next.processor.presetStore;

    // "dice 3" takes its number despite the lower case. The count goes on from the last roll, so 5
    // follows 2 although "Dice 2" was not saved.
    for (const auto* expected : { "Dice 2", "Dice 5", "Dice 6" })
    {
        nextStore.dice (1, random);
        EXPECT_EQ (nextStore.getCurrentPresetName(), expected);
        EXPECT_EQ (presetAskedAbout (nextStore, expected), std::nullopt);
    }
}

TEST_F (Dice, ItsPartsAreSavedWithTheProjectAndAreNoUndoStep)
{
    EXPECT_EQ (store.getDiceParts(), 3);
    store.toggleDicePart (DicePart::sample);
    store.toggleDicePart (DicePart::fx);
    EXPECT_FALSE (history.canUndo());

    juce::MemoryBlock state;
    processor.getStateInformation (state);

    QuenzaAudioProcessor restored;
    restored.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    // From 3, toggling the sample takes 2 away and toggling the fx adds 4.
    EXPECT_EQ (restored.presetStore.getDiceParts(), 5);
}
} // namespace quenza::test
