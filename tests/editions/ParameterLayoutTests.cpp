/*
 * Sets parameters by their identifiers and checks the settings that the readers make of them for
 * the voice, the sample layer and the effects. The fixture holds a parameter tree without an
 * instrument, so a changed parameter shows in the very next read. Several tests pin down the
 * limits of a range, where a value is held or an effect switches off.
 */
#include "editions/EditionTest.h"
#include "parameters/SettingsReaders.h"

namespace quenza::test
{
using ParameterLayoutTest = EditionTest;

TEST_F (ParameterLayoutTest, DefaultsAreThoseOfTheVoice)
{
    // Field by field, because snapping to a range's interval moves a default by a rounding error.
    using Fields = std::array<float, sizeof (SynthSettings) / sizeof (float)>;
    // Viewing the structs as arrays of floats covers new fields without a change here. The cast
    // compiles only while SynthSettings is trivially copyable and its size is a whole number of
    // floats.
    EXPECT_THAT (std::bit_cast<Fields> (synth()),
                 testing::Pointwise (testing::FloatEq(), std::bit_cast<Fields> (SynthSettings())));
}

TEST_F (ParameterLayoutTest, EveryParameterOnALayerACardReachesTheVoice)
{
    for (const auto& card : edition::synthCards())
    {
        for (const auto& control : card.controls)
        {
            auto* parameter = tree.getParameter (control.id);
            ASSERT_NE (parameter, nullptr) << control.id;

            // Taken anew for each control, because the parameters are not reset: those already
            // visited stay at their top. A control that was at its top from the start would change
            // nothing and fail.
            const auto before = synth();
            parameter->setValueNotifyingHost (1.0f);
            EXPECT_FALSE (synth() == before) << control.id;
        }
    }
}

TEST_F (ParameterLayoutTest, TheCrossfaderKeepsBothLayersAtFullInTheMiddle)
{
    // The columns are the mix, the synth's gain and the sample's gain. One side fades while the
    // other stays full: at 25 the sample has 25 / 50 = 0.5, and at 75 the synth has (100 - 75) /
    // 50 = 0.5.
    const std::array<float, 3> cases[] { { 0, 1, 0 }, { 25, 1, 0.5f }, { 50, 1, 1 }, { 75, 0.5f, 1 }, { 100, 0, 1 } };

    for (const auto& [mix, synthGain, sampleGain] : cases)
    {
        set ("layerMix", mix);
        EXPECT_FLOAT_EQ (synth().layerGain, synthGain);
        EXPECT_FLOAT_EQ (readSampleSettings (values).layerGain, sampleGain);
    }
}

TEST_F (ParameterLayoutTest, TheBendLimitsHoldInEitherOrder)
{
    // The limits are deliberately crossed, low above high. A bend of 20 must still be held at 12,
    // and with the 3 semitones passed to the synth's reader it gives a pitch of 15.
    set ("pitchBendLo", 12);
    set ("pitchBendHi", -12);

    for (const auto& [bend, held] : { std::pair (20.0f, 12.0f), { -20.0f, -12.0f }, { 5.0f, 5.0f } })
    {
        set ("pitchBend", bend);
        EXPECT_NEAR (readSampleSettings (values).pitchBendSt, held, 1.0e-4f);
        EXPECT_NEAR (edition::readSynthSettings (values, 3.0f).pitch, held + 3.0f, 1.0e-4f);
    }
}

TEST_F (ParameterLayoutTest, GritAndTheLowCutAreOffAtTheEndsOfTheirRanges)
{
    // One step below 20, the lowest cutoff that counts as on. The grit controls are still at their
    // defaults.
    set ("fxSpaceLowCut", 19);
    const auto off = readAuxFxSettings (values);
    EXPECT_FALSE (off.grit.foldOn || off.grit.bitsOn || off.grit.rateOn || off.lowCutHz > 0.0f);

    set ("fxSpaceLowCut", 20);
    set ("fxGritFold", 100);
    set ("fxGritBits", 15.99f);
    set ("fxGritRate", 47999);
    const auto on = readAuxFxSettings (values);
    EXPECT_TRUE (on.grit.foldOn && on.grit.bitsOn && on.grit.rateOn && on.lowCutHz == 20.0f);
    EXPECT_FLOAT_EQ (on.grit.fold, 0.75f);
}

TEST_F (ParameterLayoutTest, TheLowCutReadsAndShowsOffAndHertz)
{
    const auto& lowCut = *tree.getParameter ("fxSpaceLowCut");

    // Case and spaces do not matter, a comma may stand for the decimal point, and k means
    // thousands, so "0,3k" is 300 Hz. "1k" is held at 500 Hz, and a word that is no number reads
    // as off.
    for (const auto& [typed, shown] : { std::pair (" oFF ", "Off"),
                                        { "19", "Off" },
                                        { "20", "20 Hz" },
                                        { "120.4hz", "120 Hz" },
                                        { "0,3k", "300 Hz" },
                                        { "1k", "500 Hz" },
                                        { "0.45 kHz", "450 Hz" },
                                        { "250,4", "250 Hz" },
                                        { "loud", "Off" } })
        EXPECT_EQ (lowCut.getText (lowCut.getValueForText (typed), 0), shown);
}
} // namespace quenza::test
