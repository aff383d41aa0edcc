// A bound for a test step that could hang: when the step has not ended within the given seconds, the
// test program prints what hung and ends at once, so that a hang fails one test in seconds instead
// of holding the run to its time limit.
#ifndef ZEVO_TESTS_INTEGRATION_HANGBOUND_H
#define ZEVO_TESTS_INTEGRATION_HANGBOUND_H

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class HangBound
{
public:
    HangBound(int in_seconds, std::string in_what)
        : m_what(std::move(in_what)),
          m_watch(
              [this, in_seconds]
              {
                  std::unique_lock<std::mutex> lock(m_mutex);
                  if (!m_ended.wait_for(lock, std::chrono::seconds(in_seconds), [this] { return m_isEnded; }))
                  {
                      std::fprintf(stderr, "\nHUNG for %d s: %s\n", in_seconds, m_what.c_str());
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
              })
    {
    }

    ~HangBound()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_isEnded = true;
        }
        m_ended.notify_all();
        m_watch.join();
    }

    HangBound(const HangBound&) = delete;
    HangBound& operator=(const HangBound&) = delete;

private:
    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_isEnded = false;
    std::thread m_watch;
};

#endif
