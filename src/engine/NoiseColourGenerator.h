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

/** Colours its owner's white noise, with every colour equally loud in the band that the voice listens to.

    The loudness is measured at 48 kHz; at any other rate each colour keeps the power per hertz in that band that it has
    there, so a voice whose noise keeps its own power per hertz (see SteadyNoise) sounds alike at every rate.
*/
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

    /** Paul Kellet's three-pole economy filter: each pole with the gain of its input, and the white passed straight. */
    struct PinkPole
    {
        float pole, gain;
    };

    static constexpr std::array<PinkPole, 3> pinkPoles {
        { { 0.99765f, 0.099046f }, { 0.963f, 0.2965164f }, { 0.57f, 1.0526913f } }
    };
    static constexpr float pinkDirectGain = 0.1848f;

    float pink (float white) noexcept
    {
        state.pink0 = pinkPoles[0].pole * state.pink0 + pinkPoles[0].gain * white;
        state.pink1 = pinkPoles[1].pole * state.pink1 + pinkPoles[1].gain * white;
        state.pink2 = pinkPoles[2].pole * state.pink2 + pinkPoles[2].gain * white;
        return state.pink0 + state.pink1 + state.pink2 + pinkDirectGain * white;
    }

    /** The magnitude of a colour's filter at one frequency. */
    static double responseOf (NoiseColour colour, float brownPole, double hz, double sampleRate);

    float differentiate (float input) noexcept
    {
        const auto difference = input - state.previous;
        state.previous = input;
        return difference;
    }

    Gains calibrate (double sampleRate, double bandCentreHz, double q) const;

    /** The gains calibrated at the voiced rate, moved to this one: each colour as dense in the band as it is there,
        rather than as loud through the band's skirts, which reach further up as the rate rises. */
    Gains follow (double sampleRate, double bandCentreHz, double q) const;

    NoiseColour colour = NoiseColour::white;
    Gains gains { 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
    State state;
    float brownPole = 0.0f;
};
} // namespace quenza
