#include "platform/SafeFiles.h"
#include "presets/DataFolders.h"
#include "support/Instrument.h"
#include "support/SteppedDisk.h"

#include <iostream>
#include <thread>

/** Another program over the real store, as the tests of the store start it, in the home folder that they hand on.

    StoreProgram LOCKING COMMAND...

    LOCKING is "local", "nfs" (a descriptor open only for reading locks nothing) or "none". The commands run in turn,
    and each says how it went on a line of its own:

    - `save NAME MIX`: saves the sound, with that mix, under the name;
    - `star NAME`: toggles the name's mark;
    - `hold`: takes the folder's lock and keeps it until the program is ended;
    - `wait FILE`: says "waiting" and waits until the file exists, which lets a test start two programs' work at one
      instant;
    - `pause STEP ENDING FILE`: the next command stops before its first step of that kind ("flush", "move" and so on)
      on a file whose name ends so, says "paused", and goes on once the file exists.
*/
namespace quenza::test
{
namespace
{
using namespace std::chrono_literals;

void say (const juce::String& line)
{
    std::cout << line << std::endl;
}

bool waitFor (const juce::File& file)
{
    for (auto tries = 0; tries < 6000; ++tries, std::this_thread::sleep_for (10ms))
        if (file.exists())
            return true;

    return false;
}

juce::String describe (StoreChange change)
{
    switch (change.outcome)
    {
        case StoreChange::Outcome::stored: return "stored";
        case StoreChange::Outcome::storedButMarkLeft: return "storedButMarkLeft";
        case StoreChange::Outcome::notStored: return "notStored";
        case StoreChange::Outcome::folderBusy: return "folderBusy";
        case StoreChange::Outcome::replacedMeanwhile: return "replacedMeanwhile";
        case StoreChange::Outcome::presetGone: return "presetGone";
    }

    return {};
}

struct Pause
{
    DiskSteps::Step step;
    juce::String ending;
    juce::File goOn;
};

DiskSteps::Step stepNamed (const juce::String& name)
{
    using enum DiskSteps::Step;
    const std::map<juce::String, DiskSteps::Step> steps { { "open", open },     { "write", write },
                                                          { "flush", flush },   { "move", move },
                                                          { "remove", remove }, { "flushFolder", flushFolder },
                                                          { "list", list },     { "lock", lock } };
    return steps.at (name);
}

Locking lockingNamed (const juce::String& name)
{
    return name == "nfs" ? Locking::forWritingOnly : name == "none" ? Locking::none : Locking::local;
}

int run (const juce::StringArray& arguments)
{
    std::optional<Pause> pause;
    SteppedDisk disk ({ .locking = lockingNamed (arguments[0]),
                        .beforeStepOn = [&] (DiskSteps::Step step, const juce::File& file)
                        {
                            if (pause && step == pause->step && file.getFileName().endsWith (pause->ending))
                            {
                                say ("paused");
                                waitFor (std::exchange (pause, std::nullopt)->goOn);
                            }
                        } });

    Instrument instrument;
    auto& store = instrument.processor.presetStore;

    for (auto i = 1; i < arguments.size(); ++i)
    {
        const auto& command = arguments[i];

        if (command == "save")
        {
            instrument.set ("layerMix", arguments[i + 2].getFloatValue());
            say (describe (store.savePreset (arguments[i + 1], {})));
            i += 2;
        }
        else if (command == "star")
        {
            say (describe (store.toggleFavourite (arguments[++i])));
        }
        else if (command == "hold")
        {
            const auto lock = lockFolderForWriting (getDataFolder());
            say (lock.isHeld() ? "held" : "not held");
            std::this_thread::sleep_for (60s);
        }
        else if (command == "wait")
        {
            say ("waiting");
            say (waitFor (juce::File (arguments[++i])) ? "going" : "never");
        }
        else if (command == "pause")
        {
            pause = Pause { stepNamed (arguments[i + 1]), arguments[i + 2], juce::File (arguments[i + 3]) };
            i += 3;
        }
    }

    return 0;
}
} // namespace
} // namespace quenza::test

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray arguments;

    for (auto i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return quenza::test::run (arguments);
}
