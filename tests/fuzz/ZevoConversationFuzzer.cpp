// Whole conversations with a ZevoServer2 or a ZevoServer1 through the driver's exported functions,
// as an application holds them: a connect, then a query whose first row is read into bound buffers
// and the others with SQLGetData (in pieces where the C type takes them; a column read as its
// natural C type takes the straight road from the fetched block into the application's buffer:
// integers, doubles, bits, decimal text, text, and timestamps in their structure and as the
// driver's text), or a catalog call (SQLTables, SQLColumns)
// whose replies' rows become the catalog result, or the query translated, for which the driver
// first reads the catalog's schemas, tables and columns; then the disconnect. Every reply
// comes from the input through a server inside this process (LoopbackThriftPeer), on the
// client's own protocol: the checks that refuse a reply breaking the protocol (another call's
// reply, a missing handle, rows or columns that disagree with the result) meet every reply.
// Input: byte 0 chooses the server (bit 0: ZevoServer1), the call (bits 1-2) and whether each
// column is bound to its natural C type or to others (bit 3); byte 1 the length of a text buffer;
// then the replies, in call order, each a flag byte (bit 0 raw bytes with no message header, bit 1
// an exception message, bit 2 the connection closed after it), a two-byte big-endian length and
// the bytes: the call's result structure, or the whole message when raw. At most 64 KiB.
// A refused reply is an answer; a crash, a write past a buffer, a leak or a hang is the fault.
#include "FuzzSupport.h"
#include "LoopbackThriftPeer.h"

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr size_t MOST_INPUT = 65536;
constexpr SQLSMALLINT MOST_COLUMNS = 24;
constexpr SQLLEN GUARDED_LENGTH = 600;

// Other C types than a column's natural one: conversions the straight road leaves to the
// converting one.
const SQLSMALLINT OTHER_C_TYPES[] = {SQL_C_CHAR,   SQL_C_WCHAR,    SQL_C_BINARY,         SQL_C_SBIGINT,
                                     SQL_C_DOUBLE, SQL_C_NUMERIC,  SQL_C_TYPE_TIMESTAMP, SQL_C_SLONG,
                                     SQL_C_BIT,    SQL_C_TYPE_DATE};

// The C type whose buffer takes the column's values straight from the fetched block.
SQLSMALLINT NaturalCType(SQLSMALLINT in_sqlType, SQLSMALLINT in_column)
{
    switch (in_sqlType)
    {
    case SQL_BIGINT:
        return SQL_C_SBIGINT;
    case SQL_INTEGER:
        return SQL_C_SLONG;
    case SQL_SMALLINT:
        return SQL_C_SSHORT;
    case SQL_TINYINT:
        return SQL_C_STINYINT;
    case SQL_DOUBLE:
    case SQL_FLOAT:
        return SQL_C_DOUBLE;
    case SQL_BIT:
        return SQL_C_BIT;
    case SQL_TYPE_TIMESTAMP:
        // The structure, or the driver's text of it, by turns.
        return (in_column % 2 == 0) ? SQL_C_TYPE_TIMESTAMP : SQL_C_CHAR;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return SQL_C_BINARY;
    default:
        return SQL_C_CHAR;
    }
}

bool IsPieceType(SQLSMALLINT in_type)
{
    return SQL_C_CHAR == in_type || SQL_C_WCHAR == in_type || SQL_C_BINARY == in_type;
}

SQLLEN BufferLength(SQLSMALLINT in_type, uint8_t in_length)
{
    return IsPieceType(in_type) ? static_cast<SQLLEN>(in_length % 80) : static_cast<SQLLEN>(64);
}

struct Buffers
{
    alignas(16) unsigned char m_bytes[MOST_COLUMNS][GUARDED_LENGTH];
    SQLLEN m_indicators[MOST_COLUMNS];
};

// Aborts when a call wrote past the length it was given.
void CheckGuard(const unsigned char* in_buffer, SQLLEN in_length)
{
    for (SQLLEN i = in_length; i < GUARDED_LENGTH; ++i)
    {
        if (in_buffer[i] != 0xBE)
        {
            std::abort();
        }
    }
}

// A query's rows: the first into bound buffers, the rest with SQLGetData.
void ReadQuery(SQLHSTMT in_statement, uint8_t in_choice, uint8_t in_length)
{
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(in_statement, &count)))
    {
        return;
    }
    count = std::min(count, MOST_COLUMNS);
    std::vector<SQLSMALLINT> cTypes(static_cast<size_t>(count), SQL_C_CHAR);
    for (SQLSMALLINT c = 0; c < count; ++c)
    {
        SQLSMALLINT sqlType = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        SQLULEN size = 0;
        SQLCHAR name[64];
        SQLSMALLINT nameLength = 0;
        SQLDescribeCol(in_statement, static_cast<SQLUSMALLINT>(c + 1), name, sizeof(name), &nameLength,
                       &sqlType, &size, &digits, &nullable);
        cTypes[static_cast<size_t>(c)] =
            (in_choice & 8) ? OTHER_C_TYPES[static_cast<size_t>(c + in_length) % (sizeof(OTHER_C_TYPES) / 2)]
                            : NaturalCType(sqlType, c);
    }
    auto buffers = std::make_unique<Buffers>();
    std::memset(buffers->m_bytes, 0xBE, sizeof(buffers->m_bytes));
    for (SQLSMALLINT c = 0; c < count; ++c)
    {
        SQLBindCol(in_statement, static_cast<SQLUSMALLINT>(c + 1), cTypes[static_cast<size_t>(c)],
                   buffers->m_bytes[c], BufferLength(cTypes[static_cast<size_t>(c)], in_length),
                   &buffers->m_indicators[c]);
    }
    for (int row = 0; row < 64; ++row)
    {
        if (row == 1)
        {
            SQLFreeStmt(in_statement, SQL_UNBIND);
        }
        const SQLRETURN fetched = SQLFetch(in_statement);
        if (!SQL_SUCCEEDED(fetched))
        {
            return;
        }
        for (SQLSMALLINT c = 0; c < count; ++c)
        {
            const SQLSMALLINT type = cTypes[static_cast<size_t>(c)];
            const SQLLEN length = BufferLength(type, in_length);
            if (row == 0)
            {
                CheckGuard(buffers->m_bytes[c], length);
                continue;
            }
            for (int piece = 0; piece < 256; ++piece)
            {
                std::memset(buffers->m_bytes[c], 0xBE, GUARDED_LENGTH);
                const SQLRETURN result = SQLGetData(in_statement, static_cast<SQLUSMALLINT>(c + 1), type,
                                                    buffers->m_bytes[c], length, &buffers->m_indicators[c]);
                CheckGuard(buffers->m_bytes[c], length);
                if (SQL_SUCCESS_WITH_INFO != result || !IsPieceType(type) || length < 4)
                {
                    break;
                }
            }
        }
    }
}

// A catalog result's rows, every column as text.
void ReadCatalog(SQLHSTMT in_statement, uint8_t in_length)
{
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(in_statement, &count)))
    {
        return;
    }
    count = std::min(count, MOST_COLUMNS);
    auto buffers = std::make_unique<Buffers>();
    std::memset(buffers->m_bytes, 0xBE, sizeof(buffers->m_bytes));
    const SQLLEN length = 1 + in_length % 64;
    // The first column bound, the others read after it.
    SQLBindCol(in_statement, 1, SQL_C_CHAR, buffers->m_bytes[0], length, &buffers->m_indicators[0]);
    for (int row = 0; row < 256 && SQL_SUCCEEDED(SQLFetch(in_statement)); ++row)
    {
        CheckGuard(buffers->m_bytes[0], length);
        for (SQLSMALLINT c = 1; c < count; ++c)
        {
            std::memset(buffers->m_bytes[c], 0xBE, GUARDED_LENGTH);
            SQLGetData(in_statement, static_cast<SQLUSMALLINT>(c + 1), (c % 2) ? SQL_C_SLONG : SQL_C_CHAR,
                       buffers->m_bytes[c], 64, &buffers->m_indicators[c]);
            CheckGuard(buffers->m_bytes[c], 64);
        }
    }
}

struct Driver
{
    Driver()
    {
        const std::string ini = ZevoFuzz::ScratchFolder() + "/korva.ini";
        std::ofstream file(ini);
        file << "[Driver]\nErrorMessagesPath=" << ZEVO_SOURCE_DIR << "/resources/messages\n"
             << "DriverManagerEncoding=UTF-16\nLogLevel=" << (std::getenv("ZEVO_FUZZ_LOG") ? 6 : 0)
             << "\nLogPath=" << ZevoFuzz::ScratchFolder() << "\n";
        file.close();
        setenv("KORVAINI", ini.c_str(), 1);
        if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment) != SQL_SUCCESS ||
            SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                          0) != SQL_SUCCESS)
        {
            std::abort();
        }
    }

    ZevoFuzz::LoopbackThriftPeer m_peer;
    SQLHENV m_environment = SQL_NULL_HENV;
};

void Converse(Driver& io_driver, uint8_t in_choice, uint8_t in_length)
{
    SQLHDBC connection = SQL_NULL_HDBC;
    if (SQLAllocHandle(SQL_HANDLE_DBC, io_driver.m_environment, &connection) != SQL_SUCCESS)
    {
        std::abort();
    }
    // Every wait of the driver is bounded: the connect, each statement and each catalog call.
    SQLSetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(3), 0);
    SQLSetConnectAttr(connection, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(3), 0);
    const bool isServer1 = (in_choice & 1) != 0;
    // The fourth call is the query translated, whose table's columns the driver asks for first.
    const int call = (in_choice >> 1) & 3;
    const std::string text = "DRIVER=Zevo;HOST=127.0.0.1;PORT=" + std::to_string(io_driver.m_peer.Port()) +
                             ";ZevoServerType=" + (isServer1 ? "1" : "2") +
                             ";AuthMech=0;UseNativeQuery=" + (call == 3 ? "0" : "1") +
                             ";ConnectionTestTimeout=3;RowsFetchedPerBlock=3";
    if (SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr,
                                       reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS,
                                       nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement) == SQL_SUCCESS)
        {
            SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(3), 0);
            SQLCHAR all[] = "%";
            SQLCHAR schema[] = "default";
            SQLCHAR query[] = "SELECT * FROM t";
            switch (call)
            {
            case 1:
                if (SQL_SUCCEEDED(SQLTables(statement, nullptr, 0, all, SQL_NTS, all, SQL_NTS, nullptr, 0)))
                {
                    ReadCatalog(statement, in_length);
                }
                break;
            case 2:
                if (SQL_SUCCEEDED(
                        SQLColumns(statement, nullptr, 0, schema, SQL_NTS, all, SQL_NTS, all, SQL_NTS)))
                {
                    ReadCatalog(statement, in_length);
                }
                break;
            default:
                if (SQL_SUCCEEDED(SQLExecDirect(statement, query, SQL_NTS)))
                {
                    ReadQuery(statement, in_choice, in_length);
                }
                break;
            }
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        }
        SQLDisconnect(connection);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static Driver* s_driver = new Driver();
    if (in_size < 2 || in_size > MOST_INPUT)
    {
        return 0;
    }
    std::vector<ZevoFuzz::LoopbackThriftPeer::Reply> replies;
    for (size_t at = 2; at + 3 <= in_size;)
    {
        ZevoFuzz::LoopbackThriftPeer::Reply reply;
        reply.m_isRaw = (in_data[at] & 1) != 0;
        reply.m_isException = (in_data[at] & 2) != 0;
        reply.m_closeAfter = (in_data[at] & 4) != 0;
        const size_t length =
            std::min<size_t>((size_t(in_data[at + 1]) << 8) | in_data[at + 2], in_size - at - 3);
        reply.m_bytes.assign(reinterpret_cast<const char*>(in_data + at + 3), length);
        replies.push_back(std::move(reply));
        at += 3 + length;
    }
    s_driver->m_peer.SetReplies(std::move(replies));
    const auto start = std::chrono::steady_clock::now();
    Converse(*s_driver, in_data[0], in_data[1]);
    // For writing seeds: ZEVO_FUZZ_TRACE prints how long the conversation took and the calls the
    // server answered; ZEVO_FUZZ_LOG writes the driver's log in the scratch folder.
    if (std::getenv("ZEVO_FUZZ_TRACE") != nullptr)
    {
        const long long milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        std::fprintf(stderr, "%lld ms\n", milliseconds);
        if (milliseconds > 1000)
        {
            ZevoFuzz::WriteFile(ZevoFuzz::ScratchFolder() + "/slow", in_data, in_size);
        }
        for (const std::string& call : s_driver->m_peer.Calls())
        {
            std::fprintf(stderr, "call %s\n", call.c_str());
        }
    }
    return 0;
}
