// Rows as the test servers send them, read through unixODBC on both roads, narrow and wide, one
// row at a time and in blocks. ZevoServer1 separates a row's values with tabs: a row of more
// values than the driver's select list has (a text holding a tab) is refused with 100160 naming the
// count expected (the columns and the sort keys the driver appended), that row alone, while
// ZevoServer2 sends typed values and reads every text back exactly.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::OnEitherServer;
using ZevoDriverManager::U;
using ZevoDriverManager::ZevoDriverManagerFixture;

// The table vals, made through the native road: vk 0 to 16, vs holding a tab where vk is 1, 5, 9 or
// 13 ("plain" elsewhere), vn = 10 * vk, and vh ("row 0", "row 1", ...) to sort by.
const int ROWS = 17;
const char* const TABBED = "a\tb";

bool IsTabbed(int in_row)
{
    return (in_row % 4) == 1;
}

struct TextRowsCase
{
    const char* m_name;
    // UseNativeQuery: 1 sends the text as written, 0 the driver's translation.
    const char* m_road;
    const char* m_sql;
    // The values a ZevoServer1 row must carry, which its refusal names.
    const char* m_expected;
    bool m_isWide;
};

const char* const SORTED_BY_SELECTED = "SELECT vk, vs, vn FROM vals ORDER BY vk";
// vh is not selected: the translated road appends it to the select list as a sort key.
const char* const SORTED_BY_HIDDEN = "SELECT vk, vs, vn FROM vals ORDER BY vh, vk";

const TextRowsCase CASES[] = {
    {"NativeNarrow", "1", SORTED_BY_SELECTED, "where 3 were expected", false},
    {"NativeWide", "1", SORTED_BY_SELECTED, "where 3 were expected", true},
    {"TranslatedNarrow", "0", SORTED_BY_SELECTED, "where 3 were expected", false},
    {"TranslatedWide", "0", SORTED_BY_SELECTED, "where 3 were expected", true},
    {"NativeSortedByAHiddenKey", "1", SORTED_BY_HIDDEN, "where 3 were expected", false},
    {"TranslatedSortedByAHiddenKeyNarrow", "0", SORTED_BY_HIDDEN, "where 4 were expected", false},
    {"TranslatedSortedByAHiddenKeyWide", "0", SORTED_BY_HIDDEN, "where 4 were expected", true},
};

// The rows in the order each statement sorts them: by vk, or by vh ("row 0", "row 1", "row 10",
// ... as text).
std::vector<int> Order(const char* in_sql)
{
    std::vector<int> order;
    for (int i = 0; i < ROWS; ++i)
    {
        order.push_back(i);
    }
    if (in_sql == SORTED_BY_HIDDEN)
    {
        std::sort(order.begin(), order.end(),
                  [](int a, int b) { return "row " + std::to_string(a) < "row " + std::to_string(b); });
    }
    return order;
}

class ZevoTextRowsTest : public OnEitherServer<ZevoDriverManagerFixture>
{
protected:
    // A new connection on the road, and on the first the table made and filled.
    void Reconnect(const char* in_road)
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        else
        {
            Connect("UseNativeQuery=1;");
            ExecDirect("CREATE TABLE vals (vk INTEGER, vs TEXT, vn INTEGER, vh TEXT)");
            SQLFreeStmt(m_statement, SQL_CLOSE);
            for (int i = 0; i < ROWS; ++i)
            {
                ExecDirect("INSERT INTO vals VALUES (" + std::to_string(i) + ", '" +
                           (IsTabbed(i) ? TABBED : "plain") + "', " + std::to_string(10 * i) + ", 'row " +
                           std::to_string(i) + "')");
                SQLFreeStmt(m_statement, SQL_CLOSE);
            }
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(std::string("UseNativeQuery=") + in_road + ";");
    }

    // A new connection on the case's road, and the case's statement executed on it.
    void Run(const TextRowsCase& in_case)
    {
        Reconnect(in_case.m_road);
        SQLRETURN result = SQL_ERROR;
        if (in_case.m_isWide)
        {
            std::u16string sql = U(in_case.m_sql);
            result = SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS);
        }
        else
        {
            result = SQLExecDirect(m_statement, (SQLCHAR*)in_case.m_sql, SQL_NTS);
        }
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    // Whether the server refuses the row: only ZevoServer1 separates values with tabs.
    bool IsRefused(int in_row) const { return (1 == ServerType()) && IsTabbed(in_row); }

    // The record of a refused row: 100160, the count expected and the usual cause.
    static void ExpectRefusal(const std::string& in_record, const TextRowsCase& in_case)
    {
        EXPECT_NE(std::string::npos, in_record.find("(100160)")) << in_record;
        EXPECT_NE(std::string::npos, in_record.find(in_case.m_expected)) << in_record;
        EXPECT_NE(std::string::npos, in_record.find("a text value that holds a tab")) << in_record;
    }
};

// One row a fetch: a refused row fails its own fetch only, and the next fetch reads the next row.
TEST_P(ZevoTextRowsTest, OneRowFetchesReadEveryWholeRowAndRefuseOnlyTheRowsOfMoreValues)
{
    for (const TextRowsCase& c : CASES)
    {
        SCOPED_TRACE(c.m_name);
        Run(c);
        for (const int row : Order(c.m_sql))
        {
            SCOPED_TRACE("b_int " + std::to_string(row));
            const SQLRETURN fetched = SQLFetch(m_statement);
            if (IsRefused(row))
            {
                ASSERT_EQ(SQL_ERROR, fetched);
                ExpectRefusal(Diagnostic(SQL_HANDLE_STMT, m_statement), c);
                continue;
            }
            ASSERT_EQ(SQL_SUCCESS, fetched) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(std::to_string(row), c.m_isWide ? WideData(1) : CharData(1));
            EXPECT_EQ(IsTabbed(row) ? TABBED : "plain", c.m_isWide ? WideData(2) : CharData(2));
            EXPECT_EQ(std::to_string(10 * row), c.m_isWide ? WideData(3) : CharData(3));
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
}

// A block of 20: each refused row is SQL_ROW_ERROR with a record of its own row number, every
// other row is delivered, and the fetch says SQL_SUCCESS_WITH_INFO (ODBC's block cursors).
TEST_P(ZevoTextRowsTest, ABlockFetchDeliversEveryWholeRowBesideTheRefusedOnes)
{
    const SQLULEN SIZE = 20;
    for (const TextRowsCase& c : CASES)
    {
        SCOPED_TRACE(c.m_name);
        Run(c);
        SQLINTEGER numbers[SIZE] = {0};
        char narrow[SIZE][16] = {{0}};
        SQLWCHAR wide[SIZE][16] = {{0}};
        SQLINTEGER tens[SIZE] = {0};
        SQLLEN indicators[3][SIZE] = {{0}};
        SQLUSMALLINT statuses[SIZE] = {0};
        SQLULEN fetched = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                              reinterpret_cast<SQLPOINTER>(SIZE), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_SLONG, numbers, 0, indicators[0]));
        if (c.m_isWide)
        {
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindCol(m_statement, 2, SQL_C_WCHAR, wide, sizeof(wide[0]), indicators[1]));
        }
        else
        {
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindCol(m_statement, 2, SQL_C_CHAR, narrow, sizeof(narrow[0]), indicators[1]));
        }
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 3, SQL_C_SLONG, tens, 0, indicators[2]));

        const SQLRETURN result = SQLFetch(m_statement);
        EXPECT_EQ((1 == ServerType()) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS, result)
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(static_cast<SQLULEN>(ROWS), fetched);
        const std::vector<int> order = Order(c.m_sql);
        std::vector<SQLLEN> refusedPositions;
        for (SQLULEN position = 0; position < SIZE; ++position)
        {
            if (position >= order.size())
            {
                EXPECT_EQ(SQL_ROW_NOROW, statuses[position]) << position;
                continue;
            }
            const int row = order[position];
            SCOPED_TRACE("b_int " + std::to_string(row));
            if (IsRefused(row))
            {
                EXPECT_EQ(SQL_ROW_ERROR, statuses[position]);
                refusedPositions.push_back(static_cast<SQLLEN>(position + 1));
                continue;
            }
            EXPECT_EQ(SQL_ROW_SUCCESS, statuses[position]);
            EXPECT_EQ(row, numbers[position]);
            std::string text;
            if (c.m_isWide)
            {
                for (SQLLEN i = 0; i < indicators[1][position] / static_cast<SQLLEN>(sizeof(SQLWCHAR)); ++i)
                {
                    text += static_cast<char>(wide[position][i]);
                }
            }
            else
            {
                text.assign(narrow[position],
                            static_cast<size_t>(std::max<SQLLEN>(indicators[1][position], 0)));
            }
            EXPECT_EQ(IsTabbed(row) ? TABBED : "plain", text);
            EXPECT_EQ(10 * row, tens[position]);
        }
        // One record for each refused row, naming its row in the rowset.
        std::vector<SQLLEN> recordRows;
        for (SQLSMALLINT record = 1;; ++record)
        {
            SQLLEN rowNumber = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagField(SQL_HANDLE_STMT, m_statement, record, SQL_DIAG_ROW_NUMBER,
                                               &rowNumber, 0, nullptr)))
            {
                break;
            }
            recordRows.push_back(rowNumber);
        }
        EXPECT_EQ(refusedPositions, recordRows) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (!refusedPositions.empty())
        {
            ExpectRefusal(Diagnostic(SQL_HANDLE_STMT, m_statement), c);
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
}

BOTH_SERVER_TYPES(ZevoTextRowsTest);
} // namespace

namespace
{
// Replies past Thrift's default message size (100 MiB): 10,000 rows of 12,000 characters come in one
// block of the default RowsFetchedPerBlock, one row a fetch and in blocks, narrow and wide; a single
// value past what the driver reads of one value is refused naming the key that makes replies
// smaller, and the connection goes on.
class ZevoLargeRepliesTest : public OnEitherServer<ZevoDriverManagerFixture>
{
protected:
    std::vector<std::string> ServerArguments() const override { return {"--bench-rows", "10000"}; }
};

const char* const LONG_ROWS = "SELECT b_int, REPEAT('x', 12000) FROM bench";

TEST_P(ZevoLargeRepliesTest, ABlockOfMoreThan100MiBIsReadWhole)
{
    for (const char* road : {"1", "0"})
    {
        SCOPED_TRACE(std::string("UseNativeQuery=") + road);
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(std::string("UseNativeQuery=") + road + ";");

        // One row a fetch, narrow.
        ExecDirect(LONG_ROWS);
        static char text[12001];
        int rows = 0;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            SQLLEN indicator = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 2, SQL_C_CHAR, text, sizeof(text), &indicator))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            ASSERT_EQ(12000, indicator);
            ++rows;
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(10000, rows);
        SQLFreeStmt(m_statement, SQL_CLOSE);

        // Blocks of 100 rows, wide.
        std::u16string sql = U(LONG_ROWS);
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const SQLULEN SIZE = 100;
        std::vector<SQLWCHAR> wide(SIZE * 12001);
        std::vector<SQLLEN> indicators(SIZE);
        SQLULEN fetched = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                              reinterpret_cast<SQLPOINTER>(SIZE), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_WCHAR, wide.data(), 12001 * sizeof(SQLWCHAR),
                                          indicators.data()));
        SQLULEN total = 0;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            for (SQLULEN i = 0; i < fetched; ++i)
            {
                ASSERT_EQ(static_cast<SQLLEN>(12000 * sizeof(SQLWCHAR)), indicators[i]);
                ASSERT_EQ(u'x', wide[i * 12001 + 11999]);
            }
            total += fetched;
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(10000u, total);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_UNBIND);
        SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    }
}

// ZevoServer2's rows are read by the driver's own reader, which takes such a value; ZevoServer1's
// are Thrift's strings.
TEST_P(ZevoLargeRepliesTest, AValueLargerThanThriftReadsIsRefusedNamingRowsFetchedPerBlock)
{
    Connect("UseNativeQuery=1;");
    // One byte past 100 MiB.
    ExecDirect("SELECT REPEAT('x', 104857601)");
    const SQLRETURN result = SQLFetch(m_statement);
    if (2 == ServerType())
    {
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        char piece[8] = {0};
        SQLLEN indicator = 0;
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
                  SQLGetData(m_statement, 1, SQL_C_CHAR, piece, sizeof(piece), &indicator));
        EXPECT_EQ(104857601, indicator);
        return;
    }
    EXPECT_EQ(SQL_ERROR, result);
    const std::string record = Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ("08S01", record.substr(0, 5)) << record;
    EXPECT_NE(std::string::npos, record.find("(100540)")) << record;
    EXPECT_NE(std::string::npos, record.find("RowsFetchedPerBlock")) << record;
    EXPECT_NE(std::string::npos, record.find("104857600 bytes for one value")) << record;
    SQLFreeStmt(m_statement, SQL_CLOSE);
    // The connection goes on.
    ExecDirect("SELECT n FROM numbers");
    EXPECT_EQ(10, CountRows());
}

BOTH_SERVER_TYPES(ZevoLargeRepliesTest);
} // namespace
