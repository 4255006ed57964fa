#pragma once

#include <clocale>
#include <string>

namespace quenza::test
{
/** Puts the process into a locale while this lives, and back into the one it had afterwards. */
class ScopedLocale
{
    const std::string previous = std::setlocale (LC_ALL, nullptr);

public:
    explicit ScopedLocale (const char* name) : isAvailable (std::setlocale (LC_ALL, name) != nullptr) {}
    ~ScopedLocale() { std::setlocale (LC_ALL, previous.c_str()); }

    ScopedLocale (const ScopedLocale&) = delete;
    ScopedLocale& operator= (const ScopedLocale&) = delete;

    /** False where the system has no such locale; the process keeps the one it had. */
    const bool isAvailable;
};
} // namespace quenza::test
