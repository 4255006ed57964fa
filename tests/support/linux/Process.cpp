/*
 * Runs a command as a child process with its standard output on a pipe, which readLine empties.
 * The child is reaped once: `hasEnded` keeps isRunning and exitCode from waiting for it again, and
 * `status` holds the result for later calls.
 */
#include "support/linux/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace quenza::test
{
Process::Process (const std::vector<std::string>& command)
{
    std::vector<char*> arguments;

    for (const auto& word : command)
        arguments.push_back (const_cast<char*> (word.c_str()));

    arguments.push_back (nullptr);
    std::array<int, 2> ends {};

    if (pipe2 (ends.data(), O_CLOEXEC) != 0 || (id = fork()) < 0)
        throw std::runtime_error ("Could not start " + command.front());

    if (id == 0)
    {
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        // The copy made by dup2 lacks the close-on-exec flag, so it survives execvp while both
        // original pipe ends close.
        dup2 (ends[1], STDOUT_FILENO);
        dup2 (open ("/dev/null", O_WRONLY), STDERR_FILENO);
        execvp (arguments.front(), arguments.data());
        // Reached only if execvp fails. _exit skips the exit handlers and stream buffers inherited
        // from the test program.
        _exit (127);
    }

    close (ends[1]);
    output = ends[0];
}

Process::~Process()
{
    if (isRunning())
        kill (id, SIGTERM);

    // Waits even after SIGTERM, so that no zombie process is left behind.
    exitCode();
    close (output);
}

std::string Process::readLine()
{
    std::string line;

    for (char character = 0; read (output, &character, 1) == 1 && character != '\n';)
        line += character;

    return line;
}

bool Process::isRunning()
{
    hasEnded = hasEnded || waitpid (id, &status, WNOHANG) == id;
    return ! hasEnded;
}

int Process::exitCode()
{
    hasEnded = hasEnded || waitpid (id, &status, 0) == id;
    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
}

std::vector<std::string> outputOf (const std::vector<std::string>& command)
{
    Process process (command);
    std::vector<std::string> lines;

    for (auto line = process.readLine(); ! line.empty(); line = process.readLine())
        lines.push_back (line);

    process.exitCode();
    return lines;
}
} // namespace quenza::test
