/*
 * Draws a random sound from the content catalogue, part by part. Each parameter belongs to one
 * part by its id, and each part in the mask copies its parameters from a record drawn for that
 * part alone, so one roll can mix up to three records. Nothing is applied here: the changes and
 * the sample's path gather in one DiceRoll for the caller.
 */
#include "presets/Dice.h"

namespace quenza
{
namespace
{
constexpr float synthVariation = 0.06f; // of a parameter's normalised range, either way
constexpr float synthOnlyChance = 0.15f;
constexpr int maxSampleDraws = 24;

// An id that matches no test counts as synth, so a new parameter is rolled with that part unless
// it is named here.
DicePart parameterGroup (const juce::String& id)
{
    if (id.startsWith ("fx"))
        return DicePart::fx;

    if (id.startsWith ("smp") || id == "layerMix")
        return DicePart::sample;

    if (id == "output" || id == "velocitySens" || id == "vary" || id.startsWith ("pitchBend"))
        return DicePart::none;

    return DicePart::synth;
}

bool hasPlayableSample (const ContentRecord& record)
{
    return record.sample.isNotEmpty() || contentFileExists (record.content);
}

struct DiceRoller
{
    std::size_t drawIndex() { return static_cast<std::size_t> (random.nextInt (static_cast<int> (catalogue.size()))); }
    const ContentRecord& pickRecord() { return catalogue[drawIndex()]; }

    /** Never one whose pack is missing while there is a choice, and only now and then one without a layer B. */
    const ContentRecord& pickRecordWithSample()
    {
        for (auto draw = 0; draw < maxSampleDraws; ++draw)
        {
            const auto& record = pickRecord();

            if (hasPlayableSample (record) || (record.content.isEmpty() && random.nextFloat() < synthOnlyChance))
                return record;
        }

        // The draws may all have missed, so this walks the whole catalogue once from a random
        // place: with 10 records and a start of 7 it tries 7, 8, 9, then 0 to 6.
        const auto start = drawIndex();

        for (std::size_t offset = 0; offset < catalogue.size(); ++offset)
            if (const auto& record = catalogue[(start + offset) % catalogue.size()]; hasPlayableSample (record))
                return record;

        return catalogue[start];
    }

    void take (DicePart part, const Sound& sound, float variation = 0.0f)
    {
        for (auto* parameter : parameters)
        {
            if (parameterGroup (parameter->paramID) != part)
                continue;

            auto value = sound.normalisedValueOf (*parameter);

            // Only continuous parameters vary; choices and switches keep the record's value. At
            // 0.06, a value of 0.98 and a draw of 0.75 give 1.01, which is clamped to 1.
            if (variation > 0.0f && dynamic_cast<juce::AudioParameterFloat*> (parameter) != nullptr)
                value = std::clamp (value + (2.0f * random.nextFloat() - 1.0f) * variation, 0.0f, 1.0f);

            roll.changes.push_back ({ parameter, value });
        }
    }

    const ContentCatalogue& catalogue;
    const std::vector<juce::RangedAudioParameter*>& parameters;
    juce::Random& random;
    DiceRoll roll;
};
} // namespace

DiceRoll rollDice (int mask, const ContentCatalogue& catalogue,
                   const std::vector<juce::RangedAudioParameter*>& soundParameters, juce::Random& random)
{
    DiceRoller roller { catalogue, soundParameters, random };

    if (hasDicePart (mask, DicePart::synth))
        roller.take (DicePart::synth, { roller.pickRecord().values }, synthVariation);

    if (hasDicePart (mask, DicePart::sample))
    {
        const auto sound = resolveRecord (roller.pickRecordWithSample());
        roller.take (DicePart::sample, sound);
        // Set even when the path is empty, which tells a rolled sound without a sample from a part
        // that was not rolled.
        roller.roll.samplePath = sound.samplePath;
    }

    if (hasDicePart (mask, DicePart::fx))
        roller.take (DicePart::fx, { roller.pickRecord().values });

    return roller.roll;
}
} // namespace quenza
