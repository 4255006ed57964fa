/*
 * Multiplies filtered noise by a fast decay and a gain fixed at each hit. Noise and filter state
 * carry on between hits, so repeated hits are not identical.
 */
#pragma once

#include "editions/dralo/SnareHit.h"
#include "engine/Decay.h"
#include "engine/Svf.h"
#include "engine/Xorshift.h"

namespace quenza
{
/** The crack of the stick: a very short burst of high-passed white noise. */
class SnareSnap
{
public:
    static constexpr float decayMs = 5.0f;

    void prepare (double sampleRate) noexcept
    {
        *this = {};
        // Must follow the reset above, which clears the tuning.
        tuning = SvfCoefficients::design (3200.0, 1.4144272f, sampleRate);
    }

    void trigger (const SnareHit& hit) noexcept
    {
        decay = Decay::over (decayMs, hit.sampleRate);
        // At full snap, softness 1 halves the gain from 0.85 to 0.425.
        gain = static_cast<float> (0.85 * (1.0 - 0.5 * hit.softness) * limit01 (hit.settings.snap));
    }

    float next() noexcept { return filter.process (noise.nextSigned(), tuning).high * decay.next() * gain; }

private:
    Xorshift noise { 0x2c9e77f5 };
    SvfCoefficients tuning;
    Svf filter;
    Decay decay;
    float gain = 0.0f;
};
} // namespace quenza
