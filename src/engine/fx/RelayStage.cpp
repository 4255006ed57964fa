/*
 * Plays delayed, band-limited repeats of the input on two delay lines, one for each side.
 * settingsFrom gathers the parameters, targetsFor turns them into limited values in samples, and
 * process glides towards those while it reads, feeds back and mixes frame by frame. prepare must
 * run first, since it sizes the lines and sets the rate used by every conversion.
 */
#include "engine/fx/RelayStage.h"

#include "engine/Chunk.h"
#include "engine/DspMath.h"
#include "engine/NoteDivision.h"

namespace quenza
{
namespace
{
// Both the size of the lines and the limit of every delay read from them.
constexpr double maxDelaySeconds = 4.0;
constexpr double initialDelaySeconds = 0.375;
constexpr double timeGlideSeconds = 0.15;
constexpr float maxOffsetMs = 50.0f;
// Below one, so that the repeats die away.
constexpr float maxFeedback = 0.95f;
constexpr double lowPassHz = 8000.0, highPassHz = 120.0;

double delayMs (const RelayStage::Settings& settings) noexcept
{
    // Without a usable tempo, a synced delay falls back to the free time.
    return settings.sync && settings.tempoBpm > 0.0 ? divisionMs (relayDivisions, settings.division, settings.tempoBpm)
                                                    : settings.timeMs;
}

/** Each side moves by half of the offset. */
double offsetPerSideMs (const RelayStage::Settings& settings) noexcept
{
    // An offset of 40 ms gives 20: the left echo comes 20 ms earlier and the right one 20 ms
    // later.
    return 0.5 * limit (settings.offsetMs, -maxOffsetMs, maxOffsetMs);
}
} // namespace

RelayStage::Settings RelayStage::settingsFrom (const FxSettings& fx) noexcept
{
    return { .timeMs = fx.relayTimeMs,
             .feedback = fx.relayFeedback,
             .mix = fx.relayMix,
             .offsetMs = fx.relayOffset,
             .division = fx.relayDivision,
             .sync = fx.relaySync,
             .pingPong = fx.relayPingPong,
             .tempoBpm = fx.tempo };
}

double RelayStage::longestDelayMs (const Settings& settings) noexcept
{
    // The later side decides: 500 ms with an offset of 40 ms gives 520 ms.
    return limit (delayMs (settings) + std::abs (offsetPerSideMs (settings)), 0.0, 1000.0 * maxDelaySeconds);
}

void RelayStage::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = validSampleRate (newSampleRate);
    maxDelaySamples = static_cast<float> (maxDelaySeconds * sampleRate);

    // The filters hold both sides as two channels, while each line is mono.
    const juce::dsp::ProcessSpec stereo { sampleRate, static_cast<juce::uint32> (std::max (maxBlockSize, 1)), 2 };

    for (auto& line : lines)
    {
        // The spare samples leave room for the neighbour that linear interpolation reads at the
        // longest delay.
        line.setMaximumDelayInSamples (static_cast<int> (maxDelaySamples) + 4);
        line.prepare ({ sampleRate, stereo.maximumBlockSize, 1 });
    }

    lowPass.prepare (stereo);
    // At a low sample rate 8 kHz could lie beyond what the filter can be tuned to.
    lowPass.setCutoffFrequency (static_cast<float> (std::min (lowPassHz, highestCutoffHz (sampleRate))));

    highPass.prepare (stereo);
    highPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    highPass.setCutoffFrequency (static_cast<float> (highPassHz));

    delaySamples.reset (sampleRate, timeGlideSeconds);
    delaySamples.setCurrentAndTargetValue (static_cast<float> (initialDelaySeconds * sampleRate));
    offsetSamples.reset (sampleRate, timeGlideSeconds);
    feedback.reset (sampleRate, 0.05);
    mix.reset (sampleRate, 0.02);
}

void RelayStage::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    lowPass.reset();
    highPass.reset();
}

void RelayStage::restart (const Settings& settings) noexcept
{
    reset();

    const auto targets = targetsFor (settings);
    delaySamples.setCurrentAndTargetValue (targets.delaySamples);
    offsetSamples.setCurrentAndTargetValue (targets.offsetSamples);
    feedback.setCurrentAndTargetValue (targets.feedback);
    mix.setCurrentAndTargetValue (targets.mix);
}

void RelayStage::process (juce::AudioBuffer<float>& span, const Settings& settings) noexcept
{
    const auto targets = targetsFor (settings);
    delaySamples.setTargetValue (targets.delaySamples);
    offsetSamples.setTargetValue (targets.offsetSamples);
    feedback.setTargetValue (targets.feedback);
    mix.setTargetValue (targets.mix);

    const auto [left, right] = channelsOf (span);

    for (int i = 0; i < span.getNumSamples(); ++i)
    {
        // The first frame sets the delays even when nothing glides, as after restart. Later frames
        // touch the lines only while a glide is under way.
        if (i == 0 || delaySamples.isSmoothing() || offsetSamples.isSmoothing())
            advanceDelays();

        // The echoes are read before the new frame is written, because they are part of what is
        // written. This is why no delay may fall below one sample.
        const auto echoLeft = readEcho (0);
        const auto echoRight = readEcho (1);
        const auto repeat = feedback.getNextValue();

        // In ping-pong the mono sum enters the left line only, and the right line repeats the left
        // echo. A click is heard on the left after one delay, on the right after two and on the
        // left again after three, so feedback is applied once per round trip.
        if (settings.pingPong)
        {
            lines[0].pushSample (0, 0.5f * (left[i] + right[i]) + repeat * echoRight);
            lines[1].pushSample (0, echoLeft);
        }
        else
        {
            lines[0].pushSample (0, left[i] + repeat * echoLeft);
            lines[1].pushSample (0, right[i] + repeat * echoRight);
        }

        const auto wet = mix.getNextValue();
        left[i] = blend (left[i], echoLeft, wet);
        right[i] = blend (right[i], echoRight, wet);
    }
}

RelayStage::Targets RelayStage::targetsFor (const Settings& settings) const noexcept
{
    // 375 ms at 48 kHz becomes 18000 samples. The offset is not yet checked against the delay;
    // advanceDelays does that.
    return { .delaySamples =
                 limit (static_cast<float> (delayMs (settings) * 0.001 * sampleRate), 1.0f, maxDelaySamples),
             .offsetSamples = static_cast<float> (offsetPerSideMs (settings) * 0.001 * sampleRate),
             .feedback = limit (settings.feedback, 0.0f, maxFeedback),
             .mix = limit01 (settings.mix) };
}

void RelayStage::advanceDelays() noexcept
{
    const auto delay = delaySamples.getNextValue();
    const auto offset = offsetSamples.getNextValue();
    // Limited again, since the offset can push either side out of range: when it exceeds the
    // delay, the left line stays at one sample.
    lines[0].setDelay (limit (delay - offset, 1.0f, maxDelaySamples));
    lines[1].setDelay (limit (delay + offset, 1.0f, maxDelaySamples));
}

// Call this once per side and frame, as it moves both the line and the filter state on. The
// filtered echo is what gets fed back, so each repeat loses more of its lows and highs.
float RelayStage::readEcho (int channel) noexcept
{
    const auto delayed = lines[static_cast<std::size_t> (channel)].popSample (0);
    return highPass.processSample (channel, lowPass.processSample (channel, delayed));
}
} // namespace quenza
