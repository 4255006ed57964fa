#pragma once

#include "engine/Biquad.h"
#include "engine/fx/FxSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>
#include <span>

namespace quenza
{
struct SculptBandSettings
{
    // clang-format off
    enum class Slope { db6, db12, db18, db24, db36, db48 }; // per octave
    // clang-format on

    float frequencyHz = 1000.0f;
    float gainDb = 0.0f;
    float q = 1.0f;
    Slope slope = Slope::db24;
};

/** One band of the equaliser: a cascade of stereo biquads, designed anew only when its settings move. */
class SculptBandFilter
{
public:
    // clang-format off
    enum class Kind { highPass, lowShelf, peak, highShelf, lowPass };
    // clang-format on

    struct Section
    {
        BasicBiquadCoefficients<float> coefficients;
        std::array<BasicBiquad<float>, 2> channels;
    };

    static constexpr std::size_t maxSections = 4;

    /** The sections to run in series for these settings: none when they are neutral. */
    std::span<Section> sectionsFor (Kind kind, const SculptBandSettings& settings, double sampleRate) noexcept;

private:
    void design (Kind kind, const SculptBandSettings& settings, double sampleRate) noexcept;

    std::array<Section, maxSections> sections;
    std::size_t numSections = 0;
    std::optional<SculptBandSettings> designedFor; // empty while bypassed
};

/** The equaliser. */
class SculptStage
{
public:
    /** A high-pass, a low shelf, four peaks, a high shelf and a low-pass. */
    static constexpr std::size_t numBands = 8;
    using Settings = std::array<SculptBandSettings, numBands>;

    static Settings settingsFrom (const FxSettings& fx) noexcept;

    void prepare (double newSampleRate, int maxBlockSize);
    void reset() noexcept { bands = {}; }
    void restart (const Settings&) noexcept { reset(); }
    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    double sampleRate = 48000.0;
    std::array<SculptBandFilter, numBands> bands;
};
} // namespace quenza
