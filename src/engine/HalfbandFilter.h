#pragma once

#include <array>
#include <cstddef>
#include <span>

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
    std::array<float, 2> interpolate (float input) noexcept
    {
        return { runChain (interpolator, even, input), runChain (interpolator, odd, input) };
    }

    float decimate (float first, float second) noexcept
    {
        const auto sum = runChain (decimator, even, first) + runChain (decimator, odd, delayedInput);
        delayedInput = second;
        return 0.5f * sum;
    }

    /** Whole blocks, of which `doubled` is twice as long as the other. */
    void interpolate (std::span<const float> input, float* doubled) noexcept;
    void decimate (const float* doubled, std::span<float> output) noexcept;

private:
    struct Section
    {
        float input = 0.0f, output = 0.0f;
    };

    using Sections = std::array<Section, 8>;
    static constexpr std::size_t even = 0, odd = 1;

    float runChain (Sections& sections, std::size_t first, float sample) const noexcept
    {
        for (auto i = first; i < sections.size(); i += 2)
        {
            sections[i] = { sample, (sample - sections[i].output) * coefficients[i] + sections[i].input };
            sample = sections[i].output;
        }

        return sample;
    }

    Coefficients coefficients;
    Sections interpolator, decimator;
    float delayedInput = 0.0f;
};
} // namespace quenza
