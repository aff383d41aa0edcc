// A statement's result and its description through unixODBC (see ResultLifetimeCases.h).
#include "ResultLifetimeCases.h"
#include "TestStoreDriverManagerFixture.h"

namespace
{
class ResultLifetimeDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
#define RESULT_LIFETIME_LINKED(name) &::name
    const ResultLifetime::Calls m_calls = RESULT_LIFETIME_CALLS(RESULT_LIFETIME_LINKED);
#undef RESULT_LIFETIME_LINKED
};

// unixODBC passes a prepare or a catalog call on a cursor nothing was fetched from to the driver,
// and takes its own state back to allocated when the driver refuses it: those the exports test runs.
TEST_F(ResultLifetimeDriverManagerTest, ACallRefusedOnAnOpenCursorChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Connect(SQL_OV_ODBC3));
    ResultLifetime::Cases(m_calls, m_connection, Script()).RefusedCallsChangeNothing(false);
}

TEST_F(ResultLifetimeDriverManagerTest, EveryReaderOfAReleasedResultAnswersByTheState)
{
    ASSERT_NO_FATAL_FAILURE(Connect(SQL_OV_ODBC3));
    ResultLifetime::Cases(m_calls, m_connection, Script()).ReleasedResultsAreReadByTheState();
}
} // namespace
