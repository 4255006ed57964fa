#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <span>

namespace quenza
{
/** Voices work through a span in short chunks on the stack, one pass per block of their diagram, so that the passes
    without feedback vectorise.
*/
inline constexpr std::size_t chunkSize = 64;
using Chunk = std::array<float, chunkSize>;

/** The ramp's next values. */
inline void fillFromRamp (std::span<float> values, juce::SmoothedValue<float>& ramp) noexcept
{
    if (ramp.isSmoothing())
        std::ranges::generate (values, [&ramp] { return ramp.getNextValue(); });
    else
        std::ranges::fill (values, ramp.getTargetValue());
}

inline void addTo (float* destination, std::span<const float> source, float gain = 1.0f) noexcept
{
    for (std::size_t i = 0; i < source.size(); ++i)
        destination[i] += gain * source[i];
}

/** Write access to a buffer's channels, for a voice that adds itself to them. */
class OutputChannels
{
public:
    explicit OutputChannels (juce::AudioBuffer<float>& span, int maxChannels = std::numeric_limits<int>::max()) noexcept
        : channels (span.getArrayOfWritePointers(),
                    static_cast<std::size_t> (std::min (span.getNumChannels(), maxChannels)))
    {
    }

    void add (std::size_t start, std::span<const float> mono) const noexcept
    {
        for (auto* channel : channels)
            addTo (channel + start, mono);
    }

    /** A lone channel, and every channel beyond the second, gets the mean of the two sides. */
    void add (std::size_t start, std::span<const float> left, std::span<const float> right) const noexcept
    {
        for (std::size_t index = 0; index < channels.size(); ++index)
        {
            auto* destination = channels[index] + start;

            if (channels.size() > 1 && index < 2)
            {
                addTo (destination, index == 0 ? left : right);
                continue;
            }

            for (std::size_t i = 0; i < left.size(); ++i)
                destination[i] += 0.5f * (left[i] + right[i]);
        }
    }

private:
    std::span<float* const> channels;
};
} // namespace quenza
