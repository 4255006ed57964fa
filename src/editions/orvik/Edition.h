/*
 * Binds this edition to its voice, checks at compile time that the voice meets the contract the
 * engine expects, and supplies the edition's constants.
 */
#pragma once

#include "editions/EditionContract.h"
#include "editions/orvik/MetalSynth.h"

/** Orvik: hats. */
namespace quenza::edition
{
using Synth = MetalSynth;
// A voice that stops meeting the contract fails here, at compile time.
static_assert (SynthVoice<Synth, SynthSettings>);

inline constexpr EditionConstants constants { .productName = "Orvik",
                                              .legacyProductName = "Vesko",
                                              .catalogueResource = "vesko_json",
                                              .accentColour = 0xff54d6ff,
                                              .voiceWord = "Hi-hat",
                                              .pitchReadoutParameter = "" };
} // namespace quenza::edition
