#pragma once

#include "engine/Chunk.h"
#include "engine/RingBuffer.h"

namespace quenza
{
/** The reverb's early sound: four ever shorter groups of eight delays, each shuffled and Hadamard-mixed. */
class Diffuser
{
public:
    static constexpr std::size_t numLines = 8;
    using Lines = std::array<Chunk, numLines>;

    /** Allocates, and draws the structure. The length is twice the first group's longest delay. */
    void prepare (double maxLengthFrames, juce::Random& random);
    void reset() noexcept;
    void setLength (double lengthFrames) noexcept;

    Lines process (const StereoChunk& input) noexcept;

    /** Adds the lines' sum to the left side and their alternating sum to the right. */
    static void addToOutput (const Lines& lines, float level, StereoChunk& output) noexcept;

private:
    struct Line
    {
        RingBuffer ring;
        double offset = 0.0; // where the delay lies within this line's eighth of the group's range
        float sign = 1.0f;
        std::size_t slot = 0;
        int delay = 1;
    };

    using Group = std::array<Line, numLines>;

    static void drawStructure (Group& group, juce::Random& random) noexcept;

    std::array<Group, 4> groups;
};
} // namespace quenza
