/*
 * Turns settings and velocity into a hit and renders it in chunks. followSettings() derives all
 * targets, starting with the sources, whose mix the loudness model needs for the filter gains.
 * renderBlock() lets the bridge pull chunks from renderHit() at the voiced rate, then finish()
 * adds the output gain and the sample layer at the session's rate. Once the hit is over, only the
 * sample layer is rendered. prepare() must come before all else, and trigger() starts the parts
 * before it follows the settings.
 */
#include "editions/orvik/MetalSynth.h"

#include "editions/orvik/MetalDrive.h"

namespace quenza
{
namespace
{
constexpr double headroom = 5.0118723; // the sources enter the drive 14 dB down
constexpr double voiceLevel = 0.13;
constexpr double referenceHz = 7000.0;         // the sources are levelled by what they have above this
constexpr double toneQuarterTurn = 1.5707964f; // pi / 2 rounded to a float, where saved sounds have their tone

// Needs at least as many samples as the chunk has frames, and a drive built for that many. The
// layer bypasses the tone filter and the hit's envelopes.
void addSampleLayer (StereoChunk& sound, const float* samples, const MetalDrive& drive, const Chunk& gains) noexcept
{
    Chunk shaped;

    for (std::size_t i = 0; i < sound.numFrames; ++i)
        shaped[i] = drive.shape (samples[i], i) * gains[i];

    sound.add (shaped.data(), 1.0f);
}
} // namespace

void MetalSynth::prepare (double newSampleRate)
{
    const auto sessionRate = validSampleRate (newSampleRate);
    hit = {};

    // Everything that makes the hit runs at the fixed voiced rate, whatever the session uses; only
    // the bridge and the two ramps applied after it take the session's rate.
    oscillators.prepare (voicedSampleRate);
    noise.prepare (voicedSampleRate);
    blend.prepare (voicedSampleRate);
    driveAmount.prepare (voicedSampleRate);
    filter.prepare (voicedSampleRate);
    envelope.prepare (voicedSampleRate);
    layerEnvelope.prepare (EnvelopeClock::dividing (voicedSampleRate));
    loudness.prepare (voicedSampleRate);

    bridge.prepare (sessionRate);
    sampleLayerDrive.prepare (sessionRate);
    outputGain.prepare (sessionRate);

    // Targets come after every prepare() because they use the loudness model. Snapping then keeps
    // the ramps from gliding in from their initial values.
    followSettings();
    snapSmoothers();
}

void MetalSynth::applySettings (const SynthSettings& newSettings) noexcept
{
    // The exchange stores the new settings and hands back the old ones, so unchanged settings cost
    // one comparison. Changed ones only move targets, and a sounding hit glides to them.
    if (std::exchange (settings, newSettings) != newSettings)
        followSettings();
}

void MetalSynth::trigger (float velocity) noexcept
{
    const auto softness = settings.softnessAt (velocity);
    const auto width = limit01 (settings.stereoWidth);

    // At a softness of 1 the hit is 24 dB down, its cut-off is halved and its drive is 0.25 lower;
    // at 0 nothing changes.
    hit = { .gain = static_cast<float> (juce::Decibels::decibelsToGain (-24.0 * softness)),
            .cutoffFactor = static_cast<float> (std::exp2 (-softness)),
            .driveOffset = static_cast<float> (-0.25 * softness),
            .stereo = width > 0.0f };

    oscillators.start (width, settings.xmod > 0.0f);
    noise.start (width, settings.noiseRing != 0.0f);
    filter.start (settings.lowBand > 0.0f, hit.stereo);
    envelope.start (settings.holdLevel, settings.holdTime);
    layerEnvelope.restart();
    bridge.startHit();

    // Must follow the starts above: the updates ask the oscillators whether they are
    // cross-modulated and the noise whether it rings, and they read the new hit's factors. The
    // snap makes the hit begin at its own values instead of gliding from the last one's.
    followSettings();
    snapSmoothers();
}

//==============================================================================
void MetalSynth::followSettings() noexcept
{
    const auto pitchSt = settings.heldPitchSt() + limit<double> (settings.tune, -12.0, 12.0);
    // Tracking scales the pitch in semitones: 12 semitones at a track of 0.5 move the filters by
    // 6, a ratio of about 1.414.
    const auto tracking = semitonesToRatio (limit01 (settings.filterTrack) * pitchSt);

    const auto mix = updateSources (semitonesToRatio (pitchSt), tracking);
    updateRing (mix.noiseBand);
    updateToneFilter (mix, tracking);
    updateLowBand (mix, tracking);

    // The setting is limited before the offset and the sum after it, so a drive of 0.1 with an
    // offset of -0.25 becomes 0. Both drive ramps share the target but run at different rates.
    const auto drive = limit01 (limit01 (settings.drive) + hit.driveOffset);
    driveAmount.setTarget (drive);
    sampleLayerDrive.setTarget (drive);
    outputGain.setTarget (settings.outputGain());
    envelope.setDecay (settings.decay);
}

LoudnessModel::Mix MetalSynth::updateSources (double pitchRatio, double tracking) noexcept
{
    // The model and the oscillators get the same amount, so the predicted level matches what
    // sounds.
    const auto crossMod = oscillators.isCrossModulated() ? settings.xmod : 0.0f;
    const auto blendAngle = limit01<double> (settings.tone) * toneQuarterTurn;
    // The colour spans three octaves: 0 gives 1500 Hz, 0.5 about 4243 Hz and 1 gives 12000 Hz,
    // before tracking.
    const auto noiseHz =
        std::min (1500.0 * std::pow (8.0, limit01<double> (settings.noiseColor)), highestVoiceHz (voicedSampleRate));

    // The tuning must be set before the mix below reads it back, or the levels would be worked out
    // for the previous pitch.
    oscillators.setTuning (settings.metalBank, settings.metallicSpread, pitchRatio);

    // With tracking, the sources are levelled by what they have above a cut-off that follows the pitch.
    const auto noiseCentre = prewarpedAt (noiseHz * tracking, 200.0);
    const auto heard = settings.filterTrack > 0.0f
                           ? model::highPass (prewarpedAt (referenceHz * tracking, 500.0), butterworthDamping)
                           : loudness.referenceHighPass();

    LoudnessModel::Mix mix { .metal = { oscillators.getTuning(), ConstantPowerRamp::angleAt (crossMod) },
                             .noiseBand = model::noiseBand (noiseCentre),
                             .blendAngle = blendAngle };

    // Filled in before the mix is returned, because the resonance and low-band gains are computed
    // from these levels.
    mix.metalGain = loudness.metalGain (mix.metal, heard);
    mix.noiseGain = loudness.noiseGain (mix.noiseBand, heard);

    oscillators.setCrossMod (crossMod);
    // The division keeps both sources low going into the drive; renderHit() multiplies the
    // headroom back in afterwards.
    oscillators.setLevel (mix.metalGain / headroom);
    noise.setColour (settings.noiseType);
    noise.setBand (noiseCentre);
    noise.setLevel (mix.noiseGain / headroom);
    blend.setAngle (blendAngle);
    return mix;
}

void MetalSynth::updateRing (const BiquadCoefficients& noiseBand) noexcept
{
    // A hit that started without ring stays without it, so there is nothing to tune.
    if (! noise.isRinging())
        return;

    const auto amount = limit (settings.noiseRing, -1.0f, 1.0f);
    // The sign picks the kind of ring and the size its strength: -0.5 gives a feedback of 0.475
    // with odd harmonics only. Even at full amount the feedback stays below 1.
    const MetalNoise::Ring ring { .frequencyHz = limit (settings.noiseRingHz, 2000.0f, 10000.0f),
                                  .feedback = 0.95f * std::abs (amount),
                                  .oddOnly = amount < 0.0f };

    // The ring does not follow the pitch, so it is judged through the fixed high-pass.
    noise.setRing (ring, amount != 0.0f ? loudness.ringCompensation (amount, ring.frequencyHz, noiseBand) : 1.0f);
}

void MetalSynth::updateToneFilter (const LoudnessModel::Mix& mix, double tracking) noexcept
{
    // From a Q of 0.707 up to 8.
    const auto resonance = limit01<double> (settings.toneReso);
    // Damping is 1 / Q: a resonance of 0.5 gives a Q of about 2.38 and a damping of about 0.42. At
    // 0 the constant is used and no compensation is worked out.
    const auto damping = resonance > 0.0 ? static_cast<float> (1.0 / (0.70710677 * std::pow (11.313708, resonance)))
                                         : butterworthDamping;

    // The setting is limited before velocity and tracking act, so a soft hit can go below 3000 Hz:
    // 3000 with a factor of 0.5 gives 1500.
    const auto cutoffHz = hit.cutoffFactor * limit<double> (settings.toneFilter, 3000.0, 12000.0) * tracking;
    const auto cutoff = prewarpedAt (cutoffHz, 40.0);
    const auto compensation = resonance > 0.0 ? loudness.resonanceCompensation (mix, cutoff, damping) : 1.0f;
    filter.setHighPass (cutoff, damping, compensation);
}

void MetalSynth::updateLowBand (const LoudnessModel::Mix& mix, double tracking) noexcept
{
    // A low band that has been turned off but is still fading goes on being updated until its
    // balance comes to rest.
    if (settings.lowBand <= 0.0f && ! filter.isLowBandHeard())
        return;

    const auto centreHz = limit<double> (settings.lowBandHz, 300.0, 3000.0) * tracking;
    const auto centre = prewarpedAt (centreHz, 40.0);
    filter.setLowBand (settings.lowBand, centre, loudness.lowBandGain (mix, model::lowBand (centre)));
}

double MetalSynth::prewarpedAt (double cutoffHz, double lowestHz) const noexcept
{
    return prewarp (limit (cutoffHz, lowestHz, highestVoiceHz (voicedSampleRate)), voicedSampleRate);
}

void MetalSynth::snapSmoothers() noexcept
{
    oscillators.snap();
    noise.snap();
    blend.snap();
    driveAmount.snap();
    filter.snap();
    sampleLayerDrive.snap();
    outputGain.snap();
}

//==============================================================================
void MetalSynth::renderBlock (juce::AudioBuffer<float>& span, const float* sampleLayer) noexcept
{
    if (span.getNumSamples() < 1 || span.getNumChannels() < 1)
        return;

    const auto numFrames = static_cast<std::size_t> (span.getNumSamples());
    std::size_t start = 0;
    filter.beginSpan();

    while (start < numFrames && isSounding())
    {
        // The bridge may return fewer frames than asked for, so the position advances by what came
        // back.
        auto sound = bridge.next (
            std::min (numFrames - start, chunkFrames), hit.stereo, [this] { return envelope.isActive(); },
            [this] (std::size_t frames) { return renderHit (frames); });

        finish (sound, sampleLayer != nullptr ? sampleLayer + start : nullptr);
        sound.addTo (span, start);
        start += sound.numFrames;
    }

    if (isSounding())
        return;

    // Reached only when the hit is over. The ramps inside renderHit() no longer advance, so they
    // are put at their targets here, which also settles a low-band fade that was cut short.
    filter.reset();
    snapSmoothers();

    // Carries on where the hit stopped: if it ended 200 frames into a span of 512, this covers the
    // remaining 312.
    for (; sampleLayer != nullptr && start < numFrames; start += chunkFrames)
        renderIdle (span, start, std::min (numFrames - start, chunkFrames), sampleLayer);
}

StereoChunk MetalSynth::renderHit (std::size_t maxFrames) noexcept
{
    Chunk levels;
    // The envelope goes first because it decides how many frames there are; every later stage uses
    // that count.
    const auto numFrames = envelope.render (levels, maxFrames);
    const MetalDrive drive (driveAmount.next (numFrames), numFrames);

    StereoChunk sound (numFrames, hit.stereo);
    renderSources (sound);
    drive.process (sound);
    filter.process (sound);
    // Applied after the drive and filter, so the distortion does not thin out as the hit decays.
    // Velocity likewise reaches the drive only through its offset.
    sound.applyGains (levels);
    layerEnvelope.process (sound, settings, static_cast<float> (headroom * voiceLevel) * hit.gain);
    return sound;
}

/** The output gain, and layer B through the drive. */
void MetalSynth::finish (StereoChunk& sound, const float* sampleLayer) noexcept
{
    // Both ramps advance even without a sample layer, so they keep time with the output. The hit
    // gets its gain before the layer is added, because the layer brings the same gain with it.
    const auto outputGains = outputGain.next (sound.numFrames);
    const auto driveAmounts = sampleLayerDrive.next (sound.numFrames);
    sound.applyGains (outputGains);

    if (sampleLayer != nullptr)
        addSampleLayer (sound, sampleLayer, { driveAmounts, sound.numFrames }, outputGains);
}

void MetalSynth::renderSources (StereoChunk& sound) noexcept
{
    StereoChunk hiss (sound.numFrames, sound.isStereo());
    oscillators.render (sound);
    noise.render (hiss);

    const auto weights = blend.next (sound.numFrames);

    // The tone crossfade: the metal fades out as the noise fades in, at constant power.
    for (std::size_t side = 0; side < sound.numSides; ++side)
        for (std::size_t i = 0; i < sound.numFrames; ++i)
            sound[side][i] = sound[side][i] * weights.from[i] + hiss[side][i] * weights.to[i];
}

void MetalSynth::renderIdle (juce::AudioBuffer<float>& span, std::size_t start, std::size_t numFrames,
                             const float* sampleLayer) noexcept
{
    // The caller has checked that there is a sample layer. The drive and gain ramps go on from
    // where finish() left them or the snap put them.
    auto sound = StereoChunk::silence (numFrames);
    addSampleLayer (sound, sampleLayer + start, { sampleLayerDrive.next (numFrames), numFrames },
                    outputGain.next (numFrames));
    sound.addTo (span, start);
}
} // namespace quenza
