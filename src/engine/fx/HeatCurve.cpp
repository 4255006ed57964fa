/*
 * Fits a saturation curve to one drive value, then runs it over one channel's samples. The
 * constructor derives gain, bias, offset and make-up from the mode's law, and process() leaves
 * them unchanged, so one curve can serve both channels as long as each brings its own `previous`.
 * Both go through withShape(), which picks the shape once per call instead of once per sample.
 */
#include "engine/fx/HeatCurve.h"

#include "engine/fx/Waveshapes.h"

namespace quenza
{
namespace
{
constexpr double smallestInputStep = 1.0e-5;

/** Hands `use` the shape as a type of its own, so that it is inlined into the loops. */
template <typename Use>
void withShape (HeatCharacter::Shape shape, Use use) noexcept
{
    using enum HeatCharacter::Shape;

    switch (shape)
    {
        case tanh: return use ([] (double x) { return waveshape::tanh (x); });
        case quadratic: return use ([] (double x) { return waveshape::quadratic (x); });
        case exponential: return use ([] (double x) { return waveshape::exponential (x); });
        case sine: return use ([] (double x) { return waveshape::sine (x); });
        case cubic: return use ([] (double x) { return waveshape::cubic (x); });
        case clip: return use ([] (double x) { return waveshape::clip (x); });
    }
}
} // namespace

HeatCurve::HeatCurve (const HeatCharacter::Curve& law, float driveAmount) noexcept
    : shape (law.shape),
      drive (driveAmount),
      gain (law.baseGain + law.gainPerDrive * drive),
      bias (law.biasPerDrive * drive)
{
    // A wave of the reference amplitude keeps its height from peak to peak.
    const auto slack = juce::square (1.0 - drive);
    // Falls from 1 at no drive to 0.5 at full drive; at drive 0.5, slack is 0.25 and the reference
    // 0.5 + 0.5 * 0.0625 = 0.53.
    const auto reference = law.fixedReference ? 0.5 : 0.5 + 0.5 * slack * slack;

    const auto match = [&] (auto curve)
    {
        const auto at = [&] (double input) { return curve (gain * (input + bias)).value; };
        offset = at (0.0);
        // Measured across both peaks, because a bias makes the two halves of the wave unequal.
        makeup = 2.0 * reference / ((at (reference) - at (-reference)) * (1.0 + law.trimPerDrive * drive));
    };

    withShape (shape, match);
}

void HeatCurve::process (std::span<const float> input, float* output, float& previous) const noexcept
{
    const double antialiasing = drive > heatIdleDrive ? drive : 0.0f;

    const auto apply = [&] (auto curve)
    {
        const CurveSteps steps (curve, gain * (previous + bias), input.size(),
                                [&] (std::size_t i) { return gain * (input[i] + bias); });

        for (std::size_t i = 0; i < input.size(); ++i)
        {
            const auto plain = steps.valueAt (i);
            // At drive 0.25, a quarter of the way from the plain value to the curve's mean over
            // the step.
            const auto shaped = plain + (steps.meanUpTo (i, gain * smallestInputStep) - plain) * antialiasing;
            output[i] = static_cast<float> ((shaped - offset) * makeup);
        }
    };

    withShape (shape, apply);
    // Joins the next run to this one; back() needs at least one sample.
    previous = input.back();
}
} // namespace quenza
