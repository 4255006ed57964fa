/*
 * Puts a dry sound in a room by convolving it with a random impulse response and adding the result
 * behind it. Each call draws a new response from the Take, so two takes in one room differ.
 */
#include "Room.h"

namespace quenza::samples
{
namespace
{
constexpr int numEarlyReflections = 9;

/** A few single reflections, which thicken into a diffuse tail. */
Signal impulseResponse (Take& take, const Room& room)
{
    auto response = wash (
        take, [&] (double hz) { return rollOff (260.0 / hz, 2.0) * rollOff (hz / room.absorbedHz, 1.0); },
        [&] (double hz) { return room.decayMs / (1.0 + hz / room.absorbedHz); });

    // Fades the diffuse tail in over a few milliseconds, which leaves the start to the single
    // reflections.
    response = shaped (std::move (response), [&] (double ms) { return 1.0 - std::exp (-ms / 6.0); });
    const auto tailGain = std::sqrt (energy (response));

    for (int i = 0; i < numEarlyReflections; ++i)
    {
        const auto delayMs = i * take.random.between (1.5, 3.5);
        mix (response, burst (take, { 400.0, room.absorbedHz }, 0.6), tailGain * 0.16 / (1.0 + 0.4 * i), delayMs);
    }

    return response;
}
} // namespace

Signal Room::around (Take& take, Signal dry) const
{
    const auto response = impulseResponse (take, *this);
    auto wet = take.silence();

    for (std::size_t start = 0; start < wet.size(); ++start)
    {
        // Once the source has died away there is nothing more to reflect.
        if (const auto sample = dry[start]; std::abs (sample) > 1.0e-6f)
            for (auto i = start; i < wet.size(); ++i)
                wet[i] += sample * response[i - start];
    }

    // Scaling by the energies makes levelDb hold for any source: at -6 dB the reflections carry
    // about a quarter of the dry energy. The source must not be silent, or this divides zero by
    // zero.
    mix (dry, wet, fromDb (levelDb) * std::sqrt (energy (dry) / energy (wet)), firstWallMs);
    return dry;
}
} // namespace quenza::samples
