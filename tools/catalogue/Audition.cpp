/*
 * Loads catalogue records into an instrument, renders a hit of each and judges the measurements. A
 * Player has to load a record before its hit says anything about that preset. The hit is then
 * reduced to an Audition, which keeps numbers and no audio, so a whole catalogue can be compared
 * at the end. The comparisons between presets need the complete list, because levels are judged
 * against the category and likeness against every other preset.
 */
#include "catalogue/Audition.h"

#include "render/HitExport.h"

namespace quenza::catalogue
{
void Player::load (const ContentRecord& record)
{
    processor.applyPresetSample (processor.presetStore.applyCatalogueRecord (record));

    // The wait has to come first, as the sample info is read only after it. Comparing names
    // catches a different sample being in place; a record that names none skips that check.
    if (! waitForSample()
        || (record.sample.isNotEmpty() && processor.samples.getSampleInfo().fileName != record.sample))
        throw std::runtime_error (("Could not load the sample of " + record.name).toStdString());
}

test::Audio Player::hit() const
{
    return renderHit (processor, test::testRate);
}

double Player::worstPeakDb (const test::Audio& firstHit) const
{
    // With a first peak of -6 dB, "vary" at 50 and "varyTone" at 30, the result is -6 + 1 + 1.5 *
    // 0.8 = -3.8 dB.
    constexpr auto noiseMarginDb = 1.0, fullVariationDb = 1.5;
    return peakDb (firstHit) + noiseMarginDb + fullVariationDb * (get ("vary") + get ("varyTone")) / 100.0;
}

// The measuring functions are qualified because the members of the same name would hide them.
Audition::Audition (const ContentRecord& record, const test::Audio& hit)
    : name (record.name),
      category (record.category),
      isFinite (test::isFinite (hit)),
      loudnessDb (catalogue::loudnessDb (hit)),
      peakDb (catalogue::peakDb (hit)),
      fingerprint (hit)
{
}

double categoryLoudnessDb (const std::vector<Audition>& auditions, const juce::String& category)
{
    std::vector<double> levels;

    for (const auto& audition : auditions)
        if (audition.category == category)
            levels.push_back (audition.loudnessDb);

    std::ranges::sort (levels);
    // An even count takes the upper of the middle two: -20, -18, -17 and -15 give -17. A category
    // without presets makes at() throw.
    return levels.at (levels.size() / 2);
}

std::vector<Likeness> rankByLikeness (const std::vector<Audition>& auditions)
{
    // The pairs point into the caller's vector, which must outlive them and must not grow
    // meanwhile.
    std::vector<Likeness> pairs;

    for (auto first = auditions.begin(); first != auditions.end(); ++first)
        for (auto second = first + 1; second != auditions.end(); ++second)
            pairs.push_back ({ &*first, &*second, first->fingerprint.distanceDb (second->fingerprint) });

    std::ranges::stable_sort (pairs, {}, &Likeness::distanceDb);
    return pairs;
}

juce::StringArray findFaults (const std::vector<Audition>& auditions)
{
    juce::StringArray faults;
    const auto inDb = [] (double value) { return juce::String (value, 1) + " dB"; };

    // A preset gets at most one fault here, the first that applies. Finiteness is tested first
    // because the loudness measurement passes over NaN and can still look normal.
    for (const auto& each : auditions)
    {
        const auto deviationDb = each.loudnessDb - categoryLoudnessDb (auditions, each.category);

        if (! each.isFinite)
            faults.add (each.name + " is not finite");
        else if (each.loudnessDb < quietestAudibleDb)
            faults.add (each.name + " is inaudible");
        else if (each.peakDb >= 0.0)
            faults.add (each.name + " peaks at " + inDb (each.peakDb));
        else if (std::abs (deviationDb) > largestDeviationDb)
            faults.add (each.name + " is " + inDb (deviationDb) + " off its category");
    }

    // The later preset of a pair is reported as the copy of the earlier one.
    for (const auto& [first, second, distanceDb] : rankByLikeness (auditions))
        if (distanceDb < smallestDistanceDb)
            faults.add (second->name + " is only " + inDb (distanceDb) + " from " + first->name);

    return faults;
}
} // namespace quenza::catalogue
