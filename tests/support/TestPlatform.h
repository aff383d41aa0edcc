// Publishes the process-wide platform object for a test, as the driver does when it loads, and a
// fixture that does it for each test.
#ifndef KORVA_TESTS_SUPPORT_TESTPLATFORM_H
#define KORVA_TESTS_SUPPORT_TESTPLATFORM_H

#include "support/Platform.h"

#include <gtest/gtest.h>

// Hold one as a fixture member. The platform is made once and never deleted: its destructor
// releases all of ICU's cached data, which other tests in the same process may still use.
class ScopedTestPlatform
{
public:
    ScopedTestPlatform() : m_previous(Korva::Support::Platform::s_platform)
    {
        Korva::Support::Platform::s_platform = Shared();
    }

    ~ScopedTestPlatform() { Korva::Support::Platform::s_platform = m_previous; }

    ScopedTestPlatform(const ScopedTestPlatform&) = delete;
    ScopedTestPlatform& operator=(const ScopedTestPlatform&) = delete;

    static Korva::Support::Platform* Shared()
    {
        static Korva::Support::Platform* platform = new Korva::Support::Platform(false);
        return platform;
    }

private:
    Korva::Support::Platform* m_previous;
};

// A fixture whose tests run with the platform object published.
class PlatformFixture : public ::testing::Test
{
protected:
    ScopedTestPlatform m_platform;
};

#endif
