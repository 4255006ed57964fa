#pragma once

#include "engine/fx/SweepControls.h"

#include <memory>

namespace quenza
{
/** One of Sweep's filter characters, fully wet and in stereo. */
class SweepFilter
{
public:
    using Frame = std::array<float, 2>;

    /** Returns the mode's filter, cleared. Allocates. */
    static std::unique_ptr<SweepFilter> create (SweepMode mode, double sampleRate);

    virtual ~SweepFilter() = default;

    virtual void reset() noexcept = 0;

    /** Like `reset`, but also settles any glide of the filter's own. */
    virtual void restart (const SweepSettings&, const SweepControls& /*targets*/) noexcept { reset(); }

    /** For whatever follows the settings directly instead of the gliding controls. */
    virtual void beginSpan (const SweepSettings&, const SweepControls& /*targets*/, int /*numFrames*/) noexcept {}

    /** Called before a span, and before each frame for as long as the controls move. */
    virtual void setControls (const SweepControls&) noexcept {}

    virtual Frame process (Frame input) noexcept = 0;
};
} // namespace quenza
