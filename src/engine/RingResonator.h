#pragma once

#include "engine/RingBuffer.h"

namespace quenza
{
/** A tuned feedback comb with a fractional delay, loop damping, a DC blocker and a soft limit on the feedback. */
class RingResonator
{
public:
    /** Allocates. */
    void prepare (double newSampleRate);
    void reset() noexcept;

    /** With `oddOnly` the loop is half as long and inverted, so that only the odd harmonics ring. */
    void setTuning (double frequencyHz, float newFeedback, bool oddOnly, double dampingHz) noexcept;

    float process (float input) noexcept
    {
        const auto delayed = line.read (delay);
        loop.allpassOut = allpassCoefficient * delayed + loop.allpassIn - allpassCoefficient * loop.allpassOut;
        loop.allpassIn = delayed;

        const auto damped = (1.0f - dampPole) * loop.allpassOut + dampPole * loop.damped;
        loop.dcOut = dcCoefficient * loop.dcOut + (damped - loop.damped);
        loop.damped = damped;

        const auto output = loop.dcOut * feedback + input * inputGain;
        line.push (output / std::sqrt (1.0f + 0.25f * output * output));
        return output;
    }

private:
    struct LoopState
    {
        float allpassIn = 0.0f, allpassOut = 0.0f, damped = 0.0f, dcOut = 0.0f;
    };

    double sampleRate = 48000.0;
    RingBuffer line;
    LoopState loop;
    int delay = 1;
    float feedback = 0.0f, inputGain = 1.0f, dampPole = 0.0f, allpassCoefficient = 0.0f, dcCoefficient = 1.0f;
};
} // namespace quenza
