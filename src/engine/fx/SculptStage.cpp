/*
 * Equalises the span with up to eight bands in series. For each call, process asks every band for
 * its sections, gathers pointers to them in one flat cascade and runs each frame through it. A
 * band keeps its design and filter state between calls, redesigns only when its settings move, and
 * drops out of the cascade while neutral.
 */
#include "engine/fx/SculptStage.h"

#include "engine/BiquadDesigns.h"
#include "engine/Chunk.h"

namespace quenza
{
namespace
{
using Kind = SculptBandFilter::Kind;

// The order is shared with Settings and with the bands: entry i of each belongs to the same band.
constexpr std::array<Kind, SculptStage::numBands> kinds {
    Kind::highPass, Kind::lowShelf, Kind::peak, Kind::peak, Kind::peak, Kind::peak, Kind::highShelf, Kind::lowPass
};

// A filter of this order as a chain: one second-order section for each of the first order / 2
// values of q, plus a first-order section when the order is odd. The remaining values of q are
// zero and are not used.
struct Butterworth
{
    std::size_t order;
    std::array<double, SculptBandFilter::maxSections> q;
};

/** One for each slope. */
constexpr std::array<Butterworth, 6> butterworths { { { 1, {} },
                                                      { 2, { 0.70710678 } },
                                                      { 3, { 1.0 } },
                                                      { 4, { 0.5411961, 1.30656296 } },
                                                      { 6, { 0.51763809, 0.70710678, 1.93185165 } },
                                                      { 8, { 0.50979558, 0.60134489, 0.89997622, 2.56291545 } } } };

// The passes count as off at the ends of their range, the other kinds when their gain is too small
// to matter.
bool isNeutral (Kind kind, const SculptBandSettings& settings) noexcept
{
    if (kind == Kind::highPass)
        return settings.frequencyHz <= 20.5f;

    if (kind == Kind::lowPass)
        return settings.frequencyHz >= 19999.5f;

    return std::abs (settings.gainDb) < 0.05f;
}

bool areAlike (const SculptBandSettings& a, const SculptBandSettings& b) noexcept
{
    return a.slope == b.slope && juce::approximatelyEqual (a.frequencyHz, b.frequencyHz)
           && juce::approximatelyEqual (a.gainDb, b.gainDb) && juce::approximatelyEqual (a.q, b.q);
}
} // namespace

// The span points into this filter and holds until the next call. A change of sample rate alone is
// not noticed here; SculptStage::prepare resets the bands, which forces a new design.
std::span<SculptBandFilter::Section> SculptBandFilter::sectionsFor (Kind kind, const SculptBandSettings& settings,
                                                                    double sampleRate) noexcept
{
    if (isNeutral (kind, settings))
    {
        // Forgetting the design makes the band start with cleared state when it becomes active
        // again.
        designedFor.reset();
        return {};
    }

    // Small moves keep the state so that the sound runs on. From 1000 Hz, a step to 600 Hz keeps
    // it and a step to 400 Hz clears it. A new slope clears it too, since the sections then change
    // their number and their role.
    if (! designedFor || ! areAlike (*designedFor, settings))
    {
        // The state of a much higher filter would ring out of the new one as a loud burst.
        if (! designedFor || designedFor->slope != settings.slope
            || settings.frequencyHz < 0.5f * designedFor->frequencyHz)
            sections = {};

        design (kind, settings, sampleRate);
        designedFor = settings;
    }

    return std::span (sections).first (numSections);
}

void SculptBandFilter::design (Kind kind, const SculptBandSettings& settings, double sampleRate) noexcept
{
    const auto frequencyHz = limit<double> (settings.frequencyHz, 10.0, highestCutoffHz (sampleRate));
    // Replaces only the coefficients; the state of both channels stays.
    const auto add = [this] (const BiquadCoefficients& c) { sections[numSections++].coefficients = c.as<float>(); };
    numSections = 0;

    if (kind == Kind::peak)
    {
        add (biquad::peak (frequencyHz, settings.gainDb, limit<double> (settings.q, 0.1, 18.0), sampleRate));
    }
    else if (kind == Kind::lowShelf || kind == Kind::highShelf)
    {
        const auto side = kind == Kind::lowShelf ? biquad::Shelf::low : biquad::Shelf::high;
        add (biquad::shelf (side, frequencyHz, settings.gainDb, sampleRate));
    }
    else
    {
        const auto band = kind == Kind::lowPass ? biquad::Pass::low : biquad::Pass::high;
        // The slope is used as an index, so it must stay within the table.
        const auto slope = limit (settings.slope, SculptBandSettings::Slope::db6, SculptBandSettings::Slope::db48);
        const auto& cascade = butterworths[static_cast<std::size_t> (slope)];

        // db18 has order 3 and gives a first-order section and one with a q of 1; db48 gives four
        // second-order ones, which fills maxSections.
        if (cascade.order % 2 == 1)
            add (biquad::firstOrder (band, frequencyHz, sampleRate));

        for (const auto q : std::span (cascade.q).first (cascade.order / 2))
            add (biquad::secondOrder (band, frequencyHz, q, sampleRate));
    }
}

SculptStage::Settings SculptStage::settingsFrom (const FxSettings& fx) noexcept
{
    // Values run in the order frequency, gain, q, and omitted ones keep their defaults. The empty
    // entries are therefore peaks of 0 dB, which are neutral and cost nothing, and both passes
    // fall at 24 dB per octave.
    return { { { fx.sculptHpHz },
               { 120.0f, fx.sculptLowDb },
               {},
               { fx.sculptMidHz, fx.sculptMidDb, fx.sculptMidQ },
               {},
               {},
               { 6000.0f, fx.sculptHighDb },
               { fx.sculptLpHz } } };
}

void SculptStage::prepare (double newSampleRate, int)
{
    sampleRate = validSampleRate (newSampleRate);
    reset();
}

void SculptStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    // Room for every band at its steepest; only the first length entries are ever set or read.
    std::array<SculptBandFilter::Section*, numBands * SculptBandFilter::maxSections> cascade;
    std::size_t length = 0;

    for (std::size_t band = 0; band < numBands; ++band)
        for (auto& section : bands[band].sectionsFor (kinds[band], settings[band], sampleRate))
            cascade[length++] = &section;

    // With every band neutral, the span is left exactly as it came.
    if (length == 0)
        return;

    const auto [left, right] = channelsOf (span);

    // Frame by frame: alone, each section would spend most of its time waiting for its own feedback.
    for (int i = 0; i < span.getNumSamples(); ++i)
    {
        std::array frame { left[i], right[i] };

        // Both sides share the coefficients but have their own state.
        for (auto* section : std::span (cascade).first (length))
            for (std::size_t side = 0; side < 2; ++side)
                frame[side] = section->channels[side].process (frame[side], section->coefficients);

        left[i] = frame[0];
        right[i] = frame[1];
    }
}
} // namespace quenza
