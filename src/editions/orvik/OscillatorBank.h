#pragma once

#include "editions/orvik/SynthSettings.h"
#include "engine/HalfbandFilter.h"
#include "engine/LinearRamp.h"

namespace quenza
{
/** The metal: six band-limited squares at inharmonic ratios, or the top two, optionally modulating each other. */
class OscillatorBank
{
public:
    static constexpr std::size_t size = 6;

    /** The frequencies of the sounding oscillators, in Hz. */
    struct Tuning
    {
        bool operator== (const Tuning&) const = default;

        std::array<double, size> frequencies {};
        std::size_t count = 0;
    };

    void prepare (double newSampleRate) noexcept;

    /** Fixes the stereo positions, and whether the oscillators modulate each other, for the whole hit. */
    void start (float width, bool crossModulate) noexcept;

    void setTuning (MetalBank newBank, float spread, double pitchRatio) noexcept;
    void setCrossMod (float amount) noexcept { crossMod.setPosition (amount); }
    void setLevel (double gain) noexcept { level.setTarget (gain); }
    void snap() noexcept;

    const Tuning& getTuning() const noexcept { return tuning; }
    bool isCrossModulated() const noexcept { return crossModulated; }

    void render (StereoChunk& output) noexcept;

private:
    using PerOscillator = std::array<float, size>;
    using Waves = std::array<Chunk, size>;

    std::size_t firstSounding() const noexcept { return size - tuning.count; }

    template <std::size_t stepsPerFrame>
    std::array<Waves, stepsPerFrame> nextSquares (std::size_t numFrames) noexcept;

    void renderCrossModulated (StereoChunk& output) noexcept;
    void modulate (Waves& waves, const ConstantPowerRamp::Weights& weights, std::size_t numFrames) const noexcept;
    void mix (const Waves& waves, StereoChunk& output) const noexcept;

    double sampleRate = 48000.0;
    MetalBank bank = MetalBank::six;
    Tuning tuning;
    PerOscillator ratios {}, phases {};
    std::array<std::array<float, 2>, size> sixPan {}, pairPan {}; // the gains to each side
    bool crossModulated = false;

    LinearRamp pitch, level;
    ConstantPowerRamp crossMod;
    std::array<HalfbandFilter, 2> decimators;
};
} // namespace quenza
