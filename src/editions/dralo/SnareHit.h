#pragma once

#include "editions/dralo/SynthSettings.h"

namespace quenza
{
/** A part of the snare that is below this level no longer keeps the hit going. */
inline constexpr float snareFadedLevel = 1.0e-5f;

/** What the parts of the snare are tuned from when a hit starts. */
struct SnareHit
{
    SnareHit (const SynthSettings& hitSettings, float velocity, double rate) noexcept
        : settings (hitSettings),
          sampleRate (rate),
          highestHz (highestVoiceHz (rate)),
          pitchHz (bentPitchHz (settings)),
          softness (settings.softnessAt (velocity))
    {
    }

    const SynthSettings& settings;
    const double sampleRate;
    const double highestHz;
    const float pitchHz; // of the fundamental, once it has dropped
    const double softness;

private:
    static float bentPitchHz (const SynthSettings& from) noexcept
    {
        const auto bend = semitonesToRatio (from.heldPitchSt());
        return static_cast<float> (std::max (limit (from.tonePitch, 80.0f, 400.0f) * bend, 20.0));
    }
};
} // namespace quenza
