#pragma once

#include "editions/dralo/SnareHit.h"
#include "engine/Decay.h"

namespace quenza
{
/** The pitch of the body, which starts high and falls back, as a struck head does. */
class PitchDrop
{
public:
    void trigger (const SnareHit& hit, float newCeilingHz) noexcept
    {
        const double amount = limit01 (hit.settings.pitchDrop);
        restingHz = hit.pitchHz;
        ceilingHz = newCeilingHz;
        depth = static_cast<float> (1.6 * amount);
        fall = { 1.0f, static_cast<float> (timeConstantPole ((45.0 - 35.0 * amount) * 0.001, hit.sampleRate)) };

        // A knob at its centre may be a rounding error away from 0, where the normaliser would overflow.
        isCurved = std::abs (hit.settings.dropCurve) >= 1.0e-4f;
        curvature = 6.0f * limit (hit.settings.dropCurve, -1.0f, 1.0f);
        normaliser = isCurved ? static_cast<float> (1.0 / std::expm1 (static_cast<double> (curvature))) : 1.0f;
    }

    float peakHz() const noexcept { return hzAt (1.0f); }

    void fill (std::span<float> frequenciesHz) noexcept
    {
        std::ranges::generate (frequenciesHz, [this] { return fall.next(); });

        if (isCurved)
            for (auto& height : frequenciesHz)
                height = (std::exp (curvature * height) - 1.0f) * normaliser;

        std::ranges::transform (frequenciesHz, frequenciesHz.begin(), [this] (float height) { return hzAt (height); });
    }

private:
    float hzAt (float height) const noexcept { return std::min ((1.0f + height * depth) * restingHz, ceilingHz); }

    Decay fall;
    float restingHz = 0.0f, ceilingHz = 0.0f, depth = 0.0f;
    float curvature = 0.0f, normaliser = 1.0f;
    bool isCurved = false;
};
} // namespace quenza
