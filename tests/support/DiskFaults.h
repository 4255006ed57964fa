#pragma once

#include <juce_core/juce_core.h>

/** Ways to make a write fail that work for root too, whom permissions do not stop. */
namespace quenza::test
{
/** Puts a file in the folder's place, so that nothing can be written in or below it until that is deleted. */
void blockFolder (const juce::File& folder);

/** While this lives no file can grow beyond the given size. That goes for a test log too, so check results after it. */
class FullDisk
{
public:
    /** Where this is false, a test skips. */
    static constexpr bool isAvailable =
#if JUCE_WINDOWS
        false;
#else
        true;
#endif

    explicit FullDisk (std::size_t maxFileBytes);
    ~FullDisk();

private:
    std::uint64_t previousLimit = 0;

    JUCE_DECLARE_NON_COPYABLE (FullDisk)
};

/** The result of an action that finds the disk full once a file has reached the given size. */
template <typename Action>
auto onFullDisk (std::size_t maxFileBytes, Action&& action)
{
    const FullDisk fullDisk (maxFileBytes);
    return action();
}

/** While this lives nothing in or below the folder can be written. Root goes by another user's id meanwhile. Available
    where FullDisk is.
*/
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder (const juce::File& folderToProtect);
    ~ReadOnlyFolder();

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ReadOnlyFolder)
};

/** While this lives the folder's files can be reached by name, and new ones made beside them, but not listed. Root
    goes by another user's id meanwhile. Available where FullDisk is.
*/
class UnlistableFolder
{
public:
    explicit UnlistableFolder (const juce::File& folderToHide);
    ~UnlistableFolder();

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (UnlistableFolder)
};

/** Makes a named pipe, which blocks whoever opens it. False where the OS has none. */
bool createPipe (const juce::File& file);

/** The files in and below the folder, as sorted relative paths with "/". A folder's lock, which stays where it was
    made and holds nothing, is left out.
*/
std::vector<std::string> filesBelow (const juce::File& folder);
} // namespace quenza::test
