/*
 * Decides for each step of file work whether it may happen, which file a name leads to and whether
 * a lock takes hold. The options fix the faults beforehand, and the running count of steps tells
 * when one is due. The step list and the remembered entries are touched here only on the thread
 * that made the disk, so they need no mutex.
 */
#include "support/SteppedDisk.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace quenza::test
{
namespace
{
/** Asked of the system itself, past this stand-in. */
std::optional<FileIdentity> identityOf ([[maybe_unused]] const juce::File& file)
{
#if JUCE_WINDOWS
    return std::nullopt;
#else
    struct stat status = {};

    // `lstat` describes a symbolic link itself, not the file it points to.
    if (lstat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return std::nullopt;

    return FileIdentity { static_cast<std::uint64_t> (status.st_dev), static_cast<std::uint64_t> (status.st_ino) };
#endif
}

juce::String asciiCapitals (const juce::String& name)
{
    juce::String capitals;

    for (const auto letter : name)
        capitals += letter >= 'a' && letter <= 'z' ? static_cast<juce::juce_wchar> (letter - 'a' + 'A') : letter;

    return capitals;
}
} // namespace

bool SteppedDisk::allows (Step step, const juce::File& file)
{
    if (std::this_thread::get_id() != owner)
        return true;

    const auto index = static_cast<int> (steps.size());

    if (options.beforeStep)
        options.beforeStep (index);

    if (options.beforeStepOn)
        options.beforeStepOn (step, file);

    const auto isAllowed = [&]
    {
        // With step 2, `failOneStep` refuses step 2 alone and `stopAtStep` refuses 2, 3 and all
        // later ones. Steps count from 0, so the default -1 for a second fault matches none.
        switch (options.fault)
        {
            case Fault::failOneStep: return index != options.step && index != options.alsoFailingStep;
            case Fault::stopAtStep: return index < options.step;
            case Fault::none: break;
        }

        return true;
    }();

    // Refused steps are recorded too, which keeps the numbering going after a fault.
    steps.push_back ({ step, file.getFileName(), isAllowed });
    return isAllowed;
}

bool SteppedDisk::locks (const juce::File&, bool isOpenForWriting)
{
    switch (options.locking)
    {
        case Locking::forWritingOnly: return isOpenForWriting;
        case Locking::none: return false;
        case Locking::local: break;
    }

    return true;
}

juce::File SteppedDisk::find (const juce::File& file)
{
    const auto capitals = asciiCapitals (file.getFileName());
    const auto inTheFolder = [&] (auto&& isIt)
    {
        for (const auto& entry :
             juce::RangedDirectoryIterator (file.getParentDirectory(), false, "*", juce::File::findFilesAndDirectories))
            if (isIt (entry.getFile()))
                return std::optional (entry.getFile());

        return std::optional<juce::File>();
    };

    auto found = file;

    // An exact match wins; the folder is searched only when the name as given does not exist.
    if (options.ignoresLetterCase && ! file.exists())
        found = inTheFolder ([&] (const juce::File& each) { return asciiCapitals (each.getFileName()) == capitals; })
                    .value_or (file);

    if (! options.cachesEntries || std::this_thread::get_id() != owner)
        return found;

    const auto key = file.getParentDirectory().getFullPathName() + "/" + capitals;

    // A name that exists refreshes its entry. One that is gone leads to whichever file in the
    // folder still has the remembered identity: after a.txt is found and renamed to b.txt, asking
    // for a.txt returns b.txt. Where the system gives no identity, nothing is remembered.
    if (const auto identity = found.exists() ? identityOf (found) : std::nullopt)
        entries[key] = *identity;
    else if (const auto entry = entries.find (key); entry != entries.end())
        return inTheFolder ([&] (const juce::File& each) { return identityOf (each) == entry->second; })
            .value_or (found);

    return found;
}
} // namespace quenza::test
