/*
 * Sends the wires through a tuned resonator and crossfades between the dry and the ringing signal.
 * A follower holds the ring's recent peaks, and its level tells the voice when the tail may end.
 */
#pragma once

#include "editions/dralo/SnareHit.h"
#include "engine/Decay.h"
#include "engine/RingResonator.h"

namespace quenza
{
/** The shell's resonance, which the wires excite and which may outlast them. */
class SnareRing
{
public:
    /** Allocates. */
    void prepare (double sampleRate) { resonator.prepare (sampleRate); }

    /** A hit on top of one that is still ringing adds to that ring. */
    void trigger (const SnareHit& hit, bool lastHitIsSounding) noexcept
    {
        constexpr auto followerDecayMs = 50.0;
        // Has to be read before mix changes, because isOn() would otherwise describe the new hit.
        const auto wasRinging = lastHitIsSounding && isOn();

        mix = limit01 (hit.settings.ringAmount);
        // Starting at 1 keeps a new ring alive until the wires have excited it. With the ring off,
        // 0 counts as faded at once.
        follower = Decay::over (followerDecayMs, hit.sampleRate, isOn() ? 1.0f : 0.0f);

        if (isOn() && ! wasRinging)
            resonator.reset();

        if (isOn())
            tune (hit);
    }

    bool isOn() const noexcept { return mix > 0.0f; }
    bool hasFaded() const noexcept { return follower.level < snareFadedLevel; }

    float process (float wires) noexcept
    {
        const auto ringing = resonator.process (wires);
        follower.next();
        // Jumps to each peak and falls slowly between them, so a zero crossing does not end the
        // ring.
        follower.raiseTo (std::abs (ringing));
        return wires + (ringing - wires) * mix;
    }

private:
    void tune (const SnareHit& hit) noexcept
    {
        const auto hz = hit.pitchHz * semitonesToRatio (limit (hit.settings.ringTune, 0.0f, 36.0f));
        const auto decaySeconds = (60.0 + 740.0 * mix) * 0.001;
        // The loss is per cycle: 430 ms at 200 Hz spreads the 60 dB over 86 cycles.
        const auto feedback = static_cast<float> (decay60Coefficient (decaySeconds * hz));

        const auto darkest = std::min (hit.highestHz, 4.0 * hz) / hit.highestHz;
        // Moves geometrically from highestHz down to four times the pitch. For 20000 and 200 Hz,
        // half damping gives 4000 Hz.
        const auto dampingHz = hit.highestHz * std::pow (darkest, limit01 (hit.settings.ringDamp));
        resonator.setTuning (hz, feedback, false, dampingHz);
    }

    RingResonator resonator;
    Decay follower; // of the ring's peaks
    float mix = 0.0f;
};
} // namespace quenza
