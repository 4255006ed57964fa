#pragma once

#include "engine/OnePole.h"

#include <span>

namespace quenza
{
/** One channel of Grit's antialiased wave folder. */
class GritFolder
{
public:
    struct Curve
    {
        /** `amount` drives by up to four octaves; `shape` goes from a sine to a triangle. Both are in 0..1. */
        static Curve from (float amount, float shape) noexcept;

        float drive = 1.0f, shape = 0.0f, gain = 1.0f;
    };

    /** Builds the table of gains that all folders share, so that the audio thread finds it ready. */
    static void prepareGains() noexcept;

    /** Folds up to a chunk, and blends it in by `level`. */
    void process (std::span<float> samples, const Curve& curve, float level, float dcCoefficient) noexcept;

private:
    double previousInput = 0.0;
    TptOnePole<> dcBlocker;
};
} // namespace quenza
