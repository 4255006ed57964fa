#include "platform/StoredPath.h"

namespace quenza
{
namespace
{
/** juce::File takes a path whose ".." climb out of the root for a relative one. Both separators count, since
    Windows reads either.
*/
bool staysBelowRoot (const juce::String& path)
{
    auto depth = 0;

    for (const auto& name : juce::StringArray::fromTokens (path, "/\\", {}))
    {
        if (name == "..")
            --depth;
        else if (name.isNotEmpty() && name != ".")
            ++depth;

        if (depth < 0)
            return false;
    }

    return depth > 0;
}
} // namespace

juce::File fileForStoredPath (const juce::String& path)
{
    const auto isLocal =
        isAbsoluteStoredPath (path) && juce::File::isAbsolutePath (path) && ! path.startsWithChar ('~');
    return isLocal && staysBelowRoot (path) ? juce::File (path) : juce::File();
}
} // namespace quenza
