// What the statement-execution tests share: the process-wide typed-data services, a scripted
// result set whose cells are raw bytes, a diagnostics manager and a reader of its records.
#ifndef ZEVO_TESTS_ODBC_EXECTESTSUPPORT_H
#define ZEVO_TESTS_ODBC_EXECTESTSUPPORT_H

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ExecTest
{
using Korva::Support::korva_wstring;

// Type singletons, the two factories and a UTF-16 driver-manager platform with UTF-8
// application text. Other suites unload the driver, which destroys the factories: every
// fixture calls this in its SetUp.
inline void InstallExecServices()
{
    using namespace Korva::Support;
    // This runs before any column can be described: MakeMetadata dereferences the
    // SqlTypeMetadataFactory singleton unchecked, and that factory is not one of the two created
    // below.
    DescTest::InstallDescriptorServices();
    // A factory that is still alive is kept, so calling this from every SetUp neither leaks nor
    // replaces an instance; a new one is made only after the old one has gone.
    if (nullptr == SingletonWrapperT<SqlDataFactory>::s_instance)
    {
        SingletonWrapperT<SqlDataFactory>::SetInstance(new SqlDataFactory());
    }
    if (nullptr == SingletonWrapperT<SqlConverterFactory>::s_instance)
    {
        SingletonWrapperT<SqlConverterFactory>::SetInstance(new SqlConverterFactory());
    }
    // Set without a check, because this static is shared by the whole process and may hold another
    // value by the time a fixture starts.
    korva_wstring::s_appCharEncoding = ENC_UTF8;
}

// A SQL type's standard metadata, owned by the caller; in_encoding applies to character types.
inline Korva::Support::SqlTypeMetadata* MakeMetadata(korva_int16 in_sqlType,
                                                     Korva::Support::EncodingType in_encoding)
{
    using namespace Korva::Support;
    SqlTypeMetadata* metadata =
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(in_sqlType, false,
                                                                                        TDW_BUFFER_OWNED);
    // The encoding is dropped without complaint for other types, so a numeric column may be
    // declared with ENC_UTF8, as INT_COLUMN is.
    if (metadata->IsCharacterType() || metadata->IsWideCharacterType())
    {
        metadata->SetEncoding(in_encoding);
    }
    return metadata;
}

// One cell: raw bytes in the column's own form (text in the column's encoding, numbers in
// host order), or NULL.
struct Cell
{
    // When set, RetrieveData reports NULL and does not look at m_bytes.
    bool m_isNull;
    std::string m_bytes;
};

// Kept apart from Text(""), which is a value of zero bytes and not NULL.
inline Cell Null()
{
    return Cell{true, std::string()};
}

// The string's own size counts, so zero bytes inside it survive; a plain literal passed here still
// ends at its first zero.
inline Cell Text(const std::string& in_bytes)
{
    return Cell{false, in_bytes};
}

// Copies the object's memory, so T must be trivially copyable and as wide as the column's SQL
// type: four bytes for SQL_INTEGER, eight for SQL_DOUBLE. Tests name T where a literal's type
// might not match, as in Value<korva_int32>(1).
template <typename T> Cell Value(T in_value)
{
    return Cell{false, std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value))};
}

// UTF-16LE bytes of ASCII text.
inline std::string Utf16(const std::string& in_text)
{
    // "ab" becomes 61 00 62 00. The zero high byte is right for ASCII only; a UTF-8 sequence would
    // come out as several wrong characters.
    std::string bytes;
    for (char c : in_text)
    {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

// The arguments of one RetrieveData call. The column counts from zero, unlike the ODBC column
// numbers the tests pass to GetData.
struct Retrieval
{
    korva_uint16 m_column;
    korva_int32 m_offset;
    korva_int32 m_maxSize;
};

// A forward-only result over scripted rows; records what the ODBC side asked of it. A cell
// whose column is in m_failingColumns throws from RetrieveData.
class ScriptedResult : public Korva::DSI::IResult
{
public:
    struct Column
    {
        korva_int16 m_sqlType;
        Korva::Support::EncodingType m_encoding;
    };

    // The rows are copied, so a test may pass temporaries. Nothing checks that a row has as many
    // cells as there are columns; a short row shows up later as std::out_of_range from
    // RetrieveData.
    ScriptedResult(const std::vector<Column>& in_columns, const std::vector<std::vector<Cell>>& in_rows)
        : m_rows(in_rows)
    {
        for (const Column& column : in_columns)
        {
            m_columns.AddColumn(new Korva::DSI::DSIResultSetColumn(
                MakeMetadata(column.m_sqlType, column.m_encoding), new Korva::DSI::DSIColumnMetadata()));
        }
        // Every column starts as needed, so a false in this vector is proof that the cursor turned
        // that column off.
        m_dataNeeded.assign(in_columns.size(), true);
    }

    // A count and not a flag, so that a second close would be noticed too.
    void CloseCursor() override { ++m_closeCount; }

    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override
    {
        m_dataNeeded.at(in_column) = in_isDataNeeded;
    }

    bool GetDataNeeded(korva_uint16 in_column) override { return m_dataNeeded.at(in_column); }

    bool RetrieveData(korva_uint16 in_column, Korva::Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        // Logged before the cell is looked up, so reads of NULL cells and reads that throw are on
        // record as well.
        m_retrievals.push_back(Retrieval{in_column, in_offset, in_maxSize});
        const Cell& cell = m_rows.at(m_current).at(in_column);
        if (cell.m_isNull)
        {
            io_data->SetNull(true);
            return false;
        }
        // An offset past the end is pulled back to the end, which gives a part of zero bytes. A
        // negative offset turns into a huge unsigned number and ends there too.
        const std::size_t start =
            std::min<std::size_t>(static_cast<std::size_t>(in_offset), cell.m_bytes.size());
        std::size_t count = cell.m_bytes.size() - start;
        // A negative maximum means no limit. For a 10-byte cell, offset 3 and maximum 4 give start
        // 3 and count 4, cut down from 7.
        if ((in_maxSize >= 0) && (static_cast<std::size_t>(in_maxSize) < count))
        {
            count = static_cast<std::size_t>(in_maxSize);
        }
        Korva::Support::SqlTypeMetadata* metadata = io_data->GetMetadata();
        const bool isVariable =
            metadata->IsCharacterType() || metadata->IsWideCharacterType() || metadata->IsBinaryType();
        // Only character and binary data change length from cell to cell. The length is set before
        // GetBuffer is called, so the copy goes to the buffer that belongs to the new length.
        if (isVariable)
        {
            io_data->SetLength(static_cast<korva_uint32>(count));
        }
        if (count > 0)
        {
            std::memcpy(io_data->GetBuffer(), cell.m_bytes.data() + start, count);
        }
        // True tells the caller that bytes remain after this part: with start 3 and count 4 of 10
        // bytes, 7 < 10.
        return start + count < cell.m_bytes.size();
    }

    void MarkCell(korva_uint16) override {}

    Korva::DSI::DSIResultType GetResultType() override { return Korva::DSI::DSI_RESULT_SET; }

    bool HasRowCount() override { return false; }

    // Agrees with HasRowCount, so the ODBC side has to find the end through Move.
    korva_uint32 GetRowCount() override { return Korva::DSI::DSI_UNKNOWN_ROW_COUNT; }

    Korva::DSI::IColumns* GetSelectColumns() override { return &m_columns; }

    void SetCursorType(Korva::DSI::DSICursorType in_cursorType) override
    {
        m_cursorTypes.push_back(in_cursorType);
    }

    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override { m_rowsetSizes.push_back(in_rowsetSize); }

    // Both arguments are ignored and each successful call steps one row forward. A refused
    // orientation must therefore be stopped by the cursor, as this would treat it like a plain
    // next.
    bool Move(Korva::DSI::DSIDirection, korva_int32) override
    {
        if (m_isPastEnd || (m_next >= m_rows.size()))
        {
            m_isPastEnd = true;
            return false;
        }
        // m_current is the row RetrieveData reads and m_next the one to come. A Move that fails
        // leaves m_current on the last row.
        m_current = m_next++;
        return true;
    }

    // Stands on the first row without a fetch, for converter tests.
    void StandOnFirstRow()
    {
        m_current = 0;
        // Keeps the pair as a first Move would leave it, so a later Move goes on to the second
        // row.
        m_next = 1;
    }

    std::vector<std::vector<Cell>> m_rows;
    Korva::DSI::DSIResultSetColumns m_columns;
    std::vector<bool> m_dataNeeded;
    std::vector<Retrieval> m_retrievals;
    std::vector<Korva::DSI::DSICursorType> m_cursorTypes;
    std::vector<korva_uint32> m_rowsetSizes;
    int m_closeCount = 0;
    // Starts at 0 even though no row has been reached, so this index alone does not tell whether
    // the result stands on a row.
    std::size_t m_current = 0;
    std::size_t m_next = 0;
    bool m_isPastEnd = false;
};

// One diagnostic record as the tests compare it; m_key takes the message text, which is matched
// against message keys such as StrRightTruncWarn.
struct Record
{
    std::string m_state;
    std::string m_key;
    // SQLLEN for the row and SQLINTEGER for the column are the widths SQLGetDiagFieldW writes for
    // these two fields; a narrower member would be overrun.
    SQLLEN m_row;
    SQLINTEGER m_column;
};

inline std::unique_ptr<Korva::ODBC::DiagManager> MakeDiagManager()
{
    std::unique_ptr<Korva::ODBC::DiagManager> manager(
        new Korva::ODBC::DiagManager(DescTest::Messages(), korva_wstring(), korva_wstring()));
    // The expected states are those of ODBC 3, such as HY109, where ODBC 2 has S1109.
    manager->SetIs2x(false);
    return manager;
}

// The manager's records in their reported order.
inline std::vector<Record> ReadRecords(Korva::ODBC::DiagManager& in_manager)
{
    std::vector<Record> records;
    // Diagnostic records are numbered from 1, and the first number without a record ends the loop.
    for (SQLSMALLINT number = 1;; ++number)
    {
        // Five characters of SQLSTATE and the terminator.
        SQLWCHAR state[6] = {0};
        SQLWCHAR text[256] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // SQL_SUCCEEDED also accepts SQL_SUCCESS_WITH_INFO, so a message cut to the 256 units of
        // the buffer still counts as a record and does not end the loop.
        if (!SQL_SUCCEEDED(in_manager.SQLGetDiagRecW(number, state, &native, text, 256, &length)))
        {
            break;
        }
        Record record{DescTest::Narrow(state, 6), DescTest::Narrow(text, 256), 0, 0};
        in_manager.SQLGetDiagFieldW(number, SQL_DIAG_ROW_NUMBER, &record.m_row, 0, nullptr);
        in_manager.SQLGetDiagFieldW(number, SQL_DIAG_COLUMN_NUMBER, &record.m_column, 0, nullptr);
        records.push_back(record);
    }
    return records;
}

// "STATE key row column" of every record, joined by "; ".
inline std::string Describe(Korva::ODBC::DiagManager& in_manager)
{
    std::string text;
    for (const Record& record : ReadRecords(in_manager))
    {
        if (!text.empty())
        {
            text += "; ";
        }
        // A cut value in row 1, column 2 reads "01004 StrRightTruncWarn 1 2". No records at all
        // give an empty string, which tests use to demand silence.
        text += record.m_state + " " + record.m_key + " " + std::to_string(record.m_row) + " " +
                std::to_string(record.m_column);
    }
    return text;
}
} // namespace ExecTest

#endif
