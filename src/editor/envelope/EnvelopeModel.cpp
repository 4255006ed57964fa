/*
 * Computes one layer's amplitude over time, the span to show and the places of its handles.
 * readSound stores the settings, and rebuildCurve then samples layerAmplitudeAt across the span
 * and sets the handles, some from the envelope and some from the finished curve. Call readSound
 * first, or the curve shows the previous sound. curveValueAt and timeOfFallTo read the stored
 * curve, so they need a rebuild before them.
 */
#include "editor/envelope/EnvelopeModel.h"

#include "parameters/SettingsReaders.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
namespace
{
using Kind = EnvelopeHandle::Kind;

/** A decay handle sits where its curve has fallen to this. */
constexpr float handleLevel = 0.32f;

std::vector<EnvelopeHandle> sampleHandles()
{
    return { { "smpAttack", nullptr, Kind::sampleAttack, "Attack" },
             { "smpDecay", "smpSustain", Kind::sampleDecay, "Decay / Sus" },
             { "smpLength", nullptr, Kind::sampleLength, "Length" } };
}

// How long the sample sounds from its start point at the current pitch. One second of frames with
// a start at 200 ms leaves 800 ms, and a pitch ratio of 2 plays that in 400. A start past the end
// gives 0. Without a sample or a usable rate, the envelope's times plus 150 ms stand in, so there
// is still a span to draw.
double playableMs (const SampleSettings& settings, const SampleData* sample)
{
    if (sample == nullptr || sample->sourceSampleRate <= 0.0)
        return settings.envelope.attackMs + settings.envelope.decayMs + settings.envelope.releaseMs + 150.0;

    const auto wholeMs = 1000.0 * sample->getNumFrames() / sample->sourceSampleRate;
    const auto semitones = limit (settings.tuneSt + settings.pitchBendSt, -72.0f, 72.0f);
    return std::max (wholeMs - settings.startMs, 0.0) / semitonesToRatio (semitones);
}
} // namespace

EnvelopeModel::EnvelopeModel (Layer layerToShow, bool withSynthEnvelope)
    : handles (layerToShow == Layer::sample ? sampleHandles() : edition::synthHandles()),
      layer (layerToShow),
      usesSynthEnvelope (withSynthEnvelope)
{
}

void EnvelopeModel::readSound (const ParameterValues& values, const SampleData* sample)
{
    const auto sampleSettings = readSampleSettings (values);
    sampleEnvelope = sampleSettings.envelope;
    sampleSpanMs = playableMs (sampleSettings, sample);
    synth = edition::readSynthSettings (values, 0.0f);
}

LayerAmplitude EnvelopeModel::layerAmplitudeAt (float timeMs) const
{
    // The layer ends with its release or where the sample runs out, whichever comes first.
    if (layer == Layer::sample)
        return { sampleEnvelope.gainAt (timeMs, sampleSpanMs),
                 std::min (sampleEnvelope.lengthMs + sampleEnvelope.releaseMs, static_cast<float> (sampleSpanMs)) };

    auto result = edition::synthAmplitudeAt (synth, timeMs);

    if (usesSynthEnvelope)
        result.amplitude *= synth.envelope.gainAt (timeMs);

    return result;
}

void EnvelopeModel::rebuildCurve (const juce::AudioProcessorValueTreeState& tree, int numPoints,
                                  std::optional<float> previewMs, int draggedHandle)
{
    // A preview of 500 ms asks for 560 ms. Without one, the layer's own length is used with a
    // wider margin of 25%.
    const auto soundMs = previewMs ? *previewMs * 1.12f : layerAmplitudeAt (0.0f).lengthMs * 1.25f;

    // The span follows the handles and they follow the curve. Without a second pass, a short sound would be shown
    // across the span of the long one before it.
    for (int pass = 0; pass < 2; ++pass)
    {
        // A dragged handle takes its time from the pointer through the span, so the span holds still until the drag
        // ends: were it to follow the sound that the drag makes, each tick would carry the handle on by itself.
        if (draggedHandle < 0)
        {
            // Needs at least one handle, since the maximum of an empty range is undefined.
            const auto lastHandleMs = std::ranges::max (handles, {}, &EnvelopeHandle::timeMs).timeMs;
            // With the last handle at 300 ms and soundMs at 200, the span is 354 + 6 = 360 ms.
            spanMs = limit (std::max (1.18f * lastHandleMs, soundMs) + 6.0f, 25.0f, 2600.0f);
        }

        curve.clear();

        for (int i = 0; i < numPoints; ++i)
        {
            // Puts the last point on the end of the span. It needs two points or more, as one
            // would divide by zero.
            const auto timeMs = static_cast<float> (i) * spanMs / static_cast<float> (numPoints - 1);
            curve.push_back ({ timeMs, limit (layerAmplitudeAt (timeMs).amplitude, 0.0f, 1.35f) });
        }

        for (auto& handle : handles)
        {
            // The distance from the first element is the handle's index. A draggedHandle of -1
            // matches none, so all are placed.
            if (&handle - handles.data() == draggedHandle)
                continue;

            if (handle.kind == Kind::parameter)
                placeParameterHandle (handle, tree);
            else
                updateSampleHandle (handle);
        }
    }
}

void EnvelopeModel::updateSampleHandle (EnvelopeHandle& handle) const
{
    // These names bind by position and must keep the order of HitEnvelope's members.
    const auto& [attackMs, decayMs, sustain, lengthMs, releaseMs] = sampleEnvelope;
    handle.level = handle.kind == Kind::sampleAttack ? 1.0f : sustain;

    if (handle.kind == Kind::sampleLength)
        handle.timeMs =
            limit (static_cast<float> (sampleSpanMs) - releaseMs, 0.0f, lengthMs); // where the release starts
    else
        handle.timeMs = handle.kind == Kind::sampleAttack ? attackMs : attackMs + decayMs;
}

void EnvelopeModel::placeParameterHandle (EnvelopeHandle& handle, const juce::AudioProcessorValueTreeState& tree) const
{
    const auto value = tree.getRawParameterValue (handle.timeId)->load();

    if (handle.levelId != nullptr)
    {
        // The fraction of an exponential decay's time to a thousandth at which it passes
        // handleLevel: ln(1 / 0.32) / ln(1000) is about 0.165, so a value of 1000 ms puts the
        // handle near 165.
        handle.scale = static_cast<float> (std::log (1.0 / handleLevel) / ln1000);
        handle.timeMs = handle.scale * value;
        handle.level = limit01 (*tree.getRawParameterValue (handle.levelId) / 100.0f);
    }
    else
    {
        // With no level parameter the handle sits on the curve itself, so the curve must already
        // be filled. The scale is then worked backwards, so that a handle time divided by it gives
        // the parameter's value: 300 ms at a value of 200 makes 1.5. The floor under the value
        // prevents division by zero.
        handle.timeMs = timeOfFallTo (handleLevel);
        handle.scale = limit (handle.timeMs / std::max (value, 0.001f), 0.02f, 4.0f);
        handle.level = handleLevel;
    }
}

float EnvelopeModel::timeOfFallTo (float level) const
{
    // Starts at the second point so that the one before always exists.
    const auto after =
        std::find_if (curve.begin() + 1, curve.end(), [=] (Point point) { return point.value <= level; });

    if (after == curve.end())
        return curve.back().timeMs;

    const auto before = *std::prev (after);
    const auto fall = before.value - after->value;
    // Interpolates between the two points: from 0.40 at 10 ms to 0.24 at 12 ms, level 0.32 is
    // half-way, at 11 ms. A flat or rising pair gives the earlier time.
    return std::lerp (before.timeMs, after->timeMs, fall > 1.0e-6f ? limit01 ((before.value - level) / fall) : 0.0f);
}

float EnvelopeModel::curveValueAt (float timeMs) const
{
    // The cast drops the fraction: 250 ms of a 400 ms span over 101 points is 62.5, so point 62.
    // The curve must not be empty.
    return curve[static_cast<std::size_t> (limit01 (timeMs / spanMs) * static_cast<float> (curve.size() - 1))].value;
}
} // namespace quenza
