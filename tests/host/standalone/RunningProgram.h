#pragma once

#include "support/Signals.h"
#include "support/linux/Process.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza::test
{
/** A WAV file as it was written. */
struct WavFile
{
    Audio audio;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
};

/** The JACK server's period. Long, so that a program that a loaded machine delays seldom misses a cycle. */
inline constexpr int jackPeriod = 1024;

/** Empty audio when the file cannot be read. */
WavFile readWavFile (const juce::File&);

/** Runs the message loop until the condition holds, looking again after each interval; false after the given seconds.
 */
[[nodiscard]] bool waitFor (const std::function<bool()>& condition, double seconds = 30.0, int intervalMs = 25);

/** For a condition that asks the JACK server, which each question costs a client's opening and closing. */
[[nodiscard]] inline bool waitForJack (const std::function<bool()>& condition, double seconds = 30.0)
{
    return waitFor (condition, seconds, 200);
}

/** The edition's standalone program from the dist folder, started as a user starts it, on this test program's display
    and its private JACK server, which the first program starts. It ends with this object.

    The user's gestures go through the X server, so the window manager, focus and JUCE's own event handling all take
    part. Positions are in the editor's coordinates; the window is found, and its border measured, once the program
    has shown it.
*/
class RunningProgram
{
public:
    /** Waits for the program's JACK ports and for its window, at no less than the editor's smallest size, to show the
        editor; throws when one does not come.
    */
    RunningProgram (const juce::String& name, juce::Point<int> smallestEditor);

    /** The size at which the window shows the editor. */
    juce::Point<int> getEditorSize() const { return editorSize; }
    ~RunningProgram();

    void click (juce::Point<int> at);

    /** Presses, moves there in small steps, and releases. */
    void drag (juce::Point<int> from, juce::Point<int> by);

    /** Keys in xdotool's names ("Down", "Return", "ctrl+a"), to the window that has the keyboard. */
    void pressKeys (const std::vector<std::string>& keys);
    void type (const juce::String& text);

    /** Waits until a popup menu of the program shows, or until none does. */
    [[nodiscard]] bool waitForMenu (bool shown, double seconds = 30.0);

    /** Clicks there and waits for a menu, clicking once more if none has shown within a few seconds, as a user does
        with a button that did not answer. False when none shows.
    */
    [[nodiscard]] bool clickForMenu (juce::Point<int> at);

    /** What the display shows, for a failure's message: the windows, which has the focus, where the pointer is, and
        whether the program still runs.
    */
    std::string describeScreen();

    /** Records the program's output with jack_rec while `action` runs, for this much of the server's time. */
    Audio record (const std::function<void()>& action, double seconds = 5.0);

    /** Closes the window through the window manager, as Alt+F4 does, and waits for the program's end. Its exit code,
        or -1 when it did not end by itself.
    */
    int close();

private:
    bool findEditor (juce::Point<int> smallestEditor);
    std::vector<std::string> windowsNamed (const juce::String& title) const;
    bool hasPorts() const;
    std::string screenX (juce::Point<int> inEditor) const;
    std::string screenY (juce::Point<int> inEditor) const;
    void xdotool (std::vector<std::string> arguments) const;

    const juce::String name;
    std::unique_ptr<Process> process;
    std::string window, geometryText, lastGeometryText;
    juce::Point<int> editorOrigin, editorSize;
};
} // namespace quenza::test
