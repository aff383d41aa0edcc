// A statement's result and its description straight into the test driver's exports (see
// ResultLifetimeCases.h): the refusals a driver manager keeps to itself reach the driver here.
#include "ResultLifetimeCases.h"
#include "TestStoreExportsFixture.h"

namespace
{
class ResultLifetimeExportsTest : public TestStoreExportsFixture
{
protected:
    ResultLifetime::Calls Calls()
    {
#define RESULT_LIFETIME_EXPORTED(name) m_library->Function<decltype(::name)>(#name)
        return RESULT_LIFETIME_CALLS(RESULT_LIFETIME_EXPORTED);
#undef RESULT_LIFETIME_EXPORTED
    }
};

TEST_F(ResultLifetimeExportsTest, ACallRefusedOnAnOpenCursorChangesNothing)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    const ResultLifetime::Calls calls = Calls();
    ResultLifetime::Cases(calls, m_connection, m_library->Script()).RefusedCallsChangeNothing(true);
}

TEST_F(ResultLifetimeExportsTest, EveryReaderOfAReleasedResultAnswersByTheState)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    const ResultLifetime::Calls calls = Calls();
    ResultLifetime::Cases(calls, m_connection, m_library->Script()).ReleasedResultsAreReadByTheState();
}
} // namespace
