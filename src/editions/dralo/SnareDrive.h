/*
 * Shapes samples with a tanh curve divided by its own value at 1. The knob sets a ramped amount,
 * and each hit fixes a velocity factor that scales it until the next hit.
 */
#pragma once

#include "editions/dralo/SnareHit.h"
#include "engine/FastMath.h"
#include "engine/LinearRamp.h"

namespace quenza
{
/** Saturation that leaves full scale at full scale, and that softer hits drive less hard. */
class SnareDrive
{
public:
    void prepare (double sampleRate) noexcept
    {
        amount.prepare (sampleRate);
        velocityScale = 1.0f;
    }

    void setAmount (float newAmount) noexcept { amount.setTarget (limit01 (newAmount)); }

    void trigger (const SnareHit& hit) noexcept
    {
        amount.snap();
        // The softest hit keeps 0.6 of the drive, so the steepest slope falls from 7 to 4.2.
        velocityScale = static_cast<float> (1.0 - 0.4 * hit.softness);
    }

    void process (Chunk& samples, std::size_t numFrames) noexcept
    {
        // A moving amount needs a new curve, and so another tanh, for each sample; a settled one
        // shares a single curve.
        if (amount.isRamping())
        {
            const auto amounts = amount.next (numFrames);

            for (std::size_t i = 0; i < numFrames; ++i)
                samples[i] = Curve (amounts[i], velocityScale).shape (samples[i]);
        }
        else
        {
            const Curve curve (amount.getTarget(), velocityScale);

            for (std::size_t i = 0; i < numFrames; ++i)
                samples[i] = curve.shape (samples[i]);
        }
    }

private:
    struct Curve
    {
        static constexpr float lowestSlope = 0.001f;

        Curve (float drive, float scale) noexcept
            : slope (7.0f * drive * scale),
              normaliser (1.0f / fastTanh (std::max (slope, lowestSlope)))
        {
        }

        // At a slope of 7 an input of 0.1 comes out near 0.60, while 1 stays 1. Below lowestSlope
        // the sample passes unchanged, and the floor in the normaliser prevents a division by 0.
        float shape (float sample) const noexcept
        {
            const auto driven = fastTanh (slope * sample) * normaliser;
            return slope < lowestSlope ? sample : driven;
        }

        // The order matters: normaliser is initialised from slope, so slope must be declared
        // first.
        float slope, normaliser;
    };

    LinearRamp amount;
    float velocityScale = 1.0f;
};
} // namespace quenza
