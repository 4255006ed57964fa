#include "support/SteppedDisk.h"

namespace quenza::test
{
namespace
{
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
        switch (options.fault)
        {
            case Fault::failOneStep: return index != options.step && index != options.alsoFailingStep;
            case Fault::stopAtStep: return index < options.step;
            case Fault::none: break;
        }

        return true;
    }();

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
    if (! options.ignoresLetterCase || file.exists())
        return file;

    const auto capitals = asciiCapitals (file.getFileName());

    for (const auto& entry :
         juce::RangedDirectoryIterator (file.getParentDirectory(), false, "*", juce::File::findFilesAndDirectories))
        if (asciiCapitals (entry.getFile().getFileName()) == capitals)
            return entry.getFile();

    return file;
}
} // namespace quenza::test
