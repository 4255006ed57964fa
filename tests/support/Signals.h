#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/** Test signals, and measurements of what a listener would hear. */
namespace quenza::test
{
using Audio = juce::AudioBuffer<float>;
using Samples = std::span<const float>;

inline constexpr double testRate = 48000.0;

constexpr int framesIn (double seconds, double sampleRate = testRate)
{
    return static_cast<int> (seconds * sampleRate + 0.5);
}

// Stereo signals; only the noise differs between its channels.
Audio silence (int numFrames, int numChannels = 2);
Audio impulse (int numFrames, float level = 1.0f);
Audio sine (double frequencyHz, float level, int numFrames, double sampleRate = testRate);
Audio noise (float level, int numFrames, int seed = 1);

/** A channel, or the part of it that begins at `start`; a negative count means the rest. */
Samples channel (const Audio& audio, int index = 0, int start = 0, int count = -1);

/** Calls `process` with consecutive views of the audio, each at most `blockSize` frames long. */
template <typename Process>
void inBlocks (Audio& audio, int blockSize, Process&& process)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        Audio span (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                    std::min (blockSize, audio.getNumSamples() - start));
        process (span);
    }
}

double toDb (double gain);
double peak (Samples samples);
double rms (Samples samples);
bool isFinite (const Audio& audio);

/** The index of the first or last sample above the threshold; -1 when there is none. */
int firstAbove (Samples samples, float threshold = 0.0f);
int lastAbove (Samples samples, float threshold = 0.0f);

/** The amplitude of the component at one frequency, under a Hann window. */
double amplitudeAt (Samples samples, double frequencyHz, double sampleRate = testRate);

/** The frequency of the strongest component between two limits. */
double strongestFrequency (Samples samples, double lowHz, double highHz, double sampleRate = testRate);

double spectralCentroid (Samples samples, double sampleRate = testRate);

struct Band
{
    double energy;     // the integral of the square over time, summed over the channels
    double centroidHz; // of that energy
};

/** What of the audio lies below a frequency, from its spectrum: rates can be compared by it. */
Band bandBelow (const Audio& audio, double limitHz, double sampleRate);

/** The time to fall by 60 dB, from the slope of the backward-integrated energy between -5 and -35 dB. */
double decaySeconds (Samples samples, double sampleRate = testRate);

double correlation (Samples a, Samples b);

/** The largest difference between two equally sized signals, in dB relative to the peak of `expected`. */
double differenceDb (const Audio& actual, const Audio& expected);
} // namespace quenza::test
