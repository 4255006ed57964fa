#pragma once

#include <juce_events/juce_events.h>

namespace quenza::test
{
inline void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until the condition holds; false when it still does not after a generous wait. */
template <typename Condition>
[[nodiscard]] bool waitUntil (Condition&& condition, double timeoutMs = 30000.0)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessageLoop (2);
    }

    return true;
}
} // namespace quenza::test
