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
    highPass.bypassed = settings.highPassHz <= 20.5f;
    lowPass.bypassed = settings.lowPassHz >= 19999.0f;
    highPass.coefficients.setCutoff (settings.highPassHz, hostRate);
    lowPass.coefficients.setCutoff (settings.lowPassHz, hostRate);
}

void SampleVoice::trigger (float velocity) noexcept
{
    playing = sample != nullptr && sample->getNumFrames() >= 2;

    if (! playing)
        return;

    const auto levelGain = juce::Decibels::decibelsToGain (settings.levelDb, -48.0f);
    velocityGain = (1.0f - (1.0f - limit01 (velocity)) * limit01 (settings.velocitySens)) * levelGain;

    const double numFrames = sample->getNumFrames();
    const auto offset = limit (settings.startMs / 1000.0 * sample->sourceSampleRate, 0.0, numFrames - 2.0);
    const auto semitones = limit (settings.tuneSt + settings.pitchBendSt, -72.0f, 72.0f);
    const auto ratio = sample->sourceSampleRate / hostRate * semitonesToRatio (semitones);
    head = settings.reverse ? ReadHead { numFrames - 1.0 - offset, -ratio } : ReadHead { offset, ratio };
    capMs = (settings.reverse ? head.position : numFrames - head.position) / ratio / hostRate * 1000.0;

    const auto amount = limit (settings.punch, -1.0f, 1.0f);
    punch = { .amount = amount * (amount >= 0.0f ? 1.5f : 0.8f),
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
    return head.step > 0.0 ? head.position >= sample->getNumFrames() - 1 : head.position <= 0.0;
}

float SampleVoice::readAndAdvance() noexcept
{
    const auto* frames = sample->audio.getReadPointer (0);
    const auto last = sample->getNumFrames() - 1;
    const auto index = static_cast<int> (head.position);
    const auto fraction = static_cast<float> (head.position - index);
    head.position += head.step;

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

    const auto timeMs = static_cast<double> (elapsedSamples++) / hostRate * 1000.0;
    const auto punchGain = 1.0f + punch.amount * punch.envelope;
    punch.envelope *= punch.decay;

    return settings.envelope.gainAt (timeMs, capMs) * value * velocityGain * settings.layerGain * punchGain;
}
} // namespace quenza
