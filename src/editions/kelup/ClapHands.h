#pragma once

#include "editions/kelup/NoiseBurst.h"
#include "editions/kelup/SynthSettings.h"

namespace quenza
{
/** The source of a clap: a few taps, loosely timed and spread from left to right, and a tail after the last. */
class ClapHands
{
public:
    /** Also starts the sequence of humanized hits afresh. */
    void prepare (double newSampleRate) noexcept;

    /** Acts on a sounding hit. */
    void setDecays (float tapMs, float tailMs) noexcept;

    void trigger (const SynthSettings& settings, float velocity) noexcept;
    bool isPlaying() const noexcept;

    /** Fills the sound, silent after the last of the noise. Returns how many of its frames the noise reached. */
    std::size_t render (StereoChunk& sound) noexcept;

private:
    static constexpr int maxTaps = 6;

    std::span<NoiseBurst> activeTaps() noexcept { return std::span (taps).first (numTaps); }

    void timeTaps (double spreadMs, double humanize, Xorshift& random) noexcept;
    void levelTaps (double gain, double accent, double humanize, Xorshift& random) noexcept;
    void panTaps (double width) noexcept;
    void cueTail (double level, double accent) noexcept;
    void seedNoise (std::uint32_t hitWord) noexcept;

    double sampleRate = 48000.0;
    std::array<NoiseBurst, maxTaps> taps;
    std::size_t numTaps = 0;
    NoiseBurst tail { .isOver = true };
    float tapDecay = 0.0f, tailDecay = 0.0f;
    std::array<float, 2> decayTimesMs { -1.0f, -1.0f }; // what the two decays were worked out for; none yet
    Xorshift hitWords { 0x1badb002 };
};
} // namespace quenza
