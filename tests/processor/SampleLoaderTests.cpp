/*
 * Follows samples from a load request to the two places that hold them: getCurrentSample for the
 * editor's side and pickUpSample for the audio thread's. Loads run in the background, so a test
 * calls finish before it looks at their results, whereas applyLoadedSample and clearUserSample
 * take effect at once.
 */
#include "processor/SampleLoader.h"
#include "support/AudioFiles.h"
#include "support/MessageLoop.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <thread>

namespace quenza::test
{
namespace
{
struct SampleLoaderTest : testing::Test
{
    // At 8000 Hz the default 1000 frames last 0.125 s, and 90000 last 11.25 s, which is over the
    // loader's 10 s limit.
    static juce::String write (const char* name, int numFrames = 1000)
    {
        return writeAudioFile (name, noise (0.5f, numFrames), 8000.0).getFullPathName();
    }

    // A failed ASSERT leaves only this function, so the calling test goes on to its own checks.
    void finish()
    {
        ASSERT_TRUE (waitUntil ([this] { return ! loader.isLoading(); }));
    }

    SampleLoader loader;
};
} // namespace

TEST_F (SampleLoaderTest, InstallsASampleForTheEditorAndTheAudioThread)
{
    const auto path = write ("long.wav", 90000);
    loader.loadSampleAsync (path, false);
    finish();

    EXPECT_EQ (loader.getSamplePath(), path);
    EXPECT_EQ (loader.getSampleInfo(),
               (SampleInfo { "long.wav", "Using the first 10 s of long.wav - this layer is for the attack.", false }));
    EXPECT_EQ (loader.getSampleGeneration(), 1);
    ASSERT_NE (loader.pickUpSample(), nullptr);
    // Picking up again without a new install returns the same sample.
    EXPECT_EQ (loader.pickUpSample(), loader.getCurrentSample().get());

    loader.clearUserSample ("Gone.");
    EXPECT_EQ (loader.getSampleInfo(), (SampleInfo { {}, "Gone.", true }));
    EXPECT_EQ (loader.getSamplePath(), "");
    EXPECT_EQ (loader.pickUpSample(), nullptr);
}

TEST_F (SampleLoaderTest, AFailedLoadKeepsTheSampleUnlessAskedToClearIt)
{
    const auto missing = Sandbox::home().getChildFile ("gone.wav").getFullPathName();
    const juce::String error = "gone.wav could not be found - it may have been moved or renamed.";
    const auto path = write ("hit.wav");
    loader.loadSampleAsync (path, false);
    finish();
    const auto* playing = loader.pickUpSample();

    // With false, a failure changes only the message: name, path and the very same sample object
    // stay.
    loader.loadSampleAsync (missing, false);
    finish();
    EXPECT_EQ (loader.getSampleInfo(), (SampleInfo { "hit.wav", error, true }));
    EXPECT_EQ (loader.getSamplePath(), path);
    EXPECT_EQ (loader.pickUpSample(), playing);

    loader.loadSampleAsync (missing, true);
    finish();
    EXPECT_EQ (loader.getSampleInfo(), (SampleInfo { {}, error, true }));
    // The path of the missing file is kept although no sample is installed.
    EXPECT_EQ (loader.getSamplePath(), missing);
    EXPECT_EQ (loader.pickUpSample(), nullptr);
}

TEST_F (SampleLoaderTest, TheNewestRequestAlwaysWins)
{
    const auto slow = write ("slow.wav", 30000);
    const auto missing = Sandbox::home().getChildFile ("gone.wav").getFullPathName();
    const auto decoded = makeSample (impulse (10));

    for (int round = 0; round < 100; ++round)
    {
        // Lands the second request at another stage of the first one's job each time.
        loader.loadSampleAsync (slow, false);
        // The wait grows from 0 to 990 microseconds over the rounds.
        std::this_thread::sleep_for (std::chrono::microseconds (round * 10));

        // Alternating between a sample and none makes each round's result differ from the last, so
        // a leftover cannot pass for the newest.
        const auto newest = round % 2 == 0 ? decoded : nullptr;
        loader.applyLoadedSample (newest);

        // A load that fails changes no sample, and ends only after the job ahead of it has.
        loader.loadSampleAsync (missing, false);
        finish();
        ASSERT_EQ (loader.getCurrentSample(), newest);
        ASSERT_EQ (loader.pickUpSample(), newest.get());
    }
}

TEST_F (SampleLoaderTest, AReplacedSampleIsFreedByALaterInstallAndNotByTheAudioThread)
{
    struct Watched final : SampleData
    {
        explicit Watched (bool& flag) : freed (flag) {}
        ~Watched() override { freed = true; }

        bool& freed;
    };

    auto freed = false;
    loader.applyLoadedSample (new Watched (freed));
    loader.pickUpSample();

    // Installing nothing retires the watched sample, but the audio thread may still be reading it.
    // Its next pick-up lets go without freeing, and the install after that does the freeing.
    loader.clearUserSample();
    loader.pickUpSample();
    EXPECT_FALSE (freed);

    loader.clearUserSample();
    EXPECT_TRUE (freed);
}
} // namespace quenza::test
