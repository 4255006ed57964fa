#include "editor/QuenzaAudioProcessorEditor.h"
#include "editor/presets/PresetBar.h"
#include "editor/widgets/DragOut.h"
#include "host/Deliverables.h"
#include "host/standalone/RunningProgram.h"
#include "presets/DataFolders.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"
#include "ui/controls/DialSlider.h"

#include <gtest/gtest.h>

namespace quenza::test
{
namespace
{
const Deliverable& thisEdition()
{
    for (const auto& deliverable : deliverables)
        if (juce::String (deliverable.name) == edition::constants.productName)
            return deliverable;

    throw std::logic_error ("No deliverable is this edition");
}

/** Where the editor places its widgets: an editor of the same edition, in this process, at the size of the program's.
 */
class EditorLayout
{
public:
    juce::Point<int> size() const { return { editor->getWidth(), editor->getHeight() }; }
    void setSize (juce::Point<int> size) { editor->setSize (size.x, size.y); }

    juce::Point<int> smallestSize() const
    {
        const auto& limits = *editor->getConstrainer();
        return { limits.getMinimumWidth(), limits.getMinimumHeight() };
    }

    /** The centre of the component with this id, or of the dial of the knob with this parameter id. */
    juce::Point<int> centreOf (const juce::String& id) const
    {
        const auto* component = findDescendant (*editor, id);

        if (component == nullptr)
            throw std::logic_error ("The editor has no " + id.toStdString());

        if (const auto* dial = findDescendant<DialSlider> (*component))
            component = dial;

        return centreOf (*component, component->getLocalBounds());
    }

    juce::Point<int> centreOf (PresetBar::Zone zone) const
    {
        const auto& bar = *findDescendant<PresetBar> (*editor);
        return centreOf (bar, bar.getZoneBounds (zone));
    }

    juce::Point<int> dragOut() const
    {
        const auto& pill = *findDescendant<DragOut> (*editor);
        return centreOf (pill, pill.getLocalBounds());
    }

private:
    juce::Point<int> centreOf (const juce::Component& component, juce::Rectangle<int> area) const
    {
        return editor->getLocalArea (&component, area).getCentre();
    }

    Instrument instrument;
    std::unique_ptr<juce::AudioProcessorEditor> editor { instrument.processor.createEditor() };
};

/** The hit from its first audible frame on. Empty when there is none. */
Audio hitIn (const Audio& recording, double seconds = 0.5)
{
    const auto onset = firstAbove (channel (recording), 1.0e-4f);

    if (onset < 0)
        return {};

    const auto frames = std::min (framesIn (seconds), recording.getNumSamples() - onset);
    Audio hit (recording.getNumChannels(), frames);

    for (int index = 0; index < hit.getNumChannels(); ++index)
        hit.copyFrom (index, 0, recording, index, onset, frames);

    return hit;
}

/** What pad A plays in a new instance of the edition, once `setUp` has been done to it and every glide has settled,
    as it has in the program by the time that the pad is clicked.
*/
Audio padHitOfNewInstance (const std::function<void (QuenzaAudioProcessor&)>& setUp = {})
{
    Instrument instrument ({}, testRate, jackPeriod);

    if (setUp)
        setUp (instrument.processor);

    instrument.play (0.5, {});
    instrument.processor.requestPadHit (Layer::synth);
    return hitIn (instrument.play (1.0, {}));
}

/** The instrument's state that the standalone wrapper saved as the program closed, in the settings file that it keeps
    (on Linux, named after the program, in ~/.config).
*/
juce::MemoryBlock savedState()
{
    juce::PropertiesFile::Options options;
    options.applicationName = thisEdition().name;
    options.filenameSuffix = ".settings";
    options.folderName = "~/.config";

    const juce::PropertiesFile settings (options.getDefaultFile(), options);
    juce::MemoryBlock state;

    if (! state.fromBase64Encoding (settings.getValue ("filterState")))
        state.reset();

    return state;
}

/** The value of "output" in a preset or a state; NaN when there is none. */
double outputIn (const std::unique_ptr<juce::XmlElement>& xml)
{
    const auto* element = xml != nullptr ? xml->getChildByAttribute ("id", "output") : nullptr;
    return element != nullptr ? element->getDoubleAttribute ("value") : std::numeric_limits<double>::quiet_NaN();
}

double peakDb (const Audio& audio)
{
    return audio.getNumSamples() > 0 ? toDb (audio.getMagnitude (0, audio.getNumSamples())) : -200.0;
}

/** The edition's program, started from an empty home folder, and the user's gestures on it. */
struct StandaloneProgram : testing::Test
{
    void start()
    {
        program.emplace (thisEdition().name, layout.smallestSize());
        layout.setSize (program->getEditorSize());
    }

    Audio recordPadHit()
    {
        return hitIn (program->record ([this] { program->click (layout.centreOf ("padA")); }));
    }

    /** Drags the Output knob down, which nothing but the level of the sound depends on. */
    void turnOutputDown() { program->drag (layout.centreOf ("output"), { 0, 80 }); }

    void saveAs (const juce::String& name)
    {
        ASSERT_TRUE (program->clickForMenu (layout.centreOf (PresetBar::Zone::save))) << program->describeScreen();
        program->pressKeys ({ "Down", "Return" }); // the first item: "Save preset as..."
        ASSERT_TRUE (program->waitForMenu (false)) << program->describeScreen();
        program->pressKeys ({ "ctrl+a" });
        program->type (name);
        program->pressKeys ({ "Return" });
    }

    EditorLayout layout;
    std::optional<RunningProgram> program;
    const double defaultPeakDb = toDb (thisEdition().defaultPeak);
};

TEST_F (StandaloneProgram, StepsToTheNextPresetAndPlaysItFromAPad)
{
    start();
    program->click (layout.centreOf (PresetBar::Zone::next));
    const auto hit = recordPadHit();
    ASSERT_GT (peakDb (hit), -30.0) << "no hit in the recording";

    const auto expected = padHitOfNewInstance ([] (QuenzaAudioProcessor& processor)
                                               { processor.applyPresetSample (processor.presetStore.stepPreset (1)); });
    ASSERT_EQ (hit.getNumSamples(), expected.getNumSamples());
    EXPECT_LT (differenceDb (hit, expected), -60.0);
    EXPECT_GT (differenceDb (hit, padHitOfNewInstance()), -20.0) << "this is still the start-up sound";
}

TEST_F (StandaloneProgram, SavesATurnedKnobInAPresetAndDragsTheHitOut)
{
    start();
    turnOutputDown();
    saveAs ("Turned Down");

    const auto preset = getPresetsFolder().getChildFile ("Turned Down.xml");
    ASSERT_TRUE (waitFor ([&] { return preset.existsAsFile(); })) << program->describeScreen();
    const auto outputDb = outputIn (juce::parseXML (preset));
    EXPECT_LT (outputDb, -3.0);

    // Saved, so the program has taken the knob's turn by now.
    const auto hit = recordPadHit();
    EXPECT_NEAR (peakDb (hit) - defaultPeakDb, outputDb, 0.05);

    // Out of the window, so that the drop lands on nobody.
    const auto pill = layout.dragOut();
    program->drag (pill, { layout.size().x - pill.x + 40, 0 });

    // A WAV file reads as empty until its writer has finished it.
    juce::File render;
    WavFile exported;
    ASSERT_TRUE (waitFor (
        [&]
        {
            for (const auto& file : getRendersFolder().findChildFiles (juce::File::findFiles, false, "*.wav"))
                if (exported = readWavFile (file); exported.audio.getNumSamples() > 0)
                    return (render = file).exists();

            return false;
        }));

    EXPECT_TRUE (render.getFileName().contains ("Turned Down")) << render.getFileName();
    EXPECT_EQ (exported.bitsPerSample, 24);
    EXPECT_EQ (exported.audio.getNumChannels(), 2);
    EXPECT_NEAR (peakDb (exported.audio), peakDb (hit), 0.1);

    EXPECT_EQ (program->close(), 0);
}

TEST_F (StandaloneProgram, SoundsAsItWasWhenItIsStartedAgain)
{
    start();
    turnOutputDown();
    ASSERT_EQ (program->close(), 0);

    const auto state = savedState();
    ASSERT_GT (state.getSize(), 0u) << "the wrapper saved no state";
    EXPECT_LT (outputIn (juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()))),
               -3.0)
        << "the state lacks the knob's turn";

    start();
    const auto hit = recordPadHit();
    const auto expected =
        padHitOfNewInstance ([&] (QuenzaAudioProcessor& processor)
                             { processor.setStateInformation (state.getData(), static_cast<int> (state.getSize())); });
    ASSERT_EQ (hit.getNumSamples(), expected.getNumSamples());
    EXPECT_LT (differenceDb (hit, expected), -60.0);
}
} // namespace
} // namespace quenza::test
