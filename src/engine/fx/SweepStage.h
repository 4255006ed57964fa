#pragma once

#include "engine/fx/SweepFilter.h"

#include <memory>
#include <optional>

namespace quenza
{
/** The one-knob filter: a low-pass to the left of centre, a high-pass to the right, in seven characters.
    A change of character is a crossfade, and only the filters that are heard run.
*/
class SweepStage
{
public:
    using Settings = SweepSettings;

    SweepStage();

    static Settings settingsFrom (const FxSettings& fx) noexcept;

    /** Allocates. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Clears the filters; the glides go on from where they are. */
    void reset() noexcept;

    /** Clears the filters and settles every glide on these settings. */
    void restart (const Settings& settings) noexcept;

    /** A span longer than the prepared block size passes unchanged. */
    void process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept;

private:
    struct Slot
    {
        std::unique_ptr<sweep::Filter> filter;
        bool running = false;
    };

    void beginSpan (const Settings& settings, int numFrames) noexcept;
    void advanceControls() noexcept;
    sweep::Frame processFrame (sweep::Frame dry) noexcept;

    std::array<Slot, numSweepModes> slots;
    SweepGlide glide;
    SweepControls targets;
    std::optional<Settings> targetsFor;
    int maxFrames = 0;
};
} // namespace quenza
