/*
 * Lets the user pick, load and clear the sample. Clicks on the slot open a menu, whose result
 * leads to a factory sample, the file chooser or an empty slot. Paths from the menu, the chooser
 * and a drop all pass through load(), which starts an asynchronous load. The slot's text changes
 * later, when a timer tick finds a new sample generation.
 */
#include "editor/SampleControls.h"

#include "presets/FactorySamples.h"

namespace quenza
{
namespace
{
constexpr const char* audioExtensions = "wav;aif;aiff;flac;ogg;mp3;m4a";
// JUCE returns 0 for a dismissed menu, so no item may use it.
constexpr int browseId = 10000, clearId = 10001; // the factory samples count from 1

/** A factory sample is named by edition, kind, tone and number; its kind may be several words. */
juce::String kindOf (const juce::String& sampleName)
{
    const auto words = juce::StringArray::fromTokens (sampleName, " ", {});
    // Drops the first word and the last two: of five words, the second and third remain. A name of
    // three words or fewer is its own kind.
    return words.size() > 3 ? words.joinIntoString (" ", 1, words.size() - 3) : sampleName;
}

juce::PopupMenu buildSampleMenu (const juce::String& currentFileName)
{
    juce::PopupMenu menu;
    juce::String previousKind;
    auto id = 0;

    for (const auto& fileName : listFactorySamples())
    {
        const auto name = fileName.upToFirstOccurrenceOf (".", false, false);

        // A header appears wherever the kind differs from the item before, so samples of one kind
        // must be adjacent in the list. "Crash" becomes "Crashes", "Kick" becomes "Kicks".
        if (const auto kind = kindOf (name); std::exchange (previousKind, kind) != kind)
            menu.addSectionHeader (kind + (kind.endsWith ("sh") ? "es" : "s"));

        // The first sample gets id 1, and sampleMenuResult() subtracts that 1 again. Both rely on
        // the list keeping its order.
        menu.addItem (++id, name, true, fileName == currentFileName);
    }

    menu.addSeparator();
    menu.addItem (browseId, "Browse for your own sample...");
    menu.addItem (clearId, "Clear the sample", currentFileName.isNotEmpty());
    return menu;
}

juce::String durationOf (const SampleData* sample)
{
    // The rate is a divisor below. With 22050 frames at 44100 Hz the result is "0.50 s".
    if (sample == nullptr || sample->sourceSampleRate <= 0.0)
        return {};

    return juce::String (sample->getNumFrames() / sample->sourceSampleRate, 2) + " s";
}
} // namespace

SampleControls::SampleControls (SampleLoader& loader) : samples (loader)
{
    slot.onBrowse = [this] { showSampleMenu(); };
    slot.onClear = [this] { samples.clearUserSample(); };
}

void SampleControls::refreshSlot()
{
    const auto generation = samples.getSampleGeneration();

    // The stored generation starts out empty, so the first tick always fills the slot.
    if (std::exchange (shownGeneration, generation) == generation)
        return;

    const auto info = samples.getSampleInfo();
    slot.setContents ({ info.fileName, info.notice, durationOf (samples.getCurrentSample().get()), info.isError });
}

bool SampleControls::isAudioFile (const juce::String& path)
{
    return juce::File::createFileWithoutCheckingPath (path).hasFileExtension (audioExtensions);
}

void SampleControls::load (const juce::String& path)
{
    if (path.isNotEmpty())
        samples.loadSampleAsync (path, false);
}

void SampleControls::showSampleMenu()
{
    menu.show (
        buildSampleMenu (samples.getSampleInfo().fileName), slot, [this] (int id) { sampleMenuResult (id); },
        juce::PopupMenu::Options().withMinimumWidth (slot.getWidth()));
}

void SampleControls::sampleMenuResult (int id)
{
    if (id == browseId)
        browseForSample();
    else if (id == clearId)
        samples.clearUserSample();
    else
        load (exportFactorySample (listFactorySamples()[id - 1]));
}

void SampleControls::browseForSample()
{
    // Turns "wav;aif" into "*.wav;*.aif", the form the chooser expects.
    const auto patterns = "*." + juce::String (audioExtensions).replace (";", ";*.");

    // Held as a member because the chooser must live until its asynchronous callback.
    sampleChooser =
        std::make_unique<juce::FileChooser> ("Choose a sample for the attack layer", juce::File(), patterns);
    sampleChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                [this] (const juce::FileChooser& chooser)
                                {
                                    // Cancelling gives an empty file, which fails this test and
                                    // leaves the sample as it is.
                                    if (const auto file = chooser.getResult(); file.existsAsFile())
                                        load (file.getFullPathName());
                                });
}
} // namespace quenza
