#include "platform/SafeFiles.h"

namespace quenza
{
namespace
{
bool writeToDisk (const juce::File& file, const void* data, std::size_t numBytes)
{
    // Unbuffered, because the stream tells no one when only a part of its buffer could be written.
    juce::FileOutputStream stream (file, 0);

    if (! stream.openedOk() || ! stream.write (data, numBytes))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}
} // namespace

bool writeWholeFile (const juce::File& file, const void* data, std::size_t numBytes)
{
    if (file.isDirectory() || file.getParentDirectory().createDirectory().failed())
        return false;

    // Not named after the file, so that nobody who lists the folder meanwhile takes it for a preset or a sample.
    const juce::TemporaryFile temporary (file, file.getSiblingFile (juce::Uuid().toString() + ".tmp"));
    return writeToDisk (temporary.getFile(), data, numBytes) && temporary.overwriteTargetFileWithTemporary();
}
} // namespace quenza
