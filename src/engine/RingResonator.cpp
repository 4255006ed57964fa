/*
 * Sizes the feedback loop's delay line and works out the coefficients that put its ring on pitch.
 * setTuning() builds on the sample rate, line size and DC coefficient left by prepare(), so it has
 * to be called again after a change of rate. It leaves the loop's contents alone.
 */
#include "engine/RingResonator.h"

namespace quenza
{
namespace
{
constexpr double lowestHz = 20.0;
constexpr double dcBlockerHz = 10.0;

/** The phase of 1 - pole / z at the angular frequency w. */
double polePhase (double pole, double w) noexcept
{
    return std::atan2 (pole * std::sin (w), 1.0 - pole * std::cos (w));
}
} // namespace

void RingResonator::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    line.prepare (8 + static_cast<int> (sampleRate / lowestHz));
    dcCoefficient = static_cast<float> (1.0 - twoPi * dcBlockerHz / sampleRate);
    loop = {};
}

void RingResonator::reset() noexcept
{
    line.reset();
    loop = {};
}

void RingResonator::setTuning (double frequencyHz, float newFeedback, bool oddOnly, double dampingHz) noexcept
{
    const auto hz = limit (frequencyHz, lowestHz, sampleRate / 5.0);
    feedback = limit (oddOnly ? -newFeedback : newFeedback, -0.999f, 0.999f);
    // Stronger feedback lowers the input: a feedback of 0.6 gives a gain of 0.8.
    inputGain = static_cast<float> (std::sqrt (1.0 - static_cast<double> (feedback) * feedback));
    dampPole = static_cast<float> (cutoffPole (limit (dampingHz, 4.0 * hz, 0.45 * sampleRate), sampleRate));

    // The loop's own filters delay the note too, so the line is shortened by their phase delay.
    const auto w = twoPi * hz / sampleRate;
    // The damping low-pass lags and the DC blocker leads, hence the opposite signs.
    const auto filterDelay = (polePhase (dampPole, w) - (polePhase (1.0, w) - polePhase (dcCoefficient, w))) / w;
    const auto loopDelay = sampleRate * (oddOnly ? 0.5 : 1.0) / hz - filterDelay;
    // Unless a limit applies, this leaves 0.5 to 1.5 samples to the all-pass: a loop of 100.2
    // gives a delay of 99 and a fraction of 1.2.
    delay = limit (static_cast<int> (std::floor (loopDelay - 0.5)), 1, line.size() - 3);

    const auto fraction = loopDelay - delay;
    allpassCoefficient =
        static_cast<float> (std::sin ((1.0 - fraction) * w / 2.0) / std::sin ((1.0 + fraction) * w / 2.0));
}
} // namespace quenza
