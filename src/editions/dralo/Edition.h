/*
 * Binds the snare voice to the names that the edition contract expects, and fails the build if the
 * voice and its settings do not fit together.
 */
#pragma once

#include "editions/EditionContract.h"
#include "editions/dralo/SnareSynth.h"

/** Dralo: snares. */
namespace quenza::edition
{
using Synth = SnareSynth;
static_assert (SynthVoice<Synth, SynthSettings>);

// The readout's id must match the one that addSynthParameters registers.
inline constexpr EditionConstants constants { .productName = "Dralo",
                                              .legacyProductName = "Bexil",
                                              .catalogueResource = "bexil_json",
                                              .accentColour = 0xffff9f43,
                                              .voiceWord = "Snare",
                                              .pitchReadoutParameter = "tonePitch" };
} // namespace quenza::edition
