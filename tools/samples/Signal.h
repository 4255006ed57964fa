#pragma once

#include "Random.h"
#include "engine/DspMath.h"

#include <functional>
#include <vector>

/** What the models are built from. Every decay is the time to fall by 60 dB. */
namespace quenza::samples
{
using Signal = std::vector<float>;

inline constexpr double modelRate = 48000.0;
inline constexpr double highestHz = 20000.0;

/** What a model is given for one sample. */
struct Take
{
    Signal silence() const { return Signal (numFrames); }

    std::size_t numFrames;
    double hardness; // Of the stroke, 0..1.
    Random random;
};

struct Mode
{
    double hz, decayMs, gain, phase = 0.0;

    /** How far above `hz` the mode starts, as a fraction: a struck head is tighter while it swings wide. */
    double glide = 0.0;
};

struct Band
{
    double centreHz() const { return std::sqrt (lowHz * highHz); }

    double lowHz, highHz;
};

inline double fromDb (double db)
{
    return std::pow (10.0, db / 20.0);
}

/** The gain of a Butterworth low-pass at `ratio` times its cut-off. Invert the ratio for a high-pass. */
inline double rollOff (double ratio, double order)
{
    return 1.0 / std::sqrt (1.0 + std::pow (ratio, 2.0 * order));
}

inline std::size_t framesIn (double ms)
{
    return static_cast<std::size_t> (ms * modelRate / 1000.0);
}

/** Multiplies the signal by a function of the time in milliseconds. */
template <typename Envelope>
Signal shaped (Signal signal, Envelope&& gainAt)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= static_cast<float> (gainAt (static_cast<double> (i) * 1000.0 / modelRate));

    return signal;
}

void mix (Signal& target, const Signal& source, double gain = 1.0, double delayMs = 0.0);
void addMode (Signal& target, const Mode& mode);

double energy (const Signal& signal);
Signal withPeak (Signal signal, double peak = 1.0);
Signal decayed (Signal signal, double decayMs);
Signal lowPassed (Signal signal, double cutoffHz);
Signal highPassed (Signal signal, double cutoffHz);
Signal resonated (Signal signal, double centreHz, double q);

/** Rounds off the peaks as tape does; at a drive of 1 the highest loses about 2 dB. */
Signal saturated (Signal signal, double drive);

std::vector<Band> thirdOctaves();

/** Steady noise with a power of 1 for each kilohertz of its width. */
Signal noise (Take& take, Band band);

/** A short noise with a peak of 1: the contact of a stick or a hand. */
Signal burst (Take& take, Band band, double decayMs);

/** Noise whose level and decay are both functions of frequency. */
Signal wash (Take& take, const std::function<double (double)>& gainAt, const std::function<double (double)>& decayMsAt);
} // namespace quenza::samples
