// UTF-16 text, as unixODBC passes it, into the driver's wide functions over the test data store
// (no server): statements executed, prepared and translated to native text, connection strings
// connected and browsed, data source names, users and passwords, cursor names, every catalog
// function's arguments, a parameter's name and the current catalog; every output written into
// short buffers, and each error's records read back wide.
// The first byte chooses the function, the second how the length is given (SQL_NTS after a NUL
// unit, the exact count of units, one unit fewer, none, or a negative length that is no length);
// the rest is the text, two bytes a unit (an odd last byte is dropped, as half a unit): unpaired
// surrogates, NUL units and any other unit included. A refused text is an answer; a crash, a read
// past the given length, a write past a buffer or a leak is the fault.
#include "TestStoreSession.h"
#include "TextPieceCheck.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Korva::TestStore::EngineColumn;
using Korva::TestStore::EngineTable;
using Korva::TestStore::TestStoreScript;

// Units of the text exactly as long as the input says, in their own allocation, so that a read
// past them is seen.
struct WideInput
{
    std::unique_ptr<SQLWCHAR[]> m_units;
    SQLINTEGER m_length;
};

WideInput MakeInput(const uint8_t* in_bytes, size_t in_size, uint8_t in_lengthMode)
{
    const size_t units = in_size / 2;
    const bool terminated = (in_lengthMode % 5) == 0;
    WideInput input{std::make_unique<SQLWCHAR[]>(units + (terminated ? 1 : 0)), 0};
    std::memcpy(input.m_units.get(), in_bytes, units * 2);
    switch (in_lengthMode % 5)
    {
    case 0:
        input.m_units[units] = 0;
        input.m_length = SQL_NTS;
        break;
    case 1:
        input.m_length = static_cast<SQLINTEGER>(units);
        break;
    case 2:
        input.m_length = static_cast<SQLINTEGER>(units > 0 ? units - 1 : 0);
        break;
    case 3:
        input.m_length = 0;
        break;
    default:
        input.m_length = -7;
        break;
    }
    return input;
}

// A wide output buffer of in_units units with guard units after it.
struct WideOutput
{
    SQLWCHAR m_units[40];
    WideOutput() { std::fill(std::begin(m_units), std::end(m_units), static_cast<SQLWCHAR>(0xBEEF)); }
    void Check(size_t in_units) const
    {
        for (size_t i = in_units; i < sizeof(m_units) / sizeof(m_units[0]); ++i)
        {
            if (m_units[i] != 0xBEEF)
            {
                std::abort();
            }
        }
    }
};

// Reads every record of the handle back wide, into short buffers.
void ReadDiagnostics(SQLSMALLINT in_handleType, SQLHANDLE in_handle)
{
    for (SQLSMALLINT record = 1; record <= 8; ++record)
    {
        WideOutput state;
        WideOutput message;
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(in_handleType, in_handle, record, state.m_units, &native,
                                          message.m_units, 9, &length)))
        {
            return;
        }
        state.Check(6);
        message.Check(9);
    }
}

void SetTables(TestStoreScript& io_script)
{
    EngineTable t;
    t.m_columns = {EngineColumn{"a", SQL_INTEGER}, EngineColumn{"b", SQL_WVARCHAR, 20}};
    t.m_rows = {{"1", "\xC3\xA9t\xC3\xA9"}, {"2", std::nullopt}};
    io_script.m_engineTables.clear();
    io_script.m_engineTables["t"] = t;
}

// Reads every row of the statement's result wide, in pieces of three units.
void ReadRows(SQLHSTMT in_statement)
{
    SQLSMALLINT columns = 0;
    SQLNumResultCols(in_statement, &columns);
    for (int row = 0; row < 20 && columns > 0 && SQL_SUCCEEDED(SQLFetch(in_statement)); ++row)
    {
        for (SQLUSMALLINT column = 1; column <= columns; ++column)
        {
            for (int piece = 0; piece < 4096; ++piece)
            {
                WideOutput output;
                SQLLEN indicator = 0;
                const SQLRETURN result =
                    SQLGetData(in_statement, column, SQL_C_WCHAR, output.m_units, 6, &indicator);
                output.Check(3);
                ZevoFuzz::CheckText(in_statement, SQL_C_WCHAR, result,
                                    reinterpret_cast<const unsigned char*>(output.m_units), 6, indicator);
                if (SQL_SUCCESS_WITH_INFO != result)
                {
                    break;
                }
            }
        }
    }
}

void Run(ZevoFuzz::TestStoreSession& io_session, uint8_t in_function, WideInput& io_input)
{
    SQLWCHAR* text = io_input.m_units.get();
    const SQLINTEGER length = io_input.m_length;
    const SQLSMALLINT shortLength = static_cast<SQLSMALLINT>(length);
    SQLHSTMT statement = io_session.NewStatement();
    ZevoFuzz::WatchScope watch(io_session, statement, 2000);
    WideOutput output;
    switch (in_function % 11)
    {
    case 0:
        if (SQL_SUCCEEDED(SQLExecDirectW(statement, text, length)))
        {
            ReadRows(statement);
        }
        break;
    case 1:
        if (SQL_SUCCEEDED(SQLPrepareW(statement, text, length)))
        {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(statement, &columns);
            for (SQLUSMALLINT column = 1; column <= columns && column <= 64; ++column)
            {
                SQLSMALLINT nameLength = 0;
                SQLSMALLINT type = 0;
                SQLULEN size = 0;
                SQLSMALLINT digits = 0;
                SQLSMALLINT nullable = 0;
                WideOutput name;
                SQLDescribeColW(statement, column, name.m_units, 5, &nameLength, &type, &size, &digits,
                                &nullable);
                name.Check(5);
                // In bytes here: four units.
                WideOutput label;
                SQLColAttributeW(statement, column, SQL_DESC_LABEL, label.m_units, 8, &nameLength, nullptr);
                label.Check(4);
            }
        }
        break;
    case 2:
    {
        SQLINTEGER written = 0;
        SQLNativeSqlW(io_session.Connection(), text, length, output.m_units, 7, &written);
        output.Check(7);
        break;
    }
    case 3:
    {
        SQLHDBC connection = SQL_NULL_HDBC;
        if (SQLAllocHandle(SQL_HANDLE_DBC, io_session.Environment(), &connection) != SQL_SUCCESS)
        {
            std::abort();
        }
        SQLSMALLINT written = 0;
        const SQLRETURN result = SQLDriverConnectW(connection, nullptr, text, shortLength, output.m_units, 11,
                                                   &written, SQL_DRIVER_NOPROMPT);
        output.Check(11);
        ReadDiagnostics(SQL_HANDLE_DBC, connection);
        if (SQL_SUCCEEDED(result))
        {
            SQLDisconnect(connection);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        break;
    }
    case 4:
    {
        SQLHDBC connection = SQL_NULL_HDBC;
        if (SQLAllocHandle(SQL_HANDLE_DBC, io_session.Environment(), &connection) != SQL_SUCCESS)
        {
            std::abort();
        }
        SQLSMALLINT written = 0;
        const SQLRETURN result =
            SQLBrowseConnectW(connection, text, shortLength, output.m_units, 9, &written);
        output.Check(9);
        ReadDiagnostics(SQL_HANDLE_DBC, connection);
        if (SQL_SUCCEEDED(result))
        {
            SQLDisconnect(connection);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        break;
    }
    case 5:
    {
        if (SQL_SUCCEEDED(SQLSetCursorNameW(statement, text, shortLength)))
        {
            SQLSMALLINT written = 0;
            SQLGetCursorNameW(statement, output.m_units, 5, &written);
            output.Check(5);
        }
        break;
    }
    case 6:
    {
        // The same text as each argument in turn, the others null.
        SQLWCHAR* arguments[4] = {nullptr, nullptr, nullptr, nullptr};
        arguments[(in_function / 11) % 4] = text;
        if (SQL_SUCCEEDED(SQLTablesW(statement, arguments[0], shortLength, arguments[1], shortLength,
                                     arguments[2], shortLength, arguments[3], shortLength)))
        {
            ReadRows(statement);
        }
        SQLFreeStmt(statement, SQL_CLOSE);
        if (SQL_SUCCEEDED(SQLColumnsW(statement, arguments[0], shortLength, arguments[1], shortLength,
                                      arguments[2], shortLength, arguments[3], shortLength)))
        {
            ReadRows(statement);
        }
        break;
    }
    case 8:
    {
        // The text as the data source name, the user or the password of SQLConnectW.
        SQLHDBC connection = SQL_NULL_HDBC;
        if (SQLAllocHandle(SQL_HANDLE_DBC, io_session.Environment(), &connection) != SQL_SUCCESS)
        {
            std::abort();
        }
        SQLWCHAR none[] = {0};
        SQLWCHAR* arguments[3] = {none, none, none};
        arguments[(in_function / 11) % 3] = text;
        const SQLRETURN result = SQLConnectW(connection, arguments[0], shortLength, arguments[1], shortLength,
                                             arguments[2], shortLength);
        ReadDiagnostics(SQL_HANDLE_DBC, connection);
        if (SQL_SUCCEEDED(result))
        {
            SQLDisconnect(connection);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        break;
    }
    case 9:
    {
        // The other catalog functions, the text as their table name (or procedure name).
        switch ((in_function / 11) % 8)
        {
        case 0:
            SQLPrimaryKeysW(statement, nullptr, 0, nullptr, 0, text, shortLength);
            break;
        case 1:
            SQLStatisticsW(statement, nullptr, 0, nullptr, 0, text, shortLength, SQL_INDEX_ALL, SQL_QUICK);
            break;
        case 2:
            SQLSpecialColumnsW(statement, SQL_BEST_ROWID, nullptr, 0, nullptr, 0, text, shortLength,
                               SQL_SCOPE_SESSION, SQL_NULLABLE);
            break;
        case 3:
            SQLForeignKeysW(statement, nullptr, 0, nullptr, 0, text, shortLength, nullptr, 0, nullptr, 0,
                            text, shortLength);
            break;
        case 4:
            SQLProceduresW(statement, nullptr, 0, nullptr, 0, text, shortLength);
            break;
        case 5:
            SQLProcedureColumnsW(statement, nullptr, 0, nullptr, 0, text, shortLength, text, shortLength);
            break;
        case 6:
            SQLColumnPrivilegesW(statement, nullptr, 0, nullptr, 0, text, shortLength, text, shortLength);
            break;
        default:
            SQLTablePrivilegesW(statement, nullptr, 0, nullptr, 0, text, shortLength);
            break;
        }
        ReadRows(statement);
        break;
    }
    case 10:
    {
        // A parameter's name in the implementation descriptor, read back.
        SQLHDESC descriptor = SQL_NULL_HDESC;
        SQLGetStmtAttr(statement, SQL_ATTR_IMP_PARAM_DESC, &descriptor, 0, nullptr);
        const SQLINTEGER bytes = (length >= 0) ? length * 2 : length;
        if (descriptor != SQL_NULL_HDESC &&
            SQL_SUCCEEDED(SQLSetDescFieldW(descriptor, 1, SQL_DESC_NAME, text, bytes)))
        {
            SQLINTEGER written = 0;
            SQLGetDescFieldW(descriptor, 1, SQL_DESC_NAME, output.m_units, 10, &written);
            output.Check(5);
        }
        ReadDiagnostics(SQL_HANDLE_DESC, descriptor);
        break;
    }
    default:
    {
        // Lengths of connection attributes are in bytes.
        const SQLINTEGER bytes = (length >= 0) ? length * 2 : length;
        if (SQL_SUCCEEDED(SQLSetConnectAttrW(io_session.Connection(), SQL_ATTR_CURRENT_CATALOG, text, bytes)))
        {
            SQLINTEGER written = 0;
            SQLGetConnectAttrW(io_session.Connection(), SQL_ATTR_CURRENT_CATALOG, output.m_units, 10,
                               &written);
            output.Check(5);
        }
        ReadDiagnostics(SQL_HANDLE_DBC, io_session.Connection());
        break;
    }
    }
    ReadDiagnostics(SQL_HANDLE_STMT, statement);
    io_session.Disarm();
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static ZevoFuzz::TestStoreSession* s_session =
        new ZevoFuzz::TestStoreSession([](TestStoreScript& io_script) { io_script.m_sqlEngine = true; });
    if (in_size < 2 || in_size > 8192)
    {
        return 0;
    }
    SetTables(Korva::TestStore::GetScript());
    WideInput input = MakeInput(in_data + 2, in_size - 2, in_data[1]);
    Run(*s_session, in_data[0], input);
    return 0;
}
