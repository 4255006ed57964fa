/*
 * Times how long the preset browser takes to open and paint the whole editor, with the closing
 * left untimed between runs.
 */
#include "editor/QuenzaAudioProcessorEditor.h"
#include "support/Cost.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"

namespace quenza::bench
{
namespace
{
struct Browsing
{
    Browsing()
    {
        // With the timer stopped, no tick can add work of its own to a run.
        editor.stopTimer();
        editor.setSize (frame.getWidth(), frame.getHeight());
        // Each run is preceded by a close, so the first one needs an open browser too.
        open();
    }

    /** The browser dims the editor, so its first paint is one of the whole window. */
    void open()
    {
        bar.onBrowse();
        juce::Graphics g (frame);
        editor.paintEntireComponent (g, true);
    }

    void close()
    {
        // The same callback opens and closes the browser.
        bar.onBrowse();
        test::deliverMessages();
    }

    // The order matters: the editor needs the instrument's processor, and the bar is looked up in
    // the finished editor.
    test::Instrument instrument;
    QuenzaAudioProcessorEditor editor { instrument.processor };
    PresetBar& bar = *test::findDescendant<PresetBar> (editor);
    juce::Image frame { juce::Image::ARGB, 1280, 860, true };
};

Work setUp()
{
    const auto browsing = std::make_shared<Browsing>();
    return { .timed = [browsing] { browsing->open(); }, .before = [browsing] { browsing->close(); } };
}

[[maybe_unused]] const auto added = addRow ("Opening the preset browser", 25.0, setUp);
} // namespace
} // namespace quenza::bench
