/*
 * Checks the built plug-ins from the host's side: how they describe themselves, their parameter
 * order, sound, tempo, saved state, editor and deletion. Most tests run once for each entry of the
 * deliverables table, while the last one loads two instances of every edition side by side.
 * Samples load in the background, so the tests that use one play notes repeatedly until its tone
 * is heard.
 */
#include "host/HostedPlugIn.h"
#include "support/AudioFiles.h"
#include "support/FixedTempo.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace quenza::test
{
namespace
{
// GoogleTest builds a new fixture for every test, so one test's automation does not reach the
// next.
struct PlugInTest : testing::TestWithParam<Deliverable>
{
    HostedPlugIn plugIn { GetParam() };
};

/** Shows a plug-in's editor in a window, as a host does. */
struct EditorWindow final : juce::DocumentWindow
{
    explicit EditorWindow (const HostedPlugIn& plugIn) : DocumentWindow (plugIn->getName(), juce::Colours::black, 0)
    {
        setUsingNativeTitleBar (true);
        // The window owns the editor and deletes it, so the window has to go before the plug-in
        // does.
        setContentOwned (plugIn->createEditorIfNeeded(), true);
        setVisible (true);
    }
};

// Each call plays a new note, so it can be polled while a sample is still loading.
bool playsTone (const HostedPlugIn& plugIn, double hz)
{
    return amplitudeAt (channel (plugIn.play (0.1)), hz) > 0.1;
}
} // namespace

INSTANTIATE_TEST_SUITE_P (Each, PlugInTest, testing::ValuesIn (deliverables), nameOfDeliverable);

using PlugInTeardown = testing::TestWithParam<Deliverable>;

// A suite without the fixture's instance, because its test creates and deletes instances itself.
INSTANTIATE_TEST_SUITE_P (Each, PlugInTeardown, testing::ValuesIn (deliverables), nameOfDeliverable);

TEST_P (PlugInTest, DescribesItselfToTheHost)
{
    const auto description = plugIn->getPluginDescription();
    EXPECT_EQ (description.name, GetParam().name);
    EXPECT_EQ (description.manufacturerName, "Varnet Media");
    EXPECT_EQ (description.category, "Instrument|Instrument|Drum");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (plugIn->getTotalNumInputChannels(), 0);
    EXPECT_EQ (plugIn->getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (plugIn->acceptsMidi());

    const auto count = GetParam().numParameters;
    const auto effects = GetParam().firstEffectIndex;
    // An assertion that ends the test, as the landmarks below would otherwise index past the end
    // of a shorter list. With 95 parameters and the effects at 10, "Sample Level" is expected at
    // 46, "Space Low Cut" at 82 and "Bypass" at 95.
    ASSERT_EQ (plugIn->getParameters().size(), count + 1);

    // The first parameter of each shared group, and the wrapper's own last one.
    const std::pair<int, const char*> landmarks[] { { 0, GetParam().firstParameter },
                                                    { effects, "Heat" },
                                                    { effects + 36, "Sample Level" },
                                                    { effects + 52, "Output Guard" },
                                                    { effects + 54, "Piano Keys" },
                                                    { effects + 57, "Noise Type" },
                                                    { count - 13, "Space Low Cut" },
                                                    { count - 1, "Vary Tone" },
                                                    { count, "Bypass" } };

    for (const auto& [index, name] : landmarks)
        EXPECT_EQ (plugIn->getParameters()[index]->getName (100), name);
}

TEST_P (PlugInTest, PlaysANoteOnItsFrameAndFollowsAutomation)
{
    const auto hit = plugIn.play (1.0, true, 100);
    EXPECT_EQ (firstAbove (channel (hit)), 100);
    EXPECT_NEAR (peak (channel (hit)), GetParam().defaultPeak, 1.0e-4);

    plugIn.automate ("Output", "-24");
    // Measured against the hit from before the automation, so this is the change from the default
    // output level, with 2 dB of tolerance.
    EXPECT_NEAR (toDb (rms (channel (plugIn.play (1.0))) / rms (channel (hit))), -24.0, 2.0);
}

TEST_P (PlugInTest, EchoesAtTheHostTempo)
{
    FixedTempo playHead;
    playHead.bpm = 100.0;
    plugIn->setPlayHead (&playHead);
    plugIn.automate ("Relay", "On");
    plugIn.automate ("Relay Sync", "On");
    plugIn.automate ("Relay Mix", "100");
    plugIn.play (2.0, false); // lets the echo time glide home

    // At 100 bpm a beat lasts 0.6 s, so 0.3 s is half a beat. The mix of 100 leaves the echo as
    // the first thing to be heard; a dry hit would come through near frame 0.
    EXPECT_NEAR (firstAbove (channel (plugIn.play (0.5)), 1.0e-3f), framesIn (0.3), 30);
}

TEST_P (PlugInTest, ANewInstanceGetsBackEveryParameterAndTheUsersSample)
{
    // The space and the non-ASCII letter make the path itself part of what has to survive the
    // state.
    const auto file = writeAudioFile (juce::String::fromUTF8 ("My Drums/t\xc3\xb6ne.wav"), sine (700.0, 0.5f, 24000));
    plugIn.restoreWithAttribute ("samplePath", file.getFullPathName());
    plugIn.automate ("A/B Mix", "100");
    plugIn.automate ("Sample Sustain", "100");
    // Twelve semitones double the frequency, so the file's 700 Hz is heard at 1400 Hz. Hearing
    // that proves that the sample has loaded and that its tuning applies.
    plugIn.automate ("Sample Tune", "12");
    plugIn.automate ("Noise Type", "Blue");
    plugIn.automate ("Space Low Cut", "80hz");
    ASSERT_TRUE (waitUntil ([&] { return playsTone (plugIn, 1400.0); }));

    const HostedPlugIn restored (GetParam());
    restored.restore (plugIn.save());
    EXPECT_TRUE (waitUntil ([&] { return playsTone (restored, 1400.0); }));
    // Entered as "80hz" and read back in the parameter's own format, so the text comes from the
    // restored value.
    EXPECT_EQ (restored.parameter ("Space Low Cut").getCurrentValueAsText(), "80 Hz");

    for (const auto* parameter : plugIn->getParameters())
        EXPECT_NEAR (restored->getParameters()[parameter->getParameterIndex()]->getValue(), parameter->getValue(),
                     1.0e-5f)
            << parameter->getName (100);
}

TEST_P (PlugInTest, OpensAndClosesItsEditorWhileItPlays)
{
    std::atomic<int> hitsHeard = 0, hitsLost = 0;

    // Declared after the counters, so that its destructor stops and joins the thread before they
    // go, also when an assertion leaves the test early.
    const std::jthread audioThread (
        [&] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
            {
                const auto audio = plugIn.play (0.05);
                // A hit counts as heard only if it is finite and peaks above 0.1; anything else is
                // lost, and a single lost one fails the test.
                ++(isFinite (audio) && peak (channel (audio)) > 0.1 ? hitsHeard : hitsLost);
                std::this_thread::sleep_for (std::chrono::milliseconds (5));
            }
        });

    for (int round = 0; round < 3; ++round)
    {
        const EditorWindow window (plugIn);
        ASSERT_NE (window.getContentComponent(), nullptr);
        EXPECT_GE (window.getContentComponent()->getWidth(), 1220);

        // Counted from the moment the editor is open, so each round hears at least 41 more hits
        // beside it. The window then closes at the end of the round, with the audio still running.
        const auto enough = hitsHeard + 40;
        ASSERT_TRUE (waitUntil ([&] { return hitsHeard > enough; }));
    }

    EXPECT_EQ (hitsLost, 0);
}

/** What a validating host does last: it changes every parameter from a thread of its own while the audio runs, asking
    for each value's text as it goes, then deletes the instance from the message thread. A host's message thread is
    often busy for a moment before it gets to that, and whatever the instance has left waiting for it meanwhile must not
    outlive the instance.
*/
TEST_P (PlugInTeardown, SurvivesBeingDeletedRightAfterTheHostChangesEveryParameter)
{
    for (int round = 0; round < 16; ++round)
    {
        auto plugIn = std::make_unique<HostedPlugIn> (GetParam());
        std::atomic<bool> changed = false, deleted = false;
        runMessageLoop (50); // as a host lets a new instance settle

        std::jthread audioThread (
            [&] (const std::stop_token& stop)
            {
                while (! stop.stop_requested())
                    plugIn->play (0.005, false);
            });

        const std::jthread hostThread (
            [&, round]
            {
                // Seeded with the round, so each round sends different values but the same ones in
                // every run.
                juce::Random random (round);

                for (auto* parameter : (*plugIn)->getParameters())
                    for (int i = 0; i < 5; ++i)
                    {
                        const auto value = random.nextFloat();
                        parameter->setValue (value);
                        parameter->getValueForText (parameter->getText (value, 1024));
                        parameter->getCurrentValueAsText();
                    }

                changed = true;
            });

        ASSERT_TRUE (waitUntil ([&] { return changed.load(); }));

        // Queued before the sleep below, so whatever the instance's timers post meanwhile lines up
        // behind the deletion and is dispatched when the instance is gone.
        juce::MessageManager::callAsync (
            [&]
            {
                audioThread.request_stop();
                // The audio thread plays through the instance, so it must have ended before the
                // reset.
                audioThread.join();
                plugIn.reset();
                deleted = true;
            });

        // Busy elsewhere for a moment, long enough for a new instance's timers to come due.
        std::this_thread::sleep_for (std::chrono::milliseconds (120));
        ASSERT_TRUE (waitUntil ([&] { return deleted.load(); }));
        // Dispatches what is still queued, so that a late message meets the deleted instance
        // within this round.
        runMessageLoop (5);
    }
}

TEST (PlugIns, InstancesOfAllEditionsKeepToThemselvesInOneProcess)
{
    std::vector<HostedPlugIn> untouched, changed;

    for (const auto& deliverable : deliverables)
    {
        untouched.emplace_back (deliverable);
        changed.emplace_back (deliverable);
    }

    const auto file = writeAudioFile ("tone.wav", sine (700.0, 0.9f, 24000));
    // Declared after the plug-ins, so the windows and their editors are destroyed first.
    std::vector<std::unique_ptr<EditorWindow>> windows;

    for (const auto& plugIn : changed)
    {
        windows.push_back (std::make_unique<EditorWindow> (plugIn));
        plugIn.restoreWithAttribute ("samplePath", file.getFullPathName());
        plugIn.automate ("Sample Sustain", "100");
        plugIn.automate ("Noise Type", "Brown");
        plugIn.automate ("Vary", "20");
        plugIn->prepareToPlay (testRate, HostedPlugIn::blockSize);
        ASSERT_TRUE (waitUntil ([&] { return playsTone (plugIn, 700.0); }));
    }

    // Only now, with every changed instance holding its sample, noise type and open editor, do the
    // untouched ones play: state shared between instances would move their peak away from the
    // default.
    for (std::size_t i = 0; i < untouched.size(); ++i)
    {
        EXPECT_EQ (untouched[i]->getName(), deliverables[i].name);
        EXPECT_NEAR (peak (channel (untouched[i].play (0.5))), deliverables[i].defaultPeak, 1.0e-4);
    }
}
} // namespace quenza::test
