// Query managers on a statement of the test store: the cursor they make over the current result,
// when they make it again, what closing does, and the catalog manager's fixed answers.
#include "ConnectionTestSupport.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Statement/CatalogQueryManager.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "odbc/Statement/Statement.h"
#include "support/ErrorException.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using namespace Korva;
using namespace Korva::ODBCTest;

// A scripted result that tells when it is deleted.
class OwnedResult : public ExecTest::ScriptedResult
{
public:
    // The script holds one integer column with two rows, 1 and 2, so a third fetch finds the end.
    // The flag is kept by address and must outlive the result.
    OwnedResult(bool* out_isDeleted)
        : ExecTest::ScriptedResult({{SQL_INTEGER, Support::ENC_UTF8}},
                                   {{ExecTest::Value<korva_int32>(1)}, {ExecTest::Value<korva_int32>(2)}}),
          m_isDeleted(out_isDeleted)
    {
    }

    ~OwnedResult() override { *m_isDeleted = true; }

private:
    bool* m_isDeleted;
};

// Turns an ErrorException into its key or text so that a test can compare it as a string; "none"
// means the call returned normally. An exception of another type is not caught here and fails the
// test.
std::string Thrown(const std::function<void()>& in_call)
{
    try
    {
        in_call();
    }
    catch (Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "none";
}

using QueryManagerTest = StatementTestBase;

TEST_F(QueryManagerTest, CatalogManagerWithoutResultHasNothingToFetch)
{
    ODBC::CatalogQueryManager manager(nullptr, m_statement);
    // A manager without a result reports this by an exception, not by the SQL_NO_DATA that the end
    // of a real result gives.
    EXPECT_EQ("NoMoreDataToFetch",
              Thrown([&]() { manager.FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr); }));
    EXPECT_FALSE(manager.HasCursor());
    EXPECT_FALSE(manager.MoveToNextResult());
    EXPECT_EQ(0, manager.GetNumParams());
    EXPECT_EQ("NoQueryExecutor", Thrown([&]() { manager.GetQueryExecutor(); }));
    EXPECT_FALSE(manager.IsCursorOnValidRow());
    manager.CancelOperation();
}

TEST_F(QueryManagerTest, OneCursorUntilClosedAndANewOneAfter)
{
    bool isDeleted = false;
    // The manager deletes the result, but not before its block ends, so until then the test can
    // read the result's counters through this raw pointer.
    OwnedResult* result = new OwnedResult(&isDeleted);
    {
        ODBC::CatalogQueryManager manager(result, m_statement);
        korva_int32 value = 0;
        SQLSMALLINT cType = SQL_C_SLONG;
        SQLLEN zero = 0;
        ODBC::AppDescriptor* ard = m_statement->GetARD();
        ard->SetField(1, SQL_DESC_CONCISE_TYPE, &cType, SQL_IS_SMALLINT);
        ard->SetField(1, SQL_DESC_OCTET_LENGTH, &zero, 0);
        // The data pointer goes last, because in ODBC setting a field such as the type afterwards
        // unbinds the record.
        ard->SetField(1, SQL_DESC_DATA_PTR, &value, SQL_IS_POINTER);
        EXPECT_EQ(SQL_SUCCESS, manager.FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr));
        EXPECT_EQ(1, value);
        EXPECT_TRUE(manager.IsCursorOnValidRow());
        EXPECT_EQ(1, manager.GetCursorRow());
        EXPECT_EQ(SQL_SUCCESS, manager.FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr));
        EXPECT_EQ(2, value);
        EXPECT_EQ(1u, result->m_cursorTypes.size()) << "two fetches, one cursor";
        EXPECT_FALSE(ard->IsModifiedBoundColumns());

        manager.CloseCursor();
        EXPECT_FALSE(manager.HasCursor());
        EXPECT_EQ(1, result->m_closeCount);
        EXPECT_TRUE(ard->IsModifiedBoundColumns()) << "a new cursor rebuilds its bindings";
        // Lowered by hand so that the next check sees the second close raise the flag, not a
        // leftover of the first.
        ard->SetModifiedBoundColumns(false);
        manager.CloseCursor();
        EXPECT_TRUE(ard->IsModifiedBoundColumns()) << "closing marks the ARD even without a cursor";

        // The result is at its end now; the new cursor over it says so.
        EXPECT_EQ(SQL_NO_DATA, manager.FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr));
        EXPECT_EQ(2u, result->m_cursorTypes.size());
        EXPECT_FALSE(manager.IsCursorOnValidRow());
        // Two closes and a second cursor leave the result alive; it goes with the manager at the
        // end of the block.
        EXPECT_FALSE(isDeleted);
    }
    EXPECT_TRUE(isDeleted);
}

TEST_F(QueryManagerTest, GetDataGoesThroughTheCursor)
{
    // Declared before the manager and so destroyed after it: the result's destructor still writes
    // to this flag.
    bool isDeleted = false;
    ODBC::CatalogQueryManager manager(new OwnedResult(&isDeleted), m_statement);
    manager.InitializeCursor();
    // This test binds no column, so the value can reach it through GetData alone.
    EXPECT_EQ(SQL_SUCCESS, manager.FetchRowset(SQL_FETCH_NEXT, 0, 1, nullptr, nullptr));
    korva_int32 value = 0;
    Support::SqlCData target(SQL_C_SLONG);
    target.SetBuffer(&value);
    target.GetMetadata()->SetBufferLength(4);
    SQLLEN length = 0;
    manager.GetData(1, &target, &length);
    EXPECT_EQ(1, value);
    EXPECT_EQ(4, length);
}

} // namespace
