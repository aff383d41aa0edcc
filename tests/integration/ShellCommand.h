// Runs a command through the shell, as the tests that drive a real client (isql, a Python
// program) do, and gives back what it printed and how it ended.
#ifndef ZEVO_TESTS_INTEGRATION_SHELLCOMMAND_H
#define ZEVO_TESTS_INTEGRATION_SHELLCOMMAND_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// What a command printed on its standard output and its exit status as pclose gives it; a
// command that could not be started fails the test and ends with -1.
struct ShellCommandRun
{
    int m_status = -1;
    std::string m_output;
};

inline ShellCommandRun RunShellCommand(const std::string& in_command)
{
    ShellCommandRun run;
    FILE* pipe = popen(in_command.c_str(), "r");
    if (nullptr == pipe)
    {
        ADD_FAILURE() << "could not run " << in_command;
        return run;
    }
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
    {
        run.m_output.append(buffer, read);
    }
    run.m_status = pclose(pipe);
    return run;
}

#endif
