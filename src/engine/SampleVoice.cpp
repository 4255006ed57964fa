/*
 * Plays one sample per hit by moving a fractional read head through its frames. trigger() fixes
 * the head, pitch, level and punch from the settings of that moment; render() then checks for the
 * end before each read, and passes the sound through the filters and gains. Filter coefficients
 * are kept apart from filter state, so cut-offs can change during a hit.
 */
#include "engine/SampleVoice.h"

namespace quenza
{
void SampleVoice::prepare (double newHostRate) noexcept
{
    hostRate = newHostRate;
    playing = false;
    updateFilters();
}

void SampleVoice::setSample (const SampleData* newSample) noexcept
{
    // The head and the end time belong to the old sample, so the hit cannot carry on in a new one.
    // Setting the same pointer again leaves it playing.
    if (std::exchange (sample, newSample) != newSample)
        playing = false;
}

void SampleVoice::applySettings (const SampleSettings& newSettings) noexcept
{
    const auto previous = std::exchange (settings, newSettings);

    if (previous.highPassHz != settings.highPassHz || previous.lowPassHz != settings.lowPassHz)
        updateFilters();
}

void SampleVoice::updateFilters() noexcept
{
    // Cut-offs at the ends of the range skip the filter. Its state stands still meanwhile, and
    // goes on from there when the filter is switched in during a hit.
    highPass.bypassed = settings.highPassHz <= 20.5f;
    lowPass.bypassed = settings.lowPassHz >= 19999.0f;
    highPass.coefficients.setCutoff (settings.highPassHz, hostRate);
    lowPass.coefficients.setCutoff (settings.lowPassHz, hostRate);
}

void SampleVoice::trigger (float velocity) noexcept
{
    // Interpolation needs two frames, and the start offset below is limited to `numFrames - 2`.
    playing = sample != nullptr && sample->getNumFrames() >= 2;

    if (! playing)
        return;

    // Worked out in double and rounded once, like every set-up of a hit.
    const auto levelGain = settings.levelDb > -48.0f ? std::pow (10.0, settings.levelDb / 20.0) : 0.0;
    // A velocity of 0.5 at a sensitivity of 0.65 gives a softness of 0.325, so a gain of 0.675
    // before the level.
    const auto softness = (1.0 - limit01 (velocity)) * limit01 (settings.velocitySens);
    velocityGain = static_cast<float> ((1.0 - softness) * levelGain);

    const double numFrames = sample->getNumFrames();
    const auto offset = limit (settings.startMs / 1000.0 * sample->sourceSampleRate, 0.0, numFrames - 2.0);
    const auto semitones = limit (static_cast<double> (settings.tuneSt) + settings.pitchBendSt, -72.0, 72.0);
    const auto ratio = sample->sourceSampleRate / hostRate * semitonesToRatio (semitones);
    // Reversed, the start offset counts back from the last frame. Either way the limit leaves at
    // least one frame of travel.
    head = settings.reverse ? ReadHead { numFrames - 1.0 - offset, -ratio } : ReadHead { offset, ratio };
    // Source frames left, over the frames taken per host sample, give the length of the hit; the
    // envelope is told this time.
    capMs = (settings.reverse ? head.position : numFrames - head.position) / ratio / hostRate * 1000.0;

    const double amount = limit (settings.punch, -1.0f, 1.0f);
    // `envelope` is left at its default of 1, so the punch restarts in full: the first gain runs
    // from 0.2 at -1 to 2.5 at +1.
    punch = { .amount = static_cast<float> (amount * (amount >= 0.0 ? 1.5 : 0.8)),
              .decay = static_cast<float> (timeConstantPole (0.012, hostRate)) };

    elapsedSamples = 0;
    highPass.state.reset();
    lowPass.state.reset();
}

void SampleVoice::render (float* output, int numSamples) noexcept
{
    for (int i = 0; i < numSamples && playing; ++i)
    {
        if (hasReachedEnd())
            playing = false;
        else
            output[i] += nextSample();
    }
}

bool SampleVoice::hasReachedEnd() const noexcept
{
    // Forward play stops at the last frame, which has no later one to interpolate towards.
    return head.step > 0.0 ? head.position >= sample->getNumFrames() - 1 : head.position <= 0.0;
}

float SampleVoice::readAndAdvance() noexcept
{
    const auto* frames = sample->audio.getReadPointer (0);
    const auto last = sample->getNumFrames() - 1;
    const auto index = static_cast<int> (head.position);
    const auto fraction = static_cast<float> (head.position - index);
    head.position += head.step;

    // Neighbours beyond either end repeat the edge frame, so at index 0 the earlier point is frame
    // 0 itself.
    return cubicInterpolate (frames[std::max (index - 1, 0)], frames[index], frames[std::min (index + 1, last)],
                             frames[std::min (index + 2, last)], fraction);
}

float SampleVoice::nextSample() noexcept
{
    auto value = readAndAdvance();

    if (! highPass.bypassed)
        value = highPass.state.process (value, highPass.coefficients).high;

    if (! lowPass.bypassed)
        value = lowPass.state.process (value, lowPass.coefficients).low;

    // Time comes from a whole count of samples, so rounding errors do not add up over a long hit.
    // The first sample is at 0 ms.
    const auto timeMs = static_cast<double> (elapsedSamples++) / hostRate * 1000.0;
    const auto punchGain = 1.0f + punch.amount * punch.envelope;
    punch.envelope *= punch.decay;

    return settings.envelope.gainAt (timeMs, capMs) * value * velocityGain * settings.layerGain * punchGain;
}
} // namespace quenza
