#pragma once

namespace quenza
{
/** How hard the tone filter is driven into its own saturation. Clean by default. */
struct Dirt
{
    static Dirt forAmount (float amount, float toneWidth) noexcept;

    float inputGain = 1.0f;
    float squash = 0.0f;     // how strongly the filter's state is limited
    float outputGain = 1.0f; // brings the level back to that of the clean filter
};
} // namespace quenza
