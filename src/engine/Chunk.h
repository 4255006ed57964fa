#pragma once

#include "engine/Silence.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace quenza
{
/** Voices and effects work in short chunks, one pass at a time, so that the passes vectorise and fit the stack. */
inline constexpr std::size_t chunkFrames = 64;
using Chunk = std::array<float, chunkFrames>;

/** The left and the right channel of a span, from some frame on. */
using Channels = std::array<float*, 2>;

inline Channels channelsOf (juce::AudioBuffer<float>& span, std::size_t start = 0) noexcept
{
    return { span.getWritePointer (0) + start, span.getWritePointer (1) + start };
}

/** Calls `process (channels, numFrames)` for consecutive pieces of a span, none longer than `maxFrames`. */
template <typename Process>
void forEachChunk (juce::AudioBuffer<float>& span, std::size_t maxFrames, Process process) noexcept
{
    const auto numFrames = static_cast<std::size_t> (span.getNumSamples());

    for (std::size_t start = 0; start < numFrames; start += maxFrames)
        process (channelsOf (span, start), std::min (maxFrames, numFrames - start));
}

/** A sound while it is being made. A mono sound uses the left side alone. */
struct StereoChunk
{
    StereoChunk (std::size_t frames, bool stereo) noexcept : numFrames (frames), numSides (stereo ? 2 : 1) {}

    StereoChunk (Channels channels, std::size_t frames) noexcept : StereoChunk (frames, true)
    {
        for (std::size_t side = 0; side < numSides; ++side)
            std::copy_n (channels[side], numFrames, sides[side].begin());
    }

    static StereoChunk silence (std::size_t frames) noexcept
    {
        StereoChunk sound (frames, false);
        sound[0].fill (0.0f);
        return sound;
    }

    bool isStereo() const noexcept { return numSides == 2; }
    Chunk& operator[] (std::size_t side) noexcept { return sides[side]; }
    const Chunk& operator[] (std::size_t side) const noexcept { return sides[side]; }

    bool isSilent() const noexcept
    {
        return std::all_of (sides.data(), sides.data() + numSides,
                            [this] (const Chunk& side)
                            { return quenza::isSilent (side.data(), static_cast<int> (numFrames)); });
    }

    /** Mixes a mono signal into each side. */
    void add (const float* mono, float gain) noexcept
    {
        for (std::size_t side = 0; side < numSides; ++side)
            for (std::size_t i = 0; i < numFrames; ++i)
                sides[side][i] += gain * mono[i];
    }

    void applyGains (const Chunk& gains) noexcept
    {
        for (std::size_t side = 0; side < numSides; ++side)
            for (std::size_t i = 0; i < numFrames; ++i)
                sides[side][i] *= gains[i];
    }

    /** Adds left and right to the first two channels, and the mid to a single channel or to any further ones. */
    void addTo (juce::AudioBuffer<float>& span, std::size_t start, int maxChannels = 8) const noexcept
    {
        const auto numChannels = std::min (span.getNumChannels(), maxChannels);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto* output = span.getWritePointer (channel) + start;

            if (isStereo() && (numChannels == 1 || channel > 1))
            {
                for (std::size_t i = 0; i < numFrames; ++i)
                    output[i] += 0.5f * (sides[0][i] + sides[1][i]);
            }
            else
            {
                const auto& side = sides[isStereo() && channel == 1 ? 1 : 0];

                for (std::size_t i = 0; i < numFrames; ++i)
                    output[i] += side[i];
            }
        }
    }

    const std::size_t numFrames, numSides;
    std::array<Chunk, 2> sides;
};
} // namespace quenza
