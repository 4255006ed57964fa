#include "host/standalone/RunningProgram.h"

#include "host/standalone/ScreenPixels.h"

#include "support/MessageLoop.h"
#include "support/Sandbox.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <map>
#include <stdexcept>

namespace quenza::test
{
namespace
{
constexpr auto recorderClient = "jackrec";

bool anyLineContains (const std::vector<std::string>& lines, const juce::String& text)
{
    return std::any_of (lines.begin(), lines.end(),
                        [&] (const auto& line) { return juce::String (line).contains (text); });
}

/** jackd with its dummy driver, which needs no sound card, under a name of its own. The programs and jack_rec that
    this test program starts find it through the environment; none of them starts a server of its own. jackd2 keeps
    its sockets in /dev/shm, where the unique name keeps parallel runs apart; everything else of JACK's and the
    programs' goes to a private temporary folder.
*/
class JackServer
{
public:
    JackServer()
    {
        const auto id = juce::Uuid().toDashedString();
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("quenza-jack-" + id);
        folder.createDirectory();

        setEnvironmentVariable ("JACK_DEFAULT_SERVER", "quenza-" + id);
        setEnvironmentVariable ("JACK_NO_START_SERVER", "1");
        setEnvironmentVariable ("TMPDIR", folder.getFullPathName());
        setEnvironmentVariable ("XDG_RUNTIME_DIR", folder.getFullPathName());

        server = std::make_unique<Process> (
            std::vector<std::string> { "jackd", "--no-realtime", "--name", "quenza-" + id.toStdString(), "-d", "dummy",
                                       "-r", "48000", "-p", std::to_string (jackPeriod) });

        // A program lists the clients that have ports when it starts, and opens none if the driver has none yet.
        if (! waitForJack ([] { return anyLineContains (outputOf ({ "jack_lsp" }), "system:playback_2"); }))
            throw std::runtime_error ("The JACK server did not start; scripts/setup installs jackd2");
    }

    ~JackServer() { folder.deleteRecursively(); }

private:
    juce::File folder;
    std::unique_ptr<Process> server;
};

void startJackServer()
{
    static const JackServer server; // ends with the test program, after every program it served
}
} // namespace

WavFile readWavFile (const juce::File& file)
{
    WavFile wav;
    juce::WavAudioFormat format;

    if (const std::unique_ptr<juce::AudioFormatReader> reader (
            format.createReaderFor (file.createInputStream().release(), true));
        reader != nullptr)
    {
        wav.audio.setSize (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
        reader->read (&wav.audio, 0, wav.audio.getNumSamples(), 0, true, true);
        wav.sampleRate = reader->sampleRate;
        wav.bitsPerSample = static_cast<int> (reader->bitsPerSample);
    }

    return wav;
}

bool waitFor (const std::function<bool()>& condition, double seconds, int intervalMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessageLoop (intervalMs);
    }

    return true;
}

RunningProgram::RunningProgram (const juce::String& programName, juce::Point<int> smallestEditor) : name (programName)
{
    startJackServer();

    const auto program = juce::File (QUENZA_DIST_DIR).getChildFile (name);

    if (! program.existsAsFile())
        throw std::runtime_error ("There is no " + program.getFullPathName().toStdString());

    // Now and then, on a loaded machine, the program shows its window but no JACK client of its own within seconds.
    // It is then started once more.
    for (int attempt = 1;; ++attempt)
    {
        process = std::make_unique<Process> (std::vector<std::string> { program.getFullPathName().toStdString() });

        if (! waitFor ([this] { return ! windowsNamed (name).empty() || ! process->isRunning(); })
            || ! process->isRunning())
            throw std::runtime_error (name.toStdString() + " showed no window");

        if (waitForJack ([this] { return hasPorts(); }, 10.0))
            break;

        if (attempt == 2)
        {
            std::string ports;

            for (const auto& port : outputOf ({ "jack_lsp" }))
                ports += " " + port;

            throw std::runtime_error (name.toStdString() + " did not connect to the JACK server, which has" + ports);
        }

        process.reset();
    }

    if (! waitFor ([&] { return findEditor (smallestEditor); }))
        throw std::runtime_error (name.toStdString() + "'s window does not hold its editor: " + geometryText);

    xdotool ({ "windowactivate", "--sync", window });

    // Until its first paint the window is white; the editor's background is nearly black.
    const auto centre = editorOrigin + editorSize / 2;
    const auto painted = [centre]
    {
        const auto pixel = screenPixel (centre.x, centre.y);
        return pixel.has_value() && juce::Colour (*pixel).getBrightness() < 0.25f;
    };

    if (! waitFor (painted))
        throw std::runtime_error (name.toStdString() + " did not paint its editor");
}

bool RunningProgram::findEditor (juce::Point<int> smallestEditor)
{
    const auto windows = windowsNamed (name);

    if (windows.size() != 1)
        return false;

    std::map<std::string, int> geometry;
    geometryText.clear();

    for (const auto& line : outputOf ({ "xdotool", "getwindowgeometry", "--shell", windows.front() }))
    {
        geometryText += line + " ";

        if (const auto equals = line.find ('='); equals != std::string::npos)
            geometry[line.substr (0, equals)] = std::stoi (line.substr (equals + 1));
    }

    // The wrapper's window, as JUCE lays it out: its own title bar and a resizable border around the editor.
    juce::DocumentWindow wrapper ({}, {}, juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton);
    wrapper.setResizable (true, false);
    const auto border = wrapper.getContentComponentBorder();
    const auto content = border.subtractedFrom (
        juce::Rectangle<int> (geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]));

    // It shows at a size of its own first, and gains its resizable border a moment after it has shown: the same
    // geometry is asked for twice in a row.
    if (content.getWidth() < smallestEditor.x || content.getHeight() < smallestEditor.y
        || std::exchange (lastGeometryText, geometryText) != geometryText)
        return false;

    window = windows.front();
    editorOrigin = content.getPosition();
    editorSize = { content.getWidth(), content.getHeight() };
    return true;
}

RunningProgram::~RunningProgram()
{
    // Killed, the program would leave its JACK client for the server to find dead, and a program that comes next
    // under the same name would get other ports.
    try
    {
        if (process->isRunning() && ! window.empty())
            close();
    }
    catch (const std::exception&)
    {
    }

    process.reset();
    [[maybe_unused]] const auto gone = waitForJack ([this] { return ! hasPorts(); }, 10.0);
}

void RunningProgram::click (juce::Point<int> at)
{
    // From the next pixel, as a hand arrives: a press that follows no motion at all can be lost by a window that has
    // just appeared under the pointer.
    const auto before = at + juce::Point<int> (1, 1);
    xdotool ({ "mousemove", "--sync", screenX (before), screenY (before), "mousemove", "--sync", screenX (at),
               screenY (at), "click", "1" });
}

void RunningProgram::drag (juce::Point<int> from, juce::Point<int> by)
{
    std::vector<std::string> arguments { "mousemove", "--sync", screenX (from), screenY (from), "mousedown", "1" };
    constexpr int steps = 8;

    for (int step = 1; step <= steps; ++step)
    {
        const auto to = from + by * step / steps;
        arguments.insert (arguments.end(), { "mousemove", screenX (to), screenY (to) });
    }

    arguments.insert (arguments.end(), { "mouseup", "1" });
    xdotool (arguments);
}

void RunningProgram::pressKeys (const std::vector<std::string>& keys)
{
    std::vector<std::string> arguments { "key", "--clearmodifiers" };
    arguments.insert (arguments.end(), keys.begin(), keys.end());
    xdotool (arguments);
}

void RunningProgram::type (const juce::String& text)
{
    xdotool ({ "type", "--delay", "20", text.toStdString() });
}

bool RunningProgram::waitForMenu (bool shown, double seconds)
{
    return waitFor ([this, shown] { return windowsNamed ("menu").empty() != shown; }, seconds);
}

bool RunningProgram::clickForMenu (juce::Point<int> at)
{
    constexpr double patience = 5.0;

    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        click (at);

        if (waitForMenu (true, patience))
            return true;

        std::cerr << "No menu " << patience << " s after click " << attempt << ". " << describeScreen() << "\n";
    }

    return false;
}

std::string RunningProgram::describeScreen()
{
    const auto firstLineOf = [] (const std::vector<std::string>& command)
    {
        const auto lines = outputOf (command);
        return lines.empty() ? std::string ("none") : lines.front();
    };

    std::string text = "Windows shown:";

    for (const auto& id : outputOf ({ "xdotool", "search", "--onlyvisible", "--name", "." }))
    {
        std::string geometry;

        for (const auto& line : outputOf ({ "xdotool", "getwindowgeometry", "--shell", id }))
            if (line.rfind ("WINDOW=", 0) != 0 && line.rfind ("SCREEN=", 0) != 0)
                geometry += " " + line;

        text += " [" + id + " \"" + firstLineOf ({ "xdotool", "getwindowname", id }) + "\"" + geometry + "]";
    }

    return text + "; active " + firstLineOf ({ "xdotool", "getactivewindow" }) + ", focus "
           + firstLineOf ({ "xdotool", "getwindowfocus" }) + ", pointer "
           + firstLineOf ({ "xdotool", "getmouselocation" }) + "; the program's window " + window + ", editor at "
           + std::to_string (editorOrigin.x) + "," + std::to_string (editorOrigin.y) + " sized "
           + std::to_string (editorSize.x) + "x" + std::to_string (editorSize.y)
           + (process->isRunning() ? "; the program runs" : "; the program has ended");
}

Audio RunningProgram::record (const std::function<void()>& action, double seconds)
{
    const auto file = Sandbox::home().getNonexistentChildFile ("recording", ".wav");
    const auto port = [this] (int index) { return (name + ":out_" + juce::String (index)).toStdString(); };

    Process recorder ({ "jack_rec", "-f", file.getFullPathName().toStdString(), "-d",
                        std::to_string (static_cast<int> (std::ceil (seconds))), "-b", "24", port (1), port (2) });

    const auto connected = [&] { return anyLineContains (outputOf ({ "jack_lsp", "-c", recorderClient }), port (2)); };

    if (! waitForJack (connected))
        throw std::runtime_error ("jack_rec did not connect to " + port (2));

    action();

    if (! waitFor ([&] { return ! recorder.isRunning(); }, seconds + 30.0))
        throw std::runtime_error ("jack_rec did not finish");

    return readWavFile (file).audio;
}

int RunningProgram::close()
{
    xdotool ({ "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4" });

    if (! waitFor ([this] { return ! process->isRunning(); }))
        return -1;

    return process->exitCode();
}

std::vector<std::string> RunningProgram::windowsNamed (const juce::String& title) const
{
    return outputOf ({ "xdotool", "search", "--onlyvisible", "--name", ("^" + title + "$").toStdString() });
}

bool RunningProgram::hasPorts() const
{
    return anyLineContains (outputOf ({ "jack_lsp" }), name + ":out_2");
}

std::string RunningProgram::screenX (juce::Point<int> inEditor) const
{
    return std::to_string (editorOrigin.x + inEditor.x);
}

std::string RunningProgram::screenY (juce::Point<int> inEditor) const
{
    return std::to_string (editorOrigin.y + inEditor.y);
}

void RunningProgram::xdotool (std::vector<std::string> arguments) const
{
    arguments.insert (arguments.begin(), "xdotool");

    if (Process (arguments).exitCode() != 0)
        throw std::runtime_error ("xdotool " + arguments[1] + " failed");
}
} // namespace quenza::test
