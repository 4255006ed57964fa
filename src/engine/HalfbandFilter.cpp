/*
 * Derives the all-pass coefficients and runs whole blocks through the single-sample versions in
 * the header. The constructor copies one shared set of coefficients into the filter, and each
 * block call carries on from the history that the previous one left. Going up and coming down keep
 * separate histories, so calls in the two directions can alternate on one filter.
 */
#include "engine/HalfbandFilter.h"

#include "engine/DspMath.h"

namespace quenza
{
HalfbandFilter::Coefficients HalfbandFilter::design (double transition) noexcept
{
    constexpr auto order = 17.0;
    constexpr auto numTerms = 30;

    // At a transition of 0.5, k is 0 and `s / k` below turns into 0 / 0. The standard 0.05 gives k
    // = tan (0.225 pi) squared, about 0.73.
    const auto k = std::pow (std::tan ((1.0 - 2.0 * transition) * pi / 4.0), 2.0);
    const auto r = std::pow (1.0 - k * k, 0.25);
    const auto e = 0.5 * (1.0 - r) / (1.0 + r);
    const auto q = e + 2.0 * std::pow (e, 5.0) + 15.0 * std::pow (e, 9.0) + 150.0 * std::pow (e, 13.0);

    Coefficients result {};

    for (std::size_t i = 0; i < result.size(); ++i)
    {
        const auto angle = static_cast<double> (i + 1) * pi / order;
        auto numerator = std::sin (angle);
        auto denominator = 0.5;

        for (int j = 1; j < numTerms; ++j)
        {
            const auto sign = j % 2 == 0 ? 1.0 : -1.0;
            numerator += sign * std::pow (q, j * (j + 1)) * std::sin ((2 * j + 1) * angle);
            denominator += sign * std::pow (q, j * j) * std::cos (2 * j * angle);
        }

        const auto s = std::pow (std::pow (q, 0.25) * numerator / denominator, 2.0);
        const auto x = std::sqrt ((1.0 - s / k) * (1.0 - s * k)) / (1.0 + s);
        result[i] = static_cast<float> ((1.0 - x) / (1.0 + x));
    }

    return result;
}

HalfbandFilter::HalfbandFilter() noexcept
{
    // The design runs for the first filter constructed; later ones only copy its result.
    static const auto standard = design (0.05);
    coefficients = standard;
}

// The block versions work on a local copy, whose state stays in registers.
void HalfbandFilter::interpolate (std::span<const float> input, float* doubled) noexcept
{
    auto filter = *this;

    for (const auto sample : input)
        for (const auto subSample : filter.interpolate (sample))
            *doubled++ = subSample;

    // Without this the next block would start from the old history and click at the seam.
    interpolator = filter.interpolator;
}

void HalfbandFilter::decimate (const float* doubled, std::span<float> output) noexcept
{
    auto filter = *this;

    // Each pair is read before its output is written at an index no higher, so `output` may start
    // where `doubled` does.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = filter.decimate (doubled[2 * i], doubled[2 * i + 1]);

    decimator = filter.decimator;
    delayedInput = filter.delayedInput;
}
} // namespace quenza
