/*
 * Turns one trigger into up to six short noise bursts and a longer tail. A trigger fixes the
 * delay, level, pan, fade and noise seed of each burst; rendering then only counts delays down and
 * adds decaying noise. The decay coefficients are kept apart from the bursts, so setDecays can
 * change them while a hit sounds. The randomness of a hit comes from a single word, which is
 * either drawn from a running sequence or, without humanize, constant, so that such hits repeat
 * the same noise.
 */
#include "editions/kelup/ClapHands.h"

#include "engine/Decay.h"
#include "engine/StereoSpread.h"

namespace quenza
{
namespace
{
constexpr std::uint32_t unhumanizedHitWord = 0x5eed1a97;

/** From 1 (left) to -1 (right). The taps alternate between the sides, from the centre outwards. */
double tapPosition (std::size_t tap, std::size_t numTaps) noexcept
{
    // Four taps land at 1/3, -1/3, 1 and -1. With five, the first is in the centre and the others
    // at 0.5, -0.5, 1 and -1. A single tap is centred, which also avoids dividing by zero.
    const auto oddCount = numTaps % 2;
    const auto halfStepsOut = (tap + oddCount) / 2 * 2 + 1 - oddCount;
    const auto side = tap % 2 == oddCount ? 1.0 : -1.0;
    return numTaps < 2 ? 0.0 : side * static_cast<double> (halfStepsOut) / static_cast<double> (numTaps - 1);
}
} // namespace

// Clearing the whole object puts the remembered decay times back to -1. The clamped times are at
// least 3 and 40 ms, so the next setDecays can't take its early return and works out coefficients
// for the new rate.
void ClapHands::prepare (double newSampleRate) noexcept
{
    *this = {};
    sampleRate = newSampleRate;
}

void ClapHands::setDecays (float tapMs, float tailMs) noexcept
{
    const auto newTapMs = limit (tapMs, 3.0f, 40.0f), newTailMs = limit (tailMs, 40.0f, 500.0f);

    // A change too small to hear keeps the coefficients.
    if (std::abs (newTapMs - decayTimesMs[0]) < 1.0e-6 && std::abs (newTailMs - decayTimesMs[1]) < 1.0e-6)
        return;

    decayTimesMs = { newTapMs, newTailMs };
    tapDecay = Decay::coefficientFor (newTapMs, sampleRate);
    tailDecay = Decay::coefficientFor (newTailMs, sampleRate);
}

void ClapHands::trigger (const SynthSettings& settings, float velocity) noexcept
{
    const auto humanize = limit01 (settings.humanize);
    const auto accent = limit01 (settings.accent);
    const auto gain = 1.0 - settings.softnessAt (velocity);

    // One word decides everything that is random in a hit; the order of the draws is part of the sound.
    const auto hitWord = humanize > 0.0f ? hitWords.next() : unhumanizedHitWord;
    // A xorshift generator stuck at zero would give zeros for ever, so the lowest bit is forced
    // on.
    Xorshift random { hitWord | 1 };

    // A default burst has isOver false, so these assignments also arm the tail, which the class
    // initialises as over.
    taps = {};
    tail = {};
    numTaps = static_cast<std::size_t> (limit (settings.taps, 1, maxTaps));

    // The steps depend on numTaps being set, and cueTail needs the delays that timeTaps has
    // written.
    timeTaps (limit (settings.spread, 5.0f, 40.0f), humanize, random);
    levelTaps (gain, accent, humanize, random);
    panTaps (limit01 (settings.handWidth));
    cueTail (limit01 (settings.tailLevel) * gain, accent);
    seedNoise (hitWord);
}

void ClapHands::timeTaps (double spreadMs, double humanize, Xorshift& random) noexcept
{
    // The spread is the time from first to last tap: 12 ms over four taps at 48 kHz is 576 frames,
    // or 192 between neighbours. Full humanize scales a random draw by half that spacing.
    const auto spacing = numTaps > 1 ? spreadMs * 0.001 * sampleRate / static_cast<double> (numTaps - 1) : 0.0;
    std::array<double, maxTaps> times {};

    for (std::size_t i = 0; i < numTaps; ++i)
        times[i] = static_cast<double> (i) * spacing + random.nextSignedExact() * (spacing * 0.5 * humanize);

    // The earliest tap falls on the note itself.
    const auto earliest = std::ranges::min (std::span (times).first (numTaps));

    // Subtracting the earliest time also keeps the values from being negative before they become
    // unsigned frame counts.
    for (std::size_t i = 0; i < numTaps; ++i)
        taps[i].delayFrames = static_cast<std::size_t> (std::lround (times[i] - earliest));
}

void ClapHands::levelTaps (double gain, double accent, double humanize, Xorshift& random) noexcept
{
    constexpr auto humanizeRangeDb = 6.0;
    // At full accent the weights halve from tap to tap: 1, 0.5, 0.25. At half accent they are 1,
    // 0.75, 0.625, and without accent all are 1.
    const auto weight = [accent] (std::size_t tap) { return 1.0 - accent + accent / static_cast<double> (1 << tap); };

    // Neither the number of taps nor the accent changes their summed power.
    auto power = 0.0;

    for (std::size_t i = 0; i < numTaps; ++i)
        power += weight (i) * weight (i);

    for (std::size_t i = 0; i < numTaps; ++i)
    {
        // The unevenness is left out of the power sum, so humanized hits do differ in loudness.
        const auto unevenness = juce::Decibels::decibelsToGain (random.nextSignedExact() * humanizeRangeDb * humanize);
        taps[i].level = static_cast<float> (gain * unevenness * weight (i) / std::sqrt (power));
    }
}

void ClapHands::panTaps (double width) noexcept
{
    for (std::size_t i = 0; i < numTaps; ++i)
        taps[i].pan = panGains (tapPosition (i, numTaps) * width);
}

void ClapHands::cueTail (double level, double accent) noexcept
{
    constexpr auto longestFadeInMs = 15.0;

    tail.delayFrames = std::ranges::max (activeTaps(), {}, &NoiseBurst::delayFrames).delayFrames;
    tail.level = static_cast<float> (level);

    // An accent fades the tail in under the last tap: 0.5 gives 7.5 ms, or 360 frames at 48 kHz.
    // The minimum of one frame keeps the step from exceeding 1. Without accent the burst keeps its
    // default fade of 1 and starts at once.
    if (accent > 0.0)
    {
        tail.fade = 0.0f;
        tail.fadeStep = static_cast<float> (1.0 / std::max (accent * longestFadeInMs * 0.001 * sampleRate, 1.0));
    }
}

void ClapHands::seedNoise (std::uint32_t hitWord) noexcept
{
    for (std::uint32_t number = 1; auto& tap : activeTaps())
        tap.noise.state = ((number++ * 0x9e3779b9) ^ hitWord) | 1;

    tail.noise.state = (hitWord ^ 0xb5297a4d) | 1;
}

bool ClapHands::isPlaying() const noexcept
{
    // A tap still waiting out its delay is not over, so the gaps between taps count as playing.
    return ! tail.isOver || ! std::ranges::all_of (std::span (taps).first (numTaps), &NoiseBurst::isOver);
}

std::size_t ClapHands::render (StereoChunk& sound) noexcept
{
    // The bursts add to the sound, so both sides must start from zero.
    sound.sides = {};
    std::size_t numFrames = 0;

    for (auto& tap : activeTaps())
        numFrames = std::max (numFrames, tap.addTo (sound.sides, sound.numFrames, tapDecay));

    return std::max (numFrames, tail.addTo (sound.sides, sound.numFrames, tailDecay));
}
} // namespace quenza
