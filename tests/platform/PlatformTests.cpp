#include "platform/KnownFolders.h"
#include "platform/SafeFiles.h"
#include "platform/StoredPath.h"
#include "support/DiskFaults.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace quenza::test
{
using testing::ElementsAre;

TEST (StoredPath, ReadsTheSpellingOfEitherSystem)
{
    const struct
    {
        const char* path;
        bool isAbsolute;
        const char* fileName;
    } cases[] { { "C:\\Kits\\Hat.wav", true, "Hat.wav" },
                { "D:/Kits\\Open/Hat.wav", true, "Hat.wav" },
                { "\\\\server\\Kits\\Hat.wav", true, "Hat.wav" },
                { "/kits/Hat 1.5.wav", true, "Hat 1.5.wav" },
                { "Kits/Hat.wav", false, "Hat.wav" },
                { "~/Hat.wav", false, "Hat.wav" },
                { "C", false, "C" },
                { "", false, "" } };

    for (const auto& [path, isAbsolute, fileName] : cases)
    {
        EXPECT_EQ (isAbsoluteStoredPath (path), isAbsolute) << path;
        EXPECT_EQ (storedFileName (path), fileName);
        EXPECT_TRUE (isAbsolute || fileForStoredPath (path) == juce::File()) << path;
    }
}

TEST (StoredPath, NeverLeadsAboveTheRoot)
{
    for (const auto* path : { "/../etc/passwd", "/kits/../../etc/passwd", "/kits/..\\..\\etc/passwd", "/", "/." })
        EXPECT_TRUE (fileForStoredPath (path) == juce::File()) << path;

    EXPECT_TRUE (fileForStoredPath ("/kits/old/../Hat.wav") == juce::File ("/kits/Hat.wav"));
}

TEST (KnownFolders, LieInTheSandboxWhileTestsRun)
{
    for (const auto& folder : { userApplicationDataFolder(), commonApplicationDataFolder(), documentsFolder() })
        EXPECT_TRUE (folder.isAChildOf (Sandbox::home())) << folder.getFullPathName();
}

TEST (KnownFolders, AreTheSystemsOwnOtherwise)
{
    using juce::File;
    setEnvironmentVariable (testHomeVariable, {});

    EXPECT_TRUE (userApplicationDataFolder() == File::getSpecialLocation (File::userApplicationDataDirectory));
    EXPECT_TRUE (commonApplicationDataFolder() == File::getSpecialLocation (File::commonApplicationDataDirectory));
    EXPECT_TRUE (documentsFolder() == File::getSpecialLocation (File::userDocumentsDirectory));
}

TEST (WriteWholeFile, CreatesTheFolderAndReplacesALongerFile)
{
    const auto file = Sandbox::home().getChildFile ("new/folder/file.txt");

    for (const auto* text : { "a long first text", "short", "" })
    {
        EXPECT_TRUE (writeWholeFile (file, text));
        EXPECT_EQ (file.loadFileAsString(), text);
        EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("new/folder/file.txt"));
    }
}

TEST (WriteWholeFile, FailsWhenSomethingIsInTheWay)
{
    const auto blocked = Sandbox::home().getChildFile ("blocked"), folder = Sandbox::home().getChildFile ("folder");
    blockFolder (blocked);
    folder.createDirectory();

    EXPECT_FALSE (writeWholeFile (blocked.getChildFile ("file.txt"), "text"));
    EXPECT_FALSE (writeWholeFile (folder, "text"));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("blocked"));
}

TEST (WriteWholeFile, KeepsTheOldFileWhenTheDiskFills)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    const auto file = Sandbox::home().getChildFile ("file.txt");
    ASSERT_TRUE (writeWholeFile (file, "good"));

    // No room at all, then room for a part of a text that would fit into a stream's buffer, and of one that would not.
    for (const auto& [room, length] : { std::pair { 0u, 100 }, { 50u, 100 }, { 50u, 100000 } })
    {
        const auto text = juce::String::repeatedString ("x", length);

        EXPECT_FALSE (onFullDisk (room, [&] { return writeWholeFile (file, text); }));
        EXPECT_EQ (file.loadFileAsString(), "good");
        EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("file.txt"));
    }
}
} // namespace quenza::test
