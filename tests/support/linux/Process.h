#pragma once

#include <string>
#include <vector>

namespace quenza::test
{
/** A child process that ends with this object, and with the test program however that ends. */
class Process
{
public:
    explicit Process (const std::vector<std::string>& command);
    ~Process();

    Process (const Process&) = delete;
    Process& operator= (const Process&) = delete;

    /** Waits for the next line of its standard output; empty once that has closed. */
    std::string readLine();

    bool isRunning();

    /** Waits for its end; -1 when a signal ended it. */
    int exitCode();

private:
    int id = -1, output = -1, status = 0;
    bool hasEnded = false;
};

/** Runs a command to its end and returns its lines of output. */
std::vector<std::string> outputOf (const std::vector<std::string>& command);
} // namespace quenza::test
