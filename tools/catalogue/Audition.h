#pragma once

#include "catalogue/Measurement.h"
#include "support/Instrument.h"

/** Plays factory presets and holds them to the library's standards. Needs a sandbox, and the message thread. */
namespace quenza::catalogue
{
inline constexpr double quietestAudibleDb = -45.0;
inline constexpr double largestDeviationDb = 3.0;
inline constexpr double smallestDistanceDb = 1.5;

/** True when the record needs no content pack. */
inline bool isPlayable (const ContentRecord& record)
{
    return record.content.isEmpty();
}

/** The instrument with its output guard off. */
struct Player : test::Instrument
{
    Player() : Instrument ({ { "outClipOn", 0.0f } }) {}

    /** As a user loads it. Throws when its sample does not load. */
    void load (const ContentRecord& record);

    /** A first hit at full velocity, to its end. */
    test::Audio hit() const;

    /** The peak that any hit should stay under, given this one's and the variation from hit to hit. */
    double worstPeakDb (const test::Audio& firstHit) const;
};

struct Audition
{
    Audition (const ContentRecord& record, const test::Audio& hit);

    juce::String name, category;
    bool isFinite;
    double loudnessDb, peakDb;
    Fingerprint fingerprint;
};

struct Likeness
{
    const Audition *first, *second;
    double distanceDb;
};

/** The median of the category's presets. */
double categoryLoudnessDb (const std::vector<Audition>& auditions, const juce::String& category);

/** Every pair, the most alike first. */
std::vector<Likeness> rankByLikeness (const std::vector<Audition>& auditions);

/** A line for each preset that is broken, inaudible, over full scale, out of level or a near-copy. */
juce::StringArray findFaults (const std::vector<Audition>& auditions);
} // namespace quenza::catalogue
