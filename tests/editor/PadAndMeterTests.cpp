/*
 * Checks that pads and meters show what the audio side did. A click or a note takes effect when
 * the instrument plays a stretch of sound, and the display follows at the next tick, so the tests
 * keep the order input, play, tick, read. The meter tests feed levels and times in directly and
 * need no editor.
 */
#include "support/EditorFixture.h"

namespace quenza::test
{
namespace
{
struct Pads : EditorFixture
{
    /** The letters of the pads that glow after the next tick. */
    std::string lit()
    {
        // The tick comes first, so each call moves time on as well as reading it.
        tick();
        return std::string (find<TriggerPad> ("padA").getFlash() > 0.0f ? "A" : "")
               + (find<TriggerPad> ("padB").getFlash() > 0.0f ? "B" : "");
    }
};

TEST_F (Pads, PlayAndLightTheirOwnLayerWhateverIsSoloed)
{
    // There is no sample, so only layer A can be heard.
    window.click (find ("padB"));
    // The click waits for the audio: the pad stays dark until something has been played, then
    // lights even though its layer is silent.
    EXPECT_EQ (lit(), "");
    EXPECT_LT (peak (channel (instrument.play (0.1, {}))), 1.0e-6);
    EXPECT_EQ (lit(), "B");
    // Lets the flash die, so the next reading shows new hits only.
    tick (16);

    processor.auditionLayer = Layer::sample;
    window.click (find ("padA"));
    EXPECT_GT (peak (channel (instrument.play (0.1, {}))), 0.01);
    EXPECT_EQ (lit(), "A");
    tick (16);

    // A note, unlike a pad, respects the soloed layer, so only B lights.
    instrument.play (0.01);
    EXPECT_EQ (lit(), "B");
}

TEST_F (Pads, FlashForNotesButNotForThosePlayedBeforeTheEditorOpened)
{
    closeEditor();
    instrument.play (0.01);
    openEditor();
    EXPECT_EQ (lit(), "");

    instrument.play (0.01);
    // With the tick inside lit() this makes sixteen, the last at which the pads still glow; the
    // next call finds them dark.
    tick (15);
    EXPECT_EQ (lit(), "AB");
    EXPECT_EQ (lit(), "");
}

struct Meter : testing::Test
{
    void show (float level, juce::uint32 nowMs = 0)
    {
        source.prepare (testRate);
        source.process (impulse (1, level));
        meter.setLevel (nowMs);
    }

    LevelMeter source;
    EdgeMeter meter { source, "OUT" };
};

TEST_F (Meter, ReadsThePeakInTheColourOfItsRange)
{
    // The pairs lie close to each change of colour. The colour agrees with the rounded reading:
    // -6.04 reads 6.0 below and is still plain, -0.04 reads as zero and is red. The literals are
    // split because a hex escape would otherwise swallow the digits after it.
    const std::tuple<float, const char*, juce::Colour> cases[] {
        { -59.6f, "-inf", Palette::textDim },
        { -6.04f,
          "\xe2\x88\x92"
          "6.0",
          Palette::text },
        { -5.9f,
          "\xe2\x88\x92"
          "5.9",
          Palette::amber },
        { -0.06f,
          "\xe2\x88\x92"
          "0.1",
          Palette::amber },
        { -0.04f,
          "\xe2\x88\x92"
          "0.0",
          Palette::red },
        { 0.04f, "0.0", Palette::red },
        { 0.06f, "+0.1", Palette::red },
    };

    for (const auto& [db, text, colour] : cases)
    {
        show (juce::Decibels::decibelsToGain (db));
        EXPECT_EQ (meter.getReadoutText().toStdString(), text);
        EXPECT_EQ (meter.getReadoutColour(), colour) << db;
    }
}

TEST_F (Meter, HoldsThePeakForAWhileAndTheClipLampUntilAClick)
{
    // Full scale itself does not count as clipping.
    show (1.0f, 1000);
    EXPECT_FALSE (meter.hasClipped());

    show (2.0f, 2000);
    // The peak from 2000 is held for 1500 ms: it still reads at 3500 and is gone at 3501, while
    // the lamp stays on.
    show (0.0f, 3500);
    EXPECT_EQ (meter.getReadoutText(), "+6.0");
    show (0.0f, 3501);
    EXPECT_EQ (meter.getReadoutText(), "-inf");
    EXPECT_TRUE (meter.hasClipped());

    show (0.5f, 4000);
    // Without a size there would be nothing to click.
    meter.setSize (44, 200);
    TestWindow (meter).click (meter);
    EXPECT_FALSE (meter.hasClipped());
    EXPECT_EQ (meter.getReadoutText(), "-inf");
}

using Meters = EditorFixture;

TEST_F (Meters, StandBeforeAndAfterTheEffects)
{
    // These settings take away most of the sound, so a meter after the effects must read well
    // below one before them.
    instrument.set ({ { "fxSculptOn", 1.0f }, { "fxSculptHp", 20000.0f }, { "fxSculptLp", 20.0f } });
    instrument.play (0.2, {});
    instrument.play (0.05);
    tick();

    const auto dbOf = [this] (const char* id)
    { return find<EdgeMeter> (id).getReadoutText().replaceCharacter (0x2212, '-').getFloatValue(); };

    EXPECT_LT (dbOf ("OUT"), dbOf ("VOICE") - 3.0f);
}
} // namespace
} // namespace quenza::test
