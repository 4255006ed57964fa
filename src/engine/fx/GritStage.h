#pragma once

#include "engine/Chunk.h"
#include "engine/HalfbandFilter.h"
#include "engine/fx/FxSettings.h"
#include "engine/fx/GritFolder.h"

namespace quenza
{
/** Lo-fi: a wave folder, a bit crusher and a sample-rate reducer, at twice the sample rate. */
class GritStage
{
public:
    using Settings = GritSettings;

    void prepare (double newSampleRate, int maxBlockSize);

    /** The next span takes its settings at once. */
    void reset() noexcept;

    void restart (const Settings&) noexcept { reset(); }
    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    /** The settings as they glide. A level is a section's switch, between 0 and 1. */
    struct Controls
    {
        static Controls from (const Settings& settings) noexcept;
        bool operator== (const Controls&) const = default;

        float fold, foldShape, bits, rateOctaves, mix;
        float foldLevel, crushLevel, holdLevel;
    };

    using Pair = std::array<Chunk, 2>;

    /** Sample and hold, on one clock for both channels. */
    struct Holder
    {
        void process (Pair& samples, std::size_t count, double increment, float level) noexcept;

        std::array<float, 2> held {};
        double phase = 1.0;
    };

    Controls steppedTowards (const Controls& target) const noexcept;
    void setControls (const Controls& newControls) noexcept;
    void degrade (Pair& samples, std::size_t count, std::size_t factor) noexcept;

    double sampleRate = 48000.0;
    float glideCoefficient = 0.0f, switchCoefficient = 0.0f;
    std::array<float, 2> dcCoefficients {}; // at the plain and at the doubled rate

    bool primed = false;
    Controls controls {};
    GritFolder::Curve foldCurve;
    float crushStep = 1.0f, holdRateHz = 0.0f;

    std::array<HalfbandFilter, 2> resamplers;
    std::array<GritFolder, 2> folders;
    Holder holder;
};
} // namespace quenza
