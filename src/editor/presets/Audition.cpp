/*
 * Applies a preset's sample, then polls until loading has ended before it requests the hit.
 */
#include "editor/presets/Audition.h"

namespace quenza
{
namespace
{
constexpr int pollIntervalMs = 3;
}

void Audition::play (const PresetListEntry& preset)
{
    stopTimer();

    if (const auto sample = processor.presetStore.loadPreset (preset))
    {
        processor.applyPresetSample (sample);
        // Started before the first check, which stops it again if nothing is loading.
        startTimer (pollIntervalMs);
        playIfLoaded();
    }
}

void Audition::playIfLoaded()
{
    if (processor.samples.isLoading())
        return;

    stopTimer();
    processor.requestPadHit (Layer::both);
}
} // namespace quenza
