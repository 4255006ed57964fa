/*
 * Lists the cards of both views as plain data: title, row group and the parameters behind the
 * controls. The table names no control types, since Card picks them from the card kind and the
 * parameter's type. Titles matter beyond their text, because Card derives the accent and the badge
 * from them. The order of the entries is the order in which cards and controls are built and laid
 * out.
 */
#include "editor/cards/CardTable.h"

#include "editions/EditionContract.h"

namespace quenza
{
// clang-format off
std::vector<CardList> soundCards()
{
    // Cards with the same group number share rows even when they stand apart here. Both envelope
    // cards have group 0, so they come together in the first row if the width allows, although one
    // opens the list and the other closes it. The sample and output cards do the same in group 2.
    return {
        { CardKind::envelope, {
            { "A  ENVELOPE", 0, { { "synAttack", "Attack" }, { "synDecay", "Decay" }, { "synSustain", "Sustain" },
                                  { "synLength", "Length" }, { "synRelease", "Release" } } } } },
        { CardKind::main, edition::synthCards() },
        { CardKind::main, {
            { "B  SAMPLE", 2, { { "smpLevel", "Level" }, { "smpTune", "Tune" }, { "smpHighPass", "H.Pass" },
                                { "smpLowPass", "L.Pass" } } },
            { "OUT  A + B", 2, { { "pitchBend", "Pitch Bend", "-48", "+48" }, { "drive", "Drive" },
                                 { "velocitySens", "Velocity" }, { "vary", "Vary" }, { "varyTone", "Vary Tone" },
                                 { "output", "Output" }, { "outClipOn", "Guard" }, { "outClipMode", "Ceiling" } } } } },
        { CardKind::envelope, {
            { "B  ENVELOPE", 0, { { "smpStart", "Start" }, { "smpReverse", "", "REV" }, { "smpPunch", "Punch" },
                                  { "smpAttack", "Attack" }, { "smpDecay", "Decay" }, { "smpSustain", "Sustain" },
                                  { "smpLength", "Length" }, { "smpRelease", "Release" } } } } },
    };
}

// Feeds both the FX panel and the FX bar, so a card's position here is also the stage number that
// the bar hands to selectCard(). Reordering the entries moves both together.
CardList fxCards()
{
    // The group -1 leaves the cards free to be spread evenly over the rows. The first control of
    // each is its on switch, which Card turns into the lamp and which needs no label.
    return { CardKind::effect, {
        { "HEAT", -1, { { "fxHeatOn" }, { "fxHeatMode", "Mode" }, { "fxHeatDrive", "Drive" },
                        { "fxHeatMix", "Mix" } } },
        { "GRIT", -1, { { "fxGritOn" }, { "fxGritBits", "Crush" }, { "fxGritRate", "Rate" }, { "fxGritFold", "Fold" },
                        { "fxGritMix", "Mix" } } },
        { "SCULPT", -1, { { "fxSculptOn" }, { "fxSculptHp", "H.Pass" }, { "fxSculptLow", "Low" },
                          { "fxSculptMid", "Mid" }, { "fxSculptMidHz", "Mid Hz" }, { "fxSculptMidQ", "Mid Q" },
                          { "fxSculptHigh", "High" }, { "fxSculptLp", "L.Pass" } } },
        { "SWEEP", -1, { { "fxSweepOn" }, { "fxSweepMode", "Mode" }, { "fxSweepKnob", "Sweep" },
                         { "fxSweepReso", "Reso" }, { "fxSweepDrive", "Drive" } } },
        { "PRESS", -1, { { "fxPressOn" }, { "fxPressMode", "Mode" }, { "fxPressAmount", "Amount" },
                         { "fxPressMix", "Mix" } } },
        { "MOTION", -1, { { "fxMotionOn" }, { "fxMotionMode", "Mode" }, { "fxMotionRate", "Rate" },
                          { "fxMotionDepth", "Depth" }, { "fxMotionFeedback", "F.Back", "-95", "+95" },
                          { "fxMotionMix", "Mix" } } },
        { "RELAY", -1, { { "fxRelayOn" }, { "fxRelayTime", "Time" }, { "fxRelaySync", "", "SYNC" },
                         { "fxRelayDivision", "Div" }, { "fxRelayOffset", "Offset" }, { "fxRelayFeedback", "F.Back" },
                         { "fxRelayMix", "Mix" }, { "fxRelayPingPong", "", "PING" } } },
        { "SPACE", -1, { { "fxSpaceOn" }, { "fxSpaceType", "Type" }, { "fxSpaceSize", "Size" },
                         { "fxSpaceDecay", "Decay" }, { "fxSpacePreDelay", "Pre" }, { "fxSpaceDamp", "Damp" },
                         { "fxSpaceLowCut", "Lo Cut" }, { "fxSpaceMix", "Mix" } } },
    } };
}
// clang-format on
} // namespace quenza
