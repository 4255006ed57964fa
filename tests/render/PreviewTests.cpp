/*
 * Holds the outline of a hit against what the processor plays, and checks when a new outline is
 * rendered. A PreviewCache reads an instrument's parameters, renders if a change concerns its
 * layer and enough time has passed, and keeps the result as a trace. The first three tests take a
 * fresh cache through preview; the last two keep one across calls, because what it remembers is
 * what they examine.
 */
#include "render/PreviewCache.h"
#include "support/AudioFiles.h"
#include "support/Instrument.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
PreviewTrace preview (const Instrument& instrument, Layer layer, const SampleData::Ptr& sample = nullptr)
{
    PreviewCache cache (instrument.processor.parameters, layer);
    cache.renderPreviewIfChanged (sample, 0);
    return cache.getTrace();
}
} // namespace

TEST (Preview, OutlinesWhatTheProcessorPlays)
{
    const auto sample = makeSample (noise (0.4f, 9000));
    // The instrument runs at the trace's own rate, so that frames of both can be compared
    // directly.
    Instrument instrument ({ { "fxGritOn", 1 }, { "fxGritFold", 30 }, { "smpSustain", 50 } }, PreviewTrace::sampleRate,
                           512);
    instrument.processor.samples.applyLoadedSample (sample);

    const auto trace = preview (instrument, Layer::both, sample);
    const auto audio = instrument.play (1.0);
    // The sound counts as visible until it last exceeds 0.3 percent of the peak, about -50 dB.
    const auto heardMs = 1000.0 * lastAbove (channel (audio), 0.003f * trace.peak) / PreviewTrace::sampleRate;

    EXPECT_NEAR (trace.peak, peak (channel (audio)), 1.0e-4);
    EXPECT_NEAR (trace.visibleMs, heardMs, 5.0);
    // Point 400 starts at frame 3969, as a point spans about 9.9 frames. A stretch that stays
    // below zero gives 0 and not a negative maximum.
    EXPECT_NEAR (trace.maxima[400], std::max (0.0f, std::ranges::max (channel (audio, 0, 3969, 10))), 1.0e-4f);
}

TEST (Preview, OneLayerIsShownAloneAndDry)
{
    const auto sample = makeSample (sine (500.0, 0.25f, 48000));
    const Instrument dry ({ { "smpSustain", 100 } });
    const Instrument wet ({ { "smpSustain", 100 }, { "fxSpaceOn", 1 }, { "fxSpaceMix", 80 }, { "output", -12 } });

    EXPECT_EQ (preview (dry, Layer::synth, sample).maxima, preview (dry, Layer::both).maxima);
    EXPECT_NEAR (preview (wet, Layer::synth).visibleMs, preview (dry, Layer::synth).visibleMs, 1.0f);
    EXPECT_NEAR (preview (wet, Layer::sample, sample).peak, 0.25f, 1.0e-3f);
    EXPECT_NEAR (preview (wet, Layer::sample, sample).visibleMs, 1000.0f, 1.0f);
    // With no sample there is nothing to show, yet the visible length is 12 ms and not zero.
    EXPECT_EQ (preview (wet, Layer::sample).visibleMs, 12.0f);
}

TEST (Preview, WaitsForAnEchoWhoseTimeIsAlreadySettled)
{
    const Instrument instrument ({ { "fxRelayOn", 1 }, { "fxRelayTime", 900 }, { "fxRelayMix", 100 } });
    // At a mix of 100 only the echo sounds, so the first point above the threshold, turned into
    // milliseconds, is the echo time.
    const auto firstPoint = firstAbove (preview (instrument, Layer::both).maxima, 1.0e-3f);
    EXPECT_NEAR (firstPoint * PreviewTrace::lengthMs / PreviewTrace::numPoints, 900.0, 1.0);
}

TEST (Preview, DoesNotDependOnEarlierPreviews)
{
    Instrument instrument;
    PreviewCache cache (instrument.processor.parameters, Layer::both);
    const auto sample = makeSample (noise (0.4f, 3000));
    juce::Random random (3);

    for (juce::uint32 round = 0; round < 12; ++round)
    {
        instrument.randomise (random);
        // Rounds lie 100 ms apart, well beyond the 8 ms limit, so each one has to render.
        ASSERT_TRUE (cache.renderPreviewIfChanged (sample, 0, round * 100));
        ASSERT_TRUE (cache.getTrace().maxima == preview (instrument, Layer::both, sample).maxima) << round;
    }
}

TEST (Preview, RendersOnlyForAChangeThatMattersAndAtMostEvery8Ms)
{
    Instrument instrument;
    PreviewCache whole (instrument.processor.parameters, Layer::both);
    PreviewCache layer (instrument.processor.parameters, Layer::synth);

    const auto renders = [&] (juce::uint32 nowMs, int salt = 0)
    {
        return std::pair (whole.renderPreviewIfChanged (nullptr, salt, nowMs),
                          layer.renderPreviewIfChanged (nullptr, salt, nowMs));
    };

    EXPECT_EQ (renders (0), std::pair (true, true));
    EXPECT_EQ (renders (100), std::pair (false, false));

    instrument.set ({ { "fxHeatDrive", 50 }, { "outClipOn", 0 } });
    EXPECT_EQ (renders (200), std::pair (true, false));

    instrument.set ("drive", 50);
    // The whole was rendered at 200 and must wait until 208, while the layer last rendered at 0
    // and may go at once. The postponed change is not lost: the next call picks it up.
    EXPECT_EQ (renders (207), std::pair (false, true));
    EXPECT_EQ (renders (208), std::pair (true, false));
    EXPECT_EQ (renders (300, 1), std::pair (true, true));
}
} // namespace quenza::test
