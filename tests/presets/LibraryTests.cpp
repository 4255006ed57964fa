/*
 * Holds the factory catalogue of the product being built to what is promised of it: its order and
 * counts, its samples and pack files, its parameter values and how it sounds. The tests first read
 * the records as plain data, then load them into one player and measure the hit that comes out.
 * Playable records and pack records, whose categories begin with "Real ", go through separate
 * audio tests, since a pack record is heard here without its file. The last test leaves the
 * catalogue aside and feeds synthetic tones to the fault finder that the audio test relies on.
 */
#include "catalogue/Audition.h"
#include "parameters/ParameterList.h"
#include "presets/FactorySamples.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace quenza::test
{
namespace
{
using namespace catalogue;
using namespace testing;

using Categories = std::vector<std::pair<juce::String, int>>;

// What the catalogue of one product must contain; adding, moving or removing a record means
// changing its entry in the table below.
struct Contents
{
    // Only as many records as are named here are compared, from the front of the catalogue and in
    // this order.
    std::vector<juce::String> firstNames;
    // In the order in which the categories first appear in the catalogue, each with its number of
    // records.
    Categories categories;
    int numWithSample = 0;
};

// clang-format off
const std::map<std::string, Contents> contentsByProduct {
    { "Orvik", { { "Init", "Core Hat", "Tight Tick", "Trap Closed" },
                 { { "Basics", 2 }, { "Closed", 31 }, { "Trap Hats", 19 }, { "Open", 26 }, { "Rides", 26 },
                   { "Crashes & Washes", 21 }, { "Shakers & Ticks", 28 }, { "Lo-fi", 19 }, { "FX & Metals", 39 },
                   { "Real Closed Hats", 84 }, { "Real Open Hats", 62 }, { "Real Rides", 42 }, { "Real Crashes", 104 },
                   { "Real Shakers", 59 }, { "Real Tambourines", 17 }, { "Real Metals", 33 } },
                 161 } },
    { "Dralo", { { "Init", "Core Snare", "Fat Backbeat", "Trap Snare" },
                 { { "Basics", 3 }, { "Trap & Drill", 20 }, { "Boom Bap", 21 }, { "House & Techno", 23 },
                   { "Live & Rock", 17 }, { "Rims & Cracks", 21 }, { "Percs", 24 }, { "Claps & Stacks", 18 },
                   { "Lo-fi", 21 }, { "Big Rooms", 17 }, { "Electronic & FX", 30 }, { "Real Snares", 288 },
                   { "Real Toms", 151 }, { "Real Orchestral", 148 }, { "Real Rims", 18 }, { "Real Percs", 52 },
                   { "Real Layers", 37 } },
                 152 } },
    { "Kelup", { { "Init", "Core Clap", "Wide Stack", "Trap Clap", "Tight Hands" },
                 { { "Basics", 3 }, { "Trap Claps", 24 }, { "House & Techno", 23 }, { "Big Stacks", 18 },
                   { "Snaps", 23 }, { "Hand Percs", 19 }, { "Rooms", 19 }, { "Lo-fi Hands", 19 }, { "FX Claps", 33 },
                   { "Real Claps", 259 }, { "Real Snaps", 35 }, { "Real Hand Percs", 138 } },
                 130 } } };
// clang-format on

/** What the record sets the parameter to, in the parameter's own unit. */
float valueIn (const ContentRecord& record, const juce::RangedAudioParameter& parameter)
{
    // The way through the normalised value gives every caller a number converted alike, so results
    // for the same parameter can be compared exactly.
    return parameter.convertFrom0to1 (Sound { record.values }.normalisedValueOf (parameter));
}

// GoogleTest builds this anew for each test, so no test hears what another one loaded. Within a
// test the one player is reused from record to record.
struct Library : Test
{
    const ContentCatalogue& records = getContentCatalogue();
    Player player;
};

TEST_F (Library, HasItsCategoriesAndOpensWithItsBasics)
{
    // A product without an entry in the table makes at() throw, which fails the test.
    const auto& expected = contentsByProduct.at (edition::constants.productName);
    std::vector<juce::String> names;
    Categories categories;

    for (const auto& record : records)
    {
        // Checked before the name is added, so a record meets only the names ahead of it and a
        // duplicate fails at its second appearance.
        EXPECT_THAT (names, Not (Contains (record.name)));
        names.push_back (record.name);

        // A category is counted in one entry even if its records are not all next to each other;
        // only its first appearance decides its place.
        if (const auto known = std::ranges::find (categories, record.category, &Categories::value_type::first);
            known != categories.end())
            ++known->second;
        else
            categories.emplace_back (record.category, 1);
    }

    // With fewer records than expected names, this pads with empty strings and the comparison
    // fails instead of reading past the end.
    names.resize (expected.firstNames.size());
    EXPECT_EQ (names, expected.firstNames);
    EXPECT_EQ (categories, expected.categories);
    EXPECT_EQ (std::ranges::count_if (records, &juce::String::isNotEmpty, &ContentRecord::sample),
               expected.numWithSample);
    EXPECT_THAT (records.front(), FieldsAre ("Init", "Basics", "", "", IsEmpty()));
}

TEST_F (Library, UsesEveryFactorySampleAndGivesEachPackRecordAFileOfItsOwn)
{
    std::set<juce::String> samples, packFiles;

    for (const auto& record : records)
    {
        SCOPED_TRACE (record.name);
        // Both sides are bools, so this demands that exactly one of them holds: a record is either
        // playable or in a "Real " category.
        EXPECT_NE (isPlayable (record), record.category.startsWith ("Real "));

        if (record.sample.isNotEmpty())
            samples.insert (record.sample);

        if (! isPlayable (record))
        {
            // For Orvik's rides this asks for something like "Samples/Real Rides/Orvik Dark
            // 012.wav": any text after the product, then a space and exactly three characters.
            // Letter case counts.
            const auto pattern = "Samples/" + record.category + "/" + edition::constants.productName + " * ???.wav";
            EXPECT_TRUE (record.content.matchesWildcard (pattern, false)) << record.content;
            // The insertion reports false for a path already seen, so two pack records cannot
            // share a file.
            EXPECT_TRUE (packFiles.insert (record.content).second);
            EXPECT_EQ (record.sample, "");
        }
    }

    // The set is sorted and this matcher heeds order, so the list of factory samples has to be
    // sorted the same way and free of duplicates. A sample that no record uses fails just as a
    // record naming an unknown one does.
    EXPECT_THAT (samples, ElementsAreArray (listFactorySamples().begin(), listFactorySamples().end()));
}

TEST_F (Library, SetsOnlyParametersOfTheSoundAndOnlyToLegalValues)
{
    for (const auto& record : records)
    {
        for (const auto& [id, value] : record.values)
        {
            const auto* parameter = player.processor.parameters.getParameter (id);
            // An unknown ID gives a null pointer, so the test has to stop here before the range is
            // read through it.
            ASSERT_TRUE (parameter != nullptr && ! isGlobalParameter (*parameter)) << record.name << ": " << id;

            const auto& range = parameter->getNormalisableRange();
            // Snapping both clamps to the range and rounds to the step, so a value outside or
            // between steps comes back changed. The tolerance leaves room for float rounding.
            EXPECT_NEAR (range.snapToLegalValue (value), value, 0.002f) << record.name << ": " << id;
        }
    }
}

TEST_F (Library, ShowsOffEveryControlOfTheVoice)
{
    ParameterList controls;
    edition::addSynthParameters (controls);
    edition::addSynthExtraParameters (controls);

    // How hard one plays is the player's business.
    std::erase_if (controls, [] (const auto& control) { return control->paramID == "velocitySens"; });

    for (const auto& control : controls)
    {
        // An empty record serves as the baseline: a control counts as shown off once a playable
        // record takes it elsewhere.
        const auto movesIt = [&] (const auto& record)
        { return isPlayable (record) && valueIn (record, *control) != valueIn ({}, *control); };

        EXPECT_TRUE (std::ranges::any_of (records, movesIt)) << control->paramID;
    }
}

TEST_F (Library, ShowsOffEveryVoiceOptionEffectAndEffectMode)
{
    for (const auto* parameter : rangedParameters (player.processor))
    {
        const auto id = parameter->paramID;
        // These two are excused from having every one of their choices used by a preset.
        const auto isNoteLength = id == "fxRelayDivision" || id == "fxSpacePreDelay";

        if (! parameter->isDiscrete() || isNoteLength || isGlobalParameter (*parameter))
            continue;

        // A mode counts only while its effect is on.
        const auto* effectSwitch = player.processor.parameters.getParameter (id.dropLastCharacters (4) + "On");
        // The switch's ID comes from swapping the last four letters for "On", as "outClipMode"
        // gives "outClipOn". Where no such parameter exists, the pointer is null and every
        // playable record counts.
        std::set<float> used;

        for (const auto& record : records)
            if (isPlayable (record) && (effectSwitch == nullptr || valueIn (record, *effectSwitch) > 0.5f))
                used.insert (valueIn (record, *parameter));

        // The set keeps each distinct value once, so its size reaches the number of steps only
        // when every choice is used.
        EXPECT_THAT (used, SizeIs (parameter->getNumSteps())) << id;
    }
}

TEST_F (Library, ItsPresetsAreAudibleLevelUnclippedAndUnlikeEachOther)
{
    // All hits are collected before judging, because presets are also compared with each other and
    // with their category.
    std::vector<Audition> auditions;

    for (const auto& record : records)
    {
        if (isPlayable (record))
        {
            player.load (record);
            auditions.emplace_back (record, player.hit());
        }
    }

    // Comparing the joined text with an empty string prints every fault at once when the test
    // fails.
    EXPECT_EQ (findFaults (auditions).joinIntoString ("\n"), "");
}

TEST_F (Library, ItsPackRecordsAreAudibleWithoutTheirPacks)
{
    std::set<std::map<juce::String, float>> heard; // without their files, most are the same sound

    for (const auto& record : records)
    {
        // Keyed by ID, so two records that list the same values in a different order count as one
        // sound.
        std::map<juce::String, float> values;

        for (const auto& [id, value] : record.values)
            values[id] = value;

        // The playable check comes first, so playable records never enter the set and cannot hide
        // a pack record with the same values.
        if (isPlayable (record) || ! heard.insert (values).second)
            continue;

        player.load (record);
        const auto hit = player.hit();
        EXPECT_TRUE (isFinite (hit)) << record.name;
        EXPECT_GT (loudnessDb (hit), quietestAudibleDb) << record.name;
    }
}

TEST (Audition, FindsEachKindOfFault)
{
    const auto tone = [] (const char* name, double frequencyHz, float level)
    { return Audition ({ .name = name }, sine (frequencyHz, level, framesIn (0.1))); };

    EXPECT_NEAR (tone ("Reference", 997.0, 1.0f).loudnessDb, -2.3, 0.05); // -3 dB, and the weighting's 0.7

    // All six tones share one category. Loud has twice the amplitude of Low and Middle, 6 dB more;
    // Over passes full scale with 1.1; Faint lies 60 dB below it. Copy is only 2 Hz and under 1 dB
    // away from Middle, and its line is expected last although it comes third.
    EXPECT_THAT (
        findFaults ({ tone ("Low", 300.0, 0.1f), tone ("Middle", 600.0, 0.1f), tone ("Copy", 602.0, 0.11f),
                      tone ("Loud", 1200.0, 0.2f), tone ("Over", 2400.0, 1.1f), tone ("Faint", 150.0, 0.001f) })
            .joinIntoString ("\n")
            .toStdString(),
        MatchesRegex ("Loud is .* off its category\nOver peaks .*\nFaint is inaudible\nCopy is .* from Middle"));
}
} // namespace
} // namespace quenza::test
