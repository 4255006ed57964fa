/*
 * Makes the disk fail in chosen ways while a test runs. The classes set up their fault in the
 * constructor and undo it in the destructor, so a fault lasts as long as its object. The size
 * limit and the privileges belong to the whole process, and other threads feel them too.
 */
#include "support/DiskFaults.h"

#include "platform/FolderLock.h"

#if ! JUCE_WINDOWS
    #include <csignal>
    #include <sys/resource.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace quenza::test
{
namespace
{
std::uint64_t exchangeFileSizeLimit ([[maybe_unused]] std::uint64_t numBytes)
{
#if JUCE_WINDOWS
    return 0;
#else
    std::signal (SIGXFSZ, SIG_IGN); // so that the write fails instead of ending the process

    rlimit limit {};
    getrlimit (RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; with the hard limit untouched, the previous value can be put
    // back later.
    const auto previous = std::exchange (limit.rlim_cur, numBytes);
    setrlimit (RLIMIT_FSIZE, &limit);
    return previous;
#endif
}

void setRootsPrivileges ([[maybe_unused]] bool shouldHaveThem)
{
#if ! JUCE_WINDOWS
    constexpr uid_t nobody = 65534;

    // Root ignores permission bits, so the faults would have no effect on it. Only the effective
    // user changes: the real one stays root, which is what allows the way back.
    if (getuid() == 0 && seteuid (shouldHaveThem ? 0 : nobody) != 0)
        std::abort();
#endif
}
} // namespace

void blockFolder (const juce::File& folder)
{
    // A plain file takes the folder's place, so nothing can be created below it.
    folder.deleteRecursively();
    folder.create();
}

FullDisk::FullDisk (std::size_t maxFileBytes) : previousLimit (exchangeFileSizeLimit (maxFileBytes)) {}

FullDisk::~FullDisk()
{
    exchangeFileSizeLimit (previousLimit);
}

ReadOnlyFolder::ReadOnlyFolder (const juce::File& folderToProtect) : folder (folderToProtect)
{
    folder.setReadOnly (true, true);
    setRootsPrivileges (false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // The reverse of the constructor's order, since changing the permissions may itself need root.
    setRootsPrivileges (true);
    folder.setReadOnly (false, true);
}

UnlistableFolder::UnlistableFolder (const juce::File& folderToHide) : folder (folderToHide)
{
#if ! JUCE_WINDOWS
    // Without the read bits the folder cannot be listed, though its files can still be opened by
    // name.
    chmod (folder.getFullPathName().toRawUTF8(), S_IWUSR | S_IXUSR | S_IWGRP | S_IXGRP | S_IWOTH | S_IXOTH);
#endif
    setRootsPrivileges (false);
}

UnlistableFolder::~UnlistableFolder()
{
    setRootsPrivileges (true);
#if ! JUCE_WINDOWS
    chmod (folder.getFullPathName().toRawUTF8(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
#endif
}

bool createPipe ([[maybe_unused]] const juce::File& file)
{
#if JUCE_WINDOWS
    return false;
#else
    return mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0;
#endif
}

std::vector<std::string> filesBelow (const juce::File& folder)
{
    std::vector<std::string> paths;

    // The lock file is left out, and slashes and order are made uniform, so that a test can
    // compare the list on every platform.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        if (file.getFileName() != FolderLock::fileName)
            paths.push_back (file.getRelativePathFrom (folder).replaceCharacter ('\\', '/').toStdString());

    std::ranges::sort (paths);
    return paths;
}
} // namespace quenza::test
