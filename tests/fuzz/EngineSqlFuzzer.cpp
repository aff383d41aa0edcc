// SQL text executed by the driver's SQL engine through the ODBC functions, over two small tables of
// the test data store (no server): direct or prepared (with a value bound to every marker, and
// executed twice), with the optimizer on or off, every result's columns described and every cell
// of its first rows read in pieces as text, wide text or bytes. The first byte chooses the way;
// the rest is the statement (UTF-8). A refused statement is an answer; a crash, a leak or a hang
// is the fault. A call that runs past its bound is cancelled.
#include "TestStoreSession.h"
#include "TextPieceCheck.h"

#include <string>
#include <vector>

namespace
{
using Korva::TestStore::TestStoreScript;

// Reads one cell in pieces of a few bytes until it is whole (or the call fails).
void ReadCell(SQLHSTMT in_statement, SQLUSMALLINT in_column, SQLSMALLINT in_type)
{
    char piece[7];
    SQLLEN indicator = 0;
    for (int pieces = 0; pieces < 4096; ++pieces)
    {
        const SQLRETURN result =
            SQLGetData(in_statement, in_column, in_type, piece, sizeof(piece), &indicator);
        ZevoFuzz::CheckText(in_statement, in_type, result, reinterpret_cast<unsigned char*>(piece),
                            sizeof(piece), indicator);
        if (result != SQL_SUCCESS_WITH_INFO)
        {
            return;
        }
    }
}

void ReadResults(SQLHSTMT in_statement, uint8_t in_way)
{
    const SQLSMALLINT types[] = {SQL_C_CHAR, SQL_C_WCHAR, SQL_C_BINARY};
    for (int results = 0; results < 16; ++results)
    {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(in_statement, &columns);
        SQLLEN rows = 0;
        SQLRowCount(in_statement, &rows);
        for (SQLUSMALLINT column = 1; column <= columns; ++column)
        {
            SQLCHAR name[64];
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            SQLDescribeCol(in_statement, column, name, sizeof(name), &nameLength, &type, &size, &digits,
                           &nullable);
        }
        for (int row = 0; row < 20 && columns > 0; ++row)
        {
            const SQLRETURN fetched = SQLFetch(in_statement);
            if (!SQL_SUCCEEDED(fetched))
            {
                break;
            }
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
            {
                ReadCell(in_statement, column, types[((in_way >> 4) + column) % 3]);
            }
        }
        if (!SQL_SUCCEEDED(SQLMoreResults(in_statement)))
        {
            return;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static ZevoFuzz::TestStoreSession* s_session =
        new ZevoFuzz::TestStoreSession([](TestStoreScript& io_script) { io_script.m_sqlEngine = true; });
    if (in_size < 1 || in_size > 4096)
    {
        return 0;
    }
    const uint8_t way = in_data[0];
    std::string text(reinterpret_cast<const char*>(in_data + 1), in_size - 1);
    TestStoreScript& script = Korva::TestStore::GetScript();
    ZevoFuzz::SetEngineTables(script);
    // Read by the engine of each statement when it is made.
    script.m_engineOptimizer = (way & 0x02) ? "N" : "Y";
    SQLHSTMT statement = s_session->NewStatement();
    {
        ZevoFuzz::WatchScope watch(*s_session, statement, 2000);
        SQLCHAR* sql = reinterpret_cast<SQLCHAR*>(text.data());
        const SQLINTEGER length = static_cast<SQLINTEGER>(text.size());
        if (way & 0x01)
        {
            if (SQL_SUCCEEDED(SQLPrepare(statement, sql, length)))
            {
                SQLSMALLINT markers = 0;
                SQLNumParams(statement, &markers);
                static char value[] = "1";
                static SQLLEN valueLength = SQL_NTS;
                for (SQLUSMALLINT marker = 1; marker <= markers && marker <= 64; ++marker)
                {
                    SQLBindParameter(statement, marker, SQL_PARAM_INPUT, SQL_C_CHAR,
                                     (way & 0x04) ? SQL_INTEGER : SQL_VARCHAR, 10, 0, value, sizeof(value),
                                     &valueLength);
                }
                for (int execution = 0; execution < ((way & 0x08) ? 2 : 1); ++execution)
                {
                    if (SQL_SUCCEEDED(SQLExecute(statement)))
                    {
                        ReadResults(statement, way);
                    }
                    SQLFreeStmt(statement, SQL_CLOSE);
                }
            }
        }
        else if (SQL_SUCCEEDED(SQLExecDirect(statement, sql, length)))
        {
            ReadResults(statement, way);
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return 0;
}
