#include "editions/EditionTest.h"
#include "editions/VoiceHits.h"
#include "presets/ContentCatalogue.h"

#include <map>

/** The layer A of every factory preset, alone and without effects, as a sound of its own.

    SoundsAt48kHzAreAsRecorded holds each preset's first hit at 48 kHz to its energy, peak and spectral centroid, kept
    in layer-a/<edition>.txt, to within what a change of compiler or processor may move them.
    After a change that is meant to change the sound, record them again and commit the files:

        QUENZA_RECORD_LAYER_A=1 build/release/tests/<edition>_processor_tests --gtest_filter='LibraryLayerA.*'
*/
namespace quenza::test
{
namespace
{
struct LibraryLayerA : EditionTest
{
    SynthSettings layerA (const ContentRecord& record)
    {
        const Sound sound { record.values };

        for (auto* each : owner.getParameters())
            if (auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (each))
                parameter->setValueNotifyingHost (sound.normalisedValueOf (*parameter));

        auto settings = synth();
        settings.layerGain = 1.0f;
        return settings;
    }

    /** Each distinct layer A once, in the order of the catalogue. */
    template <typename Visit>
    void forEachSound (Visit&& visit)
    {
        std::map<std::vector<std::pair<juce::String, float>>, bool> heard;

        for (const auto& record : getContentCatalogue())
        {
            std::vector<std::pair<juce::String, float>> key;

            for (const auto& [id, value] : record.values)
                key.emplace_back (id, value);

            if (heard.try_emplace (key, true).second)
                visit (record, layerA (record));
        }
    }
};

/** What is measured of a hit, up to where its level over 5 ms has fallen 45 dB below its peak for good: a change to
    how a hit ends below that level does not count. */
struct Body
{
    double energyDb, peakDb, centroidHz;

    juce::String toString() const
    {
        return juce::String (energyDb, 4) + " " + juce::String (peakDb, 4) + " " + juce::String (centroidHz, 2);
    }

    static Body fromString (const juce::String& line)
    {
        const auto words = juce::StringArray::fromTokens (line, false);
        return { words[0].getDoubleValue(), words[1].getDoubleValue(), words[2].getDoubleValue() };
    }
};

Body measureBody (const Audio& hit)
{
    const auto windowFrames = framesIn (0.005);
    const auto hitPeak = std::max (peak (channel (hit, 0)), peak (channel (hit, 1)));
    const auto floor = juce::square (hitPeak) * std::pow (10.0, -4.5);
    const auto power = [&] (int frame)
    { return juce::square<double> (hit.getSample (0, frame)) + juce::square<double> (hit.getSample (1, frame)); };

    auto bodyFrames = 0;
    auto windowEnergy = 0.0, energy = 0.0;

    for (int frame = 0; frame < hit.getNumSamples(); ++frame)
    {
        windowEnergy += power (frame) - (frame >= windowFrames ? power (frame - windowFrames) : 0.0);

        if (windowEnergy > 2.0 * windowFrames * floor)
            bodyFrames = frame + 1;
    }

    for (int frame = 0; frame < bodyFrames; ++frame)
        energy += power (frame);

    const auto left = channel (hit, 0, 0, bodyFrames), right = channel (hit, 1, 0, bodyFrames);
    return { 10.0 * std::log10 (std::max (energy, 1.0e-30)), toDb (std::max (hitPeak, 1.0e-15)),
             0.5 * (spectralCentroid (left) + spectralCentroid (right)) };
}

juce::File recordFile()
{
    return juce::File (QUENZA_LAYER_A_DIR)
        .getChildFile (juce::String (edition::constants.productName).toLowerCase() + ".txt");
}
} // namespace

TEST_F (LibraryLayerA, SoundsAt48kHzAreAsRecorded)
{
    juce::StringArray measured, names;
    forEachSound (
        [&] (const ContentRecord& record, const SynthSettings& settings)
        {
            measured.add (measureBody (wholeHit (settings)).toString());
            names.add (record.name);
        });

    if (std::getenv ("QUENZA_RECORD_LAYER_A") != nullptr)
    {
        ASSERT_TRUE (recordFile().replaceWithText (measured.joinIntoString ("\n") + "\n"));
    }

    juce::StringArray recorded;
    recorded.addLines (recordFile().loadFileAsString().trim());
    ASSERT_EQ (recorded.size(), measured.size()) << recordFile().getFullPathName();

    for (int i = 0; i < measured.size(); ++i)
    {
        const auto now = Body::fromString (measured[i]), then = Body::fromString (recorded[i]);
        EXPECT_NEAR (now.energyDb, then.energyDb, 0.01) << names[i];
        EXPECT_NEAR (now.peakDb, then.peakDb, 0.01) << names[i];
        EXPECT_NEAR (now.centroidHz, then.centroidHz, then.centroidHz * 1.0e-4) << names[i];
    }
}

// Below 20 kHz, against 48 kHz: every layer A keeps its level and its colour at every common rate.
TEST_F (LibraryLayerA, SoundsAsLoudAtEveryRate)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "Arithmetic on one thread, which the thread checker slows to minutes and has nothing to look at in";
#endif

    forEachSound (
        [&] (const ContentRecord& record, const SynthSettings& settings)
        {
            const auto reference = audibleBand (settings, testRate);

            for (const auto rate : { 44100.0, 88200.0, 96000.0, 176400.0, 192000.0 })
            {
                const auto change = changeBetween (reference, audibleBand (settings, rate));
                EXPECT_NEAR (change.levelDb, 0.0, unheardRateChange.levelDb) << record.name << " at " << rate;
                EXPECT_NEAR (change.centroidCents, 0.0, unheardRateChange.centroidCents)
                    << record.name << " at " << rate;
            }
        });
}
} // namespace quenza::test
