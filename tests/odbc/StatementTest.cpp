// Statements of a connection over the test store: handles and cursor names, statement attributes,
// the refusals of the allocated state, binding into the descriptors and column description.
#include "odbc/Statement/Statement.h"
#include "ConnectionTestSupport.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/ODBCExports.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementState1.h"
#include "odbc/Statement/StatementState2.h"
#include "odbc/Statement/StatementState3.h"
#include "odbc/Statement/StatementState4.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Korva;
using namespace Korva::ODBC;
using namespace Korva::ODBCTest;
using Korva::Support::AttributeData;

namespace
{
// ODBC passes integer attributes in the pointer argument itself, not behind it. This makes such an
// argument, so the result must never be dereferenced.
SQLPOINTER Value(std::uintptr_t in_value)
{
    return reinterpret_cast<SQLPOINTER>(in_value);
}

// A result set over columns the test owns.
class ColumnsResult : public DSI::IResult
{
public:
    // Borrows the columns and never deletes them, so their owner must outlive this object. In the
    // fixture below that owner is m_columns.
    explicit ColumnsResult(DSI::IColumns* in_columns) : m_columns(in_columns) {}
    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Support::SqlData*, korva_int32, korva_int32) override { return false; }
    void MarkCell(korva_uint16) override {}
    // Reported as a result set although Move and RetrieveData deliver nothing. That is enough for
    // the tests here, which ask about columns and counts and never read a row.
    DSI::DSIResultType GetResultType() override { return DSI::DSI_RESULT_SET; }
    // Answering false is what makes SQLRowCount on an executed statement report -1 in
    // AnExecutedStatementCountsItsRowsAndParameters.
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI::DSI_UNKNOWN_ROW_COUNT; }
    DSI::IColumns* GetSelectColumns() override { return m_columns; }
    void SetCursorType(DSI::DSICursorType) override {}
    void SetFetchRowsetSize(korva_uint32) override {}
    bool Move(DSI::DSIDirection, korva_int32) override { return false; }

private:
    DSI::IColumns* m_columns;
};

// A query manager whose current result is given by the test (none for a row count).
class TestQueryManager : public QueryManager
{
public:
    // The result is borrowed and may be null. The manager itself is created with new and handed to
    // ReplaceQueryManager, and no test deletes it afterwards.
    TestQueryManager(Statement* in_statement, DSI::IResult* in_result)
        : QueryManager(in_statement), m_result(in_result)
    {
    }
    // Null stands for a statement that has a query but no result set. The state objects take
    // different paths for that than for a missing query manager: SQLRowCount, for one, fails with
    // InvalidExecResults here and with InvalidQueryMgr when there is no manager at all.
    DSI::IResult* GetCurrentResult() override { return m_result; }

protected:
    void DoCancelOperation() override {}

private:
    DSI::IResult* m_result;
};

// Builds one column from a type, a name and optional precision and scale. A zero precision or
// scale means "leave what the factory chose", so an explicit zero cannot be requested: the
// timestamp made with (3, 0) gets precision 3 and keeps its factory scale. The caller receives a
// raw pointer and passes it on to a column list.
DSI::IColumn* MakeColumn(SQLSMALLINT in_type, const std::string& in_name, korva_int16 in_precision,
                         korva_int16 in_scale)
{
    Support::SqlTypeMetadata* metadata =
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_type, false, Support::TDW_BUFFER_OWNED);
    if (0 != in_precision)
    {
        metadata->SetPrecision(in_precision);
    }
    if (0 != in_scale)
    {
        metadata->SetScale(in_scale);
    }
    DSI::DSIColumnMetadata* column = new DSI::DSIColumnMetadata();
    column->m_name = Support::korva_wstring(in_name);
    column->m_label = Support::korva_wstring(in_name);
    // An empty name marks the column as unnamed, so the flag and the name cannot disagree.
    column->m_unnamed = in_name.empty();
    // Every column is made non-nullable, which the description tests read back as SQL_NO_NULLS.
    column->m_nullable = DSI::DSI_NO_NULLS;
    return new DSI::DSIResultSetColumn(metadata, column);
}

// Tests here work at two levels. Calls on m_statement run inside Framed and leave diagnostics,
// which Outcome turns into text. State objects built on the stack over the same statement are
// called directly, without becoming its current state; their refusals come out as exceptions,
// which Thrown turns into text. Choose the level by whether the test is about what the application
// sees or about what one state does.
class StatementTest : public StatementTestBase
{
protected:
    using StatementTestBase::Outcome;
    // The text is the return code, a space and the SQLSTATE, which is empty when there is no
    // record: "-1 HY010" for an error, "1 01004" for a warning, "0 " for plain success. The
    // using-declaration above is needed because this one-argument overload would otherwise hide
    // the base's two-argument one.
    std::string Outcome(SQLRETURN in_result) { return Outcome(m_statement, in_result); }

    // The SQLSTATE of an exception a state operation throws, "none" when it does not throw.
    static std::string Thrown(const std::function<void()>& in_call)
    {
        // Only ErrorException is turned into text. Any other exception passes through and fails
        // the test, so it cannot be mistaken for "none".
        try
        {
            in_call();
        }
        catch (Support::ErrorException& e)
        {
            // The number is the state key printed as an integer, followed by the message key, for
            // example "19 InvalidDescIndex". Two refusals can share a number and differ only in
            // the message key, so both parts are compared.
            return std::to_string(e.GetStateKey()) + " " + e.GetMessageKeyOrText().GetAsUTF8();
        }
        return "none";
    }

    // Reads an attribute that is SQLULEN wide. Do not use it for one whose read is expected to
    // fail, since the success check is built in.
    SQLULEN GetNative(SQLINTEGER in_attribute, SQLINTEGER* out_length = nullptr)
    {
        // Starts at a value that no case expects, so a call that reports success without writing
        // cannot pass for a default of 0 or 1.
        SQLULEN value = 0xDEAD;
        EXPECT_EQ(SQL_SUCCESS,
                  Framed([&](ODBC::CallFrame& f)
                         { return m_statement->SQLGetStmtAttrW(f, in_attribute, &value, 0, out_length); }))
            << in_attribute;
        return value;
    }

    // Returns the code unchecked so that callers can compare refusals too. Descriptor handles also
    // go through here, cast to an integer.
    SQLRETURN Set(SQLINTEGER in_attribute, std::uintptr_t in_value)
    {
        return Framed([&](ODBC::CallFrame& f)
                      { return m_statement->SQLSetStmtAttrW(f, in_attribute, Value(in_value), 0); });
    }

    std::string CursorName(Statement* in_statement)
    {
        WideBuffer buffer(64);
        SQLSMALLINT length = 0;
        // Plain success is required, so a name that did not fit in 64 units would fail here
        // instead of coming back cut.
        EXPECT_EQ(SQL_SUCCESS,
                  Framed([&](ODBC::CallFrame& f)
                         { return in_statement->SQLGetCursorNameW(f, buffer.Get(), 64, &length); }));
        return buffer.Text();
    }

    // The name is passed as null-terminated text, and its buffer lives until this function
    // returns, which covers the whole call.
    SQLRETURN SetCursorName(Statement* in_statement, const std::string& in_name)
    {
        WideText name(in_name);
        return Framed([&](ODBC::CallFrame& f)
                      { return in_statement->SQLSetCursorNameW(f, name.Get(), SQL_NTS); });
    }

    // An SQLLEN-wide or narrower field of a descriptor record, read as the application would.
    template <typename T> T DescField(Descriptor* in_descriptor, SQLSMALLINT in_record, SQLSMALLINT in_field)
    {
        // T has to match the width of the field, because sizeof(T) is passed as the buffer length.
        // The tests use record 0 for header fields such as the array size and the count. A warning
        // is accepted as well as success.
        T value = 0;
        EXPECT_TRUE(SQL_SUCCEEDED(Framed(
            [&](ODBC::CallFrame& f)
            { return in_descriptor->SQLGetDescFieldW(f, in_record, in_field, &value, sizeof(T), nullptr); })))
            << in_field;
        return value;
    }

    // This is the highest record number in use, not how many records are bound: binding only
    // column 2 gives 2.
    SQLSMALLINT Count(Descriptor* in_descriptor)
    {
        return DescField<SQLSMALLINT>(in_descriptor, 0, SQL_DESC_COUNT);
    }

    // Gives the statement a result set of these columns and points the IRD at them.
    void GiveResultSet()
    {
        // The order fixes the column numbers used by the tests: 1 is customer, 2 is amount with
        // precision 18 and scale 4, 3 is placed with precision 3, and 4 is ratio. Each call
        // appends to m_columns, so a second call within one test would give eight columns.
        m_columns.AddColumn(MakeColumn(SQL_WVARCHAR, "customer", 0, 0));
        m_columns.AddColumn(MakeColumn(SQL_DECIMAL, "amount", 18, 4));
        m_columns.AddColumn(MakeColumn(SQL_TYPE_TIMESTAMP, "placed", 3, 0));
        m_columns.AddColumn(MakeColumn(SQL_DOUBLE, "ratio", 0, 0));
        m_result = std::make_unique<ColumnsResult>(&m_columns);
        // Two places must agree on the result. The query manager answers whether there is a
        // current result, and the IRD, filled on the next line, holds the records that column
        // descriptions are taken from. Setting only one would leave the statement contradicting
        // itself.
        m_statement->ReplaceQueryManager(new TestQueryManager(m_statement, m_result.get()));
        m_statement->GetIRD()->PopulateRecords(&m_columns);
    }

    // Declared before m_result, which points at it. Members are destroyed in reverse order, so the
    // result goes first and never refers to columns that are gone.
    DSI::DSIResultSetColumns m_columns;
    std::unique_ptr<ColumnsResult> m_result;
};

// The default name is "SQL_CUR" plus the handle value in decimal, so a handle of 0x1234 would give
// "SQL_CUR4660". Two live statements have different handles and therefore different default names.
TEST_F(StatementTest, DefaultCursorNamesFollowTheHandleValues)
{
    SQLHANDLE otherHandle = nullptr;
    Statement* other = AllocateStatement(&otherHandle);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ("SQL_CUR" + std::to_string(reinterpret_cast<std::uintptr_t>(m_statementHandle)),
              CursorName(m_statement));
    EXPECT_EQ("SQL_CUR" + std::to_string(reinterpret_cast<std::uintptr_t>(otherHandle)), CursorName(other));
    EXPECT_NE(CursorName(m_statement), CursorName(other));
}

TEST_F(StatementTest, CursorNamesAreCheckedForPrefixesDuplicatesAndLength)
{
    Statement* other = AllocateStatement();
    ASSERT_NE(nullptr, other);
    const std::string otherDefault = CursorName(other);
    struct Case
    {
        std::string m_name;
        std::string m_outcome;
    };
    // The cases run in order on one statement, so each sees the name left by those before it.
    // "SQL_CURSOR1" and "SQLCURX" fail on their reserved prefixes, while "sql_cur1" passes, so the
    // prefix check is case-sensitive. The other statement's default name also starts with SQL_CUR
    // but fails as a duplicate (3C000), not as a bad name (34000). Setting "sql_cur1" a second
    // time succeeds: a statement's own current name is no duplicate of itself.
    const Case cases[] = {
        {"SQL_CURSOR1", "-1 34000"}, {"SQLCURX", "-1 34000"}, {"sql_cur1", "0 "},
        {otherDefault, "-1 3C000"},  {"sql_cur1", "0 "},      {"orders", "0 "},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_outcome, Outcome(SetCursorName(m_statement, c.m_name))) << c.m_name;
    }
    EXPECT_EQ("orders", CursorName(m_statement));
    // Here the clash is with a name the application chose, not with a default one, and it is found
    // from the other statement's side.
    EXPECT_EQ("-1 3C000", Outcome(other, SetCursorName(other, "orders")));

    // With a limit, a name of exactly that length passes and one unit more is too long.
    TestStore::GetScript().m_uint16Properties[DSI::DSI_MAX_CURSOR_NAME_LEN] = 6;
    // The limit is changed on the live connection as well as in the script, and the next
    // SetCursorName already obeys it: "sixsix" has 6 units and passes, "sevenxx" has 7 and fails,
    // and the failure leaves the earlier name in place.
    m_connection->GetDSIConnection()->SetProperty(DSI::DSI_MAX_CURSOR_NAME_LEN,
                                                  AttributeData::MakeNewUInt16AttributeData(6));
    EXPECT_EQ("0 ", Outcome(SetCursorName(m_statement, "sixsix")));
    EXPECT_EQ("-1 34000", Outcome(SetCursorName(m_statement, "sevenxx")));
    EXPECT_EQ("sixsix", CursorName(m_statement));
}

TEST_F(StatementTest, ACutCursorNameIsAWarningWithTheFullLength)
{
    ASSERT_EQ(SQL_SUCCESS, SetCursorName(m_statement, "longername"));
    WideBuffer buffer(16);
    SQLSMALLINT length = 0;
    // The buffer has 16 units but the call is told 5. Four characters and the terminator fit,
    // giving "long", while the length reports all 10 characters of "longername" so that the
    // application can size a second call.
    EXPECT_EQ("1 01004",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLGetCursorNameW(f, buffer.Get(), 5, &length); })));
    EXPECT_EQ(10, length);
    EXPECT_EQ("long", buffer.Text());
    // The terminator is checked on its own: it must be the last unit inside the 5 declared.
    EXPECT_EQ(0u, buffer.At(4));
    // The next call starts without the warning.
    EXPECT_EQ("0 ",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLGetCursorNameW(f, buffer.Get(), 16, &length); })));
}

TEST_F(StatementTest, AttributesStartAtTheirDefaults)
{
    struct Case
    {
        SQLINTEGER m_attribute;
        SQLULEN m_value;
    };
    const Case cases[] = {
        {SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_FORWARD_ONLY},
        {SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY},
        {SQL_ATTR_USE_BOOKMARKS, SQL_UB_OFF},
        {SQL_ATTR_CURSOR_SENSITIVITY, SQL_UNSPECIFIED},
        {SQL_ATTR_CURSOR_SCROLLABLE, SQL_NONSCROLLABLE},
        {SQL_ATTR_METADATA_ID, SQL_FALSE},
        {SQL_ATTR_NOSCAN, SQL_NOSCAN_OFF},
        {SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF},
        {SQL_ATTR_QUERY_TIMEOUT, 0},
        {SQL_ATTR_MAX_ROWS, 0},
        {SQL_ATTR_MAX_LENGTH, 0},
        {SQL_ATTR_RETRIEVE_DATA, SQL_RD_ON},
        {SQL_ATTR_ENABLE_AUTO_IPD, SQL_TRUE},
        {SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN},
        {SQL_ATTR_PARAM_BIND_TYPE, SQL_PARAM_BIND_BY_COLUMN},
    };
    for (const Case& c : cases)
    {
        // Reset to 0 for each attribute, so a length written for an earlier one cannot hide a call
        // that leaves it alone.
        SQLINTEGER length = 0;
        EXPECT_EQ(c.m_value, GetNative(c.m_attribute, &length)) << c.m_attribute;
        EXPECT_EQ(static_cast<SQLINTEGER>(sizeof(SQLULEN)), length) << c.m_attribute;
    }
    SQLINTEGER length = 0;
    // SQL_ROWSET_SIZE serves SQLExtendedFetch and is separate from SQL_ATTR_ROW_ARRAY_SIZE, so it
    // has its own default check.
    EXPECT_EQ(1u, GetNative(SQL_ROWSET_SIZE, &length));
    EXPECT_EQ(static_cast<SQLINTEGER>(sizeof(SQLULEN)), length);

    // The array sizes are the application descriptors' and start at one row.
    EXPECT_EQ(1u, GetNative(SQL_ATTR_ROW_ARRAY_SIZE));
    EXPECT_EQ(1u, GetNative(SQL_ATTR_PARAMSET_SIZE));
    for (SQLINTEGER pointerAttribute :
         {SQL_ATTR_PARAM_BIND_OFFSET_PTR, SQL_ATTR_PARAM_OPERATION_PTR, SQL_ATTR_PARAM_STATUS_PTR,
          SQL_ATTR_PARAMS_PROCESSED_PTR, SQL_ATTR_ROW_BIND_OFFSET_PTR, SQL_ATTR_ROW_OPERATION_PTR,
          SQL_ATTR_ROW_STATUS_PTR, SQL_ATTR_ROWS_FETCHED_PTR})
    {
        // Starts at a non-null address, so reading null proves that the call wrote the value.
        SQLPOINTER pointer = &length;
        EXPECT_EQ(SQL_SUCCESS,
                  Framed([&](ODBC::CallFrame& f)
                         { return m_statement->SQLGetStmtAttrW(f, pointerAttribute, &pointer, 0, nullptr); }))
            << pointerAttribute;
        EXPECT_EQ(nullptr, pointer) << pointerAttribute;
    }
    struct Handle
    {
        SQLINTEGER m_attribute;
        Descriptor* m_descriptor;
    };
    // The attribute gives the application a descriptor handle, not the address of the object, so
    // the comparison is with GetHandle().
    for (const Handle& h : {Handle{SQL_ATTR_APP_ROW_DESC, m_statement->GetARD()},
                            Handle{SQL_ATTR_APP_PARAM_DESC, m_statement->GetAPD()},
                            Handle{SQL_ATTR_IMP_ROW_DESC, m_statement->GetIRD()},
                            Handle{SQL_ATTR_IMP_PARAM_DESC, m_statement->GetIPD()}})
    {
        SQLHANDLE descriptor = nullptr;
        EXPECT_EQ(
            SQL_SUCCESS,
            Framed([&](ODBC::CallFrame& f)
                   { return m_statement->SQLGetStmtAttrW(f, h.m_attribute, &descriptor, 0, nullptr); }));
        EXPECT_EQ(h.m_descriptor->GetHandle(), descriptor) << h.m_attribute;
    }
}

TEST_F(StatementTest, SetsAreKeptSubstitutedOrRefused)
{
    struct Case
    {
        SQLINTEGER m_attribute;
        std::uintptr_t m_value;
        std::string m_outcome;
        SQLULEN m_readBack;
    };
    // m_readBack is the value in force after the set, whether it was kept, substituted or refused.
    // A static cursor is replaced by a forward-only one with warning 01S02, while a refused value
    // leaves the old one. Order matters because all cases share a statement: the refused
    // SQL_SENSITIVE reads back as SQL_UNSPECIFIED only because the case before it set that.
    const Case cases[] = {
        {SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC, "1 01S02", SQL_CURSOR_FORWARD_ONLY},
        {SQL_ATTR_CONCURRENCY, SQL_CONCUR_LOCK, "-1 HY024", SQL_CONCUR_READ_ONLY},
        {SQL_ATTR_CURSOR_SENSITIVITY, SQL_INSENSITIVE, "0 ", SQL_INSENSITIVE},
        // The attribute's own default is accepted again.
        {SQL_ATTR_CURSOR_SENSITIVITY, SQL_UNSPECIFIED, "0 ", SQL_UNSPECIFIED},
        {SQL_ATTR_CURSOR_SENSITIVITY, SQL_SENSITIVE, "-1 HY024", SQL_UNSPECIFIED},
        {SQL_ATTR_USE_BOOKMARKS, SQL_UB_VARIABLE, "-1 HY024", SQL_UB_OFF},
        {SQL_ATTR_CURSOR_SCROLLABLE, SQL_SCROLLABLE, "-1 HY024", SQL_NONSCROLLABLE},
        // Asynchronous execution only at its default, off.
        {SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF, "0 ", SQL_ASYNC_ENABLE_OFF},
        {SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_ON, "-1 HYC00", SQL_ASYNC_ENABLE_OFF},
        {SQL_ATTR_ROW_NUMBER, 3, "-1 HY092", 0},
        {SQL_ATTR_NOSCAN, SQL_NOSCAN_ON, "0 ", SQL_NOSCAN_ON},
        {SQL_ATTR_METADATA_ID, SQL_TRUE, "0 ", SQL_TRUE},
        {SQL_ATTR_MAX_ROWS, 25, "0 ", 25},
        {SQL_ATTR_ENABLE_AUTO_IPD, SQL_FALSE, "0 ", SQL_FALSE},
        {SQL_ATTR_ROW_ARRAY_SIZE, 10, "0 ", 10},
        {SQL_ATTR_PARAMSET_SIZE, 4, "0 ", 4},
        {SQL_ATTR_ROW_BIND_TYPE, 48, "0 ", 48},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_outcome, Outcome(Set(c.m_attribute, c.m_value))) << c.m_attribute;
        // The row number needs an open cursor even to be read, and without one the read fails with
        // 24000. GetNative insists on success, so this attribute is left out.
        if (SQL_ATTR_ROW_NUMBER != c.m_attribute)
        {
            EXPECT_EQ(c.m_readBack, GetNative(c.m_attribute)) << c.m_attribute;
        }
    }
    // The implementation descriptors belong to the statement and can be read but not replaced.
    // Even a null handle, which resets the application descriptors to the implicit ones, is
    // refused here.
    EXPECT_EQ("-1 HY017", Outcome(Set(SQL_ATTR_IMP_ROW_DESC, 0)));
    EXPECT_EQ("-1 HY017", Outcome(Set(SQL_ATTR_IMP_PARAM_DESC, 0)));
    // The array and binding attributes are the descriptors' header fields.
    EXPECT_EQ(10u, DescField<SQLULEN>(m_statement->GetARD(), 0, SQL_DESC_ARRAY_SIZE));
    EXPECT_EQ(4u, DescField<SQLULEN>(m_statement->GetAPD(), 0, SQL_DESC_ARRAY_SIZE));
    EXPECT_EQ(48, DescField<SQLINTEGER>(m_statement->GetARD(), 0, SQL_DESC_BIND_TYPE));
}

TEST_F(StatementTest, AutomaticParameterDescriptionFollowsTheDataStore)
{
    // The script is changed before a new connection is opened, and the statement is allocated on
    // that connection. m_connection and m_statement are both replaced because GetNative and Set
    // work on m_statement.
    TestStore::GetScript().m_uint32Properties[DSI::DSI_CONN_AUTO_IPD] = 0;
    m_connection = Allocate();
    ASSERT_NE(nullptr, m_connection);
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    m_statement = AllocateStatement();
    ASSERT_NE(nullptr, m_statement);
    EXPECT_EQ(static_cast<SQLULEN>(SQL_FALSE), GetNative(SQL_ATTR_ENABLE_AUTO_IPD));
    // Off, as it is, stays settable; on the data store cannot do.
    EXPECT_EQ("0 ", Outcome(Set(SQL_ATTR_ENABLE_AUTO_IPD, SQL_FALSE)));
    // The refusal is HYC00, an optional feature that is not available, and not HY024: SQL_TRUE is
    // a valid value that this data store cannot honour.
    EXPECT_EQ("-1 HYC00", Outcome(Set(SQL_ATTR_ENABLE_AUTO_IPD, SQL_TRUE)));
    EXPECT_EQ(static_cast<SQLULEN>(SQL_FALSE), GetNative(SQL_ATTR_ENABLE_AUTO_IPD));
}

TEST_F(StatementTest, PointerAttributesAreTheDescriptorsHeaderFields)
{
    SQLUSMALLINT rowStatus[4];
    SQLULEN processed = 0;
    SQLLEN offset = 0;
    struct Case
    {
        SQLINTEGER m_attribute;
        void* m_pointer;
        Descriptor* m_descriptor;
        SQLSMALLINT m_field;
    };
    // Each pair of descriptor and field occurs once, although the same buffers are reused. An
    // attribute routed to the wrong descriptor would therefore leave the expected field at its
    // initial null and fail, even though another descriptor held the right address.
    const Case cases[] = {
        {SQL_ATTR_ROW_STATUS_PTR, rowStatus, m_statement->GetIRD(), SQL_DESC_ARRAY_STATUS_PTR},
        {SQL_ATTR_ROWS_FETCHED_PTR, &processed, m_statement->GetIRD(), SQL_DESC_ROWS_PROCESSED_PTR},
        {SQL_ATTR_ROW_OPERATION_PTR, rowStatus, m_statement->GetARD(), SQL_DESC_ARRAY_STATUS_PTR},
        {SQL_ATTR_ROW_BIND_OFFSET_PTR, &offset, m_statement->GetARD(), SQL_DESC_BIND_OFFSET_PTR},
        {SQL_ATTR_PARAM_STATUS_PTR, rowStatus, m_statement->GetIPD(), SQL_DESC_ARRAY_STATUS_PTR},
        {SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, m_statement->GetIPD(), SQL_DESC_ROWS_PROCESSED_PTR},
        {SQL_ATTR_PARAM_OPERATION_PTR, rowStatus, m_statement->GetAPD(), SQL_DESC_ARRAY_STATUS_PTR},
        {SQL_ATTR_PARAM_BIND_OFFSET_PTR, &offset, m_statement->GetAPD(), SQL_DESC_BIND_OFFSET_PTR},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(
            SQL_SUCCESS,
            Framed([&](ODBC::CallFrame& f)
                   { return m_statement->SQLSetStmtAttrW(f, c.m_attribute, c.m_pointer, SQL_IS_POINTER); }))
            << c.m_attribute;
        // Checked from both sides: first as a header field of the descriptor, then through the
        // statement attribute again.
        EXPECT_EQ(c.m_pointer, DescField<SQLPOINTER>(c.m_descriptor, 0, c.m_field)) << c.m_attribute;
        SQLPOINTER readBack = nullptr;
        EXPECT_EQ(SQL_SUCCESS,
                  Framed([&](ODBC::CallFrame& f)
                         { return m_statement->SQLGetStmtAttrW(f, c.m_attribute, &readBack, 0, nullptr); }));
        EXPECT_EQ(c.m_pointer, readBack) << c.m_attribute;
    }
}

TEST_F(StatementTest, AnUnknownAttributeIsNamedInTheRefusal)
{
    EXPECT_EQ("-1 HY092", Outcome(Set(9998, 1)));
    // The public call above shows only the SQLSTATE. Calling the attribute object directly lets
    // the exception through, so that its message parameters can be inspected.
    try
    {
        m_statement->GetAttributes()->SetAttribute(9998, Value(1), 0);
        // Reached only when nothing is thrown. Without it, an attribute that was silently accepted
        // would skip the catch block and the test would pass.
        ADD_FAILURE() << "accepted";
    }
    catch (Support::ErrorException& e)
    {
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ("9998", e.GetMessageParams()[0].GetAsUTF8());
    }
    // A valid attribute at a value the driver lacks is named with the value.
    EXPECT_EQ("-1 HYC00", Outcome(Set(SQL_ATTR_KEYSET_SIZE, 1)));
    try
    {
        m_statement->GetAttributes()->SetAttribute(SQL_ATTR_KEYSET_SIZE, Value(1), 0);
        ADD_FAILURE() << "accepted";
    }
    catch (Support::ErrorException& e)
    {
        // An unknown attribute carries one parameter, its number. A known attribute with an
        // unsupported value carries two: 8, the number of SQL_ATTR_KEYSET_SIZE, and then the value
        // 1.
        ASSERT_EQ(2u, e.GetMessageParams().size());
        EXPECT_EQ("8", e.GetMessageParams()[0].GetAsUTF8());
        EXPECT_EQ("1", e.GetMessageParams()[1].GetAsUTF8());
    }
    SQLULEN value = 0;
    EXPECT_EQ("-1 HY092",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLGetStmtAttrW(f, 9999, &value, 0, nullptr); })));
}

TEST_F(StatementTest, ADataStoreLimitIsSubstitutedAndPutBackWhenTheCursorCloses)
{
    DSI::IStatement* dsiStatement = m_statement->GetDSIStatement();
    // The limit is 30. Setting 20 is within it and is kept; setting 100 is over it, so 30 takes
    // effect with warning 01S02 and the earlier 20 is remembered. Reverting brings back 20, not
    // the 100 that was asked for.
    dsiStatement->SetProperty(DSI::DSI_STMT_QUERY_TIMEOUT_MAX,
                              AttributeData::MakeNewUIntNativeAttributeData(30));
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_QUERY_TIMEOUT, 20));
    EXPECT_EQ("1 01S02", Outcome(Set(SQL_ATTR_QUERY_TIMEOUT, 100)));
    EXPECT_EQ(30u, GetNative(SQL_ATTR_QUERY_TIMEOUT));
    // Called directly in place of closing a cursor, so the test needs no query.
    m_statement->GetAttributes()->RevertToSavedSettings();
    EXPECT_EQ(20u, GetNative(SQL_ATTR_QUERY_TIMEOUT));
    // Nothing is saved twice: a second revert changes nothing.
    m_statement->GetAttributes()->RevertToSavedSettings();
    EXPECT_EQ(20u, GetNative(SQL_ATTR_QUERY_TIMEOUT));
}

TEST_F(StatementTest, StatementAttributesSetOnTheConnectionReachOldAndNewStatements)
{
    // Set on the connection after m_statement was allocated and before "later" is. The first must
    // be told of the change and the second must inherit it.
    ASSERT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_METADATA_ID, SQL_TRUE));
    EXPECT_EQ(static_cast<SQLULEN>(SQL_TRUE), GetNative(SQL_ATTR_METADATA_ID));
    Statement* later = AllocateStatement();
    ASSERT_NE(nullptr, later);
    SQLULEN value = 0;
    EXPECT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f)
                     { return later->SQLGetStmtAttrW(f, SQL_ATTR_METADATA_ID, &value, 0, nullptr); }));
    EXPECT_EQ(static_cast<SQLULEN>(SQL_TRUE), value);
    ASSERT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_NOSCAN, SQL_NOSCAN_ON));
    EXPECT_EQ(static_cast<SQLULEN>(SQL_NOSCAN_ON), GetNative(SQL_ATTR_NOSCAN));
    // A data store's attribute goes to the data store's statements.
    ASSERT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_MAX_ROWS, 7));
    EXPECT_EQ(7u, GetNative(SQL_ATTR_MAX_ROWS));
    EXPECT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f)
                     { return later->SQLGetStmtAttrW(f, SQL_ATTR_MAX_ROWS, &value, 0, nullptr); }));
    EXPECT_EQ(7u, value);
}

TEST_F(StatementTest, AConnectionWithStatementsRefusesAsynchronousExecutionOnly)
{
    // The statements hear of the change: off, the default, they take; on they refuse, so the
    // connection's call fails.
    EXPECT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF));
    // The connection has no objection of its own to show here: the error comes from its
    // statements, and HYC00 is then read as the connection's SQLSTATE.
    EXPECT_EQ(SQL_ERROR, SetAttribute(SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_ON));
    EXPECT_EQ("HYC00", State());
}

TEST_F(StatementTest, ApplicationDescriptorsCanBeSwitchedAndComeBack)
{
    SQLHANDLE explicitHandle = nullptr;
    ASSERT_EQ(
        SQL_SUCCESS,
        Framed([&](CallFrame& f)
               { return m_connection->SQLAllocHandle(f, SQL_HANDLE_DESC, m_handle, &explicitHandle); }));
    AppDescriptor* explicitDescriptor = Driver::s_driver.GetAppDescriptor(explicitHandle);
    AppDescriptor* implicitARD = m_statement->GetARD();

    // Gives the implicit descriptor a size of 10 before the switch, so its value can be told apart
    // from the explicit descriptor's initial 1 and from the 7 set later.
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_ROW_ARRAY_SIZE, 10));
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_APP_ROW_DESC, reinterpret_cast<std::uintptr_t>(explicitHandle)));
    EXPECT_EQ(explicitDescriptor, m_statement->GetARD());
    // The array size lives in the descriptor and not in the statement, so switching descriptors
    // changes what the attribute reads.
    EXPECT_EQ(1u, GetNative(SQL_ATTR_ROW_ARRAY_SIZE));
    // The set goes to the descriptor in use at that moment. The explicit one becomes 7 and the
    // implicit one, out of use, keeps its 10.
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_ROW_ARRAY_SIZE, 7));
    EXPECT_EQ(7u, DescField<SQLULEN>(explicitDescriptor, 0, SQL_DESC_ARRAY_SIZE));
    EXPECT_EQ(10u, DescField<SQLULEN>(implicitARD, 0, SQL_DESC_ARRAY_SIZE));

    // A null handle means "go back to the implicit descriptor", which returns with its header as
    // it was left.
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_APP_ROW_DESC, 0));
    EXPECT_EQ(implicitARD, m_statement->GetARD());
    EXPECT_EQ(10u, GetNative(SQL_ATTR_ROW_ARRAY_SIZE));

    // Another statement's own descriptor is refused, and so is an unknown handle.
    Statement* other = AllocateStatement();
    ASSERT_NE(nullptr, other);
    // The two refusals differ. HY017 is for a real descriptor that was allocated implicitly for
    // another statement, HY024 for a value that is no descriptor handle. Neither may disturb the
    // current ARD.
    EXPECT_EQ("-1 HY017", Outcome(Set(SQL_ATTR_APP_ROW_DESC,
                                      reinterpret_cast<std::uintptr_t>(other->GetARD()->GetHandle()))));
    EXPECT_EQ("-1 HY024", Outcome(Set(SQL_ATTR_APP_PARAM_DESC, 987654)));
    EXPECT_EQ(implicitARD, m_statement->GetARD());

    // Freeing the explicit descriptor while it is both APD and ARD brings both implicit ones back.
    AppDescriptor* implicitAPD = m_statement->GetAPD();
    // One descriptor fills both roles, so freeing it has to clear two references in the same
    // statement. If only one were cleared, the other would point at a deleted object.
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_APP_ROW_DESC, reinterpret_cast<std::uintptr_t>(explicitHandle)));
    ASSERT_EQ(SQL_SUCCESS, Set(SQL_ATTR_APP_PARAM_DESC, reinterpret_cast<std::uintptr_t>(explicitHandle)));
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](CallFrame& f)
                     { return m_connection->SQLFreeHandle(f, SQL_HANDLE_DESC, explicitHandle); }));
    EXPECT_EQ(implicitARD, m_statement->GetARD());
    EXPECT_EQ(implicitAPD, m_statement->GetAPD());
}

TEST_F(StatementTest, AnExplicitDescriptorOfAnotherConnectionIsRefused)
{
    Connection* first = m_connection;
    // DriverConnect works on m_connection, so the member is pointed at the second connection while
    // the descriptor is allocated there.
    m_connection = Allocate();
    ASSERT_NE(nullptr, m_connection);
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    SQLHANDLE descriptor = nullptr;
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](CallFrame& f)
                     { return m_connection->SQLAllocHandle(f, SQL_HANDLE_DESC, m_handle, &descriptor); }));
    // Put back before the set because m_statement was allocated on the first connection. The
    // descriptor is valid in itself but belongs elsewhere, and gets the same HY024 as an unknown
    // handle.
    m_connection = first;
    EXPECT_EQ("-1 HY024", Outcome(Set(SQL_ATTR_APP_ROW_DESC, reinterpret_cast<std::uintptr_t>(descriptor))));
}

TEST_F(StatementTest, TheAllocatedStateRefusesWhatNeedsAQuery)
{
    SQLSMALLINT count = 0;
    SQLLEN rowCount = 0;
    SQLULEN value = 0;
    WideBuffer name(20);
    struct Case
    {
        const char* m_name;
        std::function<SQLRETURN()> m_call;
        std::string m_outcome;
    };
    // Each call is stored as a function and not run here, because Outcome must read the
    // diagnostics straight after its own call and the next call on the statement replaces them.
    // HY010 marks a call out of sequence and 24000 one that needs an open cursor. "100 " is
    // SQL_NO_DATA: asking for more results without a query is not an error. SQLFreeStmt(SQL_CLOSE)
    // tolerates a missing cursor where SQLCloseCursor does not.
    const Case cases[] = {
        {"SQLExecute", [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLExecute(f); }); },
         "-1 HY010"},
        {"SQLFetch", [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLFetch(f); }); },
         "-1 HY010"},
        {"SQLFetchScroll",
         [&] {
             return Framed([&](ODBC::CallFrame& f)
                           { return m_statement->SQLFetchScroll(f, SQL_FETCH_NEXT, 0); });
         },
         "-1 HY010"},
        {"SQLExtendedFetch",
         [&]
         {
             return Framed([&](ODBC::CallFrame& f)
                           { return m_statement->SQLExtendedFetch(f, SQL_FETCH_NEXT, 0, nullptr, nullptr); });
         },
         "-1 HY010"},
        {"SQLGetData",
         [&]
         {
             return Framed([&](ODBC::CallFrame& f)
                           { return m_statement->SQLGetData(f, 1, SQL_C_CHAR, nullptr, 0, nullptr); });
         },
         "-1 HY010"},
        {"SQLSetPos",
         [&]
         {
             return Framed([&](ODBC::CallFrame& f)
                           { return m_statement->SQLSetPos(f, 1, SQL_POSITION, SQL_LOCK_NO_CHANGE); });
         },
         "-1 HY010"},
        {"SQLNumResultCols",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLNumResultCols(f, &count); }); },
         "-1 HY010"},
        {"SQLNumParams",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLNumParams(f, &count); }); },
         "-1 HY010"},
        {"SQLDescribeCol",
         [&]
         {
             return Framed(
                 [&](ODBC::CallFrame& f) {
                     return m_statement->SQLDescribeColW(f, 1, name.Get(), 20, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr);
                 });
         },
         "-1 HY010"},
        {"SQLColAttribute",
         [&]
         {
             return Framed(
                 [&](ODBC::CallFrame& f) {
                     return m_statement->SQLColAttributeW(f, 1, SQL_DESC_COUNT, nullptr, 0, nullptr, nullptr);
                 });
         },
         "-1 HY010"},
        {"SQLDescribeParam",
         [&]
         {
             return Framed(
                 [&](ODBC::CallFrame& f)
                 { return m_statement->SQLDescribeParam(f, 1, nullptr, nullptr, nullptr, nullptr); });
         },
         "-1 HY010"},
        {"SQLRowCount",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLRowCount(f, &rowCount); }); },
         "-1 HY010"},
        {"SQLParamData",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLParamData(f, nullptr); }); },
         "-1 HY010"},
        {"SQLPutData",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLPutData(f, nullptr, 0); }); },
         "-1 HY010"},
        {"SQLCloseCursor",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLCloseCursor(f); }); },
         "-1 24000"},
        {"SQLGetStmtAttr(ROW_NUMBER)",
         [&]
         {
             return Framed(
                 [&](ODBC::CallFrame& f)
                 { return m_statement->SQLGetStmtAttrW(f, SQL_ATTR_ROW_NUMBER, &value, 0, nullptr); });
         },
         "-1 24000"},
        {"SQLMoreResults",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLMoreResults(f); }); }, "100 "},
        {"SQLFreeStmt(SQL_CLOSE)",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLFreeStmt(f, SQL_CLOSE); }); },
         "0 "},
        {"SQLFreeStmt(4)",
         [&] { return Framed([&](ODBC::CallFrame& f) { return m_statement->SQLFreeStmt(f, 4); }); },
         "-1 HY092"},
        {"commit",
         [&] {
             return Framed([&](ODBC::CallFrame& f)
                           { return m_statement->EndTransaction(f, SQL_COMMIT, false); });
         },
         "0 "},
        {"SQLCancel", [&] { return m_statement->SQLCancel(); }, "0 "},
        {"SQLSetStmtAttr(CURSOR_TYPE)", [&] { return Set(SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_FORWARD_ONLY); },
         "0 "},
    };
    for (const Case& c : cases)
    {
        // All cases share one statement, so a call that moved it out of the allocated state would
        // also upset the outcomes of the cases after it.
        EXPECT_EQ(c.m_outcome, Outcome(c.m_call())) << c.m_name;
    }
    // Still allocated: the cursor attributes can be set.
    EXPECT_EQ(SQL_SUCCESS, Set(SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY));
    EXPECT_FALSE(m_statement->HasCursor());
}

TEST_F(StatementTest, BindColWritesTheRowDescriptor)
{
    char buffer[32];
    SQLLEN indicator = 0;
    AppDescriptor* ard = m_statement->GetARD();
    ASSERT_EQ(
        SQL_SUCCESS,
        Framed([&](ODBC::CallFrame& f)
               { return m_statement->SQLBindCol(f, 2, SQL_C_CHAR, buffer, sizeof(buffer), &indicator); }));
    // Column 1 was never bound. The count is 2 because it follows the highest record.
    EXPECT_EQ(2, Count(ard));
    EXPECT_EQ(SQL_C_CHAR, DescField<SQLSMALLINT>(ard, 2, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(static_cast<SQLLEN>(sizeof(buffer)), DescField<SQLLEN>(ard, 2, SQL_DESC_OCTET_LENGTH));
    EXPECT_EQ(static_cast<SQLPOINTER>(buffer), DescField<SQLPOINTER>(ard, 2, SQL_DESC_DATA_PTR));
    // SQLBindCol takes a single length/indicator pointer and stores it in both descriptor fields.
    // An application that wants them apart has to set the descriptor itself.
    EXPECT_EQ(static_cast<SQLPOINTER>(&indicator), DescField<SQLPOINTER>(ard, 2, SQL_DESC_OCTET_LENGTH_PTR));
    EXPECT_EQ(static_cast<SQLPOINTER>(&indicator), DescField<SQLPOINTER>(ard, 2, SQL_DESC_INDICATOR_PTR));

    // A null target unbinds.
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f)
                     { return m_statement->SQLBindCol(f, 2, SQL_C_CHAR, nullptr, 0, nullptr); }));
    // Drops from 2 straight to 0: once record 2 is unbound, no lower bound record is left to hold
    // the count up.
    EXPECT_EQ(0, Count(ard));

    // Column 0 is the bookmark column, and bookmarks are not supported. The next call uses a C
    // type the driver does not know; here that is also HYC00, while SQLBindParameter answers HY003
    // for the same type.
    EXPECT_EQ("-1 HYC00",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 0, SQL_C_BOOKMARK, buffer, 4, nullptr); })));
    EXPECT_EQ("-1 HYC00",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 1, 1234, buffer, 4, nullptr); })));
    EXPECT_EQ(0, Count(ard));

    // Without a query, and with no limit on the columns, any column number binds.
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f)
                     { return m_statement->SQLBindCol(f, 900, SQL_C_SLONG, buffer, 4, nullptr); }));
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f) { return m_statement->SQLFreeStmt(f, SQL_UNBIND); }));
    EXPECT_EQ(0, Count(ard));
    // Unbinding also has to be recorded as a change of the bound columns, so that whoever relies
    // on the old bindings can notice it.
    EXPECT_TRUE(ard->IsModifiedBoundColumns());
}

TEST_F(StatementTest, BindColChecksTheColumnAgainstTheResultAndTheLimit)
{
    char buffer[8];
    // A query manager without a result makes the statement look as if it had run a query that
    // returns no columns, such as an update.
    TestQueryManager* noResult = new TestQueryManager(m_statement, nullptr);
    m_statement->ReplaceQueryManager(noResult);
    // No result set and no limit: nothing to check.
    EXPECT_EQ("0 ",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 5, SQL_C_CHAR, buffer, 8, nullptr); })));

    // From here the outcome depends on two separate things, the limit and the result set. With a
    // limit of 3 and no result, column 5 is refused although the same call succeeded a moment ago.
    m_connection->GetDSIConnection()->SetProperty(DSI::DSI_MAX_COLUMNS_IN_SELECT,
                                                  AttributeData::MakeNewUInt16AttributeData(3));
    // No result set under a limit: every column is refused, and the failed column is unbound.
    EXPECT_EQ("-1 07009",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 5, SQL_C_CHAR, buffer, 8, nullptr); })));
    // Record 5 existed from the successful bind above, so its absence shows that a refused bind
    // removes an earlier binding and does not leave it in place.
    EXPECT_FALSE(m_statement->GetARD()->DynamicHasRecord(5));

    GiveResultSet();
    // The result has four columns and the limit is 3. Column 3 satisfies both; column 4 exists in
    // the result but is over the limit and is refused.
    EXPECT_EQ("0 ",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 3, SQL_C_CHAR, buffer, 8, nullptr); })));
    EXPECT_EQ("-1 07009",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 4, SQL_C_CHAR, buffer, 8, nullptr); })));
    // Zero means no limit. Column 4 now binds, and column 5 is refused only because the result has
    // four columns.
    m_connection->GetDSIConnection()->SetProperty(DSI::DSI_MAX_COLUMNS_IN_SELECT,
                                                  AttributeData::MakeNewUInt16AttributeData(0));
    EXPECT_EQ("0 ",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 4, SQL_C_CHAR, buffer, 8, nullptr); })));
    EXPECT_EQ("-1 07009",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 5, SQL_C_CHAR, buffer, 8, nullptr); })));
}

TEST_F(StatementTest, BindParameterWritesTheParameterDescriptors)
{
    SQLINTEGER value = 0;
    SQLLEN indicator = 0;
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    ASSERT_EQ(SQL_SUCCESS, Framed(
                               [&](ODBC::CallFrame& f)
                               {
                                   // The C type goes to the APD and the SQL type to the IPD. The
                                   // unsigned C type paired with SQL_INTEGER also marks the IPD
                                   // record as unsigned.
                                   return m_statement->SQLBindParameter(f, 1, SQL_PARAM_INPUT, SQL_C_ULONG,
                                                                        SQL_INTEGER, 0, 0, &value,
                                                                        sizeof(value), &indicator);
                               }));
    EXPECT_EQ(SQL_C_ULONG, DescField<SQLSMALLINT>(apd, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(static_cast<SQLPOINTER>(&value), DescField<SQLPOINTER>(apd, 1, SQL_DESC_DATA_PTR));
    EXPECT_EQ(static_cast<SQLPOINTER>(&indicator), DescField<SQLPOINTER>(apd, 1, SQL_DESC_INDICATOR_PTR));
    EXPECT_EQ(SQL_INTEGER, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(SQL_PARAM_INPUT, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_PARAMETER_TYPE));
    EXPECT_EQ(SQL_TRUE, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_UNSIGNED));

    struct Case
    {
        SQLSMALLINT m_cType;
        SQLSMALLINT m_sqlType;
        SQLULEN m_columnSize;
        SQLSMALLINT m_digits;
        SQLSMALLINT m_field;
        SQLLEN m_expected;
    };
    // All cases rebind parameter 2 and show where the column size and digits arguments end up. For
    // a decimal (10, 2), the size becomes the precision and the digits the scale. For a timestamp
    // (23, 3), the digits become the precision, while 23 is only the text width: 19 characters to
    // the seconds, a point and 3 fractional digits. A signed C type makes the integer parameter
    // signed.
    const Case cases[] = {
        {SQL_C_CHAR, SQL_DECIMAL, 10, 2, SQL_DESC_PRECISION, 10},
        {SQL_C_CHAR, SQL_DECIMAL, 10, 2, SQL_DESC_SCALE, 2},
        {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, SQL_DESC_PRECISION, 3},
        {SQL_C_SLONG, SQL_INTEGER, 0, 0, SQL_DESC_UNSIGNED, SQL_FALSE},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(SQL_SUCCESS, Framed(
                                   [&](ODBC::CallFrame& f)
                                   {
                                       return m_statement->SQLBindParameter(f, 2, SQL_PARAM_INPUT, c.m_cType,
                                                                            c.m_sqlType, c.m_columnSize,
                                                                            c.m_digits, &value, 0, nullptr);
                                   }))
            << c.m_sqlType;
        EXPECT_EQ(c.m_expected, DescField<SQLSMALLINT>(ipd, 2, c.m_field)) << c.m_sqlType << " " << c.m_field;
    }
    ASSERT_EQ(SQL_SUCCESS, Framed(
                               [&](ODBC::CallFrame& f)
                               {
                                   return m_statement->SQLBindParameter(f, 3, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                                        SQL_VARCHAR, 40, 0, &value, 40,
                                                                        nullptr);
                               }));
    // For a character type the column size is a length, so it is stored in SQL_DESC_LENGTH and not
    // in the precision.
    EXPECT_EQ(40u, DescField<SQLULEN>(ipd, 3, SQL_DESC_LENGTH));
    // A character C type leaves the sign of an integer parameter as it was.
    ASSERT_EQ(SQL_SUCCESS, Framed(
                               [&](ODBC::CallFrame& f)
                               {
                                   return m_statement->SQLBindParameter(f, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                                        SQL_INTEGER, 0, 0, &value, 0,
                                                                        nullptr);
                               }));
    // Still true from the SQL_C_ULONG binding at the start of the test: a character buffer says
    // nothing about the sign.
    EXPECT_EQ(SQL_TRUE, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_UNSIGNED));

    // Three refusals for the still unbound parameter 4, each with its own SQLSTATE: an unknown C
    // type, an unknown SQL type, and two known types with no conversion between them. The counts
    // checked afterwards must still be 3, so none of them may leave a record behind.
    EXPECT_EQ("-1 HY003", Outcome(Framed(
                              [&](ODBC::CallFrame& f)
                              {
                                  return m_statement->SQLBindParameter(f, 4, SQL_PARAM_INPUT, 1234,
                                                                       SQL_INTEGER, 0, 0, &value, 0, nullptr);
                              })));
    EXPECT_EQ("-1 HY004", Outcome(Framed(
                              [&](ODBC::CallFrame& f)
                              {
                                  return m_statement->SQLBindParameter(f, 4, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                                       1234, 0, 0, &value, 0, nullptr);
                              })));
    EXPECT_EQ("-1 07006", Outcome(Framed(
                              [&](ODBC::CallFrame& f)
                              {
                                  return m_statement->SQLBindParameter(f, 4, SQL_PARAM_INPUT, SQL_C_TYPE_DATE,
                                                                       SQL_INTEGER, 0, 0, &value, 0, nullptr);
                              })));
    EXPECT_EQ(3, Count(apd));
    EXPECT_EQ(3, Count(ipd));

    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f) { return m_statement->SQLFreeStmt(f, SQL_RESET_PARAMS); }));
    EXPECT_EQ(0, Count(apd));
    // Resetting the parameters clears the application's bindings in the APD only. The descriptions
    // in the IPD stay.
    EXPECT_EQ(3, Count(ipd));
}

TEST_F(StatementTest, AFailedParameterBindingTakesBackOnlyTheRecordsItAdded)
{
    char value[8];
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    ASSERT_EQ(SQL_SUCCESS, Framed(
                               [&](ODBC::CallFrame& f)
                               {
                                   // Parameter 1 is bound first so that there is a record the
                                   // failure below must not touch.
                                   return m_statement->SQLBindParameter(f, 1, SQL_PARAM_INPUT, SQL_C_SLONG,
                                                                        SQL_INTEGER, 0, 0, value, 4, nullptr);
                               }));
    // A column size that is a negative precision in 16 bits fails after both records were written.
    EXPECT_EQ("-1 HY000", Outcome(Framed(
                              [&](ODBC::CallFrame& f)
                              {
                                  // In a signed 16-bit field, 40000 becomes 40000 - 65536 =
                                  // -25536, which is no valid precision. Parameter 2 had no
                                  // records before this call, so both new ones are taken back and
                                  // the counts return to 1.
                                  return m_statement->SQLBindParameter(f, 2, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                                       SQL_DECIMAL, 40000, 0, value, 8,
                                                                       nullptr);
                              })));
    EXPECT_EQ(1, Count(apd));
    EXPECT_EQ(1, Count(ipd));
    // On a bound parameter the fields set before the failure stay.
    EXPECT_EQ("-1 HY000", Outcome(Framed(
                              [&](ODBC::CallFrame& f)
                              {
                                  return m_statement->SQLBindParameter(f, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                                       SQL_DECIMAL, 40000, 0, value, 8,
                                                                       nullptr);
                              })));
    EXPECT_EQ(1, Count(apd));
    // Parameter 1 was SQL_C_SLONG and SQL_INTEGER before the failed call. The new types remain, so
    // a failure on an existing binding is not undone, and the application has to bind the
    // parameter again.
    EXPECT_EQ(SQL_C_CHAR, DescField<SQLSMALLINT>(apd, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(SQL_DECIMAL, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_CONCISE_TYPE));
}

TEST_F(StatementTest, ColumnsAreDescribedFromTheRowDescriptor)
{
    GiveResultSet();
    // Built over the statement without being installed as its state. The calls below go straight
    // to it, so refusals are thrown and output arguments are filled directly.
    StatementState3 prepared(m_statement);
    WideBuffer name(20);
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    // Starts at -1 because 0 is a meaningful answer here, both for the digits and for
    // SQL_NO_NULLS.
    SQLSMALLINT digits = -1;
    SQLSMALLINT nullable = -1;
    prepared.SQLDescribeColW(2, name.Get(), 20, &nameLength, &type, &size, &digits, &nullable);
    EXPECT_EQ("amount", name.Text());
    EXPECT_EQ(6, nameLength);
    EXPECT_EQ(SQL_DECIMAL, type);
    // For a decimal the digits are the scale, 4. For the timestamp described next they are the
    // precision of the fractional seconds, 3.
    EXPECT_EQ(4, digits);
    EXPECT_EQ(SQL_NO_NULLS, nullable);
    // Every output the caller does not want may be null, the name buffer included.
    prepared.SQLDescribeColW(3, nullptr, 0, nullptr, &type, nullptr, &digits, nullptr);
    EXPECT_EQ(SQL_TYPE_TIMESTAMP, type);
    EXPECT_EQ(3, digits);
    EXPECT_EQ(
        "19 InvalidDescIndex",
        Thrown([&] { prepared.SQLDescribeColW(0, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr); }));
    // With four columns, 5 is the first number past the end; 0, checked before it, would be the
    // bookmark column.
    EXPECT_EQ(
        "19 InvalidDescIndex",
        Thrown([&] { prepared.SQLDescribeColW(5, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr); }));

    SQLSMALLINT count = 0;
    prepared.SQLNumResultCols(&count);
    EXPECT_EQ(4, count);
}

TEST_F(StatementTest, ColumnAttributesAnswerEveryFieldOfAResultSet)
{
    GiveResultSet();
    StatementState3 prepared(m_statement);
    SQLLEN number = 0;
    SQLSMALLINT length = 0;
    // The result is a number, so it arrives through the last argument while the text buffer stays
    // null. The length is still written, as 4.
    prepared.SQLColAttributeW(4, SQL_DESC_LENGTH, nullptr, 0, &length, &number);
    EXPECT_EQ(53, number) << "a double's length is its precision (in bits)";
    EXPECT_EQ(4, length);
    prepared.SQLColAttributeW(2, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &number);
    // 18 digits, a sign and a decimal point make 20.
    EXPECT_EQ(20, number) << "a decimal's octet length is its display size";
    prepared.SQLColAttributeW(2, SQL_DESC_NULLABLE, nullptr, 0, nullptr, &number);
    EXPECT_EQ(SQL_NO_NULLS, number);

    // Text fields count bytes of the driver-manager encoding (UTF-32 here) and are cut with 01004.
    korva_uint32 text[8] = {0};
    prepared.SQLColAttributeW(1, SQL_DESC_NAME, text, sizeof(text), &length, nullptr);
    // "customer" is 8 characters of 4 bytes, 32 in all, and the buffer is exactly 32 bytes. The
    // terminator does not fit, so the text is cut and a warning is recorded, while the length
    // still reports the full 32 bytes without the terminator.
    EXPECT_EQ(32, length);
    EXPECT_EQ(static_cast<korva_uint32>('c'), text[0]);
    EXPECT_TRUE(m_statement->GetDiagManager()->HasWarningRecords());

    // Both refusals share state key 84 but carry different messages. The first field is a
    // descriptor header field and the second a record field holding an application address;
    // neither is a column attribute.
    EXPECT_EQ(
        "84 InvalidColAttrFieldIdent",
        Thrown([&]
               { prepared.SQLColAttributeW(1, SQL_DESC_ARRAY_STATUS_PTR, nullptr, 0, nullptr, &number); }));
    EXPECT_EQ("84 InvalidDescFieldIdent",
              Thrown([&] { prepared.SQLColAttributeW(1, SQL_DESC_DATA_PTR, nullptr, 0, nullptr, &number); }));
    EXPECT_EQ("19 InvalidDescIndex",
              Thrown([&] { prepared.SQLColAttributeW(9, SQL_DESC_TYPE, nullptr, 0, nullptr, &number); }));
}

TEST_F(StatementTest, WithoutAResultSetOnlyTheColumnCountIsAnswered)
{
    m_statement->ReplaceQueryManager(new TestQueryManager(m_statement, nullptr));
    // The IRD is emptied as well, so that neither the query manager nor the descriptor offers any
    // column.
    m_statement->GetIRD()->PopulateRecords(nullptr);
    StatementState2 prepared(m_statement);
    StatementState4 executed(m_statement);
    // The casts give both elements one pointer type, which the braced list needs in order to be
    // deduced.
    for (StatementState* state :
         {static_cast<StatementState*>(&prepared), static_cast<StatementState*>(&executed)})
    {
        SQLLEN number = -1;
        SQLSMALLINT length = 0;
        // The count is a property of the whole statement, so it is answered as 0 even without
        // columns. Any field of a particular column, such as the type asked for next, has nothing
        // to describe and is refused.
        state->SQLColAttributeW(1, SQL_DESC_COUNT, nullptr, 0, &length, &number);
        EXPECT_EQ(0, number);
        EXPECT_EQ(4, length);
        EXPECT_EQ("17 PreparedStmtNotCursorSpec",
                  Thrown([&] { state->SQLColAttributeW(1, SQL_DESC_TYPE, nullptr, 0, nullptr, &number); }));
        SQLSMALLINT count = -1;
        state->SQLNumResultCols(&count);
        EXPECT_EQ(0, count);
    }
    SQLSMALLINT type = 0;
    // SQLDescribeColW separates the two states, unlike SQLColAttributeW above: the prepared state
    // says the statement returns no result set, the executed state that no cursor is open.
    EXPECT_EQ(
        "17 PreparedStmtNotCursorSpec",
        Thrown([&] { prepared.SQLDescribeColW(1, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr); }));
    EXPECT_EQ(
        "42 InvalidCursorState",
        Thrown([&] { executed.SQLDescribeColW(1, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr); }));
}

TEST_F(StatementTest, PreparedAndExecutedStatesGuardTheCursorAttributes)
{
    StatementState2 prepared(m_statement);
    // Constructing the prepared state sets this flag on the statement as a side effect. Tests that
    // need another value must set it after the state has been constructed.
    EXPECT_TRUE(m_statement->GetPreparedBySQLPrepare());
    StatementState4 executed(m_statement);
    // Cursor type and concurrency are fixed once a query is prepared. The prepared state reports
    // that the attribute cannot be set now, the executed state an invalid cursor state.
    // SQL_ATTR_MAX_ROWS does not shape the cursor, so the prepared state lets it through.
    EXPECT_EQ(
        "71 AttrCantBeSetNow",
        Thrown([&] { prepared.SQLSetStmtAttrW(SQL_ATTR_CURSOR_TYPE, Value(SQL_CURSOR_FORWARD_ONLY), 0); }));
    EXPECT_EQ(
        "42 InvalidCursorState",
        Thrown([&] { executed.SQLSetStmtAttrW(SQL_ATTR_CONCURRENCY, Value(SQL_CONCUR_READ_ONLY), 0); }));
    EXPECT_EQ("none", Thrown([&] { prepared.SQLSetStmtAttrW(SQL_ATTR_MAX_ROWS, Value(5), 0); }));
    EXPECT_EQ("42 InvalidCursorState", Thrown([&] { executed.SQLSetCursorNameW(nullptr, 0); }));
    // The same call fails for different reasons: the executed statement has no cursor to fetch
    // from, and the prepared one has not been executed yet.
    EXPECT_EQ("42 InvalidCursorState", Thrown([&] { executed.SQLFetch(); }));
    EXPECT_EQ("70 FuncSeqErr", Thrown([&] { prepared.SQLFetch(); }));
}

TEST_F(StatementTest, AnExecutedStatementCountsItsRowsAndParameters)
{
    StatementState4 executed(m_statement);
    SQLLEN rows = 0;
    // The steps go through the failures in the order they can occur: no query manager, then a
    // manager without a result, then a result that does not know its row count. A null output
    // pointer succeeds even in the first situation, because there is nothing to report.
    EXPECT_EQ("63 InvalidQueryMgr", Thrown([&] { executed.SQLRowCount(&rows); }));
    EXPECT_EQ(SQL_SUCCESS, executed.SQLRowCount(nullptr));
    m_statement->ReplaceQueryManager(new TestQueryManager(m_statement, nullptr));
    EXPECT_EQ("63 InvalidExecResults", Thrown([&] { executed.SQLRowCount(&rows); }));
    GiveResultSet();
    EXPECT_EQ(SQL_SUCCESS, executed.SQLRowCount(&rows));
    EXPECT_EQ(-1, rows) << "a result without a row count";
    SQLSMALLINT parameters = -1;
    executed.SQLNumParams(&parameters);
    EXPECT_EQ(0, parameters);
}

TEST_F(StatementTest, ClosingAnExecutedStatementReturnsToWhereItWasPrepared)
{
    StatementState4 executed(m_statement);
    // This flag alone decides where closing leads. True returns to the prepared state, so the
    // query can be executed again; false, as after a direct execution, returns to the allocated
    // state.
    m_statement->SetPreparedBySQLPrepare(true);
    // The call returns the next state as a raw pointer that the caller owns. The executed state
    // object stays usable, which is why it can be closed a second time below.
    std::unique_ptr<StatementState> closed(executed.SQLFreeStmt(SQL_CLOSE));
    EXPECT_NE(nullptr, dynamic_cast<StatementState2*>(closed.get()));
    m_statement->SetPreparedBySQLPrepare(false);
    closed.reset(executed.SQLFreeStmt(SQL_CLOSE));
    EXPECT_NE(nullptr, dynamic_cast<StatementState1*>(closed.get()));
    EXPECT_EQ(nullptr, m_statement->GetQueryManager());
}

TEST_F(StatementTest, ATransactionEndFollowsTheCursorBehaviour)
{
    struct Case
    {
        int m_behavior;
        bool m_prepared;
        bool m_flag;
        const char* m_fromPrepared;
        const char* m_fromExecuted;
    };
    // With SQL_CB_DELETE both states fall back to S1. With SQL_CB_CLOSE a prepared statement
    // stays, while an executed one goes to S2 if it came from SQLPrepare and to S1 if not, unless
    // m_flag is set, in which case it stays. With SQL_CB_PRESERVE nothing moves.
    const Case cases[] = {
        {SQL_CB_DELETE, true, false, "S1", "S1"},       {SQL_CB_CLOSE, true, false, "stay", "S2"},
        {SQL_CB_CLOSE, false, false, "stay", "S1"},     {SQL_CB_CLOSE, false, true, "stay", "stay"},
        {SQL_CB_PRESERVE, true, false, "stay", "stay"},
    };
    auto name = [](StatementState* in_state)
    {
        // A null next state means that the statement keeps its current one.
        if (nullptr == in_state)
        {
            return std::string("stay");
        }
        return std::string(nullptr != dynamic_cast<StatementState1*>(in_state) ? "S1" : "S2");
    };
    for (const Case& c : cases)
    {
        m_connection->GetDSIConnection()->SetProperty(
            DSI::DSI_CURSOR_COMMIT_BEHAVIOR, AttributeData::MakeNewUInt16AttributeData(c.m_behavior));
        StatementState2 prepared(m_statement);
        StatementState4 executed(m_statement);
        // Must come after the states are constructed, because the constructor of StatementState2
        // sets the flag itself.
        m_statement->SetPreparedBySQLPrepare(c.m_prepared);
        std::unique_ptr<StatementState> next(prepared.EndTransaction(SQL_COMMIT, c.m_flag).m_nextState);
        EXPECT_EQ(c.m_fromPrepared, name(next.get())) << c.m_behavior;
        // Set again so that the executed half does not depend on what the prepared state's call
        // did to the flag.
        m_statement->SetPreparedBySQLPrepare(c.m_prepared);
        next.reset(executed.EndTransaction(SQL_COMMIT, c.m_flag).m_nextState);
        EXPECT_EQ(c.m_fromExecuted, name(next.get())) << c.m_behavior;
    }
    StatementState2 prepared(m_statement);
    // 7 is neither SQL_COMMIT nor SQL_ROLLBACK.
    EXPECT_EQ("63 InvalidTransType", Thrown([&] { prepared.EndTransaction(7, false); }));
}

// The test store hands out no data engine here: the preparation fails as an internal error.
TEST_F(StatementTest, PreparingWithoutADataEngineFailsAndLeavesTheStatementAllocated)
{
    WideText text("SELECT 1");
    EXPECT_EQ("-1 HY000", Outcome(Framed([&](ODBC::CallFrame& f)
                                         { return m_statement->SQLPrepareW(f, text.Get(), SQL_NTS); })));
    SQLSMALLINT count = 0;
    // HY010 is the allocated state's answer to this call, which shows that the failed preparation
    // did not move the statement on.
    EXPECT_EQ("-1 HY010",
              Outcome(Framed([&](ODBC::CallFrame& f) { return m_statement->SQLNumResultCols(f, &count); })));
}

TEST_F(StatementTest, AFailedPreparationOfAPreparedStatementEndsInTheAllocatedState)
{
    WideText text("SELECT 1");
    StatementState2 prepared(m_statement);
    StatementState4 executed(m_statement);
    for (StatementState* state :
         {static_cast<StatementState*>(&prepared), static_cast<StatementState*>(&executed)})
    {
        // Installed anew in each round, because the round before ends with the statement holding
        // no query manager.
        m_statement->ReplaceQueryManager(new TestQueryManager(m_statement, nullptr));
        // Unlike the refusals that are thrown, this failure is returned: the transition carries
        // both the error code and the next state, since the statement must change state although
        // the call failed. The diagnostic is already on the statement, where Outcome finds it
        // below.
        StatementTransition transition = state->SQLPrepareW(text.Get(), SQL_NTS);
        std::unique_ptr<StatementState> next(transition.m_nextState);
        EXPECT_EQ(SQL_ERROR, transition.m_returnCode);
        EXPECT_NE(nullptr, dynamic_cast<StatementState1*>(next.get()));
        // The allocated state forgets the query, so nothing can execute what was prepared.
        EXPECT_EQ(nullptr, m_statement->GetQueryManager());
        EXPECT_EQ("-1 HY000", Outcome(SQL_ERROR));
        // These direct calls do not pass through Framed, so the records are cleared by hand.
        // Otherwise the second round could pass on the first round's error.
        m_statement->GetDiagManager()->ClearRecords();
    }
}

// Remembers how many data engines were gone when it was deleted.
class EngineWatchingQueryManager : public TestQueryManager
{
public:
    // The counter is written from the destructor, so the int passed in must outlive the manager.
    EngineWatchingQueryManager(Statement* in_statement, int* out_enginesDeletedBefore)
        : TestQueryManager(in_statement, nullptr), m_enginesDeletedBefore(out_enginesDeletedBefore)
    {
    }
    ~EngineWatchingQueryManager() override
    {
        *m_enginesDeletedBefore = TestStore::GetScript().m_dataEnginesDeleted;
    }

private:
    int* m_enginesDeletedBefore;
};

TEST_F(StatementTest, ANewDataEngineReplacesTheOldOneOnlyAfterTheQueryManagerIsGone)
{
    TestStore::GetScript().m_makeDataEngines = true;
    WideText text("SELECT 1");
    // The return code is ignored on purpose: only the making of the first engine matters here.
    Framed([&](ODBC::CallFrame& f) { return m_statement->SQLPrepareW(f, text.Get(), SQL_NTS); });
    ASSERT_EQ(1, TestStore::GetScript().m_dataEnginesMade);
    ASSERT_NE(nullptr, m_statement->GetDataEngine());

    // Starts at -1, so 0 afterwards proves both that the manager was destroyed and that no engine
    // had been deleted by then.
    int enginesDeletedBefore = -1;
    m_statement->ReplaceQueryManager(new EngineWatchingQueryManager(m_statement, &enginesDeletedBefore));
    // The second preparation has to drop the query manager, then the old engine. The manager's
    // destructor sees 0 engines deleted, and the totals end at 2 made and 1 deleted. In the
    // reverse order the destructor would record 1, and a real manager could reach into a deleted
    // engine.
    Framed([&](ODBC::CallFrame& f) { return m_statement->SQLPrepareW(f, text.Get(), SQL_NTS); });
    EXPECT_EQ(0, enginesDeletedBefore) << "the query manager outlived the engine it came from";
    EXPECT_EQ(1, TestStore::GetScript().m_dataEnginesDeleted);
    EXPECT_EQ(2, TestStore::GetScript().m_dataEnginesMade);
}

TEST_F(StatementTest, AStatementsOwnDescriptorsCannotBeFreedByTheApplication)
{
    // Each implicit descriptor knows its connection, so the refusal reaches the application.
    for (SQLHANDLE handle : {m_statement->GetIRD()->GetHandle(), m_statement->GetIPD()->GetHandle(),
                             m_statement->GetARD()->GetHandle(), m_statement->GetAPD()->GetHandle()})
    {
        // Goes through the exported function, as an application would, so that finding the parent
        // connection from the bare handle is part of the test.
        EXPECT_EQ(SQL_ERROR, SQLFreeHandle(SQL_HANDLE_DESC, handle));
        EXPECT_NE(nullptr, Driver::s_driver.GetDescriptor(handle));
    }
    EXPECT_EQ(m_connection, m_statement->GetIRD()->GetParentConnection());
    SQLSMALLINT count = -1;
    // The descriptor must still work after the refused free, not merely be found by its handle.
    EXPECT_EQ(SQL_SUCCESS,
              SQLGetDescField(m_statement->GetARD()->GetHandle(), 0, SQL_DESC_COUNT, &count, 0, nullptr));
    EXPECT_EQ(0, count);
}

TEST_F(StatementTest, FreeingAStatementReleasesItsHandleAndItsDescriptorHandles)
{
    // The handles are copied first, because the statement and its descriptors are gone after the
    // free and m_statement must not be used again.
    SQLHANDLE ardHandle = m_statement->GetARD()->GetHandle();
    SQLHANDLE irdHandle = m_statement->GetIRD()->GetHandle();
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](CallFrame& f)
                     { return m_connection->SQLFreeHandle(f, SQL_HANDLE_STMT, m_statementHandle); }));
    // Three look-ups, since the statement and its descriptors are registered separately. An entry
    // left behind would lead a later call to a deleted object.
    EXPECT_EQ(nullptr, Driver::s_driver.GetStatementHandleMap().MapStatementHandle(m_statementHandle));
    EXPECT_EQ(nullptr, Driver::s_driver.GetDescriptor(ardHandle));
    EXPECT_EQ(nullptr, Driver::s_driver.GetDescriptor(irdHandle));
}
} // namespace

TEST_F(StatementTest, AnExplicitDescriptorSharedByTwoStatementsIsTakenFromBothWhenFreed)
{
    Statement* other = AllocateStatement();
    ASSERT_NE(nullptr, other);
    SQLHANDLE explicitHandle = nullptr;
    ASSERT_EQ(
        SQL_SUCCESS,
        Framed([&](CallFrame& f)
               { return m_connection->SQLAllocHandle(f, SQL_HANDLE_DESC, m_handle, &explicitHandle); }));
    AppDescriptor* explicitDescriptor = Driver::s_driver.GetAppDescriptor(explicitHandle);
    // Each statement's own implicit descriptor is remembered, since after the free each must get
    // back its own and not the other's.
    AppDescriptor* firstARD = m_statement->GetARD();
    AppDescriptor* otherARD = other->GetARD();
    const SQLPOINTER value = reinterpret_cast<SQLPOINTER>(explicitHandle);
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](ODBC::CallFrame& f)
                     { return m_statement->SQLSetStmtAttrW(f, SQL_ATTR_APP_ROW_DESC, value, 0); }));
    ASSERT_EQ(SQL_SUCCESS, Framed([&](ODBC::CallFrame& f)
                                  { return other->SQLSetStmtAttrW(f, SQL_ATTR_APP_ROW_DESC, value, 0); }));
    EXPECT_EQ(explicitDescriptor, m_statement->GetARD());
    EXPECT_EQ(explicitDescriptor, other->GetARD());

    // A binding through one statement is seen by the other.
    SQLINTEGER data = 0;
    ASSERT_EQ("0 ",
              Outcome(Framed([&](ODBC::CallFrame& f)
                             { return m_statement->SQLBindCol(f, 1, SQL_C_SLONG, &data, 0, nullptr); })));
    // The count is read through the other statement. It is 1 because both refer to the same
    // descriptor object and neither holds a copy.
    EXPECT_EQ(1, DescField<SQLSMALLINT>(other->GetARD(), 0, SQL_DESC_COUNT));

    // The free has to reach every statement of the connection that uses the descriptor. Stopping
    // at the first would leave the second with a pointer to a deleted object.
    ASSERT_EQ(SQL_SUCCESS,
              Framed([&](CallFrame& f)
                     { return m_connection->SQLFreeHandle(f, SQL_HANDLE_DESC, explicitHandle); }));
    EXPECT_EQ(firstARD, m_statement->GetARD());
    EXPECT_EQ(otherARD, other->GetARD());
}
