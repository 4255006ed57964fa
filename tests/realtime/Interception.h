#pragma once

#include <functional>

namespace quenza::test
{
/** What an audio thread must never do. */
struct Offences
{
    int allocations = 0;
    int frees = 0;
    int locks = 0;
    int systemCalls = 0;
};

/** Runs the work on a new thread and counts its offences. Its system calls are trapped and do not take place. */
Offences intercept (const std::function<void()>& work);
} // namespace quenza::test
