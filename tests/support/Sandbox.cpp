/*
 * Redirects the process through environment variables into one temporary folder. The real home
 * folder has to be read before HOME is replaced, since the X11 cookie lies there. The last two
 * variables are set again at every clearing, so a test may change them without affecting the next.
 */
#include "support/Sandbox.h"

#include "platform/KnownFolders.h"

#include <cstdlib>

namespace quenza::test
{
Sandbox::Sandbox()
{
    // X11 looks for its cookie in the real home folder unless it is told otherwise.
    const auto realHome = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    if (std::getenv ("XAUTHORITY") == nullptr)
        setEnvironmentVariable ("XAUTHORITY", realHome.getChildFile (".Xauthority").getFullPathName());

    setEnvironmentVariable ("HOME", home().getFullPathName());
    setEnvironmentVariable ("XDG_CONFIG_HOME", home().getChildFile (".config").getFullPathName());
    clear();
}

Sandbox::~Sandbox()
{
    home().deleteRecursively();
}

juce::File Sandbox::home()
{
    // Being static, the random name is made once, so every call gives the same folder, while test
    // processes running side by side get different ones.
    static const auto folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("quenza-" + juce::Uuid().toString());
    return folder;
}

void Sandbox::clear()
{
    home().deleteRecursively();
    home().createDirectory();
    setEnvironmentVariable (testHomeVariable, home().getFullPathName());
    setEnvironmentVariable ("QUENZA_CONTENT_DIR", home().getChildFile ("Packs").getFullPathName());
}

void setEnvironmentVariable (const char* name, const juce::String& value)
{
#if JUCE_WINDOWS
    _putenv_s (name, value.toRawUTF8());
#else
    setenv (name, value.toRawUTF8(), 1);
#endif
}
} // namespace quenza::test
