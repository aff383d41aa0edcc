// Starts a test peer written in Python (a test server of testing/) as a child process, waits for
// the port file it writes once it listens, and stops it.
#ifndef KORVA_TESTS_ZEVO_PYTHONTESTPEER_H
#define KORVA_TESTS_ZEVO_PYTHONTESTPEER_H

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ZevoTest
{
// In a child just forked from in_parent: the child is killed when the thread that forked it ends,
// so that a test program that crashes or aborts leaves no peer behind. A peer left behind would keep
// the program's output open, and the test runner would wait for it until the test's time-out.
inline void EndWithParent(pid_t in_parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != in_parent)
    {
        _exit(127);
    }
}

// Runs /usr/bin/python3 with in_arguments (the first is "python3"); the child's id, or -1.
inline pid_t StartPythonPeer(std::vector<std::string> in_arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : in_arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        EndWithParent(parent);
        execv("/usr/bin/python3", argv.data());
        _exit(127);
    }
    return pid;
}

// Waits at most 15 seconds for in_readPorts to succeed; false (and io_pid -1) when the peer ended
// first or never came up.
inline bool WaitForPythonPeer(pid_t& io_pid, const std::function<bool()>& in_readPorts)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (io_pid > 0 && std::chrono::steady_clock::now() < deadline)
    {
        if (in_readPorts())
        {
            return true;
        }
        int status = 0;
        if (waitpid(io_pid, &status, WNOHANG) == io_pid)
        {
            io_pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Kills the peer and reaps it.
inline void StopPythonPeer(pid_t& io_pid)
{
    if (io_pid > 0)
    {
        kill(io_pid, SIGKILL);
        int status = 0;
        waitpid(io_pid, &status, 0);
        io_pid = -1;
    }
}
} // namespace ZevoTest

#endif
