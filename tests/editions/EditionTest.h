#pragma once

#include "Edition.h"
#include "editions/ParameterLayout.h"
#include "parameters/ParameterAccess.h"

#include <gmock/gmock.h>

namespace quenza::test
{
/** The edition's parameters, without the instrument around them. */
struct EditionTest : testing::Test
{
    void set (const char* id, float value) { setPlainValue (*tree.getParameter (id), value); }
    SynthSettings synth() const { return edition::readSynthSettings (values, 0.0f); }

    juce::AudioProcessorGraph owner; // any processor will do
    juce::AudioProcessorValueTreeState tree { owner, nullptr, "PARAMETERS", createParameterLayout() };
    ParameterValues values { tree };
};
} // namespace quenza::test
