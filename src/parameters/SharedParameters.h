#pragma once

#include "parameters/ParameterList.h"

/** The parameters that every edition has. Hosts and stored sounds rely on their ids, ranges and order. */
namespace quenza
{
void addFxParameters (ParameterList&);
void addEnvelopeParameters (ParameterList&);
void addOutputGuardParameters (ParameterList&);
void addKeyboardParameters (ParameterList&);
void addNoiseAndVaryParameters (ParameterList&);
void addAuxFxParameters (ParameterList&);

// These stand among an edition's own parameters, at places of its choosing.
void addOutputParameters (ParameterList&, float defaultDrive, float defaultVelocitySens);
void addPitchBendParameter (ParameterList&);

/** Below this, Space's low cut is off. */
inline constexpr float lowestLowCutHz = 20.0f;

juce::String lowCutToText (float valueHz);
float lowCutFromText (const juce::String& text);
} // namespace quenza
