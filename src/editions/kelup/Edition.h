/*
 * Binds the clap synth and its constants to the names that edition-independent code uses.
 */
#pragma once

#include "editions/EditionContract.h"
#include "editions/kelup/ClapSynth.h"

/** Kelup: claps. */
namespace quenza::edition
{
using Synth = ClapSynth;
// Stops the build if the synth and its settings no longer satisfy the shared voice interface.
static_assert (SynthVoice<Synth, SynthSettings>);

// pitchReadoutParameter holds a parameter id and must match the one registered as "tone".
inline constexpr EditionConstants constants { .productName = "Kelup",
                                              .legacyProductName = "",
                                              .catalogueResource = "kelup_json",
                                              .accentColour = 0xffff5fa2,
                                              .voiceWord = "Clap",
                                              .pitchReadoutParameter = "tone" };
} // namespace quenza::edition
