#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace quenza
{
enum class NoiseColour
{
    white,
    pink,
    brown,
    blue,
    violet
};

/** Colours its owner's white noise, with every colour equally loud in the band that the voice listens to. */
class NoiseColourGenerator
{
public:
    /** Calibrates the colours' gains, and leaves the colour white. Not for the audio thread. */
    void prepare (double sampleRate, double bandCentreHz, double q);

    void reset() noexcept { state = {}; }

    /** A change of colour clears the filter states. */
    void setColour (NoiseColour newColour) noexcept
    {
        const auto known = std::clamp (newColour, NoiseColour::white, NoiseColour::violet);

        if (std::exchange (colour, known) != known)
            reset();
    }

    float getGain() const noexcept { return gains[static_cast<std::size_t> (colour)]; }

    /** The coloured sample at the calibrated loudness. */
    float process (float white) noexcept { return filter (white) * getGain(); }

    /** The coloured sample, without the gain. */
    float filter (float white) noexcept
    {
        switch (colour)
        {
            case NoiseColour::white: break;
            case NoiseColour::pink: return pink (white);
            case NoiseColour::brown: return state.brown = brownPole * state.brown + white;
            case NoiseColour::blue: return differentiate (pink (white));
            case NoiseColour::violet: return differentiate (white);
        }

        return white;
    }

private:
    using Gains = std::array<float, 5>;

    struct State
    {
        float pink0 = 0.0f, pink1 = 0.0f, pink2 = 0.0f, brown = 0.0f, previous = 0.0f;
    };

    // Paul Kellet's three-pole economy filter.
    float pink (float white) noexcept
    {
        state.pink0 = 0.99765f * state.pink0 + 0.099046f * white;
        state.pink1 = 0.963f * state.pink1 + 0.2965164f * white;
        state.pink2 = 0.57f * state.pink2 + 1.0526913f * white;
        return state.pink0 + state.pink1 + state.pink2 + 0.1848f * white;
    }

    float differentiate (float input) noexcept
    {
        const auto difference = input - state.previous;
        state.previous = input;
        return difference;
    }

    Gains calibrate (double sampleRate, double bandCentreHz, double q) const;

    NoiseColour colour = NoiseColour::white;
    Gains gains { 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
    State state;
    float brownPole = 0.0f;
};
} // namespace quenza
