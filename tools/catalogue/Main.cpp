/*
 * Levels a catalogue file in place and reports on the result. One Player goes through the records
 * line by line: it loads each playable one, trims its output, and renders the hit that is measured
 * and perhaps saved. The file is written only after the last record, so an exception on the way
 * leaves it as it was, though renders already saved remain. Faults are looked for after that, so a
 * catalogue with faults is still rewritten. The exit code is 0 without faults, 1 with faults or
 * after an error, and 2 for wrong arguments.
 */
#include "catalogue/Audition.h"
#include "support/AudioFiles.h"
#include "support/Sandbox.h"

#include <cstdio>
#include <regex>

namespace quenza::catalogue
{
namespace
{
constexpr double aboveInitDb = 1.0;
constexpr double quietestTargetDb = -25.0;
// Output moves in steps of 0.1 dB. At the steepest slope assumed below, 2, rounding leaves an
// error of up to 0.1 dB, which still fits.
constexpr double toleranceDb = 0.15;
constexpr int maxTrimSteps = 8;
constexpr std::size_t numPairsShown = 10;

/** Sets "output" for the target loudness, or as near as the peak allows. It feeds the effects, which may squash a
    change, so this takes a few steps. They start from 0 dB, so that the result does not depend on the last run's.
*/
void trimOutput (Player& player, double targetDb)
{
    auto outputDb = 0.0, lastOutputDb = 0.0, lastExcessDb = 0.0;
    player.set ("output", 0.0f);

    for (int step = 0; step < maxTrimSteps; ++step)
    {
        const auto hit = player.hit();
        // The stricter demand wins. A hit 2 dB too quiet whose worst peak is 0.5 dB over full
        // scale has an excess of 0.5, so it is turned down.
        const auto excessDb = std::max (loudnessDb (hit) - targetDb, player.worstPeakDb (hit));
        // The slope tells how much of the last output change arrived in the excess. If going from
        // 0 to 4 dB moved it from -4 to -2, the slope is 0.5 and the next try is 4 + 2 / 0.5 = 8
        // dB. The limits prevent a huge leap, or one in the wrong direction, when the effects
        // swallow the change.
        const auto slope = step == 0 ? 1.0 : limit ((excessDb - lastExcessDb) / (outputDb - lastOutputDb), 0.25, 2.0);

        if (std::abs (excessDb) < toleranceDb)
            return;

        player.set ("output", static_cast<float> (std::round (10.0 * (outputDb - excessDb / slope)) / 10.0));
        lastExcessDb = excessDb;
        // Reading the value back ties the next slope to the setting that is really in use.
        lastOutputDb = std::exchange (outputDb, player.get ("output"));

        // Another step would divide by a change of zero.
        if (outputDb == lastOutputDb)
            return;
    }
}

/** A little above "Init", but not too quiet beside the other editions. Init's own category has to stay near it. */
double targetLoudnessDb (const ContentRecord& record, double initDb)
{
    // With Init at -30 dB the target is -25, but "Basics" stops at -27.5, half a dB inside the
    // deviation that findFaults allows.
    const auto targetDb = std::max (initDb + aboveInitDb, quietestTargetDb);
    return record.category == "Basics" ? std::min (targetDb, initDb + largestDeviationDb - 0.5) : targetDb;
}

/** Changes nothing else in the record's line. */
juce::String withOutput (const juce::String& line, float outputDb)
{
    // The second pattern takes everything from "values" up to its closing brace, so the new member
    // lands at the end of that object. It needs at least one character between the braces, and no
    // nested object.
    static const std::regex present (R"("output":\s*[-+.\d]+)"), absent (R"(("values":\s*\{[^}]+))");
    // Going through an integer drops the float's stray digits: -3.5999999 becomes -36 and then
    // -3.6.
    const auto member = "\"output\":" + juce::String (juce::roundToInt (10.0f * outputDb) / 10.0).toStdString();
    const auto text = line.toStdString();

    return std::regex_search (text, present) ? std::regex_replace (text, present, member)
                                             : std::regex_replace (text, absent, "$1," + member);
}

void printReport (const std::vector<Audition>& auditions)
{
    juce::StringArray categories;

    for (const auto& audition : auditions)
        categories.addIfNotAlreadyThere (audition.category);

    std::printf ("%-20s %5s %9s %6s  %s\n", "Category", "Count", "Loudness", "Peak", "Largest deviation");

    for (const auto& category : categories)
    {
        // The categories come from these same auditions, so at least one member is left for the
        // median and the maxima.
        auto members = auditions;
        std::erase_if (members, [&] (const auto& each) { return each.category != category; });

        const auto levelDb = categoryLoudnessDb (members, category);
        const auto outlier =
            std::ranges::max (members, {}, [=] (const auto& each) { return std::abs (each.loudnessDb - levelDb); });

        std::printf ("%-20s %5zu %9.1f %6.1f  %+.1f %s\n", category.toRawUTF8(), members.size(), levelDb,
                     std::ranges::max (members, {}, &Audition::peakDb).peakDb, outlier.loudnessDb - levelDb,
                     outlier.name.toRawUTF8());
    }

    const auto pairs = rankByLikeness (auditions);
    std::printf ("\nMost alike\n");

    // Few presets make fewer pairs than are shown, four of them only six, and first() must not
    // reach past the end.
    for (const auto& [first, second, distanceDb] : std::span (pairs).first (std::min (numPairsShown, pairs.size())))
        std::printf ("%5.2f dB  %s, %s\n", distanceDb, first->name.toRawUTF8(), second->name.toRawUTF8());
}

void saveRender (const test::Audio& hit, const juce::File& folder, const juce::String& name)
{
    const auto file = folder.getChildFile (juce::File::createLegalFileName (name + ".wav"));

    // The folder has to exist before the copy; createDirectory also succeeds when it already does.
    if (! folder.createDirectory() || ! test::writeAudioFile ("Render.wav", hit).copyFileTo (file))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());
}

/** Trims every playable record in a file that has one to a line. A record without values, as "Init" is, stays so. */
std::vector<Audition> levelCatalogue (const juce::File& file, const std::optional<juce::File>& renderFolder)
{
    const auto text = file.loadFileAsString();

    if (! juce::JSON::parse (text).isArray())
        throw std::runtime_error (file.getFullPathName().toStdString() + " is not a catalogue");

    Player player;
    // Measured before any record is loaded, while the player still has its starting sound.
    const auto initDb = loudnessDb (player.hit());
    auto lines = juce::StringArray::fromLines (text);
    std::vector<Audition> auditions;

    for (auto& line : lines)
    {
        if (! line.contains ("\"name\""))
            continue;

        // One line without its trailing comma, put in brackets, is a catalogue of one record.
        const auto record = parseContentCatalogue ("[" + line.trim().trimCharactersAtEnd (",") + "]").front();

        if (! isPlayable (record))
            continue;

        player.load (record);

        if (! record.values.empty())
        {
            // Trimming works on whatever is loaded, so it has to follow load.
            trimOutput (player, targetLoudnessDb (record, initDb));
            line = withOutput (line, player.get ("output"));
        }

        // Rendered anew, since trimOutput may return right after a change that it has not
        // measured.
        const auto hit = player.hit();
        auditions.emplace_back (record, hit);

        if (renderFolder)
            saveRender (hit, *renderFolder, juce::String (auditions.size()).paddedLeft ('0', 3) + " " + record.name);
    }

    // Line ends become CRLF throughout, whatever they were before.
    if (! file.replaceWithText (lines.joinIntoString ("\r\n")))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());

    return auditions;
}
} // namespace
} // namespace quenza::catalogue

int main (int argc, char* argv[])
{
    using namespace quenza::catalogue;
    const auto savesRenders = argc == 4 && std::string_view (argv[2]) == "--wav";

    if (argc != 2 && ! savesRenders)
    {
        std::fprintf (stderr, "Usage: %s CATALOGUE [--wav FOLDER]\n", argv[0]);
        return 2;
    }

    const auto path = [&] (int index) { return juce::File::getCurrentWorkingDirectory().getChildFile (argv[index]); };
    // Constructed before JUCE starts, so it is destroyed only after JUCE has shut down.
    const quenza::test::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI juce;

    try
    {
        const auto auditions = levelCatalogue (path (1), savesRenders ? std::optional (path (3)) : std::nullopt);
        const auto faults = findFaults (auditions);
        printReport (auditions);

        for (const auto& fault : faults)
            std::printf ("Fault: %s\n", fault.toRawUTF8());

        return faults.isEmpty() ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        std::fprintf (stderr, "%s\n", error.what());
        return 1;
    }
}
