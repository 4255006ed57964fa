#pragma once

#include "editions/EnvelopeHandle.h"
#include "editions/SectionCard.h"
#include "engine/SharedSynthSettings.h"
#include "parameters/ParameterValues.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <concepts>

namespace juce
{
class RangedAudioParameter;
}

/** What an edition gives the shared code. Its "Edition.h" defines `SynthSettings`, `edition::Synth` and
    `edition::constants`; its sources define the functions declared here.
*/
namespace quenza
{
struct SynthSettings;

/** A layer-A voice.

    prepare        may allocate, and leaves the voice idle; a rate that is not above 0 means 48 kHz.
    applySettings  once per block; never starts or stops a hit.
    trigger        starts a hit at a velocity of 0..1, also over a sounding one.
    renderBlock    adds the voice to the span, and layer B (mono, or null) through the voice's drive and output
                   gain, also while the voice is idle.
*/
template <typename Voice, typename Settings>
concept SynthVoice = std::default_initializable<Voice> && std::derived_from<Settings, SharedSynthSettings> && requires (
    Voice voice, const Settings& settings, juce::AudioBuffer<float>& span, const float* sampleLayer)
{
    voice.prepare (48000.0);
    voice.applySettings (settings);
    voice.trigger (1.0f);
    voice.renderBlock (span, sampleLayer);
};

struct EditionConstants
{
    const char* productName;
    const char* legacyProductName; // whose folders are taken over; empty when there was none
    const char* catalogueResource;
    std::uint32_t accentColour;
    const char* voiceWord;             // in the header of the layer-A view
    const char* pitchReadoutParameter; // shown there as a note name; empty for none
};

namespace edition
{
// The edition's two groups: one opens the layout, the other follows the shared groups.
void addSynthParameters (std::vector<std::unique_ptr<juce::RangedAudioParameter>>& list);
void addSynthExtraParameters (std::vector<std::unique_ptr<juce::RangedAudioParameter>>& list);

SynthSettings readSynthSettings (const ParameterValues& values, float pitchOffsetSt) noexcept;

/** The pitch to which the effect chain tunes itself for a hit. */
float hitFrequencyHz (const SynthSettings& settings) noexcept;

std::vector<SectionCard> synthCards();
std::vector<EnvelopeHandle> synthHandles();

/** A picture of the voice's own envelope, before the synth envelope shapes it. */
LayerAmplitude synthAmplitudeAt (const SynthSettings& settings, float timeMs) noexcept;
} // namespace edition
} // namespace quenza
