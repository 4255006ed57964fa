#pragma once

#include "engine/fx/MotionModes.h"

#include <optional>

namespace quenza
{
/** One voice of the modulation effect: a flanger, phaser or ensemble, with a 20 ms crossfade between them. */
class MotionStage
{
public:
    void prepare (double sampleRate, int maxBlockSize);

    /** Silences the stage and rewinds its LFOs. The next settings are taken at once. */
    void reset() noexcept;
    void restart (const MotionSettings&) noexcept { reset(); }

    void process (juce::AudioBuffer<float>& span, const MotionSettings& settings) noexcept;

    /** For at most `chunkFrames` frames. */
    void processChunk (Channels channels, std::size_t numFrames, const MotionSettings& settings) noexcept;

private:
    /** The settings that cannot glide. */
    struct Configuration
    {
        bool operator== (const Configuration&) const = default;

        MotionMode mode;
        int shape;
        std::size_t numStages;
        bool trackPitch;
    };

    /** One end of the crossfade. Only the mode that it is configured for has a meaningful state. */
    struct Deck
    {
        std::optional<Configuration> configuration;
        Flanger flanger;
        Phaser phaser;
    };

    static void start (Deck& deck, const Configuration& configuration) noexcept;
    void configure (const MotionSettings& settings) noexcept;
    void render (Deck& deck, StereoChunk& chunk) noexcept;
    void crossfade (StereoChunk& chunk, const StereoChunk& target) noexcept;

    MotionControls controls;
    Ensemble ensemble;
    std::array<Deck, 2> decks;
    std::size_t activeDeck = 0; // the other one has a configuration only while it fades in
    double fade = 0.0, fadeStep = 1.0;
};
} // namespace quenza
