/*
 * Adds a reverb in one of three characters: plate, room or hall. Each chunk passes through the
 * pre-delay, the low cut, the diffuser, the feedback network and the band limit, and is then mixed
 * with the dry sound. tune derives the coefficients and lengths from the settings, and process
 * calls it only when those that shape the room have changed; the mix and the low cut glide
 * instead. prepare sizes everything for the hall, the largest type, so later tuning stays within
 * that.
 */
#include "engine/fx/SpaceStage.h"

#include "engine/NoteDivision.h"

namespace quenza
{
namespace
{
struct Range
{
    // Positions outside 0 to 1 are held at the ends; the plate's diffusion at 0.5 is 10 + 18 * 0.5
    // = 19 ms.
    constexpr double at (float position) const noexcept { return least + (most - least) * limit01 (position); }

    double least, most;
};

struct Room
{
    double preDelayMs;
    Range diffusionMs, feedbackMs, decaySeconds;
    double highDecayRatio, dampingHz, modulationMs;
    float earlyLevel;
    double highPassHz, lowPassHz;
    float gain;
};

// clang-format off
//                     pre   diffusion   feedback     decay          high  damp  mod  early  HP   LP     gain
constexpr Room plate { 0.0,  { 10, 28 }, { 18, 40 },  { 0.7, 4.0 },  0.55, 4500, 0.9, 0.25f, 140, 13000, 1.0f };
constexpr Room room  { 1.5,  { 14, 42 }, { 22, 55 },  { 0.25, 1.5 }, 0.5,  3200, 0.6, 0.55f, 120, 10000, 1.27f };
constexpr Room hall  { 14.0, { 35, 95 }, { 45, 110 }, { 1.0, 5.5 },  0.55, 3000, 1.2, 0.3f,  100, 9000,  2.02f };
// clang-format on

constexpr int structureSeed = 0x5eed5eed;
constexpr double maxPreDelayMs = 1000.0;
// Keep this below the shortest line when changing the table, as it limits the chunk length.
constexpr double shortestLineMs = 15.0; // the smallest plate's first line, less the deepest modulation
constexpr double lowestTempo = 20.0;

constexpr const Room& roomOf (SpaceType type) noexcept
{
    return type == SpaceType::plate ? plate : type == SpaceType::room ? room : hall;
}

constexpr double msToFrames (double ms, double sampleRate) noexcept
{
    return ms * 0.001 * sampleRate;
}

// Zero or less means off; anything above is held between 20 and 500 Hz, so 5 becomes 20.
constexpr double lowCutTargetHz (float cutoffHz) noexcept
{
    return cutoffHz > 0.0f ? limit (cutoffHz, 20.0f, 500.0f) : 0.0;
}

// The mix and the low cut are left out because they need no new tuning.
bool isSameRoom (const SpaceStage::Settings& a, const SpaceStage::Settings& b) noexcept
{
    return a.type == b.type && a.size == b.size && a.decay == b.decay && a.damp == b.damp
           && a.preDelayMs == b.preDelayMs;
}
} // namespace

void SpaceStage::LowCut::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    glideCoefficient = OnePole<double>::coefficientForTime (0.02, sampleRate);
}

// Jumps to the cutoff without a glide and clears the filters.
void SpaceStage::LowCut::reset (float settledHz) noexcept
{
    setCutoff (lowCutTargetHz (settledHz));
    sides = {};
}

// The cutoff and its coefficient must change together, so both are set only here.
void SpaceStage::LowCut::setCutoff (double cutoffHz) noexcept
{
    currentHz = cutoffHz;
    coefficient = TptOnePole<>::coefficientForCutoff (cutoffHz, sampleRate);
}

void SpaceStage::LowCut::process (StereoChunk& chunk, float cutoffHz) noexcept
{
    constexpr auto offBelowHz = 0.5, arrivedWithinHz = 1.0e-4;
    const auto targetHz = lowCutTargetHz (cutoffHz);

    // Nothing to do while off. The filters are already clear by then, as the glide drops below 0.5
    // Hz before it ends at zero.
    if (currentHz == 0.0 && targetHz == 0.0)
        return;

    auto filters = sides;

    for (std::size_t i = 0; i < chunk.numFrames; ++i)
    {
        // The coefficient is worked out anew for each frame of a glide and left alone afterwards.
        if (currentHz != targetHz)
            setCutoff (glideStep (currentHz, targetHz, glideCoefficient, arrivedWithinHz));

        // Near zero the sound passes untouched, and the cleared filters start from silence when
        // the cutoff rises again.
        if (currentHz <= offBelowHz)
            filters = {};
        else
            for (std::size_t side = 0; side < 2; ++side)
                for (auto& filter : filters[side])
                    chunk[side][i] = filter.highPass (chunk[side][i], coefficient);
    }

    sides = filters;
}

void SpaceStage::BandLimit::process (StereoChunk& chunk) noexcept
{
    auto local = *this; // a copy cannot alias the chunk

    for (std::size_t i = 0; i < chunk.numFrames; ++i)
    {
        for (std::size_t side = 0; side < 2; ++side)
        {
            auto& sample = chunk[side][i];
            // Taking the low-passed part away from the sample leaves a high-pass.
            const auto highPassed = sample - local.rumble[side].process (sample, local.highPassCoefficient);
            sample = local.band[side].process (highPassed, local.lowPassCoefficient) * local.gain;
        }
    }

    *this = local;
}

SpaceStage::Settings SpaceStage::settingsFrom (const FxSettings& fx) noexcept
{
    // The floor keeps a missing or very low tempo from giving an endless delay; totalPreDelayMs
    // then cuts the result at 1000 ms.
    const auto preDelayMs = divisionMs (preDelayDivisions, fx.spacePreDelay, std::max (fx.tempo, lowestTempo));

    return { .type = fx.spaceType,
             .size = fx.spaceSize,
             .decay = fx.spaceDecay,
             .mix = fx.spaceMix,
             .damp = fx.spaceDamp,
             .preDelayMs = static_cast<float> (preDelayMs),
             .lowCutHz = fx.spaceLowCutHz };
}

double SpaceStage::totalPreDelayMs (const Settings& settings) noexcept
{
    // The type adds its own delay after the limit, so a hall can reach 1014 ms.
    return limit<double> (settings.preDelayMs, 0.0, maxPreDelayMs) + roomOf (settings.type).preDelayMs;
}

void SpaceStage::prepare (double newSampleRate, int)
{
    sampleRate = validSampleRate (newSampleRate);
    const auto frames = [this] (double ms) { return msToFrames (ms, sampleRate); };
    // A chunk must fit within the shortest feedback line, since the network handles it in one go.
    // At 48 kHz that allows 720 - 2 = 718 frames, unless chunkFrames is smaller.
    longestChunk = static_cast<std::size_t> (limit<double> (frames (shortestLineMs) - 2.0, 1.0, chunkFrames));

    // Holds the longest pre-delay plus the chunk being written.
    for (auto& ring : preDelays)
        ring.prepare (static_cast<int> (frames (maxPreDelayMs + hall.preDelayMs) + chunkFrames) + 1);

    // The fixed seed gives the same reverb each time. The diffuser and the network draw from one
    // generator, so swapping their order would change the sound.
    juce::Random random (structureSeed);
    diffuser.prepare (frames (hall.diffusionMs.most), random);
    network.prepare (sampleRate, frames (hall.feedbackMs.most), frames (hall.modulationMs), random);
    lowCut.prepare (sampleRate);
    mix.prepare (sampleRate, 0.03);
    // Makes the next process call tune, since the old coefficients belong to the old rate.
    tunedTo.reset();
    reset();
}

void SpaceStage::reset() noexcept
{
    for (auto& ring : preDelays)
        ring.reset();

    lowCut.reset();
    diffuser.reset();
    network.reset();
    // Only the state is cleared; the coefficients stay, so tunedTo still holds.
    bandLimit.rumble = bandLimit.band = {};
    mix.snap();
}

// Unlike reset, this also rewinds the network, tunes at once and puts the low cut and the mix on
// their new values, so no glide follows.
void SpaceStage::restart (const Settings& settings) noexcept
{
    reset();
    network.rewind();
    tune (settings);
    lowCut.reset (settings.lowCutHz);
    mix.jumpTo (settings.mix);
}

void SpaceStage::tune (const Settings& settings) noexcept
{
    const auto& type = roomOf (settings.type);
    // Runs from -1 at a damp of 0 to 1 at a damp of 1, and 0.5 leaves the values of the table as
    // they are. For a hall at full damp the low-pass falls from 9000 to about 3180 Hz and the
    // damping from 3000 to 1500 Hz.
    const auto darkness = 2.0 * settings.damp - 1.0;
    const auto decaySeconds = type.decaySeconds.at (settings.decay);
    const auto highDecayRatio = limit (std::exp2 (-1.3 * darkness) * type.highDecayRatio, 0.15, 1.0);
    const auto dampingHz = limit (std::exp2 (-darkness) * type.dampingHz, 1200.0, 9000.0);
    const auto lowPassHz = limit (std::exp2 (-1.5 * darkness) * type.lowPassHz, 3000.0, 18000.0);

    preDelayFrames = static_cast<int> (msToFrames (totalPreDelayMs (settings), sampleRate));
    diffuser.setLength (msToFrames (type.diffusionMs.at (settings.size), sampleRate));
    earlyLevel = type.earlyLevel;

    // The network counts in frames, so all times are converted with the current rate.
    network.setTuning ({ .lengthFrames = msToFrames (type.feedbackMs.at (settings.size), sampleRate),
                         .modulationFrames = msToFrames (type.modulationMs, sampleRate),
                         .decayFrames = decaySeconds * sampleRate,
                         .highDecayFrames = std::max (highDecayRatio * decaySeconds, 0.05) * sampleRate,
                         .dampingCoefficient = OnePole<>::coefficientForCutoff (dampingHz, sampleRate) });

    bandLimit.highPassCoefficient = OnePole<>::coefficientForCutoff (type.highPassHz, sampleRate);
    bandLimit.lowPassCoefficient = OnePole<>::coefficientForCutoff (lowPassHz, sampleRate);
    bandLimit.gain = type.gain;
    // Stored last, as the record of what the coefficients now match.
    tunedTo = settings;
}

void SpaceStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    if (! tunedTo || ! isSameRoom (*tunedTo, settings))
        tune (settings);

    mix.setTarget (settings.mix);
    forEachChunk (span, longestChunk,
                  [&] (Channels channels, std::size_t numFrames)
                  { processChunk (channels, numFrames, settings.lowCutHz); });
}

void SpaceStage::processChunk (Channels channels, std::size_t numFrames, float lowCutHz) noexcept
{
    StereoChunk input (numFrames, true);

    // The delayed copy goes to input, which leaves channels dry for the mix at the end.
    for (std::size_t side = 0; side < 2; ++side)
        preDelays[side].delayBlock (channels[side], input[side].data(), numFrames, preDelayFrames);

    lowCut.process (input, lowCutHz);
    // The diffused sound is used twice: it feeds the network, and it is added to the tail as early
    // reflections. That happens before the band limit, so both parts get the same tone and gain.
    const auto early = diffuser.process (input);
    auto wet = network.process (early, numFrames);
    Diffuser::addToOutput (early, earlyLevel, wet);
    bandLimit.process (wet);

    const auto amounts = mix.next (numFrames);

    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < numFrames; ++i)
            channels[side][i] = blend (channels[side][i], wet[side][i], amounts[i]);
}
} // namespace quenza
