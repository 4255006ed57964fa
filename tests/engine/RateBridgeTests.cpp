#include "engine/RateBridge.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

#include <complex>

namespace quenza::test
{
namespace
{
/** A voice that plays a sine at the voiced rate, the right side at half the left, for a number of voiced frames. */
struct SineVoice
{
    double frequencyHz = 1000.0;
    std::int64_t lengthTicks = std::numeric_limits<std::int64_t>::max();
    bool stereo = true;
    std::int64_t tick = 0;
    float rightLevel = 0.5f;

    bool sounding() const { return tick < lengthTicks; }

    StereoChunk render (std::size_t maxFrames)
    {
        StereoChunk made (static_cast<std::size_t> (
                              std::min<std::int64_t> (static_cast<std::int64_t> (maxFrames), lengthTicks - tick)),
                          stereo);

        for (std::size_t i = 0; i < made.numFrames; ++i, ++tick)
        {
            made[0][i] =
                static_cast<float> (std::sin (twoPi * frequencyHz * static_cast<double> (tick) / voicedSampleRate));
            made[1][i] = rightLevel * made[0][i];
        }

        return made;
    }
};

/** Plays the voice through the bridge into frames `from` to `to` of the audio, asking for the block sizes in turn. */
void playInto (Audio& audio, int from, int to, RateBridge& bridge, SineVoice& voice,
               std::vector<int> blockSizes = { 64 })
{
    for (int start = from, turn = 0; start < to; ++turn)
    {
        const auto wanted = std::min ({ blockSizes[static_cast<std::size_t> (turn) % blockSizes.size()], to - start,
                                        static_cast<int> (chunkFrames) });
        const auto sound = bridge.next (
            static_cast<std::size_t> (wanted), voice.stereo, [&] { return voice.sounding(); },
            [&] (std::size_t frames) { return voice.render (frames); });

        for (int side = 0; side < 2; ++side)
            for (std::size_t i = 0; i < sound.numFrames; ++i)
                audio.setSample (side, start + static_cast<int> (i), sound[sound.isStereo() ? side : 0][i]);

        start += static_cast<int> (sound.numFrames);
    }
}

Audio play (RateBridge& bridge, SineVoice& voice, int numFrames, std::vector<int> blockSizes = { 64 })
{
    auto audio = silence (numFrames);
    playInto (audio, 0, numFrames, bridge, voice, std::move (blockSizes));
    return audio;
}

/** The sine at one frequency that lies closest to the samples, and what is left once it is taken away. */
struct SineFit
{
    std::complex<double> phasor; // amplitude and phase, against a sine from the first frame
    double residueDb;            // the power of the rest against the sine's
};

SineFit fitSine (Samples samples, double frequencyHz, double sampleRate, int firstFrame)
{
    // Least squares over sine and cosine.
    double ss = 0.0, sc = 0.0, cc = 0.0, ys = 0.0, yc = 0.0;

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto angle = twoPi * frequencyHz * static_cast<double> (firstFrame + static_cast<int> (i)) / sampleRate;
        const auto s = std::sin (angle), c = std::cos (angle), y = static_cast<double> (samples[i]);
        ss += s * s, sc += s * c, cc += c * c, ys += y * s, yc += y * c;
    }

    const auto determinant = ss * cc - sc * sc;
    const auto a = (ys * cc - yc * sc) / determinant, b = (yc * ss - ys * sc) / determinant;
    auto residue = 0.0, power = 0.0;

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto angle = twoPi * frequencyHz * static_cast<double> (firstFrame + static_cast<int> (i)) / sampleRate;
        const auto fitted = a * std::sin (angle) + b * std::cos (angle);
        residue += juce::square (static_cast<double> (samples[i]) - fitted);
        power += fitted * fitted;
    }

    return { { a, b }, 10.0 * std::log10 (std::max (residue, 1.0e-30) / power) };
}

RateBridge preparedAt (double sampleRate)
{
    RateBridge bridge;
    bridge.prepare (sampleRate);
    return bridge;
}
} // namespace

TEST (RateBridge, HandsTheVoicedRateOnUntouched)
{
    auto bridge = preparedAt (voicedSampleRate);
    SineVoice voice { .frequencyHz = 1234.0, .lengthTicks = 100 };
    const auto first = bridge.next (
        64, true, [&] { return voice.sounding(); }, [&] (std::size_t frames) { return voice.render (frames); });
    const auto last = bridge.next (
        64, true, [&] { return voice.sounding(); }, [&] (std::size_t frames) { return voice.render (frames); });

    ASSERT_EQ (first.numFrames, 64u);
    ASSERT_EQ (last.numFrames, 36u) << "a hit that ends stops short, as the voice made it";
    EXPECT_FALSE (bridge.rings());

    SineVoice again { .frequencyHz = 1234.0 };
    const auto expected = again.render (64);

    for (std::size_t i = 0; i < 64; ++i)
        ASSERT_EQ (first[1][i], expected[1][i]) << i;
}

// Each tone keeps its level within 0.01 dB and comes out clean: what else comes out is images and folded tones, and
// they lie 65 dB down. The whole low-pass delays a tone by less than a tenth of a millisecond.
TEST (RateBridge, KeepsEveryToneOfTheAudioBandAndAddsNothing)
{
    for (const auto rate : { 22050.0, 32000.0, 44100.0, 88200.0, 96000.0, 176400.0, 192000.0, 384000.0 })
    {
        const auto topHz = 20000.0 * std::min (1.0, rate / 44100.0);

        for (const auto frequencyHz : { 40.0, 1000.0, 6000.0, 12000.0, 17000.0, 19900.0 })
        {
            if (frequencyHz > topHz)
                continue;

            auto bridge = preparedAt (rate);
            SineVoice voice { .frequencyHz = frequencyHz };
            const auto audio = play (bridge, voice, framesIn (0.3, rate));
            const auto from = framesIn (0.05, rate);

            for (const auto side : { 0, 1 })
            {
                const auto fit = fitSine (channel (audio, side, from), frequencyHz, rate, from);
                const auto level = side == 0 ? 1.0 : 0.5;
                const auto delaySeconds = -std::arg (fit.phasor) / (twoPi * frequencyHz);

                EXPECT_NEAR (toDb (std::abs (fit.phasor) / level), 0.0, 0.01)
                    << rate << " Hz, " << frequencyHz << " Hz";
                EXPECT_LT (fit.residueDb, -65.0) << rate << " Hz, " << frequencyHz << " Hz";

                if (frequencyHz == 1000.0)
                {
                    EXPECT_THAT (
                        delaySeconds,
                        testing::AllOf (testing::Ge (0.0), testing::Lt (1.0e-4 * 44100.0 / std::min (rate, 44100.0))))
                        << rate;
                }
            }
        }
    }
}

// The voice's tones above the pass band, and their images about 24 kHz, fold back at the session's rate; wherever one
// lands below the top of the pass band, it lies 70 dB down.
TEST (RateBridge, FoldsNothingBackIntoTheAudioBand)
{
    for (const auto rate : { 44100.0, 32000.0, 22050.0 })
    {
        const auto scale = std::min (1.0, rate / 44100.0);
        const auto topHz = 20000.0 * scale;

        for (const auto toneHz : { 20500.0, 22000.0, 23000.0, 23700.0, 24300.0 })
        {
            const auto frequencyHz = toneHz * scale;

            if (frequencyHz >= 0.5 * voicedSampleRate)
                continue;

            auto bridge = preparedAt (rate);
            SineVoice voice { .frequencyHz = frequencyHz };
            const auto audio = play (bridge, voice, framesIn (0.3, rate));
            const auto steady = channel (audio, 0, framesIn (0.05, rate));

            for (const auto heardHz : { frequencyHz, voicedSampleRate - frequencyHz, voicedSampleRate + frequencyHz })
            {
                const auto foldedHz = std::abs (heardHz - rate * std::round (heardHz / rate));

                if (foldedHz < topHz)
                {
                    EXPECT_LT (toDb (amplitudeAt (steady, foldedHz, rate)), -70.0)
                        << rate << " Hz: " << frequencyHz << " Hz heard at " << heardHz << " Hz folds to " << foldedHz;
                }
            }
        }
    }
}

// Over a stereo hit that still rings, a mono one comes out on both sides, and the first one's sides ring on apart.
TEST (RateBridge, KeepsTheSidesOfARingUnderAMonoHit)
{
    const auto rate = 44100.0;
    const auto played = [&] (bool stereoAfter)
    {
        auto bridge = preparedAt (rate);
        SineVoice first { .frequencyHz = 2000.0, .lengthTicks = 500 };
        auto audio = silence (framesIn (0.02, rate));
        playInto (audio, 0, 448, bridge, first);
        EXPECT_TRUE (bridge.rings());
        bridge.startHit();
        SineVoice second { .frequencyHz = 3000.0, .stereo = stereoAfter, .rightLevel = 1.0f };
        playInto (audio, 448, audio.getNumSamples(), bridge, second);
        return audio;
    };

    const auto mono = played (false), stereo = played (true);

    for (const auto side : { 0, 1 })
        EXPECT_THAT (channel (mono, side), testing::ElementsAreArray (channel (stereo, side))) << side;
}

TEST (RateBridge, GivesTheSameFramesHoweverTheSessionIsCut)
{
    for (const auto rate : { 44100.0, 96000.0, 22050.0 })
    {
        const std::vector<std::vector<int>> cuts { { 64 }, { 1 }, { 7, 64, 1, 33, 2, 50 } };
        std::vector<Audio> played;

        for (const auto& cut : cuts)
        {
            auto bridge = preparedAt (rate);
            SineVoice voice { .frequencyHz = 5000.0, .lengthTicks = 3000 };
            played.push_back (play (bridge, voice, framesIn (0.1, rate), cut));
        }

        for (std::size_t i = 1; i < played.size(); ++i)
            for (const auto side : { 0, 1 })
                EXPECT_THAT (channel (played[i], side), testing::ElementsAreArray (channel (played[0], side)))
                    << rate << ", cut " << i;
    }
}

// The first frame of the session after a trigger is the hit's first, and the hit is at half its level within 0.1 ms;
// the low-pass rings on after the hit for about a millisecond, and after that the bridge is silent and says so.
TEST (RateBridge, StartsAHitOnTheFrameItIsPlayedAndEndsSoonAfterIt)
{
    for (const auto rate : { 44100.0, 96000.0, 192000.0 })
    {
        auto bridge = preparedAt (rate);
        SineVoice voice { .frequencyHz = 3000.0, .lengthTicks = 0 };

        const auto before = play (bridge, voice, 50);
        EXPECT_EQ (peak (channel (before, 0)), 0.0);
        EXPECT_FALSE (bridge.rings());

        // Begins on a peak of the sine: a quarter period in.
        voice = { .frequencyHz = 3000.0, .lengthTicks = 1000, .tick = 4 };
        bridge.startHit();
        const auto hit = play (bridge, voice, framesIn (0.05, rate), { 37 });

        const auto hitFrames = static_cast<int> (996.0 * rate / voicedSampleRate);
        EXPECT_NE (hit.getSample (0, 0), 0.0f) << rate;
        EXPECT_LE (firstAbove (channel (hit, 0), 0.5f), framesIn (0.0001, rate)) << rate;
        EXPECT_LT (lastAbove (channel (hit, 0), 1.0e-6f), hitFrames + framesIn (0.0015, rate)) << rate;
        EXPECT_GT (lastAbove (channel (hit, 0), 0.5f), hitFrames - framesIn (0.0005, rate)) << rate;
        EXPECT_FALSE (bridge.rings()) << rate;
    }
}

namespace
{
/** A burst of noise that dies away, made at the voiced rate: loud enough in every band, and different on each side
    unless it is mono. */
struct NoiseBurst
{
    explicit NoiseBurst (bool isStereo) : stereo (isStereo), made (noise (0.8f, 1500, 7))
    {
        for (int frame = 0; frame < made.getNumSamples(); ++frame)
            made.applyGain (frame, 1, std::exp (-static_cast<float> (frame) / 400.0f));

        if (! stereo)
            made.copyFrom (1, 0, made, 0, 0, made.getNumSamples());
    }

    StereoChunk render (std::size_t maxFrames)
    {
        StereoChunk sound (std::min (maxFrames, static_cast<std::size_t> (made.getNumSamples() - tick)), stereo);

        for (std::size_t side = 0; side < sound.numSides; ++side)
            std::copy_n (made.getReadPointer (static_cast<int> (side), tick), sound.numFrames, sound[side].begin());

        tick += static_cast<int> (sound.numFrames);
        return sound;
    }

    const bool stereo;
    Audio made;
    int tick = 0;
};

/** Each frame of the session as the sum of the voiced frames up to its own time, each weighted by the kernel at the
    time between them, in doubles. */
Audio readPlainly (const RateBridge& bridge, const Audio& made, std::int64_t rate, int numFrames)
{
    constexpr auto voiced = static_cast<std::int64_t> (voicedSampleRate);
    auto audio = silence (numFrames);

    for (int frame = 0; frame < numFrames; ++frame)
    {
        const auto newest = frame * voiced / rate;
        const auto offset = static_cast<double> (frame * voiced % rate) / static_cast<double> (rate);

        for (const auto side : { 0, 1 })
        {
            auto sum = 0.0;

            for (auto tick = newest; tick >= std::max<std::int64_t> (0, newest - 512); --tick)
                if (tick < made.getNumSamples())
                    sum += made.getSample (side, static_cast<int> (tick))
                           * static_cast<double> (bridge.kernelAt (offset + static_cast<double> (newest - tick)));

            audio.setSample (side, frame, static_cast<float> (sum));
        }
    }

    return audio;
}
} // namespace

// However the session is cut, each frame is the kernel's reading of the voiced frames up to its own time, to within the
// rounding of floats: at the common rates, and at 44,101 Hz, whose frames fall at a new offset from the voiced ones for
// 44,101 frames in a row.
TEST (RateBridge, ReadsEachFrameAsItsKernelDoes)
{
    for (const auto rate : { 22050, 44100, 88200, 96000, 176400, 192000, 32000, 44101 })
    {
        for (const auto stereo : { true, false })
        {
            auto bridge = preparedAt (rate);
            NoiseBurst burst (stereo);
            const auto numFrames = framesIn (0.05, rate);
            auto audio = silence (numFrames);

            for (int start = 0, turn = 0; start < numFrames; ++turn)
            {
                constexpr int cuts[] { 64, 1, 37, 13 };
                const auto wanted = std::min (cuts[turn % 4], numFrames - start);
                const auto sound = bridge.next (
                    static_cast<std::size_t> (wanted), stereo, [&] { return burst.tick < burst.made.getNumSamples(); },
                    [&] (std::size_t frames) { return burst.render (frames); });

                for (int side = 0; side < 2; ++side)
                    for (std::size_t i = 0; i < sound.numFrames; ++i)
                        audio.setSample (side, start + static_cast<int> (i), sound[sound.isStereo() ? side : 0][i]);

                start += static_cast<int> (sound.numFrames);
            }

            EXPECT_LT (differenceDb (audio, readPlainly (bridge, burst.made, rate, numFrames)), -80.0)
                << rate << " Hz, " << (stereo ? "stereo" : "mono");
        }
    }
}
} // namespace quenza::test
