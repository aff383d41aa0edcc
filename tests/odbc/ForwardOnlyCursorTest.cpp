// The forward-only cursor: rowsets into bound columns (column-wise and row-wise), row statuses
// and counts, and SQLGetData on the current row with its ordering and part rules.
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/Exceptions/NoDataException.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace Korva;
using namespace ExecTest;
using Support::SqlCData;

// Drives a real ForwardOnlyCursor over a ScriptedResult, with the bindings in an ARD and the
// warnings in a diagnostics manager. A test calls Open, then Bind as needed, then Fetch and
// GetData, and reads the outcome from its own buffers, m_buffer, m_diag and the calls recorded in
// m_result.
class CursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallExecServices();
        // These limits are process-wide statics, so each test sets them again. Both are far above
        // the size of any cell here, which keeps chunking out of the results.
        DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = 65532;
        DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = 65532;
        m_diag = MakeDiagManager();
        // The descriptor belongs to the test and not to the cursor: a second Open keeps whatever
        // has been bound.
        m_ard.reset(new ODBC::ImplicitAppDescriptor(reinterpret_cast<SQLHANDLE>(0x77), DescTest::Messages(),
                                                    nullptr, true, nullptr));
    }

    void Open(const std::vector<ScriptedResult::Column>& in_columns,
              const std::vector<std::vector<Cell>>& in_rows, bool in_isRestricted = true,
              bool in_hasVariableBookmarks = false)
    {
        // The old cursor goes first because its destruction calls CloseCursor on its result;
        // replacing m_result before it would leave the cursor with a dangling pointer.
        m_cursor.reset();
        m_result.reset(new ScriptedResult(in_columns, in_rows));
        m_cursor.reset(new ODBC::ForwardOnlyCursor(m_result.get(), m_diag.get(), in_hasVariableBookmarks,
                                                   in_isRestricted));
    }

    void Bind(SQLUSMALLINT in_column, SQLSMALLINT in_cType, void* in_data, SQLLEN in_bufferLength,
              SQLLEN* in_length, SQLLEN* in_indicator)
    {
        // In ODBC, changing a record field other than the deferred pointers unbinds the record, so
        // the type and the length must be set before the data pointer. Type and length are passed
        // by address, the pointers as they are.
        m_ard->SetField(in_column, SQL_DESC_CONCISE_TYPE, &in_cType, SQL_IS_SMALLINT);
        m_ard->SetField(in_column, SQL_DESC_OCTET_LENGTH, &in_bufferLength, 0);
        m_ard->SetField(in_column, SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
        // SQLBindCol would put one address in both fields. Setting them separately lets a test see
        // which of the two the cursor wrote, or leave one null.
        m_ard->SetField(in_column, SQL_DESC_OCTET_LENGTH_PTR, in_length, SQL_IS_POINTER);
        m_ard->SetField(in_column, SQL_DESC_INDICATOR_PTR, in_indicator, SQL_IS_POINTER);
    }

    // Failures inside rows come back in the return code and the statuses. A fault that stops the
    // whole fetch, such as a binding that cannot be converted, leaves here as an ErrorException.
    SQLRETURN Fetch(SQLULEN in_rowsetSize, SQLUSMALLINT* out_status = nullptr, SQLULEN* out_fetched = nullptr)
    {
        return m_cursor->FetchRowset(SQL_FETCH_NEXT, 0, in_rowsetSize, m_ard.get(), out_status, out_fetched);
    }

    // "OK", "NO_DATA", or "STATE key" of the refusal; the bytes land in m_buffer.
    std::string GetData(SQLUSMALLINT in_column, korva_int16 in_cType, korva_uint32 in_bufferLength,
                        SQLLEN* out_length)
    {
        // The filler makes untouched bytes recognisable. The buffer is filled before its address
        // is taken below, and it stays at 64 bytes whatever length the cursor is told.
        m_buffer.assign(64, 0x5A);
        // Each call gets a new target and drops the one before, so a value can be read on in parts
        // only because the cursor itself remembers the position.
        m_target.reset(new SqlCData(in_cType));
        m_target->SetBuffer(m_buffer.data());
        // The claimed length may be smaller than the real buffer, even 0, but must not exceed 64.
        m_target->GetMetadata()->SetBufferLength(in_bufferLength);
        try
        {
            m_cursor->GetData(in_column, m_target.get(), out_length);
            return "OK";
        }
        catch (ODBC::NoDataException&)
        {
            return "NO_DATA";
        }
        catch (Support::ErrorException& e)
        {
            // A manager of its own turns the exception into a state and key, so that refusals add
            // nothing to m_diag, where tests count the warnings.
            std::unique_ptr<ODBC::DiagManager> scratch = MakeDiagManager();
            scratch->AddError(e);
            std::vector<Record> records = ReadRecords(*scratch);
            return records.at(0).m_state + " " + records.at(0).m_key;
        }
    }

    // Takes the count from the caller so that terminators can be compared too; it must not exceed
    // the 64 bytes of m_buffer. Inside the fixture this name hides the cell maker, which is why
    // tests write ExecTest::Text.
    std::string Text(std::size_t in_count) const
    {
        return std::string(m_buffer.begin(), m_buffer.begin() + in_count);
    }

    // The order matters: members are destroyed from the last to the first, so the cursor goes
    // before the result, the ARD and the diagnostics manager it was given as raw pointers.
    std::unique_ptr<ODBC::DiagManager> m_diag;
    std::unique_ptr<ODBC::AppDescriptor> m_ard;
    std::unique_ptr<ScriptedResult> m_result;
    std::unique_ptr<ODBC::ForwardOnlyCursor> m_cursor;
    std::vector<unsigned char> m_buffer;
    std::unique_ptr<SqlCData> m_target;
};

const ScriptedResult::Column INT_COLUMN{SQL_INTEGER, Support::ENC_UTF8};
const ScriptedResult::Column CHAR_COLUMN{SQL_VARCHAR, Support::ENC_UTF8};

// An empty result still counts as fetched from: the call succeeds in saying SQL_NO_DATA, and it
// leaves no row to read.
TEST_F(CursorTest, EmptyResultHasNoDataAndNoRow)
{
    Open({INT_COLUMN}, {});
    // The orientation is refused even when there are no rows, so this is an error and not
    // SQL_NO_DATA.
    EXPECT_THROW(m_cursor->FetchRowset(SQL_FETCH_PRIOR, 0, 1, m_ard.get(), nullptr, nullptr),
                 Support::ErrorException);
    // Starting from 99 proves that the count is written as 0 and not left alone.
    SQLULEN fetched = 99;
    EXPECT_EQ(SQL_NO_DATA, Fetch(1, nullptr, &fetched));
    EXPECT_EQ(0u, fetched);
    // Asking again after the end must give the same answer and not an error.
    fetched = 99;
    EXPECT_EQ(SQL_NO_DATA, Fetch(1, nullptr, &fetched));
    EXPECT_EQ(0u, fetched);
    SQLLEN length = 0;
    EXPECT_EQ("24000 InvalidCursorPos", GetData(1, SQL_C_SLONG, 4, &length));
    EXPECT_THROW(m_cursor->GetCurrentRow(), Support::ErrorException);
    // One entry in the list: the cursor announced its type exactly once, over construction and all
    // the fetches.
    EXPECT_EQ(std::vector<DSI::DSICursorType>{DSI::DSI_FORWARD_ONLY}, m_result->m_cursorTypes);
}

TEST_F(CursorTest, OnlyFetchNextIsSupported)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(1)}});
    for (SQLSMALLINT orientation : {SQL_FETCH_PRIOR, SQL_FETCH_FIRST, SQL_FETCH_ABSOLUTE, SQL_FETCH_RELATIVE})
    {
        try
        {
            m_cursor->FetchRowset(orientation, 0, 1, m_ard.get(), nullptr, nullptr);
            // FAIL returns from the test, so the first orientation wrongly accepted is the one
            // named and the later ones are not tried.
            FAIL() << orientation;
        }
        catch (Support::ErrorException& e)
        {
            EXPECT_EQ(Support::DIAG_HY106, e.GetStateKey());
            EXPECT_EQ(Support::korva_wstring(L"FetchTypeNotSupported"), e.GetMessageKeyOrText());
        }
    }
}

// Two rows meet a rowset of three: the fetch is a full success, and only the status array shows
// that the third slot is empty.
TEST_F(CursorTest, ShortRowsetColumnWise)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(10)}, {Value<korva_int32>(20)}});
    korva_int32 values[3] = {0, 0, 0};
    // -9 is neither a length nor one of ODBC's special values such as SQL_NULL_DATA, so a slot
    // still holding it was not written.
    SQLLEN lengths[3] = {-9, -9, -9};
    Bind(1, SQL_C_SLONG, values, 0, lengths, nullptr);
    SQLUSMALLINT status[3] = {9, 9, 9};
    SQLULEN fetched = 0;
    EXPECT_EQ(SQL_SUCCESS, Fetch(3, status, &fetched));
    EXPECT_EQ(2u, fetched);
    EXPECT_EQ(10, values[0]);
    EXPECT_EQ(20, values[1]);
    EXPECT_EQ(4, lengths[0]);
    EXPECT_EQ(4, lengths[1]) << "length arrays step by one SQLLEN";
    EXPECT_EQ(-9, lengths[2]);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[0]);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[1]);
    EXPECT_EQ(SQL_ROW_NOROW, status[2]);
    // Running into the end inside the rowset leaves no current row, although two rows were
    // delivered. A full rowset of five does have one, as
    // LargerRowsetThenSingleRowsMakesGetDataUsableAgain shows.
    EXPECT_THROW(m_cursor->GetCurrentRow(), Support::ErrorException);
    EXPECT_EQ(SQL_NO_DATA, Fetch(3, status, &fetched));
    EXPECT_EQ(0u, fetched);
    // Two fetches of size 3 leave a single entry.
    EXPECT_EQ(std::vector<korva_uint32>{3}, m_result->m_rowsetSizes)
        << "the size is told only when it changes";
}

TEST_F(CursorTest, RowWiseBindingWithBindOffset)
{
    struct Row
    {
        SQLLEN m_length;
        korva_int32 m_value;
        char m_text[8];
    };
    // 8 + 4 + 8 bytes make 20, padded to 24 so that the next SQLLEN is aligned. This holds where
    // SQLLEN has eight bytes.
    static_assert(sizeof(Row) == 24, "the layout the test names");
    Open({INT_COLUMN, CHAR_COLUMN},
         {{Value<korva_int32>(1), ExecTest::Text("a")}, {Value<korva_int32>(2), ExecTest::Text("bb")}});
    // Eight bytes of lead and room for three rows, 80 bytes in all; two rows are fetched, so the
    // third is spare.
    std::vector<unsigned char> area(8 + 3 * sizeof(Row), 0);
    Row* rows = reinterpret_cast<Row*>(area.data() + 8);
    // The bound addresses are 8 bytes before the rows; the bind offset moves them there.
    unsigned char* base = area.data();
    Row* unshifted = reinterpret_cast<Row*>(base);
    SQLLEN bindOffset = 8;
    // A bind type other than 0 is the size of a row and switches to row-wise binding. A bound
    // address then moves by 24 for each row: the second m_value lies at 8 + 8 + 24 = 40 bytes into
    // the area.
    korva_uint32 bindType = sizeof(Row);
    m_ard->SetHeaderField(SQL_DESC_BIND_TYPE, &bindType);
    // The descriptor holds the address of the offset and not its value, so bindOffset must live
    // until the fetch.
    m_ard->SetHeaderField(SQL_DESC_BIND_OFFSET_PTR, &bindOffset);
    Bind(1, SQL_C_SLONG, &unshifted->m_value, 0, &unshifted->m_length, nullptr);
    Bind(2, SQL_C_CHAR, unshifted->m_text, 8, nullptr, nullptr);
    SQLULEN fetched = 0;
    EXPECT_EQ(SQL_SUCCESS, Fetch(2, nullptr, &fetched));
    EXPECT_EQ(2u, fetched);
    EXPECT_EQ(1, rows[0].m_value);
    EXPECT_EQ(2, rows[1].m_value);
    EXPECT_EQ(4, rows[1].m_length);
    EXPECT_STREQ("a", rows[0].m_text);
    EXPECT_STREQ("bb", rows[1].m_text);
    // The offset held for every column of every row: nothing went to the unshifted addresses'
    // first bytes (the cursor keeps the offset it read, not the ARD, which several statements
    // may share).
    EXPECT_EQ(std::vector<unsigned char>(8, 0), std::vector<unsigned char>(area.begin(), area.begin() + 8));
}

TEST_F(CursorTest, ColumnErrorsMarkTheirRows)
{
    // "x" is no number, so only the middle row fails to convert to SQL_C_SLONG; the rows around it
    // show that the fetch goes on.
    Open({CHAR_COLUMN}, {{ExecTest::Text("1")}, {ExecTest::Text("x")}, {ExecTest::Text("3")}});
    korva_int32 values[3] = {0, 0, 0};
    SQLLEN indicators[3] = {0, 0, 0};
    Bind(1, SQL_C_SLONG, values, 0, nullptr, indicators);
    SQLUSMALLINT status[3] = {9, 9, 9};
    SQLULEN fetched = 0;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, Fetch(3, status, &fetched));
    // A row in error still counts as fetched.
    EXPECT_EQ(3u, fetched);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[0]);
    EXPECT_EQ(SQL_ROW_ERROR, status[1]);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[2]);
    EXPECT_EQ(3, values[2]);
    std::vector<Record> records = ReadRecords(*m_diag);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("22018", records[0].m_state);
    // Rows and columns in the records count from 1, so the middle row is 2.
    EXPECT_EQ(2, records[0].m_row);
    EXPECT_EQ(1, records[0].m_column);
}

TEST_F(CursorTest, EveryRowFailingIsAnErrorWithAllRowsFetched)
{
    Open({CHAR_COLUMN}, {{ExecTest::Text("x")}, {ExecTest::Text("y")}, {ExecTest::Text("z")}});
    korva_int32 values[3] = {0, 0, 0};
    Bind(1, SQL_C_SLONG, values, 0, nullptr, nullptr);
    SQLULEN fetched = 0;
    // With no good row left the result is SQL_ERROR, where one bad row of three gave
    // SQL_SUCCESS_WITH_INFO. It is still a return code and not an exception, and each row leaves
    // its own record.
    EXPECT_EQ(SQL_ERROR, Fetch(3, nullptr, &fetched));
    EXPECT_EQ(3u, fetched);
    EXPECT_EQ(3u, ReadRecords(*m_diag).size());
}

// One cell, how it is bound, and what the fetch must return and write. m_records is compared with
// Describe, and m_length is the expected length variable, where 777 means it was not touched.
struct StatusCase
{
    const char* m_name;
    ScriptedResult::Column m_column;
    Cell m_cell;
    SQLSMALLINT m_cType;
    SQLLEN m_bufferLength;
    bool m_hasIndicator;
    SQLRETURN m_return;
    SQLUSMALLINT m_status;
    const char* m_records;
    SQLLEN m_length;
};

class RowStatusTest : public CursorTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(RowStatusTest, StatusAndRecords)
{
    const StatusCase& c = GetParam();
    // The cell under test sits in column 2 of row 1, so that a record with row and column swapped
    // would not match.
    Open({INT_COLUMN, c.m_column}, {{Value<korva_int32>(1), c.m_cell}});
    unsigned char data[32] = {0};
    SQLLEN length = 777;
    SQLLEN indicator = 0;
    Bind(2, c.m_cType, data, c.m_bufferLength, &length, c.m_hasIndicator ? &indicator : nullptr);
    SQLUSMALLINT status = 9;
    EXPECT_EQ(c.m_return, Fetch(1, &status, nullptr));
    EXPECT_EQ(c.m_status, status);
    EXPECT_EQ(std::string(c.m_records), Describe(*m_diag));
    EXPECT_EQ(c.m_length, length);
}

// Lengths are in bytes: ten characters are 10 as SQL_C_CHAR and 20 as SQL_C_WCHAR. Cutting 2.5 to
// an integer gives a record with -1 for row and column, ODBC's values for no known position. A
// NULL text leaves the length at 777 with or without an indicator, while the fixed-width NULL
// without one sets it to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RowStatusTest,
    ::testing::Values(
        // A cut bound value reports its whole length. A warning the fixed-width conversion posts
        // itself makes the row and the fetch SUCCESS_WITH_INFO, as a cut text does.
        StatusCase{"ShortCharBuffer", CHAR_COLUMN, ExecTest::Text("abcdefghij"), SQL_C_CHAR, 4, true,
                   SQL_SUCCESS_WITH_INFO, SQL_ROW_SUCCESS_WITH_INFO, "01004 StrRightTruncWarn 1 2", 10},
        StatusCase{"ShortWideBufferTranscoded", CHAR_COLUMN, ExecTest::Text("abcdefghij"), SQL_C_WCHAR, 6,
                   true, SQL_SUCCESS_WITH_INFO, SQL_ROW_SUCCESS_WITH_INFO, "01004 StrRightTruncWarn 1 2", 20},
        StatusCase{"FractionMakesTheRowSuccessWithInfo",
                   {SQL_DOUBLE, Support::ENC_UTF8},
                   Value<double>(2.5),
                   SQL_C_SLONG,
                   0,
                   true,
                   SQL_SUCCESS_WITH_INFO,
                   SQL_ROW_SUCCESS_WITH_INFO,
                   "01S07 FractionalTrunc -1 -1",
                   4},
        StatusCase{"NullWithoutIndicator", CHAR_COLUMN, Null(), SQL_C_CHAR, 8, false, SQL_ERROR,
                   SQL_ROW_ERROR, "22002 NullIndPtrNotSupplied 1 2", 777},
        StatusCase{"NullWithIndicator", CHAR_COLUMN, Null(), SQL_C_CHAR, 8, true, SQL_SUCCESS,
                   SQL_ROW_SUCCESS, "", 777},
        StatusCase{"FixedNullWithoutIndicator", INT_COLUMN, Null(), SQL_C_SLONG, 0, false, SQL_ERROR,
                   SQL_ROW_ERROR, "22002 NullIndPtrNotSupplied 1 2", 0}),
    [](const ::testing::TestParamInfo<StatusCase>& in_info) { return std::string(in_info.param.m_name); });

// A binding that cannot work is a fault of the whole fetch: it is thrown before a row is consumed,
// and the check is repeated until a fetch gets through.
TEST_F(CursorTest, UnconvertibleBindingFailsTheFetchAndIsCheckedAgain)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(1)}});
    SQLGUID guid;
    // There is no conversion from an integer column to a GUID, hence 07006.
    Bind(1, SQL_C_GUID, &guid, sizeof(guid), nullptr, nullptr);
    try
    {
        Fetch(1);
        FAIL() << "07006 expected";
    }
    catch (Support::ErrorException& e)
    {
        EXPECT_EQ(Support::DIAG_07006, e.GetStateKey());
        EXPECT_EQ(1, e.GetColumnNumber());
        // Row 0 because the fault lies in the binding and not in some row's data.
        EXPECT_EQ(0, e.GetRowNumber());
    }
    // The mark has to survive the failure; were it cleared, the next fetch would take the bad
    // binding as already checked.
    EXPECT_TRUE(m_ard->IsModifiedBoundColumns());
    korva_int32 value = 0;
    Bind(1, SQL_C_SLONG, &value, 0, nullptr, nullptr);
    // The result has a single row, so this success also proves that the refused fetch did not use
    // it up.
    EXPECT_EQ(SQL_SUCCESS, Fetch(1));
    EXPECT_EQ(1, value);
    EXPECT_FALSE(m_ard->IsModifiedBoundColumns());
}

// Column 0 is refused in both modes, but the state depends on whether the cursor was opened with
// variable bookmarks: 07009 without them, HY000 with them.
TEST_F(CursorTest, GetDataOnBookmarkColumn)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(1)}});
    Fetch(1);
    SQLLEN length = 0;
    EXPECT_EQ("07009 BookmarkColumnNotSupported", GetData(0, SQL_C_SLONG, 4, &length));
    Open({INT_COLUMN}, {{Value<korva_int32>(1)}}, true, true);
    Fetch(1);
    EXPECT_EQ("HY000 BookmarkColumnNotSupported", GetData(0, SQL_C_SLONG, 4, &length));
}

// In restricted mode columns can be read only after the last bound one, and only from left to
// right.
TEST_F(CursorTest, RestrictedGetDataReadsOnlyLaterUnboundColumnsInOrder)
{
    Open({INT_COLUMN, INT_COLUMN, INT_COLUMN, INT_COLUMN, INT_COLUMN},
         {{Value<korva_int32>(1), Value<korva_int32>(2), Value<korva_int32>(3), Value<korva_int32>(4),
           Value<korva_int32>(5)}});
    korva_int32 bound = 0;
    Bind(2, SQL_C_SLONG, &bound, 0, nullptr, nullptr);
    Fetch(1);
    // Column 1 is unbound and lies before bound column 2, so neither the fetch nor GetData can ask
    // for it and the result may skip it. The later columns stay needed because GetData may still
    // want them.
    EXPECT_EQ((std::vector<bool>{false, true, true, true, true}), m_result->m_dataNeeded);
    SQLLEN length = 0;
    // The steps build on one another and must run in this order. Columns 1 and 2 are not past the
    // last bound column, 3 to 5 may skip 4, going back to 4 is refused, and 6 does not exist.
    const struct
    {
        SQLUSMALLINT m_column;
        const char* m_outcome;
    } steps[] = {{1, "07009 InvalidColNumInResultSet"},
                 {2, "07009 InvalidColNumInResultSet"},
                 {3, "OK"},
                 {5, "OK"},
                 {4, "07009 NotAllowedToGetSpecifiedColumn"},
                 // After a refusal the column last read cannot be read on again.
                 {5, "07009 NotAllowedToGetSpecifiedColumn"},
                 {6, "07009 InvalidColNumInResultSet"}};
    for (const auto& step : steps)
    {
        EXPECT_EQ(std::string(step.m_outcome), GetData(step.m_column, SQL_C_SLONG, 4, &length))
            << step.m_column;
    }
}

// Without the restriction columns may be read in any order and bound ones too, so no column can be
// marked as not needed.
TEST_F(CursorTest, UnrestrictedGetDataReadsBoundColumnsWithoutDisturbingTheBinding)
{
    Open({INT_COLUMN, INT_COLUMN},
         {{Value<korva_int32>(1), Value<korva_int32>(2)}, {Value<korva_int32>(3), Value<korva_int32>(4)}},
         false);
    korva_int32 bound = 0;
    Bind(1, SQL_C_SLONG, &bound, 0, nullptr, nullptr);
    Fetch(1);
    EXPECT_EQ((std::vector<bool>{true, true}), m_result->m_dataNeeded);
    SQLLEN length = 0;
    EXPECT_EQ("OK", GetData(2, SQL_C_SLONG, 4, &length));
    // Column 1 is bound as an integer and read here as text, after column 2.
    EXPECT_EQ("OK", GetData(1, SQL_C_CHAR, 8, &length));
    EXPECT_EQ("1", Text(1));
    Fetch(1);
    // The second fetch still writes an integer: the text read in between did not change the
    // conversion kept for the binding.
    EXPECT_EQ(3, bound);
}

TEST_F(CursorTest, FixedWidthColumnIsReadOncePerRowUnlessProbed)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(42)}, {Value<korva_int32>(43)}});
    Fetch(1);
    SQLLEN length = 0;
    EXPECT_EQ("OK", GetData(1, SQL_C_SLONG, 4, &length));
    EXPECT_EQ(4, length);
    // The value was delivered whole, so a second read in the same row has nothing left to give.
    EXPECT_EQ("NO_DATA", GetData(1, SQL_C_SLONG, 4, &length));
    Fetch(1);
    for (int i = 0; i < 3; ++i)
    {
        length = 0;
        // A buffer length of 0 makes the call a probe that does not use the value up, so it can be
        // repeated. The four bytes are written all the same, as a fixed-width C type does not
        // depend on the buffer length.
        EXPECT_EQ("OK", GetData(1, SQL_C_SLONG, 0, &length));
        korva_int32 value = 0;
        std::memcpy(&value, m_buffer.data(), sizeof(value));
        EXPECT_EQ(43, value);
    }
    // Current rows count from 1 over the whole result.
    EXPECT_EQ(2, m_cursor->GetCurrentRow());
}

TEST_F(CursorTest, CharacterColumnInParts)
{
    Open({CHAR_COLUMN, CHAR_COLUMN}, {{ExecTest::Text("abcdefghij"), ExecTest::Text("xyz")}});
    Fetch(1);
    SQLLEN length = 0;
    const char* parts[] = {"abc", "def", "ghi"};
    // Each cut part tells the length of the rest.
    SQLLEN rest = 10;
    for (const char* part : parts)
    {
        // Four bytes hold three characters and the terminator. SQL_C_DEFAULT means SQL_C_CHAR for
        // this column, which is why SQL_C_CHAR may finish the value below while SQL_C_WCHAR is
        // refused.
        EXPECT_EQ("OK", GetData(1, SQL_C_DEFAULT, 4, &length));
        EXPECT_EQ(std::string(part) + '\0', Text(4));
        EXPECT_EQ(rest, length);
        // The lengths told are 10, 7 and 4: what was left before each call, not what the call
        // delivered.
        rest -= 3;
    }
    EXPECT_EQ("HY000 ChangeTypesInMultipartSQLGetDataNotSupported", GetData(1, SQL_C_WCHAR, 4, &length));
    // The refused change of type did not lose the position: the last character comes next.
    EXPECT_EQ("OK", GetData(1, SQL_C_CHAR, 4, &length));
    EXPECT_EQ(std::string("j\0", 2), Text(2));
    EXPECT_EQ(1, length);
    EXPECT_EQ("NO_DATA", GetData(1, SQL_C_CHAR, 4, &length));
    std::vector<Record> records = ReadRecords(*m_diag);
    // One warning for each of the three cut parts; the last part fits, and the refusal went to
    // GetData's own scratch manager.
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ("01004", records[0].m_state);
    EXPECT_EQ(1, records[0].m_row);
    EXPECT_EQ(1, records[0].m_column);

    // A zero-length buffer writes nothing but tells the length; the next call starts the value
    // again.
    m_diag->ClearRecords();
    length = 0;
    EXPECT_EQ("OK", GetData(2, SQL_C_CHAR, 0, &length));
    EXPECT_EQ(3, length);
    // The filler byte is still there, so not even a terminator was written.
    EXPECT_EQ(0x5A, m_buffer[0]);
    EXPECT_EQ("01004 StrRightTruncWarn 1 2", Describe(*m_diag));
    EXPECT_EQ("OK", GetData(2, SQL_C_CHAR, 8, &length));
    EXPECT_EQ(std::string("xyz\0", 4), Text(4));
    EXPECT_EQ(3, length);
}

// Each byte becomes two digits, and a part ends on a whole byte.
TEST_F(CursorTest, BinaryColumnAsHexadecimalText)
{
    Open({{SQL_VARBINARY, Support::ENC_UTF8}}, {{ExecTest::Text("\x01\x02\x03\x04\xAB")}});
    Fetch(1);
    SQLLEN length = 0;
    // Eight bytes leave room for seven digits and the terminator, but a seventh digit would split
    // a byte, so three bytes give six digits. The next part starts at the fourth byte.
    EXPECT_EQ("OK", GetData(1, SQL_C_CHAR, 8, &length));
    EXPECT_EQ(std::string("010203\0", 7), Text(7));
    // The rest's length in hexadecimal digits: the driver holds the value whole.
    EXPECT_EQ(10, length);
    EXPECT_EQ("OK", GetData(1, SQL_C_CHAR, 8, &length));
    EXPECT_EQ(std::string("04AB\0", 5), Text(5));
    // Two bytes are left, so four digits.
    EXPECT_EQ(4, length);
}

// GetData needs a rowset of one row. After a larger one it is refused, and shrinking the rowset
// makes it work again without a new cursor.
TEST_F(CursorTest, LargerRowsetThenSingleRowsMakesGetDataUsableAgain)
{
    std::vector<std::vector<Cell>> rows;
    for (korva_int32 i = 1; i <= 7; ++i)
    {
        rows.push_back({Value<korva_int32>(i)});
    }
    Open({INT_COLUMN}, rows);
    EXPECT_EQ(SQL_SUCCESS, Fetch(5));
    SQLLEN length = 0;
    EXPECT_EQ("HY109 InvalidCursorPos", GetData(1, SQL_C_SLONG, 4, &length));
    // After a full rowset the current row is its first, not its last.
    EXPECT_EQ(1, m_cursor->GetCurrentRow());
    EXPECT_EQ(SQL_SUCCESS, Fetch(1));
    // The fetch goes on behind the whole rowset of five, so the next row is 6.
    EXPECT_EQ(6, m_cursor->GetCurrentRow());
    EXPECT_EQ("OK", GetData(1, SQL_C_SLONG, 4, &length));
    korva_int32 value = 0;
    std::memcpy(&value, m_buffer.data(), sizeof(value));
    EXPECT_EQ(6, value);
    // Each change of size is passed to the result, down as well as up.
    EXPECT_EQ((std::vector<korva_uint32>{5, 1}), m_result->m_rowsetSizes);
}

// The reverse of the earlier unrestricted test: bound as text and read as an integer in between.
TEST_F(CursorTest, GetDataOfAnotherKindOnABoundColumnLeavesTheBindingAlone)
{
    Open({CHAR_COLUMN}, {{ExecTest::Text("7")}, {ExecTest::Text("8")}}, false);
    char bound[8] = {0};
    SQLLEN length = 0;
    Bind(1, SQL_C_CHAR, bound, sizeof(bound), &length, nullptr);
    EXPECT_EQ(SQL_SUCCESS, Fetch(1));
    EXPECT_STREQ("7", bound);
    // A variable of its own, because length is bound and is written by each fetch.
    SQLLEN got = 0;
    EXPECT_EQ("OK", GetData(1, SQL_C_SLONG, 4, &got));
    korva_int32 number = 0;
    std::memcpy(&number, m_buffer.data(), sizeof(number));
    EXPECT_EQ(7, number);
    EXPECT_EQ(SQL_SUCCESS, Fetch(1));
    EXPECT_STREQ("8", bound);
    // The bound length is written again for "8", along with the text.
    EXPECT_EQ(1, length);
}

// A result that writes whole integers and fitting text straight into the application's buffer;
// NULLs and what does not fit are left to the converters. Records the row of every cell read
// through RetrieveData.
class DirectResult : public ScriptedResult
{
public:
    using ScriptedResult::ScriptedResult;

    bool HasDirectRetrieval() const override { return true; }

    DSI::DSIDirectResult RetrieveDirect(korva_uint16 in_column, DSI::DSIDirectForm in_form, korva_int16,
                                        void* out_buffer, korva_int64 in_bufferLength,
                                        korva_int64& out_length) override
    {
        // Counted before the cell is examined, so offers that end in NULL or in not served are
        // included.
        ++m_directCalls;
        const Cell& cell = m_rows.at(m_current).at(in_column);
        if (cell.m_isNull)
        {
            return DSI::DSI_DIRECT_NULL;
        }
        // The comparison is strict to leave a byte for the terminator: in a buffer of 8, seven
        // characters are served and eight are not. Integers are copied without looking at the
        // buffer length.
        if ((DSI::DSI_DIRECT_INT32 == in_form) ||
            ((DSI::DSI_DIRECT_TEXT == in_form) &&
             (static_cast<korva_int64>(cell.m_bytes.size()) < in_bufferLength)))
        {
            std::memcpy(out_buffer, cell.m_bytes.data(), cell.m_bytes.size());
            if (DSI::DSI_DIRECT_TEXT == in_form)
            {
                static_cast<char*>(out_buffer)[cell.m_bytes.size()] = '\0';
            }
            // The terminator is not part of the length: "ab" gives 2.
            out_length = static_cast<korva_int64>(cell.m_bytes.size());
            return DSI::DSI_DIRECT_WRITTEN;
        }
        return DSI::DSI_DIRECT_NOT_SERVED;
    }

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        // A set, so a cell that the converters read in several parts appears once. Row and column
        // both count from zero here.
        m_convertedCells.insert({m_current, in_column});
        return ScriptedResult::RetrieveData(in_column, io_data, in_offset, in_maxSize);
    }

    int m_directCalls = 0;
    std::set<std::pair<std::size_t, korva_uint16>> m_convertedCells;
};

// Bound columns in their natural C types are written as SQLGetData's direct road writes them;
// a NULL and a cut value take the converters, with the same lengths, indicators and states.
TEST_F(CursorTest, BoundNaturalTypesAreWrittenDirectlyAndTheRestConverted)
{
    // Open always builds a plain ScriptedResult, so its steps are repeated by hand, with the
    // cursor again released before the result.
    m_cursor.reset();
    // m_result takes ownership; this typed pointer is kept only to reach the two records that
    // DirectResult adds.
    DirectResult* result =
        new DirectResult({INT_COLUMN, CHAR_COLUMN}, {{Value<korva_int32>(1), ExecTest::Text("ab")},
                                                     {Null(), ExecTest::Text("longer text")},
                                                     {Value<korva_int32>(3), Null()}});
    m_result.reset(result);
    m_cursor.reset(new ODBC::ForwardOnlyCursor(m_result.get(), m_diag.get(), false, true));
    korva_int32 values[3] = {0, 0, 0};
    SQLLEN lengths[3] = {-9, -9, -9};
    SQLLEN indicators[3] = {-9, -9, -9};
    char texts[3][8] = {};
    SQLLEN textLengths[3] = {-9, -9, -9};
    Bind(1, SQL_C_SLONG, values, 0, lengths, indicators);
    // One array serves as length and indicator, the way SQLBindCol sets them, while column 1 keeps
    // them apart. Both arrangements must work on the direct path and through the converters.
    Bind(2, SQL_C_CHAR, texts, 8, textLengths, textLengths);
    SQLUSMALLINT status[3] = {9, 9, 9};
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, Fetch(3, status));
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(3, values[2]);
    EXPECT_EQ(4, lengths[0]);
    EXPECT_EQ(4, lengths[2]);
    EXPECT_EQ(-9, indicators[0]) << "a value's indicator is its length's to write";
    EXPECT_EQ(SQL_NULL_DATA, indicators[1]);
    EXPECT_STREQ("ab", texts[0]);
    EXPECT_EQ(2, textLengths[0]);
    // Seven characters and the terminator fill the eight bytes; the length still tells all 11.
    EXPECT_STREQ("longer ", texts[1]);
    EXPECT_EQ(11, textLengths[1]);
    EXPECT_EQ(SQL_NULL_DATA, textLengths[2]);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[0]);
    EXPECT_EQ(SQL_ROW_SUCCESS_WITH_INFO, status[1]);
    EXPECT_EQ(SQL_ROW_SUCCESS, status[2]);
    std::vector<Record> records = ReadRecords(*m_diag);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("01004", records[0].m_state);
    EXPECT_EQ(2, records[0].m_row);
    EXPECT_EQ(2, records[0].m_column);
    // Three rows of two columns: every cell is offered to the direct path first, including those
    // it turns down.
    EXPECT_EQ(6, result->m_directCalls);
    // The NULL integer and the text that is too long in the second row, and the NULL text in the
    // third. The other three cells must not reach the converters at all.
    const std::set<std::pair<std::size_t, korva_uint16>> converted = {{1, 0}, {1, 1}, {2, 1}};
    EXPECT_EQ(converted, result->m_convertedCells);
}

// The cursor closes a result it does not own: m_result is still alive after the cursor has gone,
// so the count can be read.
TEST_F(CursorTest, DestroyingTheCursorClosesTheResult)
{
    Open({INT_COLUMN}, {{Value<korva_int32>(1)}});
    EXPECT_EQ(0, m_result->m_closeCount);
    m_cursor.reset();
    EXPECT_EQ(1, m_result->m_closeCount);
}
} // namespace
