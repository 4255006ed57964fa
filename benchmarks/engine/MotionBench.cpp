#include "engine/fx/MotionSlots.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
/** Motion's slots as a stage that starts a hit about every sixteenth, so that all three are at work. */
struct PlayedSlots : MotionSlots
{
    void restart (const MotionSettings&) {}

    void process (test::Audio& span, const MotionSettings& settings)
    {
        frame = (frame + span.getNumSamples()) % sixteenthFrames;

        if (frame < span.getNumSamples())
            cue.begin (200.0f);

        MotionSlots::process (span, settings, cue);
        cue.advance (span.getNumSamples());
    }

    HitCue cue;
    int frame = 0;
};

bool addMotionRow (const std::string& name, MotionMode mode, double budgetR)
{
    return addStageRow<PlayedSlots> ("Motion with its ringing slots, " + name, budgetR,
                                     MotionSettings { .on = true, .mode = mode, .rateHz = 2.0f, .feedback = 0.5f });
}

[[maybe_unused]] const bool added[] {
    addMotionRow ("Jet", MotionMode::jet, 1.6),
    addMotionRow ("Phase", MotionMode::phase, noBudget),
    addMotionRow ("Ensemble", MotionMode::ensemble, 2.6),
};
} // namespace
} // namespace quenza::bench
