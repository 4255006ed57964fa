#pragma once

#include "engine/fx/SweepControls.h"

namespace quenza::sweep
{
using Frame = std::array<float, 2>;

inline constexpr float driveThreshold = 1.0e-4f;

/** Stores a value and says whether it is new, so that coefficients are only worked out when they must be. */
inline bool update (float& stored, float value) noexcept
{
    return ! juce::exactlyEqual (std::exchange (stored, value), value);
}

/** One of Sweep's filter characters, fully wet and in stereo. */
class Filter
{
public:
    virtual ~Filter() = default;

    /** Allocates. The filter is reset before it runs. */
    virtual void prepare (double sampleRate) = 0;
    virtual void reset() noexcept = 0;

    /** Like `reset`, but also settles any glide of the filter's own. */
    virtual void restart (const SweepSettings&, const SweepControls& /*targets*/) noexcept { reset(); }

    /** For whatever follows the settings directly instead of the gliding controls. */
    virtual void beginSpan (const SweepSettings&, const SweepControls& /*targets*/, int /*numFrames*/) noexcept {}

    /** Called before a span, and before each frame for as long as the controls move. */
    virtual void setControls (const SweepControls&) noexcept {}

    virtual Frame process (Frame input) noexcept = 0;
};
} // namespace quenza::sweep
