/*
 * Writes each input to a file with the format's extension, loads it with SampleData::loadFromFile
 * and aborts unless it gets either a finite sample with no error text or no sample and a known
 * error. The seeds are small valid files with that same extension, which comes from a macro, so
 * the harness is built for one format at a time.
 */
#include "fuzz/Harness.h"
#include "support/AudioFiles.h"
#include "support/Damage.h"
#include "support/Sandbox.h"

/** An audio file of one format, opened as the sample loader opens it: a sample or one of the stated error texts. */
namespace quenza::fuzz
{
namespace
{
using test::Sandbox;

const juce::String extension (QUENZA_FUZZ_EXTENSION);

bool isKnownError (const juce::String& error)
{
    // The message must also begin with "hit.", the name that fuzzOne gives its file, so a known
    // text about some other file does not pass.
    for (const auto* text :
         { "isn't an audio format", "reports no sample rate.", "contains no audio.", "may be truncated." })
        if (error.startsWith ("hit.") && error.contains (text))
            return true;

    return false;
}
} // namespace

void writeSeeds (const juce::File& folder)
{
    const std::pair<test::Audio, double> signals[] { { test::noise (0.5f, 3000), 44100.0 },
                                                     { test::impulse (500), 22050.0 },
                                                     { test::silence (200, 1), 8000.0 } };
    auto count = 0;

    for (const auto& [audio, sampleRate] : signals)
        for (const auto bitDepth : { 16, 24, 32 })
        {
            if (bitDepth == 32 && extension != "wav") // a float file
                continue;

            const auto file = test::writeAudioFile ("seed." + extension, audio, sampleRate, bitDepth);
            // The count grows only for files that are written: "wav" gives seed1 to seed9, any
            // other extension seed1 to seed6.
            file.moveFileTo (folder.getChildFile ("seed" + juce::String (++count) + "." + extension));
        }
}

void fuzzOne (std::string_view bytes)
{
    const auto file = test::writeBytes (Sandbox::home().getChildFile ("hit." + extension), bytes);
    const auto [sample, error] = SampleData::loadFromFile (file.getFullPathName());
    // Compared before the outcome is looked at, so that a refused file is covered as well as a
    // loaded one.
    check (test::bytesOf (file) == bytes, "The file changed");

    if (sample == nullptr)
    {
        if (! isKnownError (error))
            fail ("An error that is not stated: " + error);

        return;
    }

    check (error.isEmpty(), "A sample with an error text");
    check (test::isFinite (sample->audio), "A sample that is not finite");
    check (sample->getNumFrames() >= 2 && sample->getNumFrames() <= sample->sourceSampleRate * SampleData::maxSeconds,
           "A sample of a length out of range");
}
} // namespace quenza::fuzz
