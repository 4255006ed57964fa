/*
 * Makes test signals and reduces audio to single figures such as level, pitch, decay or
 * difference. Energies and correlations rest on one sum of products in double precision, and the
 * broad frequency measures share one zero-padded spectrum without a window. The functions keep no
 * state between calls, so equal arguments give equal results, noise included.
 */
#include "support/Signals.h"

#include "engine/DspMath.h"

#include <juce_dsp/juce_dsp.h>

#include <numeric>

namespace quenza::test
{
namespace
{
double dot (Samples a, Samples b)
{
    // Each product is formed in double, so long signals lose little to rounding. The second span
    // must be at least as long as the first.
    return std::transform_reduce (a.begin(), a.end(), b.begin(), 0.0, std::plus(), std::multiplies<double>());
}

/** Magnitudes from 0 Hz up to, but without, Nyquist; zero-padded to at least 65536 points. */
std::vector<float> spectrum (Samples samples)
{
    // `bit_width` gives a power of two above the sample count: 48000 samples need order 16, or
    // 65536 points, and 65536 samples already take order 17.
    const juce::dsp::FFT fft (std::max (16, static_cast<int> (std::bit_width (samples.size()))));
    const auto size = static_cast<std::size_t> (fft.getSize());

    std::vector<float> bins (samples.begin(), samples.end());
    // The transform works in place and needs room for twice its size; the added zeros are also the
    // padding. Only the first half of its magnitudes is kept, as the rest starts at Nyquist.
    bins.resize (2 * size);
    fft.performFrequencyOnlyForwardTransform (bins.data());
    bins.resize (size / 2);
    return bins;
}
} // namespace

Audio silence (int numFrames, int numChannels)
{
    Audio audio (numChannels, numFrames);

    for (int index = 0; index < numChannels; ++index)
        std::fill_n (audio.getWritePointer (index), numFrames, 0.0f);

    return audio;
}

Audio impulse (int numFrames, float level)
{
    auto audio = silence (numFrames);
    audio.setSample (0, 0, level);
    audio.setSample (1, 0, level);
    return audio;
}

Audio sine (double frequencyHz, float level, int numFrames, double sampleRate)
{
    Audio audio (2, numFrames);

    for (int i = 0; i < numFrames; ++i)
        audio.setSample (0, i, static_cast<float> (level * std::sin (twoPi * frequencyHz * i / sampleRate)));

    audio.copyFrom (1, 0, audio, 0, 0, numFrames);
    return audio;
}

Audio noise (float level, int numFrames, int seed)
{
    Audio audio (2, numFrames);
    juce::Random random (seed);

    // One generator fills the channels in turn, so the second continues where the first ended.
    // Another length therefore keeps the first channel's beginning but changes the second channel.
    for (int index = 0; index < 2; ++index)
        std::generate_n (audio.getWritePointer (index), numFrames,
                         [&] { return level * (2.0f * random.nextFloat() - 1.0f); });

    return audio;
}

Samples channel (const Audio& audio, int index, int start, int count)
{
    // A count that reaches too far is cut: from 100 frames, start 90 and count 20 give 10. The
    // result is a view, valid only while the audio keeps its memory.
    const auto rest = audio.getNumSamples() - start;
    return { audio.getReadPointer (index) + start,
             static_cast<std::size_t> (count < 0 ? rest : std::min (count, rest)) };
}

double toDb (double gain)
{
    // The floor turns silence into -300 dB instead of minus infinity.
    return 20.0 * std::log10 (std::max (gain, 1.0e-15));
}

double peak (Samples samples)
{
    return std::accumulate (samples.begin(), samples.end(), 0.0f,
                            [] (float most, float sample) { return std::max (most, std::abs (sample)); });
}

double rms (Samples samples)
{
    return std::sqrt (dot (samples, samples) / static_cast<double> (samples.size()));
}

bool isFinite (const Audio& audio)
{
    for (int index = 0; index < audio.getNumChannels(); ++index)
        if (! std::ranges::all_of (channel (audio, index), [] (float sample) { return std::isfinite (sample); }))
            return false;

    return true;
}

int firstAbove (Samples samples, float threshold)
{
    const auto found = std::ranges::find_if (samples, [=] (float sample) { return std::abs (sample) > threshold; });
    return found == samples.end() ? -1 : static_cast<int> (found - samples.begin());
}

int lastAbove (Samples samples, float threshold)
{
    const auto found =
        std::find_if (samples.rbegin(), samples.rend(), [=] (float sample) { return std::abs (sample) > threshold; });
    // Counting from the far end yields the index plus one: if the last loud sample of five is at
    // index 3, the distance is 4. With none it is 0, which gives -1.
    return static_cast<int> (samples.rend() - found) - 1;
}

double amplitudeAt (Samples samples, double frequencyHz, double sampleRate)
{
    const auto size = static_cast<double> (samples.size());
    std::complex<double> sum;
    auto index = 0.0;

    for (const auto sample : samples)
    {
        // This window averages 1, not 0.5, so it needs no correction of its own. A sine of
        // amplitude 0.5 over 48000 samples sums to about 12000, and 2 * 12000 / 48000 gives 0.5
        // again.
        const auto window = 1.0 - std::cos (twoPi * index / size);
        sum += sample * window * std::polar (1.0, twoPi * frequencyHz * index / sampleRate);
        index += 1.0;
    }

    return 2.0 * std::abs (sum) / size;
}

double strongestFrequency (Samples samples, double lowHz, double highHz, double sampleRate)
{
    const auto bins = spectrum (samples);
    const auto binHz = sampleRate / 2.0 / static_cast<double> (bins.size());
    // Limits go to the nearest bin, and the upper one is itself left out. At 48 kHz with 32768
    // bins the result is a multiple of about 0.73 Hz.
    const auto binAt = [&] (double hz)
    { return bins.begin() + std::min<std::ptrdiff_t> (std::lround (hz / binHz), std::ssize (bins)); };
    return static_cast<double> (std::max_element (binAt (lowHz), binAt (highHz)) - bins.begin()) * binHz;
}

double spectralCentroid (Samples samples, double sampleRate)
{
    const auto bins = spectrum (samples);
    auto weighted = 0.0;

    for (std::size_t bin = 0; bin < bins.size(); ++bin)
        weighted += static_cast<double> (bin) * bins[bin] * bins[bin];

    return weighted / dot (bins, bins) * sampleRate / 2.0 / static_cast<double> (bins.size());
}

Band bandBelow (const Audio& audio, double limitHz, double sampleRate)
{
    auto energy = 0.0, weighted = 0.0;

    for (int index = 0; index < audio.getNumChannels(); ++index)
    {
        const auto samples = channel (audio, index);
        const auto bins = spectrum (samples);
        const auto binHz = sampleRate / 2.0 / static_cast<double> (bins.size());

        // Parseval, over the full transform of twice as many bins; the padding adds nothing.
        const auto scale = 2.0 / (2.0 * static_cast<double> (bins.size())) / sampleRate;

        for (std::size_t bin = 0; bin < bins.size() && static_cast<double> (bin) * binHz < limitHz; ++bin)
        {
            // The scale counts a bin twice, for its mirror image above Nyquist. 0 Hz has no
            // mirror, so it is halved.
            const auto binEnergy = static_cast<double> (bins[bin]) * bins[bin] * scale * (bin == 0 ? 0.5 : 1.0);
            energy += binEnergy;
            weighted += binEnergy * static_cast<double> (bin) * binHz;
        }
    }

    return { energy, weighted / std::max (energy, 1.0e-300) };
}

double decaySeconds (Samples samples, double sampleRate)
{
    // `remaining` is the energy from the current sample to the end. `toDb` is meant for
    // amplitudes, so its result is halved for an energy ratio. The samples counted span a fall of
    // 30 dB, and doubling their time gives 60 dB: 24000 of them at 48 kHz make 1 second.
    const auto total = dot (samples, samples);
    auto remaining = total;
    auto count = 0;

    for (const double sample : samples)
    {
        const auto levelDb = toDb (remaining / total) / 2.0;
        count += levelDb < -5.0 && levelDb >= -35.0 ? 1 : 0;
        remaining -= sample * sample;
    }

    return 2.0 * count / sampleRate;
}

double correlation (Samples a, Samples b)
{
    return dot (a, b) / std::sqrt (dot (a, a) * dot (b, b));
}

double differenceDb (const Audio& actual, const Audio& expected)
{
    // Infinity fails any check for a small difference, and equal sizes are what let the loops
    // below index both buffers.
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples()
        || ! isFinite (actual) || ! isFinite (expected))
        return std::numeric_limits<double>::infinity();

    auto difference = 0.0f;

    for (int index = 0; index < actual.getNumChannels(); ++index)
        for (int i = 0; i < actual.getNumSamples(); ++i)
            difference = std::max (difference, std::abs (actual.getSample (index, i) - expected.getSample (index, i)));

    // A difference of 0.001 against a peak of 0.5 is -60 + 6, or about -54 dB.
    return toDb (difference) - toDb (expected.getMagnitude (0, expected.getNumSamples()));
}
} // namespace quenza::test
