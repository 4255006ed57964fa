#include "engine/RateBridge.h"

#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <cstring>
#include <numeric>

namespace quenza
{
namespace
{
constexpr double passEdgeHz = 20000.0;
constexpr double stopEdgeHz = 24100.0;
constexpr double stopAttenuationDb = 75.0;

// Below this rate the stop band would fold back into the pass band, so the low-pass moves down with the rate.
constexpr double lowestFullBandRate = passEdgeHz + stopEdgeHz;
constexpr int phasesPerTick = 128;
constexpr std::size_t tapGroup = 8; // taps summed side by side, so that the sums vectorise

// 44.1 kHz and its multiples and halves repeat their offsets every 147 frames, 96 kHz every 2 and 192 kHz every 4. At
// a rate that repeats them this soon, the weights of each offset are read from the kernel once, and no frame needs a
// blend.
constexpr std::int64_t longestPeriod = 256;

/** The low-pass, drawn at `phasesPerTick` points a voiced frame and followed by zeros for reading past its end. */
struct Kernel
{
    std::vector<float> table;
    int lengthTicks = 0;
};

/** A Kaiser-windowed sinc, made minimum-phase through its cepstrum: the same magnitude, with its energy at the start.
 */
Kernel designKernel()
{
    const auto transition = (stopEdgeHz - passEdgeHz) / voicedSampleRate;
    const auto cutoff = 0.5 * (passEdgeHz + stopEdgeHz) / voicedSampleRate;
    const auto beta = 0.1102 * (stopAttenuationDb - 8.7);

    Kernel kernel;
    kernel.lengthTicks = static_cast<int> (std::ceil ((stopAttenuationDb - 7.95) / (2.285 * twoPi * transition)));

    // The cepstrum of a transform too short folds back onto itself; at sixteen times the kernel's length the pass band
    // stays flat to a thousandth of a decibel.
    const auto numPoints = kernel.lengthTicks * phasesPerTick + 1;
    const auto order = static_cast<int> (std::ceil (std::log2 (16.0 * numPoints)));
    const auto size = 1 << order;
    const juce::dsp::FFT fft (order);
    std::vector<juce::dsp::Complex<float>> signal (static_cast<std::size_t> (size)), spectrum (signal.size());

    const auto halfLength = 0.5 * kernel.lengthTicks;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto ticks = static_cast<double> (i) / phasesPerTick - halfLength;
        const auto x = twoPi * cutoff * ticks;
        const auto sinc = std::abs (x) < 1.0e-12 ? 1.0 : std::sin (x) / x;
        const auto edge = ticks / halfLength;
        const auto window = std::cyl_bessel_i (0.0, beta * std::sqrt (std::max (0.0, 1.0 - edge * edge)))
                            / std::cyl_bessel_i (0.0, beta);
        signal[static_cast<std::size_t> (i)] = static_cast<float> (sinc * window);
    }

    // The cepstrum of the log magnitude, folded onto its causal half, is that of the minimum-phase filter.
    fft.perform (signal.data(), spectrum.data(), false);
    const auto floor = 1.0e-9f * std::abs (spectrum[0]);

    for (auto& bin : spectrum)
        bin = std::log (std::max (std::abs (bin), floor));

    fft.perform (spectrum.data(), signal.data(), true);

    for (int i = 1; i < size; ++i)
        signal[static_cast<std::size_t> (i)] = i < size / 2    ? 2.0f * signal[static_cast<std::size_t> (i)].real()
                                               : i == size / 2 ? signal[static_cast<std::size_t> (i)].real()
                                                               : 0.0f;

    signal[0] = signal[0].real();
    fft.perform (signal.data(), spectrum.data(), false);

    for (auto& bin : spectrum)
        bin = std::exp (bin);

    fft.perform (spectrum.data(), signal.data(), true);

    const auto tableSize = numPoints + phasesPerTick + 2;
    kernel.table.assign (static_cast<std::size_t> (tableSize), 0.0f);
    auto sum = 0.0;

    for (int i = 0; i < numPoints; ++i)
        sum += signal[static_cast<std::size_t> (i)].real();

    // Whatever the offset, the frames it falls between add up to a gain of one.
    for (int i = 0; i < numPoints; ++i)
        kernel.table[static_cast<std::size_t> (i)] =
            static_cast<float> (signal[static_cast<std::size_t> (i)].real() * phasesPerTick / sum);

    return kernel;
}

const Kernel& kernel()
{
    static const Kernel designed = designKernel();
    return designed;
}

/** The taps of a group side by side, in as many vector registers as that takes. */
using Lanes = juce::dsp::SIMDRegister<float>;
constexpr auto registersPerGroup = tapGroup / Lanes::size();
static_assert (registersPerGroup * Lanes::size() == tapGroup);

/** From anywhere in memory, not only from an aligned place. */
Lanes lanesFrom (const float* values) noexcept
{
    Lanes::vSIMDType lanes;
    std::memcpy (&lanes, values, sizeof (lanes));
    return Lanes::fromNative (lanes);
}

/** For each side, the sum of its heard ticks under the weights. Each of `tapGroup` lanes sums every `tapGroup`th tap,
    and the lanes are added in pairs, in that order on every machine, however wide its vector registers are. */
template <std::size_t numSides>
std::array<float, numSides> weightedSums (const std::array<const float*, numSides>& heard, const float* weights,
                                          std::size_t numTaps) noexcept
{
    std::array<std::array<Lanes, registersPerGroup>, numSides> lanes {};

    // The sides share each load of the weights.
    for (std::size_t group = 0; group < numTaps; group += tapGroup)
    {
        std::array<Lanes, registersPerGroup> groupWeights;

        for (std::size_t part = 0; part < registersPerGroup; ++part)
            groupWeights[part] = lanesFrom (weights + group + part * Lanes::size());

        for (std::size_t side = 0; side < numSides; ++side)
            for (std::size_t part = 0; part < registersPerGroup; ++part)
                lanes[side][part] += lanesFrom (heard[side] + group + part * Lanes::size()) * groupWeights[part];
    }

    std::array<float, numSides> sums;

    for (std::size_t side = 0; side < numSides; ++side)
    {
        std::array<float, tapGroup> lane;

        for (std::size_t part = 0; part < registersPerGroup; ++part)
            std::memcpy (lane.data() + part * Lanes::size(), &lanes[side][part].value, sizeof (Lanes::vSIMDType));

        sums[side] = ((lane[0] + lane[1]) + (lane[2] + lane[3])) + ((lane[4] + lane[5]) + (lane[6] + lane[7]));
    }

    return sums;
}
} // namespace

void RateBridge::prepare (double sampleRate)
{
    const auto rate = validSampleRate (sampleRate);
    passesThrough = rate == voicedSampleRate;
    ticksPerFrame = voicedSampleRate / rate;
    kernelTable = &kernel().table;
    cutoffScale = static_cast<float> (std::min (1.0, rate / lowestFullBandRate));
    const auto reach = static_cast<std::size_t> (std::ceil (kernel().lengthTicks / cutoffScale));
    numTaps = passesThrough ? 0 : (reach + tapGroup - 1) / tapGroup * tapGroup;

    const auto capacity = numTaps + static_cast<std::size_t> (std::ceil (chunkFrames * ticksPerFrame)) + 2;

    for (auto& side : history)
        side.assign (passesThrough ? 0 : capacity, 0.0f);

    // The offsets repeat after `period` frames where that is the denominator of the voiced rate over this one.
    const auto wholeRate = rate == std::round (rate) && rate < 1.0e12 ? static_cast<std::int64_t> (rate) : 0;
    const auto common = wholeRate > 0 ? std::gcd (static_cast<std::int64_t> (voicedSampleRate), wholeRate) : 0;
    period = passesThrough || common == 0 || wholeRate / common > longestPeriod ? 0 : wholeRate / common;
    ticksPerPeriod = period > 0 ? static_cast<std::int64_t> (voicedSampleRate) / common : 0;

    const auto rowsPerTick = period > 0 ? static_cast<double> (period) : static_cast<double> (phasesPerTick);
    const auto numRows = passesThrough ? 0 : period > 0 ? static_cast<std::size_t> (period) : phasesPerTick + 1;
    weights.assign (period > 0 ? 0 : numTaps, 0.0f);
    phases.assign (numRows * numTaps, 0.0f);

    for (std::size_t row = 0; row < numRows; ++row)
        for (std::size_t tap = 0; tap < numTaps; ++tap)
            phases[row * numTaps + numTaps - 1 - tap] =
                kernelAt (static_cast<double> (row) / rowsPerTick + static_cast<double> (tap));

    reset();
}

void RateBridge::reset() noexcept
{
    for (auto& side : history)
        std::fill_n (side.begin(), std::min (numTaps, side.size()), 0.0f);

    heldTicks = numTaps;
    firstTick = -static_cast<std::int64_t> (numTaps);
    nextTick = 0;
    frame = 0;
    ticksSinceSound = numTaps;
    lastStereoTick = std::numeric_limits<std::int64_t>::min() / 2;
}

float RateBridge::kernelAt (double ticks) const noexcept
{
    const auto& table = *kernelTable;
    const auto position = static_cast<double> (cutoffScale) * ticks * phasesPerTick;

    if (position < 0.0 || position >= static_cast<double> (table.size() - 1))
        return 0.0f;

    const auto index = static_cast<std::size_t> (position);
    const auto fraction = static_cast<float> (position - static_cast<double> (index));
    return cutoffScale * (table[index] + fraction * (table[index + 1] - table[index]));
}

void RateBridge::hear (const StereoChunk& made) noexcept
{
    const auto& right = made[made.isStereo() ? 1 : 0];
    std::copy_n (made[0].begin(), made.numFrames, history[0].begin() + static_cast<std::ptrdiff_t> (heldTicks));
    std::copy_n (right.begin(), made.numFrames, history[1].begin() + static_cast<std::ptrdiff_t> (heldTicks));

    // Counted from the newest tick that was not silent.
    auto soundAt = made.numFrames;

    while (soundAt > 0 && made[0][soundAt - 1] == 0.0f && right[soundAt - 1] == 0.0f)
        --soundAt;

    const auto quietTicks = made.numFrames - soundAt;
    ticksSinceSound = std::min (soundAt > 0 ? quietTicks : ticksSinceSound + quietTicks, numTaps);
    heldTicks += made.numFrames;
    nextTick += static_cast<std::int64_t> (made.numFrames);

    if (made.isStereo() && made.numFrames > 0)
        lastStereoTick = nextTick - 1;
}

void RateBridge::hearSilenceUpTo (std::int64_t lastTick) noexcept
{
    for (; nextTick <= lastTick; ++heldTicks, ++nextTick)
    {
        history[0][heldTicks] = history[1][heldTicks] = 0.0f;
        ticksSinceSound = std::min (ticksSinceSound + 1, numTaps);
    }
}

const float* RateBridge::weightsAt (double offset) noexcept
{
    const auto position = offset * phasesPerTick;
    const auto phase = std::min (static_cast<std::size_t> (position), static_cast<std::size_t> (phasesPerTick - 1));
    const auto fraction = static_cast<float> (position - static_cast<double> (phase));
    const auto* below = phases.data() + phase * numTaps;
    const auto* above = below + numTaps;

    for (std::size_t tap = 0; tap < numTaps; ++tap)
        weights[tap] = below[tap] + fraction * (above[tap] - below[tap]);

    return weights.data();
}

void RateBridge::read (StereoChunk& sound) noexcept
{
    if (sound.isStereo())
        readSides<2> (sound);
    else
        readSides<1> (sound);

    // Keep the ticks that the next frames can still reach.
    const auto spent = heldTicks - numTaps;

    if (spent == 0)
        return;

    for (auto& side : history)
        std::copy (side.begin() + static_cast<std::ptrdiff_t> (spent),
                   side.begin() + static_cast<std::ptrdiff_t> (heldTicks), side.begin());

    firstTick += static_cast<std::int64_t> (spent);
    heldTicks = numTaps;
}

template <std::size_t numSides>
void RateBridge::readSides (StereoChunk& sound) noexcept
{
    // A frame that reads up to this tick reads from the first tick held.
    const auto firstNewest = firstTick + static_cast<std::int64_t> (numTaps) - 1;
    std::array<const float*, numSides> heard;

    const auto carry = [&] (std::size_t index, std::int64_t tick, const float* frameWeights)
    {
        for (std::size_t side = 0; side < numSides; ++side)
            heard[side] = history[side].data() + (tick - firstNewest);

        const auto sums = weightedSums (heard, frameWeights, numTaps);

        for (std::size_t side = 0; side < numSides; ++side)
            sound[side][index] = sums[side];
    };

    if (period == 0)
    {
        for (std::size_t i = 0; i < sound.numFrames; ++i, ++frame)
        {
            const auto time = static_cast<double> (frame) * ticksPerFrame;
            const auto tick = static_cast<std::int64_t> (std::floor (time));
            carry (i, tick, weightsAt (time - static_cast<double> (tick)));
        }

        return;
    }

    // From frame to frame the tick and the row step on by whole numbers, so that no error builds up.
    const auto stepTicks = ticksPerPeriod / period, stepRows = ticksPerPeriod % period;
    auto tick = frame * ticksPerPeriod / period, row = frame * ticksPerPeriod % period;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
    {
        carry (i, tick, phases.data() + static_cast<std::size_t> (row) * numTaps);
        tick += stepTicks;
        row += stepRows;

        if (row >= period)
        {
            row -= period;
            ++tick;
        }
    }

    frame += static_cast<std::int64_t> (sound.numFrames);
}
} // namespace quenza
