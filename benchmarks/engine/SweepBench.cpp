/*
 * Times the sweep effect stage on one second of noise hits, mode by mode with fixed controls, then
 * once more with a knob that moves in every block.
 */
#include "engine/fx/SweepStage.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
bool addMode (const std::string& name, SweepMode mode, double budgetR, int framesPerBlock = blockSize)
{
    const SweepStage::Settings settings { .mode = mode, .knob = -0.4f, .reso = 0.5f, .drive = 0.4f };
    return addStageRow<SweepStage> ("Sweep, " + name, budgetR, settings, framesPerBlock);
}

/** Automation keeps the controls gliding, so the filters are tuned for every frame. */
struct AutomatedSweep : SweepStage
{
    // This hides the base method and is found because the benchmark calls it through the stage's
    // own type. The settings are a copy, so the caller's knob stays as it was.
    void process (juce::AudioBuffer<float>& span, Settings settings) noexcept
    {
        // At 256 frames a block, a second has about 188 steps of 0.03, or 0.9 of a sine cycle.
        settings.knob = std::sin (phase += 0.03f);
        SweepStage::process (span, settings);
    }

    float phase = 0.0f;
};

[[maybe_unused]] const auto added = std::array {
    addMode ("Clean", SweepMode::clean, 0.8),
    addMode ("Clean, blocks of 32", SweepMode::clean, noBudget, 32),
    addMode ("DJ", SweepMode::dj, 2.3),
    addMode ("Ladder", SweepMode::ladder, 2.3),
    addMode ("SVF", SweepMode::svf, 2.3),
    addMode ("MS-20", SweepMode::ms20, 2.3),
    addMode ("SEM", SweepMode::sem, 2.3),
    addMode ("Comb", SweepMode::comb, 2.3),
    addStageRow<AutomatedSweep> ("Sweep, Clean, automated", noBudget, SweepStage::Settings { .reso = 0.5f }),
};
} // namespace
} // namespace quenza::bench
