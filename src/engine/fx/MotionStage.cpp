/*
 * Plays one modulation mode and fades to another configuration when a setting that cannot glide
 * changes. For each chunk, configure sets up the decks, the controls advance once for both, the
 * ensemble records the input, and one or two decks render. Each deck has its own flanger and
 * phaser, but they share the controls and the ensemble. The fade carries over from chunk to chunk
 * until the incoming deck takes over.
 */
#include "engine/fx/MotionStage.h"

namespace quenza
{
namespace
{
constexpr double crossfadeSeconds = 0.02;

// Rounds up to a number of stages on offer: 5 becomes 6, and anything above 8 becomes 12.
constexpr std::size_t phaserStagesFor (int stages) noexcept
{
    return stages <= 4 ? 4 : stages <= 6 ? 6 : stages <= 8 ? 8 : Phaser::maxStages;
}
} // namespace

void MotionStage::prepare (double sampleRate, int)
{
    const auto rate = validSampleRate (sampleRate);
    controls.prepare (rate);
    ensemble.prepare (rate);

    for (auto& deck : decks)
        deck.flanger.prepare (rate);

    fadeStep = 1.0 / (crossfadeSeconds * rate);
    reset();
}

void MotionStage::reset() noexcept
{
    controls.reset();
    ensemble.reset();

    // A deck without a configuration counts as empty; start clears what its mode needs when it is
    // next used.
    for (auto& deck : decks)
        deck.configuration.reset();
}

void MotionStage::process (juce::AudioBuffer<float>& span, const MotionSettings& settings) noexcept
{
    forEachChunk (span, chunkFrames,
                  [&] (Channels channels, std::size_t numFrames) { processChunk (channels, numFrames, settings); });
}

void MotionStage::processChunk (Channels channels, std::size_t numFrames, const MotionSettings& settings) noexcept
{
    StereoChunk chunk (channels, numFrames);

    configure (settings);
    controls.advance (settings, numFrames);
    ensemble.record (chunk);

    if (auto& incoming = decks[1 - activeDeck]; incoming.configuration)
    {
        // Copied before the active deck renders, because that overwrites the input in chunk.
        auto target = chunk;
        render (incoming, target);
        render (decks[activeDeck], chunk);
        crossfade (chunk, target);
    }
    else
    {
        render (decks[activeDeck], chunk);
    }

    for (std::size_t side = 0; side < 2; ++side)
        std::copy_n (chunk[side].begin(), numFrames, channels[side]);
}

void MotionStage::start (Deck& deck, const Configuration& configuration) noexcept
{
    deck.configuration = configuration;
    deck.phaser.reset();

    if (configuration.mode == MotionMode::jet)
        deck.flanger.reset();
}

void MotionStage::configure (const MotionSettings& settings) noexcept
{
    const Configuration wanted { limit (settings.mode, MotionMode::jet, MotionMode::ensemble), settings.shape,
                                 phaserStagesFor (settings.stages), settings.trackPitch };
    auto &active = decks[activeDeck], &incoming = decks[1 - activeDeck];

    if (! active.configuration)
        start (active, wanted);

    // If the settings go back to the active configuration during a fade, that fade still runs to
    // its end, and a new one then leads back.
    if (active.configuration == wanted || incoming.configuration == wanted)
        return;

    // start clears the incoming flanger's lines, so it must come before the copy.
    start (incoming, wanted);
    fade = 0.0;

    // Only a running flanger hands its lines on: those of a resting one hold sound that is long over.
    if (active.configuration->mode == MotionMode::jet && wanted.mode == MotionMode::jet)
        incoming.flanger.copyLinesFrom (active.flanger);
}

void MotionStage::render (Deck& deck, StereoChunk& chunk) noexcept
{
    switch (deck.configuration->mode)
    {
        case MotionMode::jet: return deck.flanger.process (chunk, controls);
        case MotionMode::phase: return deck.phaser.process (chunk, controls, deck.configuration->numStages);
        case MotionMode::ensemble: return ensemble.process (chunk, controls);
    }
}

void MotionStage::crossfade (StereoChunk& chunk, const StereoChunk& target) noexcept
{
    for (std::size_t i = 0; i < chunk.numFrames; ++i, fade += fadeStep)
        for (std::size_t side = 0; side < 2; ++side)
            chunk[side][i] = std::lerp (chunk[side][i], target[side][i], static_cast<float> (std::min (fade, 1.0)));

    // At 48 kHz the fade takes about 960 frames. Emptying the old deck marks its end.
    if (fade >= 1.0)
    {
        decks[activeDeck].configuration.reset();
        activeDeck = 1 - activeDeck;
    }
}
} // namespace quenza
