/*
 * Times the editor's ticks and its opening, including the painting that they cause. A screen
 * object owns an instrument, a window, an image and the editor, and it calls the timer callback by
 * hand. Changes such as a knob move or a played hit are made in the untimed step before each run.
 */
#include "support/Cost.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"

namespace quenza::bench
{
namespace
{
/** The editor in a window that is painted, by the software renderer, where it asks to be. */
struct Screen
{
    Screen() { open(); }

    void open()
    {
        editor.reset (instrument.processor.createEditor());
        // From here on ticks come from tick() alone, so none can slip in between the timed ones.
        timer().stopTimer();
        editor->setSize (window.getWidth(), window.getHeight());
        window.addAndMakeVisible (*editor);
        paintWhatChanged();
    }

    void tick()
    {
        timer().timerCallback();
        paintWhatChanged();
    }

    void paintWhatChanged()
    {
        // A tick that changes nothing paints nothing. Otherwise the renderer is clipped to the
        // changed areas, so the cost follows their size.
        if (const auto changed = window.takeRepaints(); ! changed.isEmpty())
        {
            juce::LowLevelGraphicsSoftwareRenderer renderer (pixels, {}, changed);
            juce::Graphics g (renderer);
            window.paintEntireComponent (g, true);
        }
    }

    // The processor returns the editor as a base type that is no timer, hence the cast; it throws
    // if the editor is not a juce::Timer.
    juce::Timer& timer() const { return dynamic_cast<juce::Timer&> (*editor); }

    // The editor comes last so that it is destroyed first, while its window and processor still
    // exist. The image takes its size from the window, so it must follow it.
    test::Instrument instrument;
    test::TestWindow window { 1280, 860 };
    juce::Image pixels { juce::Image::RGB, window.getWidth(), window.getHeight(), true, juce::SoftwareImageType() };
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

Work idleTick()
{
    return { [screen = std::make_shared<Screen>()] { screen->tick(); } };
}

Work tickAfterKnobMove()
{
    const auto screen = std::make_shared<Screen>();

    return { .timed = [screen] { screen->tick(); },
             .before =
                 [screen, step = 0]() mutable
             {
                 juce::Thread::sleep (10); // the previews do not render more often
                 // The value alternates between 16 and 15, so each run sees a real change.
                 screen->instrument.set ("drive", static_cast<float> (++step % 2 + 15));
             } };
}

Work tickDuringHit()
{
    const auto screen = std::make_shared<Screen>();
    return { .timed = [screen] { screen->tick(); }, .before = [screen] { screen->instrument.play (0.033); } };
}

Work opening()
{
    const auto screen = std::make_shared<Screen>();
    // Destroying the old editor here keeps its teardown out of the timed opening.
    return { .timed = [screen] { screen->open(); }, .before = [screen] { screen->editor.reset(); } };
}

// Each addRow returns true, so the chain goes on to the last row.
[[maybe_unused]] const auto added = addRow ("Editor: an idle tick", 0.05, idleTick)
                                    && addRow ("Editor: a tick after a knob move, painted", 8.0, tickAfterKnobMove)
                                    && addRow ("Editor: a tick during a hit, painted", noBudget, tickDuringHit)
                                    && addRow ("Editor: opening to the first full paint", 100.0, opening);
} // namespace
} // namespace quenza::bench
