#pragma once

#include "engine/OutputGuard.h"
#include "engine/SampleSettings.h"
#include "engine/SharedSynthSettings.h"
#include "engine/fx/FxSettings.h"
#include "parameters/ParameterValues.h"

/** From parameter values to the plain records that the DSP reads. Safe on the audio thread. */
namespace quenza
{
FxSettings readFxSettings (const ParameterValues&) noexcept;
AuxFxSettings readAuxFxSettings (const ParameterValues&) noexcept;
OutputGuardSettings readOutputGuardSettings (const ParameterValues&) noexcept;
SampleSettings readSampleSettings (const ParameterValues&) noexcept;
HitEnvelope readSampleEnvelope (const ParameterValues&) noexcept;
HitEnvelope readSynthEnvelope (const ParameterValues&) noexcept;

/** Fills the part of an edition's settings that all editions have. */
void readSharedSynthSettings (const ParameterValues&, float pitchOffsetSt, SharedSynthSettings&) noexcept;

/** The bend in semitones, held between its two limits whichever is the larger. */
float readPitchBend (const ParameterValues&) noexcept;
} // namespace quenza
