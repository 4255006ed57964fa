#pragma once

#include "editions/kelup/SynthSettings.h"

namespace quenza
{
/** The glide with which the tone filter arrives at its frequency. */
class ToneSweep
{
public:
    void trigger (const SynthSettings& settings, double sampleRate) noexcept
    {
        const auto frames = std::llround (limit (settings.sweepTime, 5.0f, 500.0f) * 0.001 * sampleRate);
        const auto curve = limit (settings.sweepCurve, -1.0f, 1.0f);

        startOctaves = limit (settings.toneSweep, -24.0f, 24.0f) / 12.0;
        length = startOctaves != 0.0 ? std::max (frames, 1LL) : 0;
        elapsed = 0;
        curvature = std::abs (curve) >= 1.0e-4f ? -6.0 * curve : 0.0;
        curvedEnd = std::expm1 (curvature);
    }

    bool isGliding() const noexcept { return elapsed < length; }

    /** The factor on the filter's frequency for the next frame of the glide. */
    float nextRatio() noexcept
    {
        auto progress = static_cast<double> (elapsed++) / static_cast<double> (length);

        if (curvature != 0.0)
            progress = (std::exp (curvature * progress) - 1.0) / curvedEnd;

        return std::exp2 (static_cast<float> (startOctaves * (1.0 - progress)));
    }

private:
    double startOctaves = 0.0, curvature = 0.0, curvedEnd = 0.0;
    long long length = 0, elapsed = 0; // in frames
};
} // namespace quenza
