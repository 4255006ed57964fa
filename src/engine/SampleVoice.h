#pragma once

#include "engine/SampleData.h"
#include "engine/SampleSettings.h"
#include "engine/Svf.h"

namespace quenza
{
/** Layer B: plays a sample at a pitch, in either direction, through two filters, an envelope and a punch. */
class SampleVoice
{
public:
    /** Stops the voice. */
    void prepare (double newHostRate) noexcept;

    /** The owner keeps the sample alive. A change of sample stops the voice. */
    void setSample (const SampleData* newSample) noexcept;

    /** Filters, envelope and layer gain act at once; the rest waits for the next trigger. */
    void applySettings (const SampleSettings& newSettings) noexcept;

    void trigger (float velocity) noexcept;
    bool isPlaying() const noexcept { return playing; }

    /** Adds the voice to a mono buffer, and stops it at the end of the sample. */
    void render (float* output, int numSamples) noexcept;

private:
    struct Filter
    {
        SvfCoefficients coefficients;
        Svf state;
        bool bypassed = true;
    };

    struct ReadHead
    {
        double position = 0.0; // in source frames
        double step = 1.0;     // negative when reversed
    };

    struct Punch
    {
        float amount = 0.0f, envelope = 1.0f, decay = 0.0f;
    };

    void updateFilters() noexcept;
    bool hasReachedEnd() const noexcept;
    float readAndAdvance() noexcept;
    float nextSample() noexcept;

    const SampleData* sample = nullptr;
    SampleSettings settings;
    double hostRate = 44100.0;

    ReadHead head;
    Filter highPass, lowPass;
    Punch punch;
    std::int64_t elapsedSamples = 0;
    double capMs = 0.0; // when the sample runs out
    float velocityGain = 1.0f;
    bool playing = false;
};
} // namespace quenza
