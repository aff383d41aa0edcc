// Statements of the test driver through unixODBC's driver manager: cursor names, statement
// attributes, the refusals of an allocated statement and binding into the descriptors.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;
using UnixOdbcText::U;

// Checks what a statement handle answers before any query has run: its cursor name, its
// attributes, its refusals and the descriptor fields that binding fills. Each test starts from a
// fresh connection and works on m_statement, mostly by making a call and comparing its outcome, a
// return code and an SQLSTATE in one string such as "-1 HY010". What a call changed is then read
// back by another way, for example a statement attribute through the descriptor that holds it. The
// order of calls inside a test matters, since later checks build on names, attributes and bindings
// set earlier.
class StatementDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro is what
        // stops this one before it connects without usable handles.
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Connect();
    }

    // The wide call takes the buffer size and gives the length in characters, so 64 is the number
    // of elements, not of bytes.
    std::string CursorName(SQLHSTMT in_statement)
    {
        SQLWCHAR name[64] = {0};
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLGetCursorNameW(in_statement, name, 64, &length));
        return Narrow(name, length);
    }

    SQLRETURN SetCursorName(SQLHSTMT in_statement, const std::string& in_name)
    {
        std::u16string name = U(in_name);
        return SQLSetCursorNameW(in_statement, reinterpret_cast<SQLWCHAR*>(name.data()), SQL_NTS);
    }

    // Gives one of the descriptors the statement came with. It belongs to the statement, goes away
    // with it and must not be freed by a test.
    SQLHDESC Descriptor(SQLINTEGER in_attribute)
    {
        SQLHDESC descriptor = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, in_attribute, &descriptor, 0, nullptr));
        return descriptor;
    }

    // T must be as wide as the field, because the driver writes the field's own size: SQLSMALLINT
    // for a count, SQLULEN for the array size, SQLPOINTER for an address. Record 0 is the
    // descriptor's header, and columns or parameters start at 1.
    template <typename T> T DescField(SQLHDESC in_descriptor, SQLSMALLINT in_record, SQLSMALLINT in_field)
    {
        T value = 0;
        EXPECT_TRUE(
            SQL_SUCCEEDED(SQLGetDescFieldW(in_descriptor, in_record, in_field, &value, sizeof(T), nullptr)))
            << in_field << " " << FirstState(SQL_HANDLE_DESC, in_descriptor);
        return value;
    }
};

TEST_F(StatementDriverManagerTest, CursorNamesAreNumberedAndChecked)
{
    SQLHSTMT other = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &other));
    // Handles count from 1 across the kinds: the environment, the connection, the first statement
    // and its four descriptors, then the second statement.
    EXPECT_EQ("SQL_CUR3", CursorName(m_statement));
    // Counted out: environment 1, connection 2, first statement 3, its descriptors 4 to 7, second
    // statement 8. A handle allocated any earlier would shift both names.
    EXPECT_EQ("SQL_CUR8", CursorName(other));

    // Names beginning with SQL_CUR or SQLCUR are reserved for generated ones, and this one begins
    // with the first of them.
    EXPECT_EQ("-1 34000", Outcome(SetCursorName(m_statement, "SQL_CURSOR1")));
    EXPECT_EQ("-1 34000", Outcome(SetCursorName(m_statement, "SQLCURX")));
    // The reserved prefix applies here too, but the name is the one the other statement holds, and
    // the duplicate is what gets reported.
    EXPECT_EQ("-1 3C000", Outcome(SetCursorName(m_statement, "SQL_CUR8")));
    // Accepted because the reserved prefix is compared with its case, so the lower-case form is an
    // ordinary name.
    EXPECT_EQ("0 ", Outcome(SetCursorName(m_statement, "sql_cur1")));
    // A name set by the application is guarded against duplicates like a generated one. The
    // diagnostic is on the other statement, hence the second argument.
    EXPECT_EQ("-1 3C000", Outcome(SetCursorName(other, "sql_cur1"), other));
    EXPECT_EQ("sql_cur1", CursorName(m_statement));

    // The ANSI form and a cut name.
    SQLCHAR name[4] = {0};
    SQLSMALLINT length = 0;
    // Four bytes hold three characters and the terminator, so "sql_cur1" comes back as "sql",
    // while the length still tells the full 8.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLGetCursorName(m_statement, name, 4, &length));
    EXPECT_EQ("01004", FirstState(SQL_HANDLE_STMT, m_statement));
    EXPECT_EQ(8, length);
    EXPECT_EQ("sql", std::string(reinterpret_cast<char*>(name)));
    SQLFreeHandle(SQL_HANDLE_STMT, other);
}

TEST_F(StatementDriverManagerTest, AttributesHaveTheirDefaultsSubstitutionsAndRefusals)
{
    struct Case
    {
        SQLINTEGER m_attribute;
        SQLULEN m_value;
    };
    for (const Case& c :
         {Case{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_FORWARD_ONLY},
          Case{SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY}, Case{SQL_ATTR_USE_BOOKMARKS, SQL_UB_OFF},
          Case{SQL_ATTR_CURSOR_SENSITIVITY, SQL_UNSPECIFIED}, Case{SQL_ATTR_METADATA_ID, SQL_FALSE},
          Case{SQL_ATTR_MAX_ROWS, 0}, Case{SQL_ATTR_QUERY_TIMEOUT, 0},
          Case{SQL_ATTR_RETRIEVE_DATA, SQL_RD_ON}})
    {
        // None of the expected defaults is 99, so a call that succeeds without writing the value
        // is caught.
        SQLULEN value = 99;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttrW(m_statement, c.m_attribute, &value, 0, nullptr))
            << c.m_attribute;
        EXPECT_EQ(c.m_value, value) << c.m_attribute;
    }

    struct Set
    {
        SQLINTEGER m_attribute;
        // An integer attribute is passed in the pointer argument itself, so the value is kept in
        // an integer as wide as a pointer.
        std::uintptr_t m_value;
        std::string m_outcome;
    };
    // Three different answers: a static cursor is replaced by a supported type with a warning, a
    // locking concurrency is refused as a value, and the row number is refused as an attribute
    // because it can only be read.
    for (const Set& c : {Set{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC, "1 01S02"},
                         Set{SQL_ATTR_CONCURRENCY, SQL_CONCUR_LOCK, "-1 HY024"},
                         Set{SQL_ATTR_CURSOR_SENSITIVITY, SQL_UNSPECIFIED, "0 "},
                         Set{SQL_ATTR_MAX_ROWS, 40, "0 "}, Set{SQL_ATTR_ROW_NUMBER, 1, "-1 HY092"}})
    {
        EXPECT_EQ(c.m_outcome, Outcome(SQLSetStmtAttrW(m_statement, c.m_attribute,
                                                       reinterpret_cast<SQLPOINTER>(c.m_value), 0)))
            << c.m_attribute;
    }
    // The warning has to mean a real substitution: after the request for a static cursor the type
    // must still read forward-only, while the accepted 40 for the row limit must have been stored.
    SQLULEN value = 99;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_CURSOR_TYPE, &value, 0, nullptr));
    EXPECT_EQ(static_cast<SQLULEN>(SQL_CURSOR_FORWARD_ONLY), value);
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_MAX_ROWS, &value, 0, nullptr));
    EXPECT_EQ(40u, value);

    // The array size is the row descriptor's.
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(10), 0));
    // Set through the statement and read from the header of the application row descriptor, which
    // shows that both are one value and not two copies.
    EXPECT_EQ(10u, DescField<SQLULEN>(Descriptor(SQL_ATTR_APP_ROW_DESC), 0, SQL_DESC_ARRAY_SIZE));
}

// SQL_ROWSET_SIZE is a SQLULEN on the 64-bit build: every read writes all of it, whichever way it
// was set, and a value past 32 bits reads back whole.
TEST_F(StatementDriverManagerTest, TheRowsetSizeIsReadAsAWholeSqlulen)
{
    // Fills every byte, so a read that wrote only 32 bits would leave the upper half: on a
    // little-endian machine a size of 1 would come back as 0xAAAAAAAA00000001.
    const SQLULEN guard = static_cast<SQLULEN>(0xAAAAAAAAAAAAAAAAull);
    // Reads the size by three calls, each into a freshly filled value, and demands that they
    // agree. It returns the first, so the caller compares just one number.
    auto read = [&](const char* in_how)
    {
        struct Read
        {
            const char* m_name;
            // SQLGetStmtOption has no length argument; its length stays 0 and is not checked.
            bool m_givesLength;
            // A plain function pointer is enough because the lambdas below capture nothing.
            SQLRETURN (*m_call)(SQLHSTMT, SQLPOINTER, SQLINTEGER*);
        };
        const Read reads[] = {
            {"SQLGetStmtAttr", true,
             [](SQLHSTMT in_statement, SQLPOINTER out_value, SQLINTEGER* out_length)
             { return SQLGetStmtAttr(in_statement, SQL_ROWSET_SIZE, out_value, 0, out_length); }},
            {"SQLGetStmtAttrW", true,
             [](SQLHSTMT in_statement, SQLPOINTER out_value, SQLINTEGER* out_length)
             { return SQLGetStmtAttrW(in_statement, SQL_ROWSET_SIZE, out_value, 0, out_length); }},
            {"SQLGetStmtOption", false,
             [](SQLHSTMT in_statement, SQLPOINTER out_value, SQLINTEGER*)
             { return SQLGetStmtOption(in_statement, SQL_ROWSET_SIZE, out_value); }},
        };
        std::vector<SQLULEN> values;
        for (const Read& r : reads)
        {
            SQLULEN value = guard;
            SQLINTEGER length = 0;
            EXPECT_EQ(SQL_SUCCESS, r.m_call(m_statement, &value, &length)) << r.m_name << " " << in_how;
            if (r.m_givesLength)
            {
                EXPECT_EQ(static_cast<SQLINTEGER>(sizeof(SQLULEN)), length) << r.m_name << " " << in_how;
            }
            values.push_back(value);
        }
        EXPECT_EQ(values[0], values[1]) << in_how;
        EXPECT_EQ(values[0], values[2]) << in_how;
        return values[0];
    };
    EXPECT_EQ(1u, read("by default"));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtOption(m_statement, SQL_ROWSET_SIZE, 3));
    EXPECT_EQ(3u, read("after SQLSetStmtOption"));
    // This is 4294967301. Cut to 32 bits anywhere on its way in or out it would read as 5.
    const SQLULEN wide = (static_cast<SQLULEN>(1) << 32) + 5;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ROWSET_SIZE, reinterpret_cast<SQLPOINTER>(wide), 0));
    EXPECT_EQ(wide, read("after SQLSetStmtAttr past 32 bits"));
}

TEST_F(StatementDriverManagerTest, AnAllocatedStatementRefusesWhatNeedsAQuery)
{
    SQLSMALLINT count = 0;
    EXPECT_EQ("-1 HY010", Outcome(SQLNumResultCols(m_statement, &count)));
    EXPECT_EQ("-1 HY010", Outcome(SQLFetch(m_statement)));
    // With no cursor open, SQLCloseCursor reports an invalid cursor state, whereas SQLFreeStmt
    // with SQL_CLOSE on the next line accepts the same situation.
    EXPECT_EQ("-1 24000", Outcome(SQLCloseCursor(m_statement)));
    EXPECT_EQ("0 ", Outcome(SQLFreeStmt(m_statement, SQL_CLOSE)));
    SQLWCHAR name[8];
    EXPECT_EQ("-1 HY010",
              Outcome(SQLDescribeColW(m_statement, 1, name, 8, nullptr, nullptr, nullptr, nullptr, nullptr)));
}

TEST_F(StatementDriverManagerTest, BindingWritesTheFieldsTheDescriptorsReadBack)
{
    char buffer[16];
    SQLLEN indicator = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &indicator));
    SQLHDESC ard = Descriptor(SQL_ATTR_APP_ROW_DESC);
    EXPECT_EQ(1, DescField<SQLSMALLINT>(ard, 0, SQL_DESC_COUNT));
    EXPECT_EQ(SQL_C_CHAR, DescField<SQLSMALLINT>(ard, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(static_cast<SQLLEN>(sizeof(buffer)), DescField<SQLLEN>(ard, 1, SQL_DESC_OCTET_LENGTH));
    EXPECT_EQ(static_cast<SQLPOINTER>(buffer), DescField<SQLPOINTER>(ard, 1, SQL_DESC_DATA_PTR));
    // SQLBindCol takes a single address for both length and null indicator, and here it must have
    // reached the indicator field.
    EXPECT_EQ(static_cast<SQLPOINTER>(&indicator), DescField<SQLPOINTER>(ard, 1, SQL_DESC_INDICATOR_PTR));
    // Column 0 is the bookmark column, refused as a feature not supported, in line with bookmarks
    // being off by default.
    EXPECT_EQ("-1 HYC00", Outcome(SQLBindCol(m_statement, 0, SQL_C_BOOKMARK, buffer, 4, nullptr)));

    SQLINTEGER parameter = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_DECIMAL, 10, 2,
                                            buffer, sizeof(buffer), &indicator));
    // The second marker differs from the first in having an unsigned C type and no length pointer,
    // which the sign check below relies on.
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_ULONG, SQL_INTEGER, 0, 0,
                                            &parameter, 0, nullptr));
    // One SQLBindParameter call fills two descriptors: the C type and the buffer go to the
    // application's, the SQL type, precision, scale and direction to the implementation's.
    SQLHDESC apd = Descriptor(SQL_ATTR_APP_PARAM_DESC);
    SQLHDESC ipd = Descriptor(SQL_ATTR_IMP_PARAM_DESC);
    EXPECT_EQ(2, DescField<SQLSMALLINT>(apd, 0, SQL_DESC_COUNT));
    EXPECT_EQ(SQL_C_CHAR, DescField<SQLSMALLINT>(apd, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(static_cast<SQLPOINTER>(&parameter), DescField<SQLPOINTER>(apd, 2, SQL_DESC_DATA_PTR));
    EXPECT_EQ(SQL_DECIMAL, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(10, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_PRECISION));
    EXPECT_EQ(2, DescField<SQLSMALLINT>(ipd, 1, SQL_DESC_SCALE));
    // SQL_INTEGER says nothing about a sign, so the field can only have come from the C type
    // SQL_C_ULONG.
    EXPECT_EQ(SQL_TRUE, DescField<SQLSMALLINT>(ipd, 2, SQL_DESC_UNSIGNED));
    EXPECT_EQ(SQL_PARAM_INPUT, DescField<SQLSMALLINT>(ipd, 2, SQL_DESC_PARAMETER_TYPE));

    // Unbinding sets the count of the row descriptor back to 0. The handle fetched earlier stays
    // valid, since the descriptor itself is kept.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    EXPECT_EQ(0, DescField<SQLSMALLINT>(ard, 0, SQL_DESC_COUNT));
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    EXPECT_EQ(0, DescField<SQLSMALLINT>(apd, 0, SQL_DESC_COUNT));
    // Resetting the parameters empties only the application's side; the implementation descriptor
    // still describes both.
    EXPECT_EQ(2, DescField<SQLSMALLINT>(ipd, 0, SQL_DESC_COUNT));
}

TEST_F(StatementDriverManagerTest, FreeingTheStatementWithSqlDropReleasesIt)
{
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_DROP));
    // SQL_DROP has freed the handle itself, not just its cursor, so the member must not go on
    // naming it.
    m_statement = nullptr;
    // The connection has no statement left, so it disconnects cleanly.
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
}
} // namespace
