/*
 * Smears a stereo chunk by passing eight lines through groups of delays, each group followed by a
 * mix of every line into every other. `prepare` draws the random structure and sizes the rings,
 * after which `setLength` changes only the delays. `process` returns the eight lines, and
 * `addToOutput` folds them back to stereo.
 */
#include "engine/fx/Diffuser.h"

namespace quenza
{
namespace
{
constexpr float unitPowerGain = 0.35355338f; // 1 / sqrt (8)

using Frame = std::array<float, Diffuser::numLines>;

/** Three rounds of this are the 8-point Hadamard transform. */
Frame butterflies (const Frame& v) noexcept
{
    // After three rounds each output is the sum of all eight inputs with differing signs. That
    // multiplies the total power by 8, which `unitPowerGain` undoes.
    return { v[0] + v[1], v[2] + v[3], v[4] + v[5], v[6] + v[7], v[0] - v[1], v[2] - v[3], v[4] - v[5], v[6] - v[7] };
}

void mix (Diffuser::Lines& lines, const Frame gains, std::size_t numFrames) noexcept
{
    for (std::size_t i = 0; i < numFrames; ++i)
    {
        Frame frame;

        for (std::size_t k = 0; k < frame.size(); ++k)
            frame[k] = lines[k][i] * gains[k];

        frame = butterflies (butterflies (butterflies (frame)));

        for (std::size_t k = 0; k < frame.size(); ++k)
            lines[k][i] = frame[k];
    }
}
} // namespace

void Diffuser::prepare (double maxLengthFrames, juce::Random& random)
{
    for (auto& group : groups)
        drawStructure (group, random);

    // Sets the delays that the rings are sized from, so it has to come first. A later length
    // shouldn't exceed this one.
    setLength (maxLengthFrames);

    for (auto& group : groups)
        for (auto& line : group)
            line.ring.prepare (line.delay + 1 + static_cast<int> (chunkFrames));
}

void Diffuser::drawStructure (Group& group, juce::Random& random) noexcept
{
    for (std::size_t k = 0; k < numLines; ++k)
    {
        group[k].offset = 0.15 + 0.85 * random.nextFloat();
        group[k].sign = random.nextBool() ? -1.0f : 1.0f;
        group[k].slot = k;
    }

    // A shuffle by swaps keeps every slot in use exactly once, so that `process` fills all eight
    // lines.
    for (auto k = numLines - 1; k > 0; --k)
        std::swap (group[k].slot, group[static_cast<std::size_t> (random.nextInt (static_cast<int> (k) + 1))].slot);
}

void Diffuser::reset() noexcept
{
    for (auto& group : groups)
        for (auto& line : group)
            line.ring.reset();
}

void Diffuser::setLength (double lengthFrames) noexcept
{
    for (auto& group : groups)
    {
        lengthFrames *= 0.5;

        for (int k = 0; auto& line : group)
            line.delay = std::max (1, static_cast<int> ((k++ + line.offset) * lengthFrames / numLines));
    }
}

Diffuser::Lines Diffuser::process (const StereoChunk& input) noexcept
{
    // The groups write to these two in turn, ending on the result.
    Lines result, other;
    auto *from = &result, *to = &other;

    for (std::size_t k = 0; k < numLines; ++k)
        result[k] = input[k % 2];

    for (auto& group : groups)
    {
        Frame gains;

        for (std::size_t k = 0; auto& line : group)
        {
            line.ring.delayBlock ((*from)[k++].data(), (*to)[line.slot].data(), input.numFrames, line.delay);
            // Stored by slot, because `mix` sees the lines after they have been reordered.
            gains[line.slot] = line.sign * unitPowerGain;
        }

        mix (*to, gains, input.numFrames);
        // `result` holds the last output only if the number of groups is even.
        std::swap (from, to);
    }

    return result;
}

void Diffuser::addToOutput (const Lines& lines, float level, StereoChunk& output) noexcept
{
    const auto gain = level * unitPowerGain;

    for (std::size_t i = 0; i < output.numFrames; ++i)
    {
        // Left and right differ only in the sign of the odd lines, which gives two different
        // blends of the same eight.
        const auto even = lines[0][i] + lines[2][i] + lines[4][i] + lines[6][i];
        const auto odd = lines[1][i] + lines[3][i] + lines[5][i] + lines[7][i];
        output[0][i] += gain * (even + odd);
        output[1][i] += gain * (even - odd);
    }
}
} // namespace quenza
