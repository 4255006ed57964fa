/*
 * Times the space effect stage on one second of noise hits, as plate, room and hall, with equal
 * settings and an equal budget of 3 R.
 */
#include "engine/fx/SpaceStage.h"
#include "support/StageCost.h"

namespace quenza::bench
{
namespace
{
bool addSpaceRow (const std::string& name, SpaceType type)
{
    return addStageRow<SpaceStage> ("Space, " + name, 3.0,
                                    SpaceStage::Settings { .type = type, .mix = 0.3f, .lowCutHz = 150.0f });
}

[[maybe_unused]] const bool added[] {
    addSpaceRow ("Plate", SpaceType::plate),
    addSpaceRow ("Room", SpaceType::room),
    addSpaceRow ("Hall", SpaceType::hall),
};
} // namespace
} // namespace quenza::bench
