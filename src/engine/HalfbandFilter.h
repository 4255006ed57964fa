#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace quenza
{
/** A polyphase all-pass half-band filter for going to and from twice the sample rate, for one channel. */
class HalfbandFilter
{
public:
    using Coefficients = std::array<float, 8>;

    /** The elliptic design for a transition band given as a fraction of the sample rate. */
    static Coefficients design (double transition) noexcept;

    HalfbandFilter() noexcept;

    void reset() noexcept
    {
        interpolator = decimator = {};
        delayedInput = 0.0f;
    }

    /** Two consecutive samples at the doubled rate. */
    std::array<float, 2> interpolate (float input) noexcept { return runChains (interpolator, { input, input }); }

    float decimate (float first, float second) noexcept
    {
        const auto [even, odd] = runChains (decimator, { first, delayedInput });
        delayedInput = second;
        return 0.5f * (even + odd);
    }

    /** Whole blocks, of which `doubled` is twice as long as the other. */
    void interpolate (std::span<const float> input, float* doubled) noexcept;
    void decimate (const float* doubled, std::span<float> output) noexcept;

private:
    /** A sample of each of the two all-pass chains, which take the even and the odd coefficients. */
    using Pair = std::array<float, 2>;

    /** The last samples before, between and after the sections. */
    static constexpr std::size_t numSections = 4;
    using History = std::array<Pair, numSections + 1>;

    Pair runChains (History& history, Pair samples) const noexcept
    {
        for (std::size_t chain = 0; chain < 2; ++chain)
        {
            auto sample = samples[chain];

            for (std::size_t i = 0; i < numSections; ++i)
            {
                const auto previous = std::exchange (history[i][chain], sample);
                sample = (sample - history[i + 1][chain]) * coefficients[2 * i + chain] + previous;
            }

            samples[chain] = history[numSections][chain] = sample;
        }

        return samples;
    }

    Coefficients coefficients;
    History interpolator {}, decimator {};
    float delayedInput = 0.0f;
};
} // namespace quenza
