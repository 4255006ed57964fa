#pragma once

#include "engine/fx/HitCue.h"
#include "engine/fx/MotionStage.h"

namespace quenza
{
/** Motion as the chain plays it: each hit gets a voice tuned to its pitch, with an LFO that starts with the hit,
    while the voices of the two hits before it ring out. */
class MotionSlots
{
public:
    void prepare (double newSampleRate, int maxBlockSize);

    /** Costs nothing: a slot is cleared when it is next used. */
    void reset() noexcept { wasOn = false; }

    void process (juce::AudioBuffer<float>& span, const MotionSettings& settings, const HitCue& cue) noexcept;

private:
    struct Slot
    {
        MotionStage stage;
        float pitchHz = 0.0f;
        std::int64_t position = 0; // frames since its hit
        int silentFrames = 0;
        bool busy = false; // has run since it was last cleared
        bool ringing = false;
    };

    /** Drops all tails and joins the current hit, with the LFO where it would be by now. */
    void join (const HitCue& cue) noexcept;

    void startHit (float pitchHz) noexcept;
    static void retrigger (Slot& slot, float pitchHz, std::int64_t position) noexcept;
    std::size_t nextSlot() const noexcept;
    void run (Slot& slot, juce::AudioBuffer<float>& audio, int numFrames, MotionSettings settings) const noexcept;
    void addTail (Slot& slot, juce::AudioBuffer<float>& span, const MotionSettings& settings) noexcept;

    double sampleRate = 48000.0;
    int tailSilenceFrames = 0;
    std::array<Slot, 3> slots;
    std::size_t activeSlot = 0;
    bool wasOn = false;
    juce::AudioBuffer<float> tail;
};
} // namespace quenza
