#pragma once

#include "engine/HalfbandFilter.h"
#include "engine/OnePole.h"
#include "engine/fx/GritControls.h"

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
    using Values = GritControls::Values;

    struct Folder
    {
        void process (StereoChunk& samples, const Values& values, float dcCoefficient) noexcept;

        std::array<float, 2> previousInputs {};
        std::array<TptOnePole<>, 2> dcBlockers;
    };

    /** Sample and hold, on one clock for both channels. */
    struct Holder
    {
        void process (StereoChunk& samples, const Values& values, double hostRate, double ownRate) noexcept;

        std::array<float, 2> held {};
        double phase = 1.0;
    };

    void processChunk (Channels frames, std::size_t numFrames, std::size_t oversampling) noexcept;
    void degrade (StereoChunk& samples, const Values& values, std::size_t oversampling) noexcept;

    double sampleRate = 48000.0;
    std::array<float, 2> dcCoefficients {}; // at the plain and at the doubled rate

    GritControls controls;
    std::array<HalfbandFilter, 2> resamplers;
    Folder folder;
    Holder holder;
};
} // namespace quenza
