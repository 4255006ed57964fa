#pragma once

#include "engine/DspMath.h"
#include "engine/Xorshift.h"

namespace quenza
{
/** White noise that draws a number 48000 times a second at any rate, and holds each until the next.

    So a hit plays the same noise at every rate, with the same power per hertz below 20 kHz: a band of it is as loud,
    and sounds the same, in a session at 44.1 kHz as at 192 kHz. At 48 kHz it is the generator's own sequence. Below
    48 kHz some numbers are skipped, and `nextSigned` scales what is left down to the power per hertz of the full
    sequence.
*/
struct SteadyNoise
{
    constexpr SteadyNoise() = default;

    SteadyNoise (std::uint32_t seed, double sampleRate) noexcept
        : random { seed },
          step (voicedSampleRate / sampleRate),
          phase (1.0 - std::min (step, 1.0)),
          gain (static_cast<float> (std::sqrt (std::min (sampleRate / voicedSampleRate, 1.0))))
    {
    }

    /** The word drawn last, as it comes from the generator. */
    std::uint32_t nextWord() noexcept
    {
        for (phase += step; phase >= 1.0; phase -= 1.0)
            held = random.next();

        return held;
    }

    /** The word drawn last, read as a signed number in -1..1, times the gain. */
    float nextSigned() noexcept { return Xorshift::toSigned (nextWord()) * gain; }

    Xorshift random;
    double step = 1.0, phase = 0.0;
    std::uint32_t held = 0;
    float gain = 1.0f;
};
} // namespace quenza
