#pragma once

#include "engine/OnePole.h"
#include "engine/fx/Diffuser.h"

namespace quenza
{
/** The reverb's late sound: sixteen modulated, damped delay lines that feed each other through a reflection matrix.
    It works a chunk at a time, so every line must be longer than a chunk. */
class FeedbackNetwork
{
public:
    struct Tuning
    {
        double lengthFrames; // of the first line; the others spread over the octave above
        double modulationFrames;
        double decayFrames, highDecayFrames;
        float dampingCoefficient;
    };

    /** Allocates, and draws the structure. */
    void prepare (double sampleRate, double maxLengthFrames, double maxModulationFrames, juce::Random& random);

    /** Silences the lines. Their lengths glide on and their LFOs keep their phases. */
    void reset() noexcept;

    /** The lengths glide to the new tuning; the first one after `prepare` or `rewind` is taken at once. */
    void setTuning (const Tuning& tuning) noexcept;

    /** Returns the LFOs to their starting phases and forgets the lengths. */
    void rewind() noexcept;

    StereoChunk process (const Diffuser::Lines& input, std::size_t numFrames) noexcept;

private:
    static constexpr std::size_t numLines = 16;
    using Lines = std::array<Chunk, numLines>;

    /** A sine, as a point that turns on the unit circle. */
    class Lfo
    {
    public:
        void prepare (double radiansPerFrame, double newStartPhase) noexcept;
        void rewind() noexcept { point = { std::cos (startPhase), std::sin (startPhase) }; }
        double value() const noexcept { return point.sine; }

        /** Advances, and adds to each frame how far the sine has moved by then, times `depth`. */
        void addMovement (Chunk& frames, std::size_t numFrames, double depth) noexcept;

    private:
        struct Point
        {
            double cosine = 1.0, sine = 0.0;
        };

        double startPhase = 0.0;
        Point point;
        std::array<Point, chunkFrames> turns; // after 1, 2, ... frames
        Chunk turnSines {}, turnCosinesLessOne {};
    };

    struct Line
    {
        RingBuffer ring;
        Lfo lfo;
        double lengthRatio = 1.0;
        double targetFrames = 0.0, lengthFrames = 0.0;
    };

    /** The losses of all lines, side by side so that they are filtered together. */
    struct Damping
    {
        void process (Lines& signals, std::size_t numFrames) noexcept;

        float coefficient = 1.0f;
        std::array<float, numLines> highGains {}, extraLowGains {};
        std::array<OnePole<>, numLines> lowPasses;
    };

    Chunk read (Line& line, std::size_t numFrames) const noexcept;

    std::array<Line, numLines> lines;
    Damping damping;
    double modulationFrames = 0.0;
    bool hasLengths = false;
};
} // namespace quenza
