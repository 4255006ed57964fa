/*
 * Supplies the building blocks of the models: decaying sine modes, shaped noise, filters and level
 * control. Signals are taken by value and returned, so calls chain with moves, while mix and
 * addMode add into a target that the caller owns. Noise is made band by band in third octaves, and
 * wash sums those bands with a gain and a decay for each.
 */
#include "Signal.h"

#include "engine/FastMath.h"
#include "engine/Svf.h"

#include <complex>
#include <numeric>

namespace quenza::samples
{
namespace
{
constexpr double glideMs = 35.0;

/** In decay times: 100 dB down, a sound is over. */
constexpr double audibleDecays = 100.0 / 60.0;

// Holds the cutoff at highestHz, so callers may pass multiples that go beyond it. The member
// pointer picks which output of the filter is kept.
Signal filtered (Signal signal, double cutoffHz, double damping, float Svf::Outputs::*output)
{
    const SvfCoefficients coefficients (static_cast<float> (prewarp (std::min (cutoffHz, highestHz), modelRate)),
                                        static_cast<float> (damping));
    Svf filter;

    for (auto& sample : signal)
        sample = filter.process (sample, coefficients).*output;

    return signal;
}
} // namespace

void mix (Signal& target, const Signal& source, double gain, double delayMs)
{
    // A source that runs past the target is cut, and a delay beyond the end adds nothing. The
    // delay must not be negative, since it becomes an unsigned frame count.
    const auto start = framesIn (delayMs);
    const auto end = std::min (target.size(), start + source.size());

    for (auto i = start; i < end; ++i)
        target[i] += source[i - start] * static_cast<float> (gain);
}

void addMode (Signal& target, const Mode& mode)
{
    // A mode that would start at or above 20 kHz is left out, with its upward glide counted.
    if (mode.hz * (1.0 + mode.glide) >= highestHz)
        return;

    // A decay of 300 ms is rendered for 500 ms, where it is 100 dB down.
    const auto end = std::min (target.size(), framesIn (mode.decayMs * audibleDecays));
    const auto radians = twoPi * mode.hz / modelRate;
    const auto loss = decay60Coefficient (mode.decayMs * modelRate / 1000.0);
    // The imaginary part is the output, so a phase of 0 starts at zero without a click.
    auto phasor = mode.gain * std::polar (1.0, mode.phase);

    // The pitch moves slowly enough to be held for a third of a millisecond.
    constexpr std::size_t hold = 16;
    const auto glidePole = timeConstantPole (glideMs / 1000.0, modelRate / hold);
    auto glide = mode.glide;
    auto step = std::polar (loss, radians);

    for (std::size_t i = 0; i < end; ++i)
    {
        // Only the step changes, never the phasor, so the phase stays continuous as the pitch
        // settles.
        if (glide != 0.0 && i % hold == 0)
        {
            step = std::polar (loss, radians * (1.0 + glide));
            glide *= glidePole;
        }

        target[i] += static_cast<float> (phasor.imag());
        phasor *= step;
    }
}

double energy (const Signal& signal)
{
    return std::inner_product (signal.begin(), signal.end(), signal.begin(), 0.0);
}

Signal withPeak (Signal signal, double peak)
{
    // The signal must hold at least one sample that is not zero. With extremes of -0.8 and 0.5 the
    // gain for a peak of 1 is 1.25.
    const auto [lowest, highest] = std::ranges::minmax (signal);
    const auto gain = peak / std::max (highest, -lowest);
    return shaped (std::move (signal), [gain] (double) { return gain; });
}

Signal decayed (Signal signal, double decayMs)
{
    return shaped (std::move (signal), [decayMs] (double ms) { return std::exp (-ln1000 * ms / decayMs); });
}

Signal lowPassed (Signal signal, double cutoffHz)
{
    return filtered (std::move (signal), cutoffHz, butterworthDamping, &Svf::Outputs::low);
}

Signal highPassed (Signal signal, double cutoffHz)
{
    return filtered (std::move (signal), cutoffHz, butterworthDamping, &Svf::Outputs::high);
}

Signal resonated (Signal signal, double centreHz, double q)
{
    return filtered (std::move (signal), centreHz, 1.0 / q, &Svf::Outputs::band);
}

Signal saturated (Signal signal, double drive)
{
    // The drive is the peak that enters the curve, so the result peaks near tanh (drive), about
    // 0.98 at 2.3, and not at 1.
    signal = withPeak (std::move (signal), drive);
    std::ranges::transform (signal, signal.begin(), fastTanh);
    return signal;
}

std::vector<Band> thirdOctaves()
{
    std::vector<Band> bands;

    // Gives 22 touching bands from about 124 Hz up to 20 kHz, lowest first.
    for (int below = 22; below > 0; --below)
        bands.push_back ({ highestHz * std::exp2 (-below / 3.0), highestHz * std::exp2 ((1 - below) / 3.0) });

    return bands;
}

Signal noise (Take& take, Band band)
{
    // The filters settle on a lead-in that is thrown away.
    const auto leadIn = framesIn (20.0);
    Signal signal (leadIn + take.numFrames);
    std::ranges::generate (signal, [&take] { return take.random.nextSigned(); });

    // Two passes steepen both edges, so less leaks into the neighbouring bands.
    for (int pass = 0; pass < 2; ++pass)
        signal = lowPassed (highPassed (std::move (signal), band.lowHz), band.highHz);

    signal.erase (signal.begin(), signal.begin() + static_cast<std::ptrdiff_t> (leadIn));

    const auto power = energy (signal) / static_cast<double> (signal.size());
    const auto gain = std::sqrt ((band.highHz - band.lowHz) / 1000.0 / power);
    return shaped (std::move (signal), [gain] (double) { return gain; });
}

Signal burst (Take& take, Band band, double decayMs)
{
    // The extra 10 ms let the filters ring out. The length ignores the Take, and mix cuts what
    // does not fit.
    Signal signal (framesIn (decayMs * audibleDecays + 10.0));
    std::ranges::generate (signal, [&take] { return take.random.nextSigned(); });
    return withPeak (lowPassed (highPassed (decayed (std::move (signal), decayMs), band.lowHz), band.highHz));
}

Signal wash (Take& take, const std::function<double (double)>& gainAt, const std::function<double (double)>& decayMsAt)
{
    auto sum = take.silence();

    for (const auto band : thirdOctaves())
    {
        // The gain is asked for once per band and before the noise is drawn. A gainAt that draws
        // random numbers itself, as the snare wires do, depends on that order.
        const auto gain = gainAt (band.centreHz());
        mix (sum, decayed (noise (take, band), decayMsAt (band.centreHz())), gain);
    }

    return sum;
}
} // namespace quenza::samples
