// Preparation and execution through unixODBC's driver manager with the test data store's query
// executor: the prepared, executed and cursor states, row counts, parameter arrays.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;
using UnixOdbcText::U;

// Each test scripts the store's answers through Script(), drives m_statement with real ODBC calls,
// and then checks both sides: the return codes and SQLSTATEs the application sees, and the texts,
// rows and execution counts the store recorded. Expected outcomes are written as return code,
// space, SQLSTATE, so "0 " is a success without a diagnostic and "-1 HY010" is SQL_ERROR with that
// state. The tests call Connect themselves, because the ODBC version differs between them.
class ExecutionDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside a called function ends only that function, so the wrapper is
        // what stops this SetUp when the base one fails.
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
    }

    // Runs in_text in one step. The UTF-16 copy dies on return, even when the answer is
    // SQL_NEED_DATA and the execution is finished later by SQLParamData, so the callee has to be
    // done with the text by then.
    SQLRETURN ExecDirect(const std::string& in_text)
    {
        std::u16string text = U(in_text);
        // SQL_NTS works because data() of a std::u16string ends in a null character. The cast
        // relies on SQLWCHAR being 16 bits wide, and the string is a non-const local because the
        // ODBC prototype takes a writable pointer.
        return SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    // Leaves in_text prepared on m_statement for later SQLExecute calls; as in ExecDirect, the
    // converted text lives only for the call.
    SQLRETURN Prepare(const std::string& in_text)
    {
        std::u16string text = U(in_text);
        return SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }
};

TEST_F(ExecutionDriverManagerTest, ADirectQueryOpensACursorAndClosingItFreesTheStatement)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryRows = {{"x"}, {"y"}};
    ASSERT_EQ("0 ", Outcome(ExecDirect("SELECT c1 FROM t")));
    // One direct execution reaches the store as exactly one prepared text and one execution.
    EXPECT_EQ((std::vector<std::string>{"SELECT c1 FROM t"}), Script().m_preparedTexts);
    EXPECT_EQ(1, Script().m_executions);
    SQLSMALLINT columns = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
    EXPECT_EQ(1, columns);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("x", GetText(1));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("y", GetText(1));
    // Running out of rows does not close the cursor: the SQLCloseCursor that follows still has one
    // to close, and would fail with 24000 otherwise.
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    // HY010 is a function sequence error: a direct execution leaves no prepared text for
    // SQLExecute to run.
    EXPECT_EQ("-1 HY010", Outcome(SQLExecute(m_statement)));
}

TEST_F(ExecutionDriverManagerTest, APreparedQueryIsDescribedBeforeExecutionAndRunsAgainAfterClosing)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryColumns = {"A", "B"};
    Script().m_queryRows = {{"1", "2"}};
    ASSERT_EQ("0 ", Outcome(Prepare("SELECT a, b FROM t WHERE a = ?")));
    // Preparing must not execute; the column and parameter counts below are therefore answered
    // from the preparation alone.
    EXPECT_EQ(0, Script().m_executions);
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    EXPECT_EQ(2, count);
    // The count variable is reused, so the 2 columns read before must be overwritten by the 1
    // parameter marker.
    ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
    EXPECT_EQ(1, count);
    // The parameter is not bound yet.
    EXPECT_EQ("-1 07002", Outcome(SQLExecute(m_statement)));

    char value[8] = "1";
    SQLLEN valueLength = SQL_NTS;
    // The binding stores addresses, not the value: value and valueLength are read at each
    // SQLExecute and must stay alive through both rounds.
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0,
                                            value, sizeof(value), &valueLength));
    // The second round shows that closing the cursor keeps both the preparation and the binding.
    // Without SQL_CLOSE at the end of a round, the next SQLExecute would meet an open cursor.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        EXPECT_EQ("2", GetText(2));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
    EXPECT_EQ(2, Script().m_executions);
    // A recorded row is the number of its parameter set, a colon and the values. The number starts
    // again at each execution, so both rounds give "1: 1".
    EXPECT_EQ((std::vector<std::string>{"1: 1", "1: 1"}), Script().m_executedRows);
}

TEST_F(ExecutionDriverManagerTest, AStatementWithoutRowsAnswersByTheApplicationsVersion)
{
    struct Case
    {
        SQLINTEGER m_version;
        int m_rowCount;
        SQLRETURN m_result;
    };
    // An update that touches no row is SQL_NO_DATA to an ODBC 3 application but plain success to
    // an ODBC 2 one. The third case shows that ODBC 3 also gets success once rows are affected,
    // here 4.
    const Case cases[] = {
        {SQL_OV_ODBC3, 0, SQL_NO_DATA},
        {SQL_OV_ODBC2, 0, SQL_SUCCESS},
        {SQL_OV_ODBC3, 4, SQL_SUCCESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.m_version) + " " + std::to_string(c.m_rowCount));
        // The ODBC version belongs to the environment and has to be chosen before connecting, so
        // each case drops the handles and connects anew. The script is filled after TearDown, so a
        // case does not depend on what TearDown leaves in it.
        TearDown();
        Script().m_makeDataEngines = true;
        Script().m_queryRowCount = c.m_rowCount;
        Connect(c.m_version);
        EXPECT_EQ(c.m_result, ExecDirect("UPDATE t SET a = 1"));
        // A start value no case expects, so a call that succeeds without writing the count is
        // noticed.
        SQLLEN rowCount = -7;
        ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &rowCount));
        EXPECT_EQ(c.m_rowCount, rowCount);
        // No cursor after a row count.
        EXPECT_EQ("-1 24000", Outcome(SQLFetch(m_statement)));
    }
}

TEST_F(ExecutionDriverManagerTest, AParameterArrayRunsEveryRowButTheIgnoredOnes)
{
    Connect(SQL_OV_ODBC3);
    // Column-wise binding: the values lie sizeof(values[0]) = 4 bytes apart, the buffer length
    // given to SQLBindParameter, while the lengths form an array of their own. Set 3 therefore
    // reads its value at byte 8, had its length not been SQL_NULL_DATA.
    char values[3][4] = {"a", "b", "c"};
    SQLLEN lengths[3] = {SQL_NTS, SQL_NTS, SQL_NULL_DATA};
    SQLUSMALLINT operations[3] = {SQL_PARAM_PROCEED, SQL_PARAM_IGNORE, SQL_PARAM_PROCEED};
    // 99 is none of the statuses expected below, so an entry that is never written fails the test.
    SQLUSMALLINT statuses[3] = {99, 99, 99};
    SQLULEN processed = 0;
    // The attribute takes an integer passed in the pointer argument; the 3 is a count and not an
    // address.
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_OPERATION_PTR, operations, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_STATUS_PTR, statuses, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 3, 0,
                                            values, sizeof(values[0]), lengths));
    ASSERT_EQ("0 ", Outcome(ExecDirect("INSERT INTO t VALUES (?)")));
    // The ignored set keeps its number: the store sees sets 1 and 3, not 1 and 2. The "c" of set 3
    // is not used, because its length says NULL.
    EXPECT_EQ((std::vector<std::string>{"1: a", "3: NULL"}), Script().m_executedRows);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[0]);
    EXPECT_EQ(SQL_PARAM_UNUSED, statuses[1]);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[2]);
    // The processed count includes the ignored set, so it is 3 although two rows were executed.
    EXPECT_EQ(3u, processed);
}
TEST_F(ExecutionDriverManagerTest, RowWiseParametersAreReadThroughTheBindOffset)
{
    Connect(SQL_OV_ODBC3);
    struct Row
    {
        char m_name[8];
        SQLLEN m_nameLength;
        char m_code[4];
        SQLLEN m_codeLength;
    };
    // The last row tells a length from a terminator: "dd" with length 1 must arrive as "d". Its
    // code "D" must arrive as NULL, because the indicator outranks the buffer.
    Row rows[4] = {{"a", SQL_NTS, "A", SQL_NTS},
                   {"b", SQL_NTS, "B", SQL_NTS},
                   {"c", SQL_NTS, "C", SQL_NTS},
                   {"dd", 1, "D", SQL_NULL_DATA}};
    // Each address is the bound address plus this offset plus the set's index times sizeof(Row).
    // With two rows of offset, set 1 reads rows[2] and set 2 reads rows[3], although rows[0] is
    // what gets bound.
    SQLLEN offset = 2 * static_cast<SQLLEN>(sizeof(Row));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(2), 0));
    // A bind type other than SQL_PARAM_BIND_BY_COLUMN switches to row-wise binding and is the
    // stride between sets, so it must be the full size of Row with its padding.
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_BIND_TYPE,
                                           reinterpret_cast<SQLPOINTER>(sizeof(Row)), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_BIND_OFFSET_PTR, &offset, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 7, 0,
                                            rows[0].m_name, sizeof(rows[0].m_name), &rows[0].m_nameLength));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 3, 0,
                                            rows[0].m_code, sizeof(rows[0].m_code), &rows[0].m_codeLength));
    ASSERT_EQ("0 ", Outcome(ExecDirect("INSERT INTO t VALUES (?, ?)")));
    EXPECT_EQ((std::vector<std::string>{"1: c C", "2: d NULL"}), Script().m_executedRows);

    // The offset is read at each execution.
    Script().m_executedRows.clear();
    // Only the variable changes; nothing is bound again. The same two parameters now read rows[0]
    // and rows[1].
    offset = 0;
    ASSERT_EQ("0 ", Outcome(ExecDirect("INSERT INTO t VALUES (?, ?)")));
    EXPECT_EQ((std::vector<std::string>{"1: a A", "2: b B"}), Script().m_executedRows);
}

// Applications that keep one description of a row (pyodbc among them) bind the members' offsets as
// the addresses and give the rows' address through the bind offset: every length, indicator and
// value is found there, those of values supplied at execution time too.
TEST_F(ExecutionDriverManagerTest, RowWiseParametersBoundAsOffsetsFromTheRowsAddress)
{
    Connect(SQL_OV_ODBC3);
    // No member at offset 0: a null data pointer unbinds.
    struct Row
    {
        SQLLEN m_unused;
        char m_name[8];
        SQLLEN m_nameLength;
        char m_code[4];
        SQLLEN m_codeIndicator;
    };
    // The third name is supplied at execution time, so the "x" in its buffer must never be sent.
    // The second row's "2" is likewise hidden by its NULL indicator.
    Row rows[3] = {{0, "a", SQL_NTS, "1", SQL_NTS},
                   {0, "bb", SQL_NTS, "2", SQL_NULL_DATA},
                   {0, "x", SQL_DATA_AT_EXEC, "3", SQL_NTS}};
    // The offset is the whole address of rows[0]. Added to a bound offsetof value and the stride
    // it gives the real member, for example offsetof(Row, m_name) + &rows[0] + 2 * sizeof(Row) for
    // the name in rows[2].
    SQLLEN offset = static_cast<SQLLEN>(reinterpret_cast<std::uintptr_t>(&rows[0]));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_BIND_TYPE,
                                           reinterpret_cast<SQLPOINTER>(sizeof(Row)), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_PARAM_BIND_OFFSET_PTR, &offset, 0));
    // Neither pointer may be followed as it stands: they are small numbers that become addresses
    // only with the bind offset. Any read that forgets the offset, even of an indicator alone,
    // hits an invalid address.
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 7, 0,
                               reinterpret_cast<SQLPOINTER>(offsetof(Row, m_name)), sizeof(rows[0].m_name),
                               reinterpret_cast<SQLLEN*>(offsetof(Row, m_nameLength))));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 3, 0,
                                            reinterpret_cast<SQLPOINTER>(offsetof(Row, m_code)), 4,
                                            reinterpret_cast<SQLLEN*>(offsetof(Row, m_codeIndicator))));
    // The data-at-execution mark sits in the third row only, so this answer proves that the
    // indicators of later sets are found through offset and stride.
    ASSERT_EQ(SQL_NEED_DATA, ExecDirect("INSERT INTO t VALUES (?, ?)"));
    SQLPOINTER token = nullptr;
    ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
    // The token is the parameter's bound data pointer as the application gave it.
    EXPECT_EQ(reinterpret_cast<SQLPOINTER>(offsetof(Row, m_name)), token);
    char piece[] = "ccc";
    ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, piece, 3));
    // No other value waits for data, so this call ends the piece and runs the statement; its
    // outcome is that of the whole execution.
    ASSERT_EQ("0 ", Outcome(SQLParamData(m_statement, &token)));
    // The store records "pushed" for a value that came through SQLPutData, so neither the "x" of
    // the buffer nor the "ccc" of the piece shows up here.
    EXPECT_EQ((std::vector<std::string>{"1: a 1", "2: bb NULL", "3: pushed 3"}), Script().m_executedRows);
}

// The same shape for a fetch: bound offsets as addresses, the rows' address as the bind offset.
TEST_F(ExecutionDriverManagerTest, RowWiseColumnsBoundAsOffsetsFromTheRowsAddress)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryColumns = {"A", "B"};
    Script().m_queryRows = {{"one", "1"}, {"two", "22"}, {"three", "333"}};
    // The integer is smaller than the indicator after it, so the compiler may pad between them.
    // The test uses offsetof and sizeof throughout instead of adding up member sizes.
    struct Row
    {
        SQLLEN m_unused;
        char m_name[8];
        SQLLEN m_nameLength;
        SQLINTEGER m_number;
        SQLLEN m_numberIndicator;
    };
    Row rows[3] = {};
    SQLLEN offset = static_cast<SQLLEN>(reinterpret_cast<std::uintptr_t>(&rows[0]));
    SQLUSMALLINT statuses[3] = {9, 9, 9};
    SQLULEN fetched = 0;
    // For columns too, the row size as bind type selects row-wise binding and sets the distance
    // from one row's members to the next.
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                           reinterpret_cast<SQLPOINTER>(sizeof(Row)), 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_BIND_OFFSET_PTR, &offset, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttrW(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindCol(m_statement, 1, SQL_C_CHAR, reinterpret_cast<SQLPOINTER>(offsetof(Row, m_name)),
                         sizeof(rows[0].m_name), reinterpret_cast<SQLLEN*>(offsetof(Row, m_nameLength))));
    // The buffer length may be 0 because a fixed-size C type such as SQL_C_SLONG has its length
    // given by the type.
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindCol(m_statement, 2, SQL_C_SLONG, reinterpret_cast<SQLPOINTER>(offsetof(Row, m_number)),
                         0, reinterpret_cast<SQLLEN*>(offsetof(Row, m_numberIndicator))));
    ASSERT_EQ("0 ", Outcome(ExecDirect("SELECT a, b FROM t")));
    // A single fetch fills all three rows, as the row array size asks, and writes the fetched
    // count and one status for each row.
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ(3u, fetched);
    const char* const names[] = {"one", "two", "three"};
    const SQLINTEGER numbers[] = {1, 22, 333};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(names[i], std::string(rows[i].m_name));
        // The length excludes the terminator, so "three" gives 5, while the integer column below
        // reports the size of the C type whatever its digits.
        EXPECT_EQ(static_cast<SQLLEN>(std::strlen(names[i])), rows[i].m_nameLength);
        EXPECT_EQ(numbers[i], rows[i].m_number);
        EXPECT_EQ(static_cast<SQLLEN>(sizeof(SQLINTEGER)), rows[i].m_numberIndicator);
        EXPECT_EQ(SQL_ROW_SUCCESS, statuses[i]);
    }
}

// Binds parameter in_number as a character value supplied at execution time; its token is its number.
void BindAtExecution(SQLHSTMT in_statement, SQLUSMALLINT in_number, SQLSMALLINT in_cType,
                     SQLSMALLINT in_sqlType, SQLULEN in_size, SQLLEN* io_indicator)
{
    *io_indicator = SQL_DATA_AT_EXEC;
    // A failed assertion returns from this helper only, and the calling test goes on. The
    // indicator is read at execution, so the caller's variable must live until then. The data
    // pointer is just the number, cast so that SQLParamData can hand it back.
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindParameter(in_statement, in_number, SQL_PARAM_INPUT, in_cType, in_sqlType, in_size, 0,
                               reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(in_number)), 0,
                               io_indicator));
}

TEST_F(ExecutionDriverManagerTest, DataAtExecutionIsPutPieceByPieceForEachValueInTurn)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryRows = {{"r"}};
    SQLLEN first = 0;
    SQLLEN second = 0;
    BindAtExecution(m_statement, 1, SQL_C_CHAR, SQL_VARCHAR, 10, &first);
    BindAtExecution(m_statement, 2, SQL_C_CHAR, SQL_VARCHAR, 10, &second);
    ASSERT_EQ(SQL_NEED_DATA, ExecDirect("SELECT c1 FROM t WHERE a = ? AND b = ?"));
    // Nothing may run until every value is complete, so the store still counts no execution.
    EXPECT_EQ(0, Script().m_executions);
    SQLPOINTER token = nullptr;
    // The first SQLParamData sends nothing; it only names the first parameter that waits for data.
    ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
    EXPECT_EQ(reinterpret_cast<SQLPOINTER>(1), token);
    char ab[] = "ab";
    char cd[] = "cd";
    ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, ab, 2));
    // The second piece uses SQL_NTS where the first gave a byte count; both forms must append to
    // the same value.
    ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, cd, SQL_NTS));
    // This call closes the value of parameter 1 and asks for parameter 2; the one after the last
    // value executes and returns the query's result.
    ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
    EXPECT_EQ(reinterpret_cast<SQLPOINTER>(2), token);
    char x[] = "x";
    ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, x, 1));
    ASSERT_EQ("0 ", Outcome(SQLParamData(m_statement, &token)));
    EXPECT_EQ(1, Script().m_executions);
    // The joined pieces reach the store as one value of their total length.
    EXPECT_EQ((std::vector<std::string>{"1:abcd", "1:x"}), Script().m_pushedPieces);
    // The query's cursor is open.
    SQLSMALLINT columns = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
    EXPECT_EQ(1, columns);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("r", GetText(1));
}

// One parameter, the pieces sent for it, and the outcome of the first call that does not fully
// succeed.
struct RejectedPieceCase
{
    const char* m_name;
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_size;
    std::vector<std::pair<std::string, SQLLEN>> m_pieces; // bytes and length (SQL_NULL_DATA, ...)
    const char* m_outcome;
};

TEST_F(ExecutionDriverManagerTest, ARejectedPieceEndsTheSequenceAndKeepsThePreparedStatement)
{
    Connect(SQL_OV_ODBC3);
    // The count is needed because the bytes contain zeros: built from the literal alone, the
    // string would end at the first of them.
    const std::string four("\x07\x00\x00\x00", 4);
    // A fixed-size value takes one piece only (HY019), nothing can be joined to NULL (HY020), and
    // 13 characters do not fit a column of 3 (22001).
    const RejectedPieceCase cases[] = {
        {"second piece of an integer", SQL_C_SLONG, SQL_INTEGER, 0, {{four, 4}, {four, 4}}, "-1 HY019"},
        {"piece after NULL", SQL_C_CHAR, SQL_VARCHAR, 10, {{"", SQL_NULL_DATA}, {"a", 1}}, "-1 HY020"},
        {"value longer than the column", SQL_C_CHAR, SQL_VARCHAR, 3, {{"abcdefghijklm", 13}}, "-1 22001"},
    };
    for (const RejectedPieceCase& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // The binding of the previous round points to an indicator that went out of scope with it,
        // so it is dropped before the statement is used again.
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
        ASSERT_EQ("0 ", Outcome(Prepare("UPDATE t SET a = ?")));
        SQLLEN indicator = 0;
        BindAtExecution(m_statement, 1, c.m_cType, c.m_sqlType, c.m_size, &indicator);
        ASSERT_EQ(SQL_NEED_DATA, SQLExecute(m_statement));
        SQLPOINTER token = nullptr;
        ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
        std::string outcome;
        for (const auto& piece : c.m_pieces)
        {
            std::string bytes = piece.first;
            // An empty piece is passed as a null pointer, which goes with its SQL_NULL_DATA
            // length. The copy in bytes supplies the writable buffer that SQLPutData's prototype
            // asks for.
            outcome = Outcome(SQLPutData(m_statement, bytes.empty() ? nullptr : &bytes[0], piece.second));
            if ("0 " != outcome)
            {
                break;
            }
        }
        // When every piece was accepted, the value is ended here, so a rejection counts whether it
        // comes with a piece or only at the end of the value.
        if ("0 " == outcome)
        {
            outcome = Outcome(SQLParamData(m_statement, &token));
        }
        EXPECT_EQ(c.m_outcome, outcome);
        EXPECT_EQ(0, Script().m_executions);
        // Still prepared: the next execution starts a new sequence.
        EXPECT_EQ(SQL_NEED_DATA, SQLExecute(m_statement));
        // Takes the statement out of the sequence just started; otherwise the next round's calls
        // would be refused while data is still awaited.
        ASSERT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    }
}

TEST_F(ExecutionDriverManagerTest, CancelLeavesTheSequenceWhereItsCallStarted)
{
    Connect(SQL_OV_ODBC3);
    // Bound after the preparation, which may describe the parameters anew.
    ASSERT_EQ("0 ", Outcome(Prepare("SELECT c1 FROM t WHERE a = ?")));
    SQLLEN indicator = 0;
    BindAtExecution(m_statement, 1, SQL_C_CHAR, SQL_VARCHAR, 10, &indicator);
    ASSERT_EQ(SQL_NEED_DATA, SQLExecute(m_statement));
    SQLPOINTER token = nullptr;
    ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
    ASSERT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    // The cancel during the sequence is passed on to the store's executor, once.
    EXPECT_EQ(1, Script().m_executorCancels);
    // Back to the prepared query: it is described and runs again.
    SQLSMALLINT columns = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
    EXPECT_EQ(1, columns);
    // 99 is SQL_NEED_DATA: the binding and its indicator survived the cancel, so the execution
    // asks for the value from the start again.
    EXPECT_EQ("99 ", Outcome(SQLExecute(m_statement)));
    ASSERT_EQ(SQL_SUCCESS, SQLCancel(m_statement));

    // A direct execution forgets its text.
    ASSERT_EQ(SQL_NEED_DATA, ExecDirect("SELECT c1 FROM t WHERE a = ?"));
    ASSERT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    EXPECT_EQ("-1 HY010", Outcome(SQLExecute(m_statement)));
    // Three sequences were started and all were cancelled before their value was complete, so the
    // store never executed.
    EXPECT_EQ(0, Script().m_executions);
}
TEST_F(ExecutionDriverManagerTest, CursorStatesRefuseWhatTheirPositionDoesNotAllow)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryRows = {{"x"}};
    ASSERT_EQ("0 ", Outcome(Prepare("SELECT c1 FROM t")));
    ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
    // S5: no row yet.
    SQLULEN rowNumber = 0;
    EXPECT_EQ("-1 24000", Outcome(SQLGetStmtAttrW(m_statement, SQL_ATTR_ROW_NUMBER, &rowNumber, 0, nullptr)));
    // Only forward fetches, and a refused one leaves the cursor unfetched.
    EXPECT_EQ("-1 HY106", Outcome(SQLFetchScroll(m_statement, SQL_FETCH_PRIOR, 0)));
    EXPECT_EQ("-1 24000", Outcome(SQLGetStmtAttrW(m_statement, SQL_ATTR_ROW_NUMBER, &rowNumber, 0, nullptr)));
    // The cursor attributes stay as they were while the cursor is open.
    EXPECT_EQ("-1 24000", Outcome(SQLSetStmtAttrW(m_statement, SQL_ATTR_CONCURRENCY,
                                                  reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0)));
    // The refused calls above must have left the cursor usable and before the first row, for this
    // fetch to deliver "x".
    ASSERT_EQ(SQL_SUCCESS, SQLFetchScroll(m_statement, SQL_FETCH_NEXT, 0));
    char buffer[8];
    SQLLEN length = 0;
    // SQL_ARD_TYPE takes the C type from the application's row descriptor. No column was bound, so
    // column 1 has no record there and the call fails with 07009; the read after it shows that the
    // refusal did not use up the value.
    EXPECT_EQ("-1 07009", Outcome(SQLGetData(m_statement, 1, SQL_ARD_TYPE, buffer, sizeof(buffer), &length)));
    EXPECT_EQ("x", GetText(1));
    // A prepared statement's last result leaves it prepared.
    EXPECT_EQ(SQL_NO_DATA, SQLMoreResults(m_statement));
    // No close is needed before this execution, because SQLMoreResults has ended the cursor. The
    // new execution opens another, which must be closed before the direct one below.
    EXPECT_EQ("0 ", Outcome(SQLExecute(m_statement)));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));

    // A directly executed one forgets its text.
    ASSERT_EQ("0 ", Outcome(ExecDirect("SELECT c1 FROM t")));
    EXPECT_EQ(SQL_NO_DATA, SQLMoreResults(m_statement));
    EXPECT_EQ("-1 HY010", Outcome(SQLExecute(m_statement)));
}

// Catalog arguments a data source without catalogs or schemas cannot take.
TEST_F(ExecutionDriverManagerTest, CatalogsAndSchemasTheDataSourceLacksAreRefused)
{
    // Set before Connect, so the properties are in place whether they are read while connecting or
    // later.
    Script().m_textProperties[9] = "N";   // SQL_CATALOG_NAME
    Script().m_uint32Properties[100] = 0; // SQL_SCHEMA_USAGE
    Connect(SQL_OV_ODBC3);
    struct Case
    {
        const char* m_catalog;
        const char* m_schema;
        const char* m_outcome;
    };
    // A bare "%" matches everything and an empty string means no catalog or schema, so both can be
    // answered without either. A real name or a pattern with a letter in it, such as "c%", cannot
    // and gives HYC00.
    const Case cases[] = {
        {"%", "%", "0 "},       {"", "", "0 "},         {"c", "", "-1 HYC00"},
        {"c%", "", "-1 HYC00"}, {"", "s%", "-1 HYC00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_catalog) + "/" + c.m_schema);
        // data() is not null even for an empty string, so "" arrives as an empty argument of
        // length 0 and not as an omitted one.
        std::u16string catalog = U(c.m_catalog);
        std::u16string schema = U(c.m_schema);
        std::u16string table = U("T");
        EXPECT_EQ(c.m_outcome,
                  Outcome(SQLColumnsW(m_statement, reinterpret_cast<SQLWCHAR*>(catalog.data()),
                                      static_cast<SQLSMALLINT>(catalog.size()),
                                      reinterpret_cast<SQLWCHAR*>(schema.data()),
                                      static_cast<SQLSMALLINT>(schema.size()),
                                      reinterpret_cast<SQLWCHAR*>(table.data()), SQL_NTS, nullptr, 0)));
        // An accepted call leaves its result set open and would block the next SQLColumnsW. After
        // a refused call there is no cursor, and closing then changes nothing.
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}

TEST_F(ExecutionDriverManagerTest, GetDataReadsAValueInPartsAndAsWideText)
{
    Connect(SQL_OV_ODBC3);
    Script().m_queryColumns = {"A", "B"};
    Script().m_queryRows = {{"abcdefgh", "xyz"}};
    ASSERT_EQ("0 ", Outcome(ExecDirect("SELECT a, b FROM t")));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // Each part keeps one byte for the terminator; a part with more to come tells the length of
    // the rest, the last one its own length.
    const std::vector<std::string> parts = {"1 01004|abc|8", "1 01004|def|5", "0 |gh|2"};
    // A 4-byte buffer holds three characters a call: of 8 characters the first call leaves 5 and
    // the second leaves 2, which then fit.
    EXPECT_EQ(parts, TextInParts(1, 4));

    SQLLEN length = 0;
    SQLWCHAR wide[8] = {0};
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 2, SQL_C_WCHAR, wide, sizeof(wide), &length));
    // For wide text the length counts bytes, not characters, and leaves out the terminator: three
    // characters of sizeof(SQLWCHAR) each.
    EXPECT_EQ(static_cast<SQLLEN>(3 * sizeof(SQLWCHAR)), length);
    EXPECT_EQ("xyz", Narrow(wide, 8));
}
} // namespace

namespace
{
// What SQLGetData of one column in one C type delivered: "<return code>|<value>|<length>".
std::string ReadAs(SQLHSTMT in_statement, SQLUSMALLINT in_column, SQLSMALLINT in_cType)
{
    char buffer[32] = {0};
    SQLLEN length = 0;
    const SQLRETURN result = SQLGetData(in_statement, in_column, in_cType, buffer, sizeof(buffer), &length);
    std::string value;
    // NULL is tested before the type, because the buffer is still zeroed then and an integer or
    // double read from it would look like a real 0.
    if (SQL_NULL_DATA == length)
    {
        value = "NULL";
    }
    else if (SQL_C_SLONG == in_cType)
    {
        value = std::to_string(*reinterpret_cast<SQLINTEGER*>(buffer));
    }
    else if (SQL_C_DOUBLE == in_cType)
    {
        // std::to_string prints six decimals, which is why 0.25 is expected as "0.250000"; the
        // text branch returns the characters as the driver wrote them.
        value = std::to_string(*reinterpret_cast<double*>(buffer));
    }
    else
    {
        value = buffer;
    }
    return std::to_string(result) + "|" + value + "|" + std::to_string(length);
}
} // namespace

TEST_F(ExecutionDriverManagerTest, GetDataTakesEachCallsCTypeWhateverTheColumnsBeforeAsked)
{
    Connect(SQL_OV_ODBC3);
    Script().m_typedQueryColumns = {{"A", SQL_VARCHAR, 20}, {"B", SQL_INTEGER}, {"C", SQL_DOUBLE}};
    // Marks which scripted cell text stands for NULL: B in the second row and C in the third are
    // delivered as NULL and not as four letters.
    Script().m_nullCell = "NULL";
    Script().m_queryRows = {{"abcdefgh", "7", "2.5"}, {"ij", "NULL", "0.25"}, {"klm", "-3", "NULL"}};
    ASSERT_EQ("0 ", Outcome(ExecDirect("SELECT a, b, c FROM t")));

    // Each row names the C types in another order, with the default type and a read in parts
    // among them: a type's description never carries over from another type or column.
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    const std::vector<std::string> parts = {"1 01004|abc|8", "1 01004|def|5", "0 |gh|2"};
    EXPECT_EQ(parts, TextInParts(1, 4));
    // The length is that of the delivered C type: 4 for the integer here, but 3 for the double
    // read as the text "2.5" below.
    EXPECT_EQ("0|7|4", ReadAs(m_statement, 2, SQL_C_SLONG));
    EXPECT_EQ("0|2.5|3", ReadAs(m_statement, 3, SQL_C_CHAR));

    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // With SQL_C_DEFAULT the column's SQL type chooses the C type, so the VARCHAR column comes
    // back as narrow text.
    EXPECT_EQ("0|ij|2", ReadAs(m_statement, 1, SQL_C_DEFAULT));
    // The -1 is SQL_NULL_DATA itself, as left in the length variable; the call still succeeds.
    EXPECT_EQ("0|NULL|-1", ReadAs(m_statement, 2, SQL_C_CHAR));
    EXPECT_EQ("0|0.250000|8", ReadAs(m_statement, 3, SQL_C_DOUBLE));

    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("0|klm|3", ReadAs(m_statement, 1, SQL_C_CHAR));
    // The integer column was read as an integer and as text in the rows before; asked for a
    // double, it must now be converted and report 8 bytes.
    EXPECT_EQ("0|-3.000000|8", ReadAs(m_statement, 2, SQL_C_DOUBLE));
    EXPECT_EQ("0|NULL|-1", ReadAs(m_statement, 3, SQL_C_SLONG));
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}
