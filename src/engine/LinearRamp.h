#pragma once

#include "engine/Chunk.h"
#include "engine/DspMath.h"

namespace quenza
{
/** A setting that glides to a new value in a straight line and is read a chunk at a time. */
class LinearRamp
{
public:
    void prepare (double sampleRate, double seconds = 0.02) noexcept { value.reset (sampleRate, seconds); }
    void setTarget (double target) noexcept { value.setTargetValue (static_cast<float> (target)); }
    void jumpTo (double target) noexcept { value.setCurrentAndTargetValue (static_cast<float> (target)); }
    void snap() noexcept { value.setCurrentAndTargetValue (getTarget()); }
    void skip (std::size_t numFrames) noexcept { value.skip (static_cast<int> (numFrames)); }

    float getTarget() const noexcept { return value.getTargetValue(); }
    bool isRamping() const noexcept { return value.isSmoothing(); }

    Chunk next (std::size_t numFrames) noexcept
    {
        Chunk values;
        values.fill (getTarget());

        for (std::size_t i = 0; i < numFrames && isRamping(); ++i)
            values[i] = value.getNextValue();

        return values;
    }

private:
    juce::SmoothedValue<float> value;
};

/** The cosine and sine weights of a crossfade, which keep a constant power also while they glide. */
class ConstantPowerRamp
{
public:
    struct Weights
    {
        Chunk from, to;
    };

    /** The angle of a position between 0 (all `from`) and 1 (all `to`). */
    static double angleAt (float position) noexcept { return limit01 (position) * pi / 2.0; }

    void prepare (double sampleRate) noexcept
    {
        from.prepare (sampleRate);
        to.prepare (sampleRate);
    }

    void setPosition (float position) noexcept { setAngle (angleAt (position)); }

    void setAngle (double angle) noexcept
    {
        from.setTarget (std::cos (angle));
        to.setTarget (std::sin (angle));
    }

    void snap() noexcept
    {
        from.snap();
        to.snap();
    }

    /** True while none of `to` is heard. */
    bool restsAtStart() const noexcept { return to.getTarget() <= 0.0f && ! to.isRamping(); }

    Weights next (std::size_t numFrames) noexcept
    {
        const auto gliding = from.isRamping() || to.isRamping();
        Weights weights { from.next (numFrames), to.next (numFrames) };

        for (std::size_t i = 0; i < (gliding ? numFrames : 1); ++i)
        {
            const auto power = weights.from[i] * weights.from[i] + weights.to[i] * weights.to[i];
            const auto norm = std::sqrt (std::max (power, 1.0e-12f));
            weights.from[i] /= norm;
            weights.to[i] /= norm;
        }

        if (! gliding)
        {
            weights.from.fill (float { weights.from[0] });
            weights.to.fill (float { weights.to[0] });
        }

        return weights;
    }

private:
    LinearRamp from, to;
};
} // namespace quenza
