// One cell's text or bytes, as a data store hands it over in a column of some SQL type, read by an
// application as every C type through the driver's fetch: bound with SQLBindCol, read with
// SQLGetData (in pieces where the C type takes them), and read with SQL_ARD_TYPE after the
// application descriptor names the type. The cell sits in a table of the test data store (no
// server) with one column per C type, all of the chosen SQL type.
// The first byte chooses the SQL type, the second the buffer length of text and bytes, the rest
// is the cell. A refused value is an answer; a crash, a write past a buffer or a leak is the fault.
#include "TestStoreSession.h"
#include "TextPieceCheck.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Korva::TestStore::EngineColumn;
using Korva::TestStore::EngineTable;
using Korva::TestStore::TestStoreScript;

const SQLSMALLINT C_TYPES[] = {SQL_C_CHAR,
                               SQL_C_WCHAR,
                               SQL_C_BINARY,
                               SQL_C_BIT,
                               SQL_C_STINYINT,
                               SQL_C_UTINYINT,
                               SQL_C_SSHORT,
                               SQL_C_USHORT,
                               SQL_C_SLONG,
                               SQL_C_ULONG,
                               SQL_C_SBIGINT,
                               SQL_C_UBIGINT,
                               SQL_C_FLOAT,
                               SQL_C_DOUBLE,
                               SQL_C_NUMERIC,
                               SQL_C_TYPE_DATE,
                               SQL_C_TYPE_TIME,
                               SQL_C_TYPE_TIMESTAMP,
                               SQL_C_GUID,
                               SQL_C_INTERVAL_YEAR,
                               SQL_C_INTERVAL_MONTH,
                               SQL_C_INTERVAL_DAY,
                               SQL_C_INTERVAL_HOUR,
                               SQL_C_INTERVAL_MINUTE,
                               SQL_C_INTERVAL_SECOND,
                               SQL_C_INTERVAL_YEAR_TO_MONTH,
                               SQL_C_INTERVAL_DAY_TO_HOUR,
                               SQL_C_INTERVAL_DAY_TO_MINUTE,
                               SQL_C_INTERVAL_DAY_TO_SECOND,
                               SQL_C_INTERVAL_HOUR_TO_MINUTE,
                               SQL_C_INTERVAL_HOUR_TO_SECOND,
                               SQL_C_INTERVAL_MINUTE_TO_SECOND,
                               SQL_C_DEFAULT};
constexpr SQLUSMALLINT COLUMNS = sizeof(C_TYPES) / sizeof(C_TYPES[0]);

// The column's SQL type: type code, length (or an interval's leading precision), precision, scale,
// unsigned.
const EngineColumn SQL_TYPES[] = {
    {"", SQL_CHAR, 10},
    {"", SQL_VARCHAR, 40},
    {"", SQL_LONGVARCHAR, 300},
    {"", SQL_WCHAR, 10},
    {"", SQL_WVARCHAR, 40},
    {"", SQL_BINARY, 8},
    {"", SQL_VARBINARY, 40},
    {"", SQL_BIT},
    {"", SQL_TINYINT},
    {"", SQL_TINYINT, 0, 0, 0, true},
    {"", SQL_SMALLINT},
    {"", SQL_INTEGER},
    {"", SQL_INTEGER, 0, 0, 0, true},
    {"", SQL_BIGINT},
    {"", SQL_BIGINT, 0, 0, 0, true},
    {"", SQL_REAL},
    {"", SQL_DOUBLE},
    {"", SQL_DECIMAL, 0, 38, 10},
    {"", SQL_NUMERIC, 0, 5, 2},
    {"", SQL_DECIMAL, 0, 10, 0},
    {"", SQL_TYPE_DATE},
    {"", SQL_TYPE_TIME},
    {"", SQL_TYPE_TIMESTAMP, 0, 9},
    {"", SQL_TYPE_TIMESTAMP, 0, 0},
    {"", SQL_GUID},
    {"", SQL_INTERVAL_DAY_TO_SECOND, 4, 6},
    {"", SQL_INTERVAL_YEAR_TO_MONTH, 2},
    {"", SQL_INTERVAL_MINUTE, 9},
};

// A buffer for each column, long enough for any fixed C type; text and bytes get the input's length.
struct Buffers
{
    alignas(16) unsigned char m_bytes[COLUMNS][512];
    SQLLEN m_indicators[COLUMNS];
};

// The SQL type of the column, for the C type SQL_C_DEFAULT stands for.
SQLSMALLINT s_sqlType = SQL_VARCHAR;

// Whether the C type takes a buffer length and a value in pieces: text and bytes, and the default
// C type where it is text (of text, decimals) or bytes. Every other C type has its own length.
bool IsPieceType(SQLSMALLINT in_type)
{
    if (SQL_C_DEFAULT == in_type)
    {
        switch (s_sqlType)
        {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return true;
        default:
            return false;
        }
    }
    return SQL_C_CHAR == in_type || SQL_C_WCHAR == in_type || SQL_C_BINARY == in_type;
}

SQLLEN BufferLength(SQLSMALLINT in_type, uint8_t in_length)
{
    return IsPieceType(in_type) ? static_cast<SQLLEN>(in_length % 64) : static_cast<SQLLEN>(512);
}

// Whether a piece of this length takes any of the value: text needs room for a character and its
// terminator. A shorter buffer is read once, for the length it reports.
bool MovesOn(SQLSMALLINT in_type, SQLLEN in_length)
{
    const SQLSMALLINT type = (SQL_C_DEFAULT == in_type) ? SQL_C_CHAR : in_type;
    return in_length >= ((SQL_C_WCHAR == type) ? 4 : (SQL_C_CHAR == type) ? 2 : 1);
}

// Aborts when a call wrote past the length it was given.
void CheckGuard(const unsigned char* in_buffer, SQLLEN in_length)
{
    for (SQLLEN i = in_length; i < 512; ++i)
    {
        if (in_buffer[i] != 0xBE)
        {
            std::abort();
        }
    }
}

bool Execute(SQLHSTMT in_statement)
{
    SQLFreeStmt(in_statement, SQL_CLOSE);
    SQLCHAR text[] = "SELECT * FROM v";
    return SQL_SUCCEEDED(SQLExecDirect(in_statement, text, SQL_NTS)) && SQL_SUCCEEDED(SQLFetch(in_statement));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static ZevoFuzz::TestStoreSession* s_session =
        new ZevoFuzz::TestStoreSession([](TestStoreScript& io_script) { io_script.m_sqlEngine = true; });
    if (in_size < 2)
    {
        return 0;
    }
    EngineColumn type = SQL_TYPES[in_data[0] % (sizeof(SQL_TYPES) / sizeof(SQL_TYPES[0]))];
    s_sqlType = static_cast<SQLSMALLINT>(type.m_sqlType);
    const uint8_t length = in_data[1];
    const std::string cell(reinterpret_cast<const char*>(in_data + 2), in_size - 2);

    EngineTable table;
    std::vector<std::optional<std::string>> row;
    for (SQLUSMALLINT column = 0; column < COLUMNS; ++column)
    {
        type.m_name = "c" + std::to_string(column);
        table.m_columns.push_back(type);
        row.push_back(cell);
    }
    table.m_rows = {row};
    TestStoreScript& script = Korva::TestStore::GetScript();
    script.m_engineTables.clear();
    script.m_engineTables["v"] = table;

    auto buffers = std::make_unique<Buffers>();
    SQLHSTMT statement = s_session->NewStatement();
    ZevoFuzz::WatchScope watch(*s_session, statement, 2000);

    // Bound, every column at once.
    std::memset(buffers->m_bytes, 0xBE, sizeof(buffers->m_bytes));
    for (SQLUSMALLINT column = 0; column < COLUMNS; ++column)
    {
        SQLBindCol(statement, column + 1, C_TYPES[column], buffers->m_bytes[column],
                   BufferLength(C_TYPES[column], length), &buffers->m_indicators[column]);
    }
    if (Execute(statement))
    {
        for (SQLUSMALLINT column = 0; column < COLUMNS; ++column)
        {
            CheckGuard(buffers->m_bytes[column], BufferLength(C_TYPES[column], length));
            ZevoFuzz::CheckBoundText(C_TYPES[column], buffers->m_bytes[column],
                                     BufferLength(C_TYPES[column], length), buffers->m_indicators[column]);
        }
    }
    SQLFreeStmt(statement, SQL_UNBIND);

    // Read with SQLGetData, in pieces where the type takes them.
    if (Execute(statement))
    {
        for (SQLUSMALLINT column = 0; column < COLUMNS; ++column)
        {
            const SQLLEN bufferLength = BufferLength(C_TYPES[column], length);
            for (int piece = 0; piece < 4096; ++piece)
            {
                std::memset(buffers->m_bytes[column], 0xBE, sizeof(buffers->m_bytes[column]));
                const SQLRETURN result =
                    SQLGetData(statement, column + 1, C_TYPES[column], buffers->m_bytes[column], bufferLength,
                               &buffers->m_indicators[column]);
                CheckGuard(buffers->m_bytes[column], bufferLength);
                ZevoFuzz::CheckText(statement, C_TYPES[column], result, buffers->m_bytes[column],
                                    bufferLength, buffers->m_indicators[column]);
                if (SQL_SUCCESS_WITH_INFO != result || !IsPieceType(C_TYPES[column]) ||
                    !MovesOn(C_TYPES[column], bufferLength))
                {
                    break;
                }
            }
        }
    }

    // Read with SQL_ARD_TYPE, the application descriptor naming each column's type.
    SQLHDESC descriptor = SQL_NULL_HDESC;
    SQLGetStmtAttr(statement, SQL_ATTR_APP_ROW_DESC, &descriptor, 0, nullptr);
    for (SQLUSMALLINT column = 0; column < COLUMNS && descriptor != SQL_NULL_HDESC; ++column)
    {
        SQLSetDescField(descriptor, column + 1, SQL_DESC_CONCISE_TYPE,
                        reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(C_TYPES[column])), 0);
        if (SQL_C_NUMERIC == C_TYPES[column])
        {
            SQLSetDescField(descriptor, column + 1, SQL_DESC_PRECISION,
                            reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(1 + length % 38)), 0);
            SQLSetDescField(descriptor, column + 1, SQL_DESC_SCALE,
                            reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(length % 7)), 0);
        }
    }
    if (Execute(statement))
    {
        for (SQLUSMALLINT column = 0; column < COLUMNS; ++column)
        {
            const SQLLEN bufferLength = BufferLength(C_TYPES[column], length);
            std::memset(buffers->m_bytes[column], 0xBE, sizeof(buffers->m_bytes[column]));
            SQLGetData(statement, column + 1, SQL_ARD_TYPE, buffers->m_bytes[column], bufferLength,
                       &buffers->m_indicators[column]);
            CheckGuard(buffers->m_bytes[column], bufferLength);
        }
    }
    s_session->Disarm();
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return 0;
}
