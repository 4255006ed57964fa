/*
 * Checks the gains that even out the loudness of metal, noise, ring and filter resonance, against
 * worked values and against their limits. A separate test compares a table of a filter's power
 * response with the response computed directly. The model must be prepared with the rate before it
 * is asked for a gain, and a mix gets its metal and noise gains before its resonance is
 * compensated.
 */
#include "editions/orvik/LoudnessModel.h"
#include "engine/Svf.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
constexpr double rate = 48000.0;
constexpr std::array baseRatios { 1.0, 1.4827082, 1.8002923, 2.5460302, 2.6303945, 3.8967365 };

LoudnessModel::Metal sixAt (double baseHz)
{
    LoudnessModel::Metal metal { .tuning = { .count = 6 } };

    for (std::size_t i = 0; i < 6; ++i)
        metal.tuning.frequencies[i] = static_cast<float> (baseRatios[i]) * baseHz;

    return metal;
}

TEST (LoudnessModel, LevelsTheDefaultBankAndGivesItsMostAboveNyquist)
{
    LoudnessModel model;
    model.prepare (rate);
    const auto& heard = model.referenceHighPass();

    const auto gain = model.metalGain (sixAt (metalBaseHz), heard);
    // The gain is one over the root of the bank's power: 1 / sqrt (0.0215) is about 6.82.
    EXPECT_NEAR (1.0 / juce::square<double> (gain), 0.0215, 0.00005);
    EXPECT_NEAR (gain, 6.82, 0.005);

    // With even its lowest oscillator at or above half the rate, the bank has no power left to
    // level, and the gain stops at 15.85, which is 24 dB.
    EXPECT_EQ (model.metalGain (sixAt (rate), heard), 15.848932f);
    EXPECT_EQ (model.metalGain (sixAt (rate / 2.0), heard), 15.848932f) << "at half the rate exactly";
}

TEST (LoudnessModel, TableReadsItsFilterBetweenSteps)
{
    const auto filter = model::highPass (prewarp (7000.0, rate), butterworthDamping);
    std::array<float, ResponseTable::steps + 1> expected;
    powerResponse (expected, filter);

    ResponseTable table;
    table.follow (filter);
    const auto stepHz = rate / 2.0 / ResponseTable::steps;

    EXPECT_EQ (table.at (0.0, rate), expected[0]);
    EXPECT_EQ (table.at (-100.0, rate), expected[0]);
    EXPECT_EQ (table.at (rate / 2.0, rate), expected[ResponseTable::steps]);
    EXPECT_EQ (table.at (rate, rate), expected[ResponseTable::steps]);
    EXPECT_EQ (table.at (700 * stepHz, rate), expected[700]);
    // Reads between steps are linear: a quarter of the way from 700 to 701 takes three quarters of
    // the one and a quarter of the other.
    EXPECT_DOUBLE_EQ (table.at (700.25 * stepHz, rate), 0.75 * expected[700] + 0.25 * expected[701]);
    EXPECT_NEAR (table.at (7000.0, rate), 0.5, 1.0e-3) << "a Butterworth is 3 dB down at its cut-off";
}

TEST (LoudnessModel, CompensationsStayWithinTheirLimits)
{
    LoudnessModel model;
    model.prepare (rate);
    const auto noiseBand = model::noiseBand (prewarp (4000.0, rate));
    const auto allHarmonics = model.ringCompensation (0.5f, 5000.0f, noiseBand);
    const auto oddHarmonics = model.ringCompensation (-0.5f, 5000.0f, noiseBand);

    EXPECT_NE (allHarmonics, oddHarmonics);

    for (const auto compensation : { allHarmonics, oddHarmonics, model.ringCompensation (1.0f, 2000.0f, noiseBand) })
    {
        EXPECT_GE (compensation, 0.25f);
        EXPECT_LE (compensation, 4.0f);
    }

    LoudnessModel::Mix mix { .metal = sixAt (metalBaseHz), .noiseBand = noiseBand, .blendAngle = 0.6 };
    mix.metalGain = model.metalGain (mix.metal, model.referenceHighPass());
    mix.noiseGain = model.noiseGain (noiseBand, model.referenceHighPass());
    const auto cutoff = prewarp (7000.0, rate);
    auto previous = model.resonanceCompensation (mix, cutoff, butterworthDamping);
    EXPECT_FLOAT_EQ (previous, 1.0f);

    for (auto resonance = 0.1; resonance <= 1.0; resonance += 0.1)
    {
        // The damping is 1 / Q, with Q rising from 0.7071 at resonance 0 to 0.7071 * 11.3137 = 8
        // at 1, where the damping is 0.125. Less damping means a higher peak, so the compensation
        // must fall with each step.
        const auto damping = static_cast<float> (1.0 / (0.70710677 * std::pow (11.313708, resonance)));
        const auto compensation = model.resonanceCompensation (mix, cutoff, damping);
        EXPECT_LT (compensation, previous) << resonance;
        EXPECT_GE (compensation, 0.05f) << resonance;
        previous = compensation;
    }
}
} // namespace
} // namespace quenza::test
