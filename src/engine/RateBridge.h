#pragma once

#include "engine/Chunk.h"
#include "engine/DspMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quenza
{
/** Carries a voice's sound, made at `voicedSampleRate`, to the session's rate.

    The voice makes its hit at 48 kHz whatever the session runs at, so that the hit has one level and one colour below
    20 kHz at every rate. At 48 kHz its chunks pass untouched. At any other rate each frame of the session is read from
    the voiced frames up to its own time, through a minimum-phase low-pass that is flat to 20 kHz: no frame waits for a
    later voiced one, so a hit starts on the frame it is played at and there is no latency to report. Below 44.1 kHz
    the low-pass moves down with the rate, so that nothing folds back beneath its top.
*/
class RateBridge
{
public:
    /** Allocates; not for the audio thread. A rate that is not above 0 means 48 kHz. */
    void prepare (double sampleRate);

    /** Forgets what was heard. */
    void reset() noexcept;

    /** At a trigger. While nothing rings, the next voiced frame falls on the next frame of the session. */
    void startHit() noexcept
    {
        if (! rings())
            reset();
    }

    /** Whether the frames to come still carry sound made earlier. Never at 48 kHz. */
    bool rings() const noexcept { return ticksSinceSound < numTaps; }

    /** Up to `maxFrames` (at most `chunkFrames`) frames of the session, stereo or mono.

        `render (n)` makes at most n voiced frames and may stop short where its hit ends or changes stage; it is asked
        only while `sounding()`. At 48 kHz this is `render (maxFrames)`, and the hit may stop short as it does there.
    */
    template <typename Sounding, typename Render>
    StereoChunk next (std::size_t maxFrames, bool stereo, Sounding&& sounding, Render&& render) noexcept
    {
        if (passesThrough)
            return render (maxFrames);

        const auto lastTick = tickAt (frame + static_cast<std::int64_t> (maxFrames) - 1);

        // A stage that ends on a chunk's boundary makes no frames once; twice in a row would be a voice's fault.
        for (int empty = 0; nextTick <= lastTick && empty < 2 && sounding();)
        {
            const auto wanted = std::min<std::int64_t> (lastTick - nextTick + 1, chunkFrames);
            const auto made = render (static_cast<std::size_t> (wanted));
            empty = made.numFrames == 0 ? empty + 1 : 0;
            hear (made);
        }

        hearSilenceUpTo (lastTick);

        // A mono hit over a stereo one that still rings keeps the two sides of that ring.
        const auto oldestRead = tickAt (frame) + 1 - static_cast<std::int64_t> (numTaps);
        StereoChunk sound (maxFrames, stereo || lastStereoTick >= oldestRead);
        read (sound);
        return sound;
    }

    /** The low-pass's response at a time after a tick, in ticks, at the prepared rate. Each frame of the session is
        the sum of the voiced frames up to its own time, each weighted by this at the time since it. */
    float kernelAt (double ticks) const noexcept;

private:
    /** The weights of the ticks up to a frame that lies `offset` (0..1) ticks after the newest, oldest first. */
    const float* weightsAt (double offset) noexcept;

    std::int64_t tickAt (std::int64_t sessionFrame) const noexcept
    {
        if (period > 0)
            return sessionFrame * ticksPerPeriod / period;

        return static_cast<std::int64_t> (std::floor (static_cast<double> (sessionFrame) * ticksPerFrame));
    }

    void hear (const StereoChunk& made) noexcept;
    void hearSilenceUpTo (std::int64_t lastTick) noexcept;
    void read (StereoChunk& sound) noexcept;

    template <std::size_t numSides>
    void readSides (StereoChunk& sound) noexcept;

    bool passesThrough = true;
    double ticksPerFrame = 1.0; // voiced frames per frame of the session
    float cutoffScale = 1.0f;   // the low-pass's cut-off against its own at 44.1 kHz and above
    std::size_t numTaps = 0;    // a whole number of `tapGroup`s
    const std::vector<float>* kernelTable = nullptr;

    // At a rate whose frames fall at the same offsets from the ticks again after `period` frames and `ticksPerPeriod`
    // ticks, row r holds the weights at an offset of r / `period` ticks, read straight from the kernel, and frame f
    // lies f * `ticksPerPeriod` / `period` ticks in. At any other rate `period` is 0, and row r holds the weights at an
    // offset of r / `phasesPerTick`; between two rows, a frame's are interpolated into `weights`.
    std::int64_t period = 0, ticksPerPeriod = 0;
    std::vector<float> phases;

    // The voiced frames ("ticks") from `firstTick` on, one side each; a mono hit fills both.
    std::array<std::vector<float>, 2> history;
    std::vector<float> weights;
    std::size_t heldTicks = 0;
    std::int64_t firstTick = 0, nextTick = 0;
    std::int64_t frame = 0; // of the session, since the bridge last started
    std::size_t ticksSinceSound = 0;
    std::int64_t lastStereoTick = 0; // the newest tick heard from a stereo chunk
};
} // namespace quenza
