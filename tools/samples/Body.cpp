/*
 * Builds the sound of a struck object from decaying modes and a burst of noise. A Hit lays
 * further, weaker strikes over the first, saturates the sum and places it in a room. Hardness and
 * random variation both come from the take, so repeated strikes differ.
 */
#include "Body.h"

namespace quenza::samples
{
namespace
{
constexpr int numOvertones = 48;
} // namespace

Signal Body::strike (Take& take, double pitchHz, double decayMs) const
{
    auto sound = take.silence();
    const auto bend = glide * (0.6 + 0.8 * take.hardness);

    // A softer stroke stays in contact for longer, which takes away from the upper modes.
    const auto reach = [&take] (double ratio) { return std::pow (ratio, 0.6 * (take.hardness - 0.7)); };

    for (const auto& partial : partials)
    {
        // No two instruments are built quite alike, but they are tuned to the same note.
        const auto ratio = partial.ratio * take.random.octaves (partial.ratio > 1.05 ? 0.025 : 0.0);
        // At a hardness of 0.7 reach leaves gains alone. At 0.2 a mode at four times the pitch
        // drops to 4^-0.3, about 0.66.
        const auto gain = partial.gain * reach (ratio) * take.random.octaves (0.25);
        addMode (sound, { pitchHz * ratio, decayMs * partial.decay, gain, 0.0, bend });
    }

    for (int i = 0; i < numOvertones; ++i)
    {
        // The square root crowds the modes towards the top: with a highest ratio of 6, half of
        // them lie above about 3.8.
        const auto ratio = 1.3 * std::pow (overtones.highestRatio / 1.3, std::sqrt (take.random.between (0.0, 1.0)));
        const auto gain = 0.3 * overtones.gain * reach (ratio) / std::sqrt (ratio) * take.random.bell();
        const auto ringMs = decayMs * overtones.decay * std::sqrt (2.0 / ratio) * take.random.octaves (0.5);
        addMode (sound, { pitchHz * ratio, ringMs, gain, 0.0, bend });
    }

    // Done before the noise is mixed in, so that contact.gain does not depend on how the modes
    // happen to add up.
    sound = withPeak (std::move (sound));

    const Band band { contact.band.lowHz, contact.band.highHz * (0.6 + 0.6 * take.hardness) };
    mix (sound, burst (take, band, contact.decayMs), contact.gain * (0.55 + 0.3 * take.hardness));
    return sound;
}

Signal Hit::operator() (Take& take) const
{
    auto sound = body.strike (take, pitchHz, decayMs);

    for (int bounce = 1; bounce <= bounces; ++bounce)
    {
        // The jitter stays below half a step, so bounces keep their order: at 20 ms they fall at
        // 15 to 25, then 35 to 45.
        const auto delayMs = bounceMs * (bounce + take.random.between (-0.25, 0.25));
        const auto bounceHz = pitchHz * take.random.octaves (0.12);
        mix (sound, body.strike (take, bounceHz, decayMs), 0.75 / (1.0 + 0.5 * bounce), delayMs);
    }

    // Saturation acts on all strikes together, and before the room.
    return room.around (take, saturated (std::move (sound), 0.6 + take.hardness));
}
} // namespace quenza::samples
