#pragma once

#include "editions/dralo/SynthSettings.h"

namespace quenza
{
/** What the parts of the snare are tuned from when a hit starts. */
struct SnareHit
{
    SnareHit (const SynthSettings& hitSettings, float velocity, double rate) noexcept
        : settings (hitSettings),
          sampleRate (rate),
          highestHz (0.45 * rate),
          pitchHz (bentPitchHz (settings)),
          softness ((1.0f - limit01 (velocity)) * limit01 (settings.velocitySens))
    {
    }

    const SynthSettings& settings;
    const double sampleRate;
    const double highestHz; // nothing is tuned above this
    const float pitchHz;    // of the fundamental, once it has dropped
    const float softness;   // 0 at full velocity, up to 1

private:
    static float bentPitchHz (const SynthSettings& from) noexcept
    {
        const auto bend = semitonesToRatio (limit (from.pitch, -48.0f, 48.0f));
        return static_cast<float> (std::max (limit (from.tonePitch, 80.0f, 400.0f) * bend, 20.0));
    }
};
} // namespace quenza
