/*
 * Times the heat, grit and sculpt effect stages on one second of noise hits. One static
 * initialiser adds the rows, some of them for two block sizes.
 */
#include "engine/fx/GritStage.h"
#include "engine/fx/HeatStage.h"
#include "engine/fx/SculptStage.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
template <typename Stage>
void addRowsForBothBlockSizes (const std::string& name, double budgetR, const typename Stage::Settings& settings)
{
    addStageRow<Stage> (name, budgetR, settings);
    // Small blocks repeat the work done per block more often, so they get half as much budget
    // again: 1.4 R becomes 2.1 R.
    addStageRow<Stage> (name + ", blocks of 32", 1.5 * budgetR, settings, 32);
}

bool addRows()
{
    addRowsForBothBlockSizes<HeatStage> ("Heat, Tape", 1.4, { HeatMode::tape, 0.6f });
    auto mode = 0;

    // The counter rises before each use, so Tube is mode 1 and Hard is mode 8. The names must stay
    // in the order of HeatMode's values, or rows would carry the wrong label.
    for (const std::string name : { "Tube", "Drive", "Fuzz", "Air", "Console", "Transformer", "Soft", "Hard" })
        addStageRow<HeatStage> ("Heat, " + name, 2.0, HeatStage::Settings { static_cast<HeatMode> (++mode), 0.6f });

    addRowsForBothBlockSizes<GritStage> (
        "Grit, fold, crush and rate", 1.5,
        { .on = true, .foldOn = true, .fold = 0.4f, .bitsOn = true, .bits = 8.0f, .rateOn = true, .rateHz = 11000.0f });

    addRowsForBothBlockSizes<SculptStage> ("Sculpt, five bands", 0.6,
                                           SculptStage::settingsFrom ({ .sculptHpHz = 150.0f,
                                                                        .sculptLowDb = 3.0f,
                                                                        .sculptMidDb = -4.0f,
                                                                        .sculptHighDb = 5.0f,
                                                                        .sculptLpHz = 12000.0f }));
    // The value exists to initialise the static below, which is what runs this function.
    return true;
}

[[maybe_unused]] const auto added = addRows();
} // namespace
} // namespace quenza::bench
