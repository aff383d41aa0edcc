// Runs driver calls that could hang on a thread of their own, so that a hang fails the test within
// a bound instead of holding the whole run to its time limit.
#ifndef ZEVO_TESTS_INTEGRATION_BOUNDEDCALL_H
#define ZEVO_TESTS_INTEGRATION_BOUNDEDCALL_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <utility>

namespace ZevoDriverManager
{
// Runs in_work; when it has not ended after in_bound, the test fails and in_release runs (it stops
// what the calls wait on, such as the test server). Calls that still do not end then are a
// deadlock inside the process: the program ends with a message rather than hang.
template <typename Work, typename Release>
bool RunBounded(const std::string& in_what, Work in_work, Release in_release,
                std::chrono::seconds in_bound = std::chrono::seconds(20))
{
    std::future<void> done = std::async(std::launch::async, std::move(in_work));
    if (done.wait_for(in_bound) == std::future_status::ready)
    {
        done.get();
        return true;
    }
    ADD_FAILURE() << in_what << " did not end within " << in_bound.count() << " s";
    in_release();
    if (done.wait_for(in_bound) != std::future_status::ready)
    {
        std::fprintf(stderr, "%s still runs after its peer was stopped: ending the program\n",
                     in_what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    done.get();
    return false;
}
} // namespace ZevoDriverManager

#endif
