#pragma once

#include "engine/fx/CuedGrit.h"
#include "engine/fx/HeatStage.h"
#include "engine/fx/MotionSlots.h"
#include "engine/fx/PressStage.h"
#include "engine/fx/RelayStage.h"
#include "engine/fx/SculptStage.h"
#include "engine/fx/SpaceStage.h"
#include "engine/fx/SweepStage.h"
#include "engine/fx/SwitchedStage.h"
#include "engine/fx/VaryTone.h"

namespace quenza
{
/** The fixed chain that every hit passes through. Prepared for a single channel, it leaves that as it is. */
class FxChain
{
public:
    /** Allocates. No span may be longer than the block size. */
    void prepare (double sampleRate, int maxBlockSize, int numChannels);

    /** Forgets all history and settles every glide on these settings, so that what follows depends on them alone. */
    void restart (const FxSettings& fx, const AuxFxSettings& aux) noexcept;

    /** Tells the chain, between two spans, that a hit of this pitch begins. */
    void cueHit (float pitchHz) noexcept { cue.begin (pitchHz); }

    void process (juce::AudioBuffer<float>& span, const FxSettings& fx, const AuxFxSettings& aux) noexcept;

private:
    void processStereo (juce::AudioBuffer<float>& span, const FxSettings& fx, const AuxFxSettings& aux) noexcept;
    void processMono (juce::AudioBuffer<float>& span, FxSettings fx) noexcept;

    bool stereo = false;
    HitCue cue;
    juce::AudioBuffer<float> spareSide;

    VaryTone varyTone;
    SwitchedStage<HeatStage, &FxSettings::heatOn> heat;
    CuedGrit grit;
    SwitchedStage<SculptStage, &FxSettings::sculptOn> sculpt;
    SwitchedStage<SweepStage, &FxSettings::sweepOn> sweep;
    SwitchedStage<PressStage, &FxSettings::pressOn> press;
    MotionSlots motion;
    SwitchedStage<RelayStage, &FxSettings::relayOn> relay;
    SwitchedStage<SpaceStage, &FxSettings::spaceOn> space;
};
} // namespace quenza
