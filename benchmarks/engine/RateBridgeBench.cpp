/*
 * Times how a RateBridge carries one second of stereo sound from the voiced rate to session rates
 * of 44.1, 96 and 192 kHz. The timed closure pulls chunks from the bridge, which calls back for
 * source frames, and a second closure rewinds both ahead of each run. The two share the bridge and
 * the read position through shared pointers, which also keep them alive after the setup returns.
 */
#include "engine/RateBridge.h"
#include "support/Cost.h"
#include "support/Signals.h"

#include <benchmark/benchmark.h>

namespace quenza::bench
{
namespace
{
/** One second of a stereo hit that rings all through, made at the voiced rate and carried to the session's. */
Work carryRingingHit (double rate)
{
    // Longer than the second, so that the bridge never runs dry.
    const auto made = std::make_shared<test::Audio> (test::noise (0.5f, test::framesIn (1.1, voicedSampleRate)));

    // Both sides fall to exp(-3), about 0.05, after one second, so the sound decays without
    // reaching silence.
    for (int frame = 0; frame < made->getNumSamples(); ++frame)
        made->applyGain (frame, 1, static_cast<float> (std::exp (-3.0 * frame / voicedSampleRate)));

    const auto bridge = std::make_shared<RateBridge>();
    bridge->prepare (rate);
    const auto tick = std::make_shared<std::size_t> (0);

    const auto carry = [=]
    {
        const auto sounding = [&] { return *tick < static_cast<std::size_t> (made->getNumSamples()); };
        const auto render = [&] (std::size_t maxFrames)
        {
            // The last chunk shrinks to the frames that are left, which keeps the copy inside the
            // source.
            StereoChunk sound (std::min (maxFrames, static_cast<std::size_t> (made->getNumSamples()) - *tick), true);

            for (std::size_t side = 0; side < 2; ++side)
                std::copy_n (made->getReadPointer (static_cast<int> (side), static_cast<int> (*tick)), sound.numFrames,
                             sound[side].begin());

            *tick += sound.numFrames;
            return sound;
        };

        auto heard = 0.0f;

        // The step is whatever length the bridge returns, so the last chunk may run past the
        // second.
        for (auto frame = 0; frame < test::framesIn (1.0, rate);)
        {
            const auto sound = bridge->next (chunkFrames, true, sounding, render);
            heard += sound[1][sound.numFrames - 1];
            frame += static_cast<int> (sound.numFrames);
        }

        // Without a use of the sum, the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize (heard);
    };

    const auto restart = [=]
    {
        bridge->reset();
        *tick = 0;
    };

    return { .timed = carry, .before = restart };
}

bool addBridgeRow (const std::string& rateName, double rate, double budgetR)
{
    return addRow ("Rate bridge, a second of ringing stereo at " + rateName, budgetR,
                   [=] { return carryRingingHit (rate); });
}

[[maybe_unused]] const bool added[] {
    addBridgeRow ("44.1 kHz", 44100.0, 0.3),
    addBridgeRow ("96 kHz", 96000.0, 0.6),
    addBridgeRow ("192 kHz", 192000.0, 1.2),
};
} // namespace
} // namespace quenza::bench
