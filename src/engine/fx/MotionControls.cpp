/*
 * Turns the motion settings into smoothed values for each frame, plus the phases of a slow and a
 * fast oscillator. advance() clamps the settings to targets, glides towards them frame by frame,
 * and then moves the phases, which need the rates in those frames. Once the values rest on their
 * targets, the frames are filled once and reused. triangle() reads what advance() left behind, so
 * it must follow it and ask for no more frames.
 */
#include "engine/fx/MotionControls.h"

#include "engine/FastMath.h"
#include "engine/OnePole.h"

namespace quenza
{
namespace
{
void glide (double& value, double target, double coefficient) noexcept
{
    value = glideStep (value, target, coefficient, 1.0e-9);
}

double log2HzOf (const MotionSettings& settings, double transposeSt) noexcept
{
    // A pitch of 0 falls back to the fixed frequency, which ignores the transposition. Otherwise
    // 220 Hz at +12 semitones gives log2 (440) = 8.78. The limits keep the logarithm finite.
    if (settings.trackPitch && settings.pitchHz > 0.0f)
        return std::log2 (limit (settings.pitchHz * semitonesToRatio (transposeSt), 5.0, 20000.0));

    return std::log2 (limit<double> (settings.fallbackHz, 20.0, 8000.0));
}

double wrapped (double cycles) noexcept
{
    // Takes off a single cycle, so a chunk may add at most one; at 20 Hz and 48 kHz that is 2400
    // frames.
    return cycles >= 1.0 ? cycles - 1.0 : cycles;
}
} // namespace

void MotionControls::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    settingGlide = OnePole<double>::coefficientForTime (0.01, sampleRate);
    mixGlide = OnePole<double>::coefficientForTime (0.02, sampleRate);
    frequencyGlide = OnePole<double>::coefficientForTime (0.004, sampleRate);
    phaseGlide = OnePole<double>::coefficientForTime (0.005, sampleRate);
    reset();
}

void MotionControls::reset() noexcept
{
    // Unprimed, the next advance() jumps to its settings instead of gliding. Clearing
    // framesAreLevel also discards frames worked out at an earlier sample rate.
    primed = framesAreLevel = false;
    slowPhase = fastPhase = 0.0;
}

MotionControls::Values MotionControls::targetsOf (const MotionSettings& settings) noexcept
{
    const auto transposeSt = limit<double> (settings.transpose, -24.0, 24.0);
    const auto log2Hz = log2HzOf (settings, transposeSt);

    return { .rateHz = limit<double> (settings.rateHz, 0.01, 20.0),
             .depth = limit01 (settings.depth),
             .stereo = limit01 (settings.stereo),
             .feedback = limit (settings.feedback, -0.95f, 0.95f),
             .spread = limit01 (settings.spread),
             .ensembleDelayMs = limit (settings.ensembleDelayMs, 5.0f, 25.0f),
             .transposeSt = transposeSt,
             .mix = limit01 (settings.mix),
             .firstLog2Hz = log2Hz,
             .log2Hz = log2Hz };
}

void MotionControls::advance (const MotionSettings& settings, std::size_t numFrames) noexcept
{
    const auto targets = targetsOf (settings);

    if (! std::exchange (primed, true))
    {
        current = targets;
        // A negative phase means the oscillator runs freely, and it then starts at 0.
        slowPhase = std::max (settings.phase, 0.0);
    }

    // An exact comparison: the frames count as level only when every value has landed on its
    // target.
    if (current != targets)
    {
        framesAreLevel = false;

        for (std::size_t i = 0; i < numFrames; ++i)
        {
            glideTowards (targets, settings);
            frames[i] = currentFrame();
        }
    }
    else if (! std::exchange (framesAreLevel, true))
    {
        // Fills the whole chunk, not just numFrames, so a longer call later can reuse it.
        frames.fill (currentFrame());
    }

    advancePhases (settings.phase, numFrames);
}

MotionControls::PreciseChunk MotionControls::triangle (std::size_t side, std::size_t numFrames) const noexcept
{
    const auto lead = static_cast<double> (side);
    PreciseChunk values;

    // Runs from -1 at phase 0 through 0 at a quarter to 1 at half a cycle. Side 1 leads by up to
    // half a cycle, so at full stereo the sides mirror each other.
    for (std::size_t i = 0; i < numFrames; ++i)
        values[i] = 4.0 * std::abs (centredCycles (slow[i] + lead * frames[i].stereoCycles)) - 1.0;

    return values;
}

void MotionControls::glideTowards (const Values& targets, const MotionSettings& settings) noexcept
{
    for (const auto value : { &Values::rateHz, &Values::depth, &Values::stereo, &Values::feedback, &Values::spread,
                              &Values::ensembleDelayMs, &Values::transposeSt })
        glide (current.*value, targets.*value, settingGlide);

    // Read after transposeSt has moved. During a transposition the frequency chases the gliding
    // semitones, not their end point, so both arrive together; afterwards it uses the ready-made
    // target.
    const auto transposing = current.transposeSt != targets.transposeSt;
    glide (current.firstLog2Hz, transposing ? log2HzOf (settings, current.transposeSt) : targets.log2Hz,
           frequencyGlide);
    // A second pole in series, so a frequency change starts gently instead of with a kink. It
    // glides in octaves, which makes equal intervals take equal time.
    glide (current.log2Hz, current.firstLog2Hz, frequencyGlide);
    glide (current.mix, targets.mix, mixGlide);
}

MotionControls::Frame MotionControls::currentFrame() const noexcept
{
    const auto frequencyHz = std::exp2 (current.log2Hz);
    // At 48 kHz, 440 Hz gives 109 frames; full depth sweeps from 218 down to 55, and zero depth
    // holds still. The 15 Hz floor bounds the longest delay to 6400 frames.
    const auto periodFrames = sampleRate / limit (frequencyHz, 15.0, 0.45 * sampleRate);
    const auto sweepRatio = std::exp2 (current.depth);
    const auto stereoCycles = 0.5 * current.stereo;

    // The dry and wet gains follow a quarter sine, so their squares sum to 1: both are 0.71 at
    // half mix, and mix 0 gives exactly dry.
    return { .depth = current.depth,
             .stereoCycles = stereoCycles,
             .slowCyclesPerFrame = current.rateHz / sampleRate,
             .fastCyclesPerFrame = (0.5 * current.rateHz + 5.0) / sampleRate,
             .feedback = static_cast<float> (current.feedback),
             .mix = static_cast<float> (current.mix),
             .jetLongestFrames = periodFrames * sweepRatio,
             .jetShortestFrames = periodFrames / sweepRatio,
             .phaserCentreHz = static_cast<float> (frequencyHz),
             .phaserStageRatio = static_cast<float> (1.0 + 0.5 * current.spread),
             .ensembleDelayMs = current.ensembleDelayMs,
             .stereoCosine = preciseSinCycles (stereoCycles + 0.25),
             .stereoSine = preciseSinCycles (stereoCycles),
             .ensembleDry = static_cast<float> (preciseSinCycles (0.25 * (1.0 - current.mix))),
             .ensembleWet = static_cast<float> (preciseSinCycles (0.25 * current.mix)) };
}

void MotionControls::advancePhases (double givenPhase, std::size_t numFrames) noexcept
{
    auto slowNow = slowPhase, fastNow = fastPhase;
    const auto kept = 1.0 - phaseGlide, pulled = givenPhase * phaseGlide;

    for (std::size_t i = 0; i < numFrames; ++i)
    {
        // A given phase of 0 or more is approached by a one-pole glide, straight and without
        // wrapping, so going from 0.9 to 0.1 passes back through 0.5. Otherwise the phase runs at
        // the frame's rate.
        slow[i] = slowNow = givenPhase >= 0.0 ? slowNow * kept + pulled : slowNow + frames[i].slowCyclesPerFrame;
        fast[i] = fastNow += frames[i].fastCyclesPerFrame;
    }

    // A pulled phase stays unwrapped, since a wrap would make it jump away from the given one.
    slowPhase = givenPhase >= 0.0 ? slowNow : wrapped (slowNow);
    fastPhase = wrapped (fastNow);
}
} // namespace quenza
