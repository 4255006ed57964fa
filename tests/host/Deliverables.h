/*
 * Lists the built editions with the constants that the host tests expect of each, and derives the
 * paths of its program and plug-in from its name.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace quenza::test
{
/** What the outside world knows of an edition. */
struct Deliverable
{
    juce::File program() const { return juce::File (QUENZA_DIST_DIR).getChildFile (name); }
    juce::File plugIn() const { return program().withFileExtension ("vst3"); }

    const char* name;
    // Without the wrapper's own Bypass: for 95 here, a host sees 96.
    int numParameters;
    const char* firstParameter;
    int firstEffectIndex;
    double defaultPeak;
};

inline constexpr Deliverable deliverables[] { { "Orvik", 95, "Tone", 10, 0.3175 },
                                              { "Dralo", 94, "Blend", 11, 0.5078 },
                                              { "Kelup", 92, "Taps", 12, 0.3584 } };

// GoogleTest appends this to the test's name, so it must be unique and free of spaces and
// punctuation.
inline constexpr auto nameOfDeliverable = [] (const auto& info) { return std::string (info.param.name); };
} // namespace quenza::test
