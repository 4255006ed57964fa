/*
 * Command-line tool that renders the recipes to 24-bit mono WAV files in one folder per edition.
 * Kinds are rendered in parallel, one task each; a task models, finishes and writes its recipes in
 * turn and returns a listing, which the main thread prints.
 */
#include "Finish.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <future>
#include <iostream>

namespace quenza::samples
{
namespace
{
/** The first of each kind is played back at this rate: slowed like a tape, it is darker still. */
constexpr double slowedRate = 44100.0;

void writeWav (const juce::File& file, const Signal& signal, double sampleRate)
{
    juce::MemoryBlock bytes;
    const auto* channel = signal.data();

    // The writer owns the raw stream. Being a temporary, it is destroyed at the end of this
    // statement, which completes the WAV data in `bytes` before it is saved below.
    std::unique_ptr<juce::AudioFormatWriter> (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (bytes, false), sampleRate, 1, 24, {}, 0))
        ->writeFromFloatArrays (&channel, 1, static_cast<int> (signal.size()));

    if (! file.replaceWithData (bytes.getData(), bytes.getSize()))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());
}

double targetCentroidHz (const Kind& kind, std::size_t index)
{
    // Needs at least two recipes, or the divisor is zero. Equal steps in place give equal ratios
    // in frequency.
    const auto place = static_cast<double> (index) / static_cast<double> (kind.recipes.size() - 1);
    return kind.darkestHz > 0.0 ? kind.darkestHz * std::pow (kind.brightestHz / kind.darkestHz, place) : 0.0;
}

/** Returns a line for each file written. */
juce::String writeKind (const juce::File& folder, const juce::String& edition, const Kind& kind)
{
    juce::String listing;

    for (std::size_t index = 0; index < kind.recipes.size(); ++index)
    {
        const auto& recipe = kind.recipes[index];
        const auto number = juce::String (index + 1).paddedLeft ('0', 2);
        const auto name = edition + " " + kind.name + " " + nameOf (recipe.tone) + " " + number + ".wav";
        // The length is counted at the playback rate, so the slowed sample still lasts as long as
        // its recipe says: 1900 ms become 83790 samples at 44100 Hz.
        const auto sampleRate = index == 0 ? slowedRate : modelRate;

        // Seeded by its name, a sample stays as it is when another recipe changes.
        Take take { static_cast<std::size_t> (recipe.lengthMs * sampleRate / 1000.0), hardnessOf (recipe.tone),
                    Random (name.toStdString()) };

        writeWav (folder.getChildFile (name), finish (recipe.model (take), recipe.tone, targetCentroidHz (kind, index)),
                  sampleRate);
        listing << name << ": " << recipe.description << "\n";
    }

    return listing;
}

void writeLibrary (const juce::File& resources)
{
    const std::pair<const char*, std::vector<Kind>> editions[] {
        { "Orvik", { closedHats(), openHats(), rides(), crashes(), shakers(), ticks() } },
        { "Dralo", { backbeatClaps(), kitPercussion(), snares() } },
        { "Kelup", { ensembleClaps(), handPercussion(), snaps() } },
    };

    std::vector<std::future<juce::String>> listings;

    for (const auto& [edition, kinds] : editions)
    {
        const auto folder = resources.getChildFile (juce::String (edition).toLowerCase()).getChildFile ("samples");

        if (! folder.createDirectory())
            throw std::runtime_error ("Could not create " + folder.getFullPathName().toStdString());

        // The task gets its own copies of the arguments, so it may outlive this loop's folder.
        for (const auto& kind : kinds)
            listings.push_back (std::async (std::launch::async, writeKind, folder, edition, kind));
    }

    // Waiting in launch order keeps the listing's order steady, whichever task ends first. An
    // exception from a task is thrown again here and reaches the handler in main.
    for (auto& listing : listings)
        std::cout << listing.get();
}
} // namespace
} // namespace quenza::samples

// Exits with 0 on success, 1 when rendering or writing throws, and 2 on wrong usage.
int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: make_samples RESOURCES_FOLDER\n";
        return 2;
    }

    try
    {
        quenza::samples::writeLibrary (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
