/*
 * Times the press effect stage on one second of noise hits, one row for each listed mode, with the
 * drum mode timed again in blocks of 32 frames.
 */
#include "engine/fx/PressStage.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
bool addMode (const std::string& name, PressMode mode, double budgetR, int framesPerBlock = blockSize)
{
    // The amount stays at 0.6 throughout, so the timings compare modes and block sizes.
    const auto settings = PressStage::settingsFrom ({ .pressMode = mode, .pressAmount = 0.6f });
    return addStageRow<PressStage> ("Press, " + name, budgetR, settings, framesPerBlock);
}

[[maybe_unused]] const auto added = std::array {
    addMode ("Drum", PressMode::drum, 0.8),   addMode ("Drum, blocks of 32", PressMode::drum, noBudget, 32),
    addMode ("Glue", PressMode::glue, 2.3),   addMode ("Vocal", PressMode::vocal, 2.3),
    addMode ("Multi", PressMode::multi, 2.3),
};
} // namespace
} // namespace quenza::bench
