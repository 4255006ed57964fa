#pragma once

#include "engine/Chunk.h"

#include <cmath>

namespace quenza
{
/** A waveshaping curve and its antiderivative at one input. */
struct CurvePoint
{
    double value, integral;
};

/** Antiderivative antialiasing: a curve's mean over each step from one input to the next.

    All in double, because the mean is the small difference of two large integrals: in float it turns a low tone into
    noise. The passes vectorise when the curve has no calls and no branches.
*/
class CurveSteps
{
public:
    /** Up to a chunk of inputs follow `previous`; `inputAt (i)` gives them. */
    template <typename Curve, typename InputAt>
    CurveSteps (Curve curve, double previous, std::size_t numInputs, InputAt inputAt) noexcept
    {
        inputs[0] = previous;

        for (std::size_t i = 0; i < numInputs; ++i)
            inputs[i + 1] = inputAt (i);

        for (std::size_t i = 0; i <= numInputs; ++i)
        {
            const CurvePoint point = curve (inputs[i]);
            values[i] = point.value;
            integrals[i] = point.integral;
        }
    }

    double valueAt (std::size_t i) const noexcept { return values[i + 1]; }

    /** Over a step too small to divide by, the curve counts as straight. */
    double meanUpTo (std::size_t i, double smallestStep) const noexcept
    {
        const auto step = inputs[i + 1] - inputs[i];
        const auto slope = (integrals[i + 1] - integrals[i]) / step;
        const auto middle = 0.5 * (values[i + 1] + values[i]);
        return std::abs (step) > smallestStep ? slope : middle;
    }

private:
    std::array<double, chunkFrames + 1> inputs, values, integrals;
};
} // namespace quenza
