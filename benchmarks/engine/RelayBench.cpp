/*
 * Times the relay effect stage on one second of noise hits, in blocks of the default size and of
 * 32 frames.
 */
#include "engine/fx/RelayStage.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
constexpr RelayStage::Settings echoes { .feedback = 0.5f, .mix = 0.4f, .offsetMs = 5.0f };

[[maybe_unused]] const auto added = std::array {
    addStageRow<RelayStage> ("Relay", 0.6, echoes),
    addStageRow<RelayStage> ("Relay, blocks of 32", noBudget, echoes, 32),
};
} // namespace
} // namespace quenza::bench
