/*
 * Tests the whole effect chain, largely by demanding output that matches a reference bit for bit.
 * `with` turns a set of switches into settings, `Chain` owns a prepared chain, and `hit` announces
 * a new hit before it sends audio through in blocks. Calling `through` without `hit` continues the
 * current hit, which the tests on switching and gaps rely on. References come from chains with one
 * effect on, from a stage by itself or from a new chain with the same settings.
 */
#include "engine/fx/FxChain.h"
#include "support/Stages.h"

#include <gmock/gmock.h>

#include <bitset>

namespace quenza::test
{
namespace
{
struct Settings
{
    FxSettings fx;
    AuxFxSettings aux;
};

// clang-format off
enum Effect : std::size_t { varyTone, heat, grit, sculpt, sweep, press, motion, relay, space, numEffects };
// clang-format on

using Switches = std::bitset<numEffects>;
// The bitset keeps just the lowest `numEffects` bits of this value.
constexpr Switches allOn { ~0ull };

/** Settings with which every effect that is on is clearly heard. */
Settings with (Switches on)
{
    // `varyTone` has no switch, so an amount of zero stands for off. The low cut is set in all
    // cases but must do nothing by itself: with no effect on, the output has to equal the input
    // exactly.
    return { { .heatOn = on[heat],
               .heatDrive = 0.6f,
               .sculptOn = on[sculpt],
               .sculptMidDb = 9.0f,
               .sweepOn = on[sweep],
               .sweepKnob = -0.3f,
               .sweepReso = 0.5f,
               .sweepDrive = 0.5f,
               .pressOn = on[press],
               .pressAmount = 0.7f,
               .relayOn = on[relay],
               .relayTimeMs = 20.0f,
               .relayMix = 0.4f,
               .spaceOn = on[space],
               .spaceMix = 0.4f },
             { .lowCutHz = 200.0f,
               .grit = { .on = on[grit], .foldOn = true, .fold = 0.3f, .rateOn = true, .rateHz = 7013.0f },
               .motion = { .on = on[motion], .rateHz = 4.0f, .feedback = 0.8f },
               .varyTone = on[varyTone] ? 1.0f : 0.0f } };
}

Settings withOnly (std::size_t effect)
{
    return with (Switches().set (effect));
}

struct Chain
{
    // The pointer's default initialiser runs before this body, although the member is declared
    // last.
    explicit Chain (int numChannels = 2) { chain->prepare (testRate, stageBlockSize, numChannels); }
    explicit Chain (const Settings& settledOn) : Chain() { restart (settledOn); }

    void restart (const Settings& settings) { chain->restart (settings.fx, settings.aux); }
    void process (Audio& span, const Settings& settings) { chain->process (span, settings.fx, settings.aux); }

    Audio hit (const Settings& settings, const Audio& audio)
    {
        chain->cueHit (200.0f);
        return through (*this, settings, audio);
    }

    std::unique_ptr<FxChain> chain = std::make_unique<FxChain>();
};

const Audio& burst()
{
    static const auto audio = noiseHits (4000, 4000);
    return audio;
}

double gainDb (const Audio& output, const Audio& input, double frequencyHz, int start)
{
    // At the test rate 960 frames are 20 ms, which hold whole cycles of the tones measured here: 2
    // at 100 Hz, 24 at 1200 Hz and 300 at 15000 Hz.
    return toDb (amplitudeAt (channel (output, 0, start, 960), frequencyHz)
                 / amplitudeAt (channel (input, 0, start, 960), frequencyHz));
}
} // namespace

TEST (FxChain, RunsTheEffectsInTheirOrder)
{
    std::array expected { burst(), burst() }; // two hits, because the first one is not varied

    for (std::size_t effect = 0; effect < numEffects; ++effect)
    {
        const auto before = expected.back();
        // The output of one effect is the input of the next, so the order of the enum is the order
        // under test. Both hits go through the same chain, because the state left by the first one
        // shapes the second.
        Chain alone (withOnly (effect));

        for (auto& audio : expected)
            audio = alone.hit (withOnly (effect), audio);

        // An effect that changed almost nothing could sit anywhere in the order without the final
        // comparison noticing.
        EXPECT_GT (differenceDb (expected.back(), before), -40.0) << "effect " << effect << " is not heard";
    }

    Chain whole (with (allOn));

    for (const auto& audio : expected)
        EXPECT_TRUE (whole.hit (with (allOn), burst()) == audio);
}

TEST (FxChain, AnEffectIsDryAtOnceWhenOffAndSilentWhenBackOn)
{
    for (std::size_t effect = 0; effect < numEffects; ++effect)
    {
        Chain chain;
        chain.hit (withOnly (effect), burst());
        chain.hit (withOnly (effect), noise (0.5f, 4000));
        // No new hit is cued here, so the effect goes off in the middle of one. The exact match
        // rules out a fade or a tail, and the silence that follows shows that no old state is kept
        // for the return.
        EXPECT_TRUE (through (chain, with ({}), burst()) == burst()) << effect;
        EXPECT_LT (peak (channel (through (chain, withOnly (effect), silence (4000)))), 1.0e-6) << effect;
    }
}

TEST (FxChain, PreparedForMonoItLeavesTheSoundAlone)
{
    EXPECT_TRUE (Chain (1).hit (with (allOn), burst()) == burst());
}

TEST (FxChain, ASpanWithoutARightSideGetsTheMainStagesOnly)
{
    auto mono = burst(), doubled = burst();
    mono.setSize (1, mono.getNumSamples(), true);
    // The reference is a stereo span with the left side copied to the right, cut back to one
    // channel after processing.
    doubled.copyFrom (1, 0, mono, 0, 0, mono.getNumSamples());

    // Tone variation, grit, motion and the low cut are skipped for a mono span, so the reference
    // has to do without them.
    auto mainStages = with (Switches (allOn).reset (varyTone).reset (grit).reset (motion));
    mainStages.aux.lowCutHz = 0.0f;
    auto expected = Chain().hit (mainStages, doubled);
    expected.setSize (1, mono.getNumSamples(), true);
    EXPECT_TRUE (Chain().hit (with (allOn), mono) == expected);
}

TEST (FxChain, ARestartLeavesSpaceSettledWithItsLowCut)
{
    const auto settings = withOnly (space);
    auto expected = SpaceStage::settingsFrom (settings.fx);
    // The low cut comes from the auxiliary settings, so `settingsFrom` cannot fill it in from `fx`
    // alone.
    expected.lowCutHz = settings.aux.lowCutHz;
    EXPECT_TRUE (Chain (settings).hit (settings, burst()) == throughNew<SpaceStage> (expected, burst()));
}

TEST (FxChain, ARestartForgetsThePastAlsoInEffectsThatAreOff)
{
    auto past = with (allOn);
    // These values differ from those in `with`, so a parameter that was still gliding from the
    // past would show.
    past.fx.sweepKnob = past.fx.pressAmount = past.fx.relayMix = past.fx.spaceSize = 0.9f;
    past.aux.motion.mode = MotionMode::ensemble;

    for (const auto onAtRestart : { allOn, Switches() })
    {
        Chain used, fresh (with (onAtRestart));

        for (int i = 0; i < 3; ++i)
            used.hit (past, burst());

        used.restart (with (onAtRestart));

        // All effects are on now, even if the restart had them off, which brings out state left in
        // an idle effect. Several hits are compared because the tone varies from the second one
        // on, so the random sequence has to start over too.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE (used.hit (with (allOn), burst()) == fresh.hit (with (allOn), burst()));
    }
}

TEST (FxChain, GritStartsAfreshOnlyForAHitOutOfSilence)
{
    auto settings = withOnly (grit);
    // This leaves just the rate reducer. Its step lasts 48000 / 7013 = 6.84 frames, and the 4000
    // frames of a burst hold 584.4 steps. A second hit that follows at once therefore starts
    // inside a step and differs from the first.
    settings.aux.grit.foldOn = false;
    const auto first = Chain().hit (settings, burst());

    // At 48 frames per millisecond, a gap of 1.25 ms must not count as silence, and one of 11 ms
    // must.
    for (const auto& [gapFrames, afresh] : { std::pair { 0, false }, { 60, false }, { 530, true } })
    {
        Chain chain;
        chain.hit (settings, burst());
        through (chain, settings, silence (gapFrames), 16);
        EXPECT_EQ (chain.hit (settings, burst()) == first, afresh) << gapFrames;
    }
}

TEST (FxChain, VaryToneTiltsAndDriftsEachHitAfterTheFirst)
{
    auto settings = with ({});
    settings.aux.varyTone = 0.5f;
    auto tones = sine (100.0, 0.25f, 9600);
    tones.addFrom (0, 0, sine (15000.0, 0.25f, 9600), 0, 0, 9600);

    Chain chain;
    EXPECT_TRUE (chain.hit (settings, tones) == tones);
    // The predictions hold only while the chain uses this seed and draws the tilt first and the
    // drift second, once for each hit after the first.
    juce::Random draws (0x70e5eed5);

    for (int hit = 0; hit < 8; ++hit)
    {
        const auto tiltDb = (2.0 * draws.nextFloat() - 1.0) * 1.5;
        const auto driftDbPerSecond = (2.0 * draws.nextFloat() - 1.0) * 9.0;
        const auto varied = chain.hit (settings, tones);
        EXPECT_NEAR (gainDb (varied, tones, 15000.0, 2400) - gainDb (varied, tones, 100.0, 2400), tiltDb, 0.03);
        // The two windows start 4800 frames, or 0.1 s, apart. A draw of 0.75 means a drift of 4.5
        // dB per second, which is 0.45 dB between them.
        EXPECT_NEAR (gainDb (varied, tones, 100.0, 7200) - gainDb (varied, tones, 100.0, 2400), 0.1 * driftDbPerSecond,
                     0.02);
    }
}

TEST (FxChain, VaryToneDriftsNoFurtherThanItsLimits)
{
    const auto tone = sine (1200.0, 0.25f, framesIn (1.5));
    Chain chain;
    std::vector<double> endsDb;

    // Even the 9 dB per second possible at half the amount would reach 12.6 dB after 1.4 s, beyond
    // both limits. Twelve hits give the draws room to reach each of them.
    for (int hit = 0; hit < 12; ++hit)
        endsDb.push_back (gainDb (chain.hit (withOnly (varyTone), tone), tone, 1200.0, framesIn (1.4)));

    EXPECT_NEAR (std::ranges::min (endsDb), -9.0, 0.3);
    EXPECT_NEAR (std::ranges::max (endsDb), 3.0, 0.3);
}
} // namespace quenza::test
