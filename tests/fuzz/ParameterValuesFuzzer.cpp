// A parameter value as an application binds it: any C type, with any bytes in its buffer, any
// length or indicator (a length, SQL_NTS, SQL_NULL_DATA, SQL_DEFAULT_PARAM, data at execution with
// the value sent in pieces by SQLPutData, or nonsense), any declared SQL type, column size and
// decimal digits, converted by the ODBC layer into the value the statement runs with. It runs over
// the scripted test data store through the driver's exported functions (no server): selected back
// and read as text, and inserted into a column of the declared type; an array of two sets goes
// through the same conversion once more with the second set's value cut short.
// Input: byte 0 the C type, 1 the SQL type, 2 the column size, 3 the decimal digits, 4 the length
// or indicator, 5 the size of each SQLPutData piece; the rest is the value's bytes (at most 4 KiB).
// A refused value is an answer; a crash, a read or write past a buffer or a leak is the fault.
#include "TestStoreSession.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Korva::TestStore::EngineColumn;
using Korva::TestStore::EngineTable;
using Korva::TestStore::TestStoreScript;

const SQLSMALLINT C_TYPES[] = {
    SQL_C_CHAR, SQL_C_WCHAR, SQL_C_BINARY, SQL_C_BIT, SQL_C_STINYINT, SQL_C_UTINYINT, SQL_C_TINYINT,
    SQL_C_SSHORT, SQL_C_USHORT, SQL_C_SHORT, SQL_C_SLONG, SQL_C_ULONG, SQL_C_LONG, SQL_C_SBIGINT,
    SQL_C_UBIGINT, SQL_C_FLOAT, SQL_C_DOUBLE, SQL_C_NUMERIC, SQL_C_TYPE_DATE, SQL_C_TYPE_TIME,
    SQL_C_TYPE_TIMESTAMP, SQL_C_DATE, SQL_C_TIME, SQL_C_TIMESTAMP, SQL_C_GUID, SQL_C_INTERVAL_YEAR,
    SQL_C_INTERVAL_MONTH, SQL_C_INTERVAL_DAY, SQL_C_INTERVAL_HOUR, SQL_C_INTERVAL_MINUTE,
    SQL_C_INTERVAL_SECOND, SQL_C_INTERVAL_YEAR_TO_MONTH, SQL_C_INTERVAL_DAY_TO_HOUR,
    SQL_C_INTERVAL_DAY_TO_MINUTE, SQL_C_INTERVAL_DAY_TO_SECOND, SQL_C_INTERVAL_HOUR_TO_MINUTE,
    SQL_C_INTERVAL_HOUR_TO_SECOND, SQL_C_INTERVAL_MINUTE_TO_SECOND, SQL_C_DEFAULT,
    // No C type: refused at bind or at execution.
    -99};

const SQLSMALLINT SQL_TYPES[] = {
    SQL_CHAR, SQL_VARCHAR, SQL_LONGVARCHAR, SQL_WCHAR, SQL_WVARCHAR, SQL_WLONGVARCHAR, SQL_BINARY,
    SQL_VARBINARY, SQL_LONGVARBINARY, SQL_BIT, SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER, SQL_BIGINT, SQL_REAL,
    SQL_FLOAT, SQL_DOUBLE, SQL_DECIMAL, SQL_NUMERIC, SQL_TYPE_DATE, SQL_TYPE_TIME, SQL_TYPE_TIMESTAMP,
    SQL_GUID, SQL_INTERVAL_YEAR, SQL_INTERVAL_MONTH, SQL_INTERVAL_DAY, SQL_INTERVAL_HOUR, SQL_INTERVAL_MINUTE,
    SQL_INTERVAL_SECOND, SQL_INTERVAL_YEAR_TO_MONTH, SQL_INTERVAL_DAY_TO_HOUR, SQL_INTERVAL_DAY_TO_MINUTE,
    SQL_INTERVAL_DAY_TO_SECOND, SQL_INTERVAL_HOUR_TO_MINUTE, SQL_INTERVAL_HOUR_TO_SECOND,
    SQL_INTERVAL_MINUTE_TO_SECOND,
    // No SQL type.
    -98};

template <typename T, size_t N> constexpr size_t Count(const T (&)[N])
{
    return N;
}

constexpr size_t MAX_VALUE = 4096;

// A buffer holds the value's bytes and then zeros, enough for any fixed C type and a wide
// terminator, so that what the driver reads of a fixed type or up to a terminator is the
// application's; the guard bytes after it must stay as they are.
constexpr size_t SLACK = 64;

// The length or indicator the choice stands for, never more than the bytes the buffer holds.
SQLLEN Indicator(uint8_t in_choice, size_t in_valueSize)
{
    switch (in_choice % 12)
    {
    case 0:
        return SQL_NTS;
    case 1:
        return SQL_NULL_DATA;
    case 2:
        return SQL_DATA_AT_EXEC;
    case 3:
        return SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(in_valueSize));
    case 4:
        return SQL_DEFAULT_PARAM;
    case 5:
        return -7;
    case 6:
        return 0;
    case 7:
        return static_cast<SQLLEN>(in_valueSize / 2);
    default:
        return static_cast<SQLLEN>(in_valueSize);
    }
}

bool IsDataAtExecution(SQLLEN in_indicator)
{
    return SQL_DATA_AT_EXEC == in_indicator || in_indicator <= SQL_LEN_DATA_AT_EXEC_OFFSET;
}

// Sends what each SQL_NEED_DATA asks for in pieces of in_piece bytes (one piece when 0), NULL
// for a piece size of 255; ends at the first answer that is not SQL_NEED_DATA.
SQLRETURN FeedData(SQLHSTMT in_statement, SQLRETURN in_result, const std::vector<unsigned char>& in_value,
                   size_t in_valueSize, uint8_t in_piece)
{
    for (int round = 0; SQL_NEED_DATA == in_result && round < 4; ++round)
    {
        SQLPOINTER token = nullptr;
        in_result = SQLParamData(in_statement, &token);
        if (SQL_NEED_DATA != in_result)
        {
            break;
        }
        if (255 == in_piece)
        {
            SQLPutData(in_statement, nullptr, SQL_NULL_DATA);
            continue;
        }
        const size_t piece = (0 == in_piece) ? std::max<size_t>(in_valueSize, 1) : in_piece;
        for (size_t at = 0, pieces = 0; at < in_valueSize && pieces < 512; at += piece, ++pieces)
        {
            if (!SQL_SUCCEEDED(SQLPutData(in_statement, const_cast<unsigned char*>(in_value.data()) + at,
                                          static_cast<SQLLEN>(std::min(piece, in_valueSize - at)))))
            {
                break;
            }
        }
    }
    return in_result;
}

void CheckGuard(const std::vector<unsigned char>& in_buffer, size_t in_from)
{
    for (size_t i = in_from; i < in_buffer.size(); ++i)
    {
        if (in_buffer[i] != 0xBE)
        {
            std::abort();
        }
    }
}

// A column of the declared SQL type (text where there is none), of a size every type takes.
EngineColumn TargetColumn(SQLSMALLINT in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return EngineColumn{"v", in_sqlType, 0, 18, 4};
    case SQL_TYPE_TIMESTAMP:
    case SQL_TYPE_TIME:
        return EngineColumn{"v", in_sqlType, 0, 6};
    case SQL_INTERVAL_SECOND:
    case SQL_INTERVAL_DAY_TO_SECOND:
    case SQL_INTERVAL_HOUR_TO_SECOND:
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return EngineColumn{"v", in_sqlType, 9, 6};
    default:
        break;
    }
    if (in_sqlType >= SQL_INTERVAL_YEAR && in_sqlType <= SQL_INTERVAL_MINUTE_TO_SECOND)
    {
        return EngineColumn{"v", in_sqlType, 9};
    }
    return EngineColumn{"v", (in_sqlType < -90) ? SQL_VARCHAR : in_sqlType, 40};
}

// Executes the statement with the parameter bound as the input says and reads every row back.
void Run(ZevoFuzz::TestStoreSession& io_session, const char* in_text, const uint8_t* in_data,
         const std::vector<unsigned char>& in_value, size_t in_valueSize)
{
    const SQLSMALLINT cType = C_TYPES[in_data[0] % Count(C_TYPES)];
    const SQLSMALLINT sqlType = SQL_TYPES[in_data[1] % Count(SQL_TYPES)];
    const SQLULEN columnSize = (in_data[2] < 200) ? in_data[2] : static_cast<SQLULEN>(in_data[2]) << 4;
    const SQLSMALLINT digits = static_cast<SQLSMALLINT>(static_cast<int8_t>(in_data[3]));
    SQLLEN indicator = Indicator(in_data[4], in_valueSize);

    SQLHSTMT statement = io_session.NewStatement();
    {
        ZevoFuzz::WatchScope watch(io_session, statement, 2000);
        std::vector<unsigned char> buffer(in_value);
        SQLRETURN result = SQLBindParameter(statement, 1, SQL_PARAM_INPUT, cType, sqlType, columnSize, digits,
                                            buffer.data(), static_cast<SQLLEN>(in_valueSize), &indicator);
        if (SQL_SUCCEEDED(result))
        {
            result =
                SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text)), SQL_NTS);
            result = FeedData(statement, result, in_value, in_valueSize, in_data[5]);
            for (int rows = 0; SQL_SUCCEEDED(result) && rows < 4; ++rows)
            {
                if (!SQL_SUCCEEDED(SQLFetch(statement)))
                {
                    break;
                }
                char text[600];
                SQLLEN length = 0;
                SQLGetData(statement, 1, SQL_C_CHAR, text, sizeof(text), &length);
            }
        }
        if (std::memcmp(buffer.data(), in_value.data(), buffer.size()) != 0)
        {
            // An input parameter's buffer is the application's: the driver only reads it.
            std::abort();
        }
        SQLFreeStmt(statement, SQL_CLOSE);
        SQLFreeStmt(statement, SQL_RESET_PARAMS);

        // Two parameter sets bound by column, the second's length half the first's.
        SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(2), 0);
        const size_t stride = in_value.size();
        std::vector<unsigned char> both(2 * stride + SLACK, 0xBE);
        std::memcpy(both.data(), in_value.data(), stride);
        std::memcpy(both.data() + stride, in_value.data(), stride);
        SQLLEN indicators[2] = {IsDataAtExecution(indicator) ? 0 : indicator,
                                static_cast<SQLLEN>(in_valueSize / 2)};
        SQLUSMALLINT statuses[2] = {0, 0};
        SQLSetStmtAttr(statement, SQL_ATTR_PARAM_STATUS_PTR, statuses, 0);
        if (SQL_SUCCEEDED(SQLBindParameter(statement, 1, SQL_PARAM_INPUT, cType, sqlType, columnSize, digits,
                                           both.data(), static_cast<SQLLEN>(stride), indicators)))
        {
            SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text)), SQL_NTS);
        }
        CheckGuard(both, 2 * stride);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static ZevoFuzz::TestStoreSession* s_session =
        new ZevoFuzz::TestStoreSession([](TestStoreScript& io_script) { io_script.m_sqlEngine = true; });
    if (in_size < 6 || in_size - 6 > MAX_VALUE)
    {
        return 0;
    }
    const size_t valueSize = in_size - 6;
    std::vector<unsigned char> value(valueSize + SLACK, 0);
    std::memcpy(value.data(), in_data + 6, valueSize);

    // A one-row table to select the value from, and a column of the declared type to insert it into.
    TestStoreScript& script = Korva::TestStore::GetScript();
    script.m_engineTables.clear();
    EngineTable one;
    one.m_columns.push_back(EngineColumn{"a", SQL_INTEGER});
    one.m_rows = {{std::optional<std::string>("1")}};
    script.m_engineTables["t"] = one;
    const SQLSMALLINT sqlType = SQL_TYPES[in_data[1] % Count(SQL_TYPES)];
    EngineTable target;
    target.m_columns.push_back(TargetColumn(sqlType));
    script.m_engineTables["w"] = target;

    Run(*s_session, "SELECT ? FROM t", in_data, value, valueSize);
    Run(*s_session, "INSERT INTO w VALUES (?)", in_data, value, valueSize);
    return 0;
}
