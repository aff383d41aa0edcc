// Parameter values reach the server whole or not at all, through unixODBC against the test
// ZevoServer2, on the translated road (UseNativeQuery=0), on its fallback (a statement it sends as
// written) and on the engine road (a statement over the environment table): a value longer than
// its declared column size (in characters for text, in bytes for binary) fails with 22001 and
// nothing is sent; a column size of 0 declares no limit; whatever the C type, no value is cut or
// sent as NULL with a warning. A decimal arrives with every digit, and a marker beside a column
// is described as that column (a BINARY column's as VARBINARY of BinaryColumnLength) on both
// servers, also where the statement goes as written. The request log shows what went out, once.
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
const std::string LETTERS = "ABCDEFGHIJKLMNOPQRSTUV";

std::string Utf16(const std::string& in_ascii)
{
    std::string bytes;
    for (const char c : in_ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string Repeated(const std::string& in_text, size_t in_count)
{
    std::string text;
    for (size_t i = 0; i < in_count; ++i)
    {
        text += in_text;
    }
    return text;
}

template <typename T> std::string Bytes(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

// The bytes as the hexadecimal text that SQL_C_CHAR gives for a binary value.
std::string Hex(const std::string& in_bytes)
{
    static const char* const DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const char c : in_bytes)
    {
        text += DIGITS[(static_cast<unsigned char>(c) >> 4) & 0xF];
        text += DIGITS[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
}

// One value bound to the statement's one marker: C type, SQL type and column size as the
// application gives them, the value's bytes, and what the statement must read back (the empty
// state) or the SQLSTATE it must fail with.
struct SizeCase
{
    const char* m_name;
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_size;
    std::string m_value;
    std::string m_state;
    std::string m_read;
};

// A statement that reads its marker back on one road.
struct Road
{
    const char* m_name;
    const char* m_sql;
};

const Road ROADS[] = {
    {"translated", "SELECT ? FROM sample WHERE id = 1"},
    {"fallback", "SELECT CASE WHEN id > 0 THEN ? END FROM sample WHERE id = 1"},
    {"engine", "SELECT ? FROM ZEVO_SYSTEM.ZEVO_SYSTEM"},
};

class ParameterValuesDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        Connect("UseNativeQuery=0;");
    }

    // Prepares in_sql, binds in_value to its one marker and executes it.
    SQLRETURN Execute(const std::string& in_sql, const SizeCase& in_value, SQLSMALLINT in_digits = 0)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        SQLRETURN result = SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
        if (!SQL_SUCCEEDED(result))
        {
            return result;
        }
        m_bytes = in_value.m_value;
        m_length = static_cast<SQLLEN>(m_bytes.size());
        result = SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, in_value.m_cType, in_value.m_sqlType,
                                  in_value.m_size, in_digits, m_bytes.data(), m_length, &m_length);
        m_server.ClearRecords();
        return SQL_SUCCEEDED(result) ? SQLExecute(m_statement) : result;
    }

    // The first row's first value, whole, read in pieces as in_cType; "<null>" for NULL.
    std::string ReadFirst(SQLSMALLINT in_cType)
    {
        const SQLRETURN fetched = SQLFetch(m_statement);
        EXPECT_EQ(SQL_SUCCESS, fetched) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (SQL_SUCCESS != fetched)
        {
            return "<no row>";
        }
        std::string value;
        for (int piece = 0; piece < 1000; ++piece)
        {
            char buffer[4096];
            SQLLEN indicator = 0;
            const SQLRETURN result = SQLGetData(m_statement, 1, in_cType, buffer, sizeof(buffer), &indicator);
            if (SQL_NO_DATA == result)
            {
                break;
            }
            EXPECT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            if (!SQL_SUCCEEDED(result) || (SQL_NULL_DATA == indicator))
            {
                return SQL_SUCCEEDED(result) ? ZevoDriverManager::NULL_TEXT : "<error>";
            }
            const size_t room = sizeof(buffer) - ((SQL_C_CHAR == in_cType) ? 1 : 0);
            const size_t got = ((SQL_NO_TOTAL == indicator) || (static_cast<size_t>(indicator) > room))
                                   ? room
                                   : static_cast<size_t>(indicator);
            value.append(buffer, got);
            if (SQL_SUCCESS == result)
            {
                break;
            }
        }
        return value;
    }

    // The statements sent since the records were cleared that carry in_text.
    size_t SentWith(const std::string& in_text)
    {
        size_t count = 0;
        for (const std::string& statement : Statements())
        {
            count += (std::string::npos != statement.find(in_text)) ? 1 : 0;
        }
        return count;
    }

    std::string m_bytes;
    SQLLEN m_length = 0;
};

// The same 22 bytes, and a few more values, bound every way an application may bind them: a value
// beyond its declared size fails with 22001 before anything is sent; within it, or with a size of
// 0, it is read back whole, exactly once sent.
TEST_F(ParameterValuesDriverManagerTest, AValueIsSentWholeOrRefusedWhateverItsCType)
{
    const std::string accented = Repeated("\xC3\xA9", 10);
    const std::vector<SizeCase> cases = {
        {"char as varchar(10)", SQL_C_CHAR, SQL_VARCHAR, 10, LETTERS, "22001", ""},
        {"binary as varchar(10)", SQL_C_BINARY, SQL_VARCHAR, 10, LETTERS, "22001", ""},
        {"char as longvarchar(0)", SQL_C_CHAR, SQL_LONGVARCHAR, 0, LETTERS, "", LETTERS},
        {"binary as longvarchar(0)", SQL_C_BINARY, SQL_LONGVARCHAR, 0, LETTERS, "", LETTERS},
        {"binary as varbinary(10)", SQL_C_BINARY, SQL_VARBINARY, 10, LETTERS, "22001", ""},
        {"char as varchar(22)", SQL_C_CHAR, SQL_VARCHAR, 22, LETTERS, "", LETTERS},
        {"char as char(21)", SQL_C_CHAR, SQL_CHAR, 21, LETTERS, "22001", ""},
        {"char as varchar(0)", SQL_C_CHAR, SQL_VARCHAR, 0, LETTERS, "", LETTERS},
        {"binary as varbinary(22)", SQL_C_BINARY, SQL_VARBINARY, 22, LETTERS, "", LETTERS},
        {"binary as longvarbinary(0)", SQL_C_BINARY, SQL_LONGVARBINARY, 0, LETTERS, "", LETTERS},
        {"wide char as wvarchar(21)", SQL_C_WCHAR, SQL_WVARCHAR, 21, Utf16(LETTERS), "22001", ""},
        {"wide char as wvarchar(22)", SQL_C_WCHAR, SQL_WVARCHAR, 22, Utf16(LETTERS), "", LETTERS},
        {"hex text as varbinary(21)", SQL_C_CHAR, SQL_VARBINARY, 21, Hex(LETTERS), "22001", ""},
        {"hex text as varbinary(0)", SQL_C_CHAR, SQL_VARBINARY, 0, Hex(LETTERS), "", LETTERS},
        {"ten two-byte characters as varchar(10)", SQL_C_CHAR, SQL_VARCHAR, 10, accented, "", accented},
        {"eleven as varchar(10)", SQL_C_CHAR, SQL_VARCHAR, 10, accented + "\xC3\xA9", "22001", ""},
        {"integer as varchar(5)", SQL_C_SLONG, SQL_VARCHAR, 5, Bytes<SQLINTEGER>(123456), "22001", ""},
        {"integer as varchar(6)", SQL_C_SLONG, SQL_VARCHAR, 6, Bytes<SQLINTEGER>(123456), "", "123456"},
        {"empty text as longvarchar(0)", SQL_C_CHAR, SQL_LONGVARCHAR, 0, "", "", ""},
        {"40,000 bytes as longvarbinary(0)", SQL_C_BINARY, SQL_LONGVARBINARY, 0, Repeated(LETTERS, 1819), "",
         Repeated(LETTERS, 1819)},
        {"40,000 bytes as varbinary(255)", SQL_C_BINARY, SQL_VARBINARY, 255, Repeated(LETTERS, 1819), "22001",
         ""},
    };
    for (const Road& road : ROADS)
    {
        for (const SizeCase& value : cases)
        {
            SCOPED_TRACE(std::string(road.m_name) + ": " + value.m_name);
            const HangBound bound(60, value.m_name);
            const SQLRETURN result = Execute(road.m_sql, value);
            const bool isBinary =
                (SQL_VARBINARY == value.m_sqlType) || (SQL_LONGVARBINARY == value.m_sqlType);
            if (!value.m_state.empty())
            {
                EXPECT_EQ(SQL_ERROR, result);
                EXPECT_EQ(value.m_state, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                // The text names the parameter, for applications that show only the message.
                EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement),
                            ::testing::HasSubstr("the value of parameter 1 (row 1 of the parameter set)"));
                EXPECT_THAT(Statements(), ::testing::IsEmpty()) << "sent with a value it was refused";
                continue;
            }
            ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            // The statement that carries the value goes out once (the engine reads its own table).
            EXPECT_EQ((std::string("engine") == road.m_name) ? 0u : 1u, Statements().size())
                << ::testing::PrintToString(Statements());
            EXPECT_EQ(value.m_read, ReadFirst(isBinary ? SQL_C_BINARY : SQL_C_CHAR));
        }
    }
}

// Applications that bind by SQLDescribeParam (DBD::ODBC, PHP, PDO, node's odbc) bind a text marker
// with the size the driver described, DefaultStringColumnLength: a longer value is refused naming
// that setting, and a larger one lifts the refusal; a size of the application's own is refused
// without it.
TEST_F(ParameterValuesDriverManagerTest, AValueLongerThanTheDescribedSizeNamesTheSettingThatLiftsIt)
{
    const std::string sql = ROADS[0].m_sql;
    const std::string value = "ABCDEFGHIJK";
    // Prepares, binds the value as the application chooses (0: the described size) and executes.
    auto run = [&](SQLULEN in_size)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        EXPECT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
        SQLSMALLINT type = 0;
        SQLULEN described = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, 1, &type, &described, &digits, &nullable));
        EXPECT_EQ(SQL_VARCHAR, type);
        m_bytes = value;
        m_length = static_cast<SQLLEN>(value.size());
        EXPECT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, type,
                                                (0 == in_size) ? described : in_size, digits, m_bytes.data(),
                                                m_length, &m_length));
        m_server.ClearRecords();
        return std::make_pair(SQLExecute(m_statement), described);
    };
    auto reconnect = [&](const std::string& in_settings)
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
        Connect("UseNativeQuery=0;" + in_settings);
    };

    reconnect("DefaultStringColumnLength=10;");
    const std::pair<SQLRETURN, SQLULEN> described = run(0);
    EXPECT_EQ(10u, described.second);
    EXPECT_EQ(SQL_ERROR, described.first);
    EXPECT_EQ("22001", State());
    const std::string refusal = Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_THAT(refusal,
                ::testing::HasSubstr("the value of parameter 1 (row 1 of the parameter set) is longer "
                                     "than 10, the size the driver described for it: raise "
                                     "DefaultStringColumnLength"));
    EXPECT_THAT(Statements(), ::testing::IsEmpty());

    EXPECT_EQ(SQL_ERROR, run(5).first);
    EXPECT_EQ("22001", State());
    const std::string own = Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_THAT(own, ::testing::HasSubstr("is longer than the column size given for it"));
    EXPECT_THAT(own, ::testing::Not(::testing::HasSubstr("DefaultStringColumnLength")));

    reconnect("DefaultStringColumnLength=20;");
    const std::pair<SQLRETURN, SQLULEN> lifted = run(0);
    EXPECT_EQ(20u, lifted.second);
    ASSERT_EQ(SQL_SUCCESS, lifted.first) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(value, ReadFirst(SQL_C_CHAR));
}

// Decimals as applications bind them (their text, with the precision and scale they have) arrive
// with every digit on every road: the translated road writes each as a literal typed with its
// precision and scale, since ZevoQL reads a bare number as a BIGINT or a DOUBLE.
TEST_F(ParameterValuesDriverManagerTest, LargeDecimalsArriveWithEveryDigit)
{
    struct DecimalCase
    {
        std::string m_text;
        SQLULEN m_precision;
        SQLSMALLINT m_scale;
        std::string m_written;
    };
    const std::vector<DecimalCase> cases = {
        {"9223372036854775808", 19, 0, "CAST('9223372036854775808' AS DECIMAL(19,0))"},
        {"18446744073709551616", 20, 0, "CAST('18446744073709551616' AS DECIMAL(20,0))"},
        {"12345678901234567890123.5", 24, 1, "CAST('12345678901234567890123.5' AS DECIMAL(24,1))"},
        {"-0.0100", 5, 4, "CAST('-0.0100' AS DECIMAL(5,4))"},
        {"99999999999999999999999999999999999999", 38, 0,
         "CAST('99999999999999999999999999999999999999' AS DECIMAL(38,0))"},
    };
    for (const Road& road : ROADS)
    {
        for (const DecimalCase& value : cases)
        {
            SCOPED_TRACE(std::string(road.m_name) + ": " + value.m_text);
            const HangBound bound(60, value.m_text);
            const SQLRETURN result = Execute(
                road.m_sql, {"decimal", SQL_C_CHAR, SQL_NUMERIC, value.m_precision, value.m_text, "", ""},
                value.m_scale);
            ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(value.m_text, ReadFirst(SQL_C_CHAR));
            if (std::string("engine") != road.m_name)
            {
                EXPECT_EQ(1u, SentWith(value.m_written)) << ::testing::PrintToString(Statements());
            }
        }
    }
}

// Values sent at execution time in pieces are held to the declared size as a whole: a size of 0
// takes 40,000 bytes, a size of 10 refuses the value that passes it, and nothing is sent.
TEST_F(ParameterValuesDriverManagerTest, PiecesSentAtExecutionTimeAreHeldToTheDeclaredSize)
{
    const std::string long_value = Repeated(LETTERS, 1819);
    const std::vector<SizeCase> cases = {
        {"char as longvarchar(0)", SQL_C_CHAR, SQL_LONGVARCHAR, 0, long_value, "", long_value},
        {"binary as longvarbinary(0)", SQL_C_BINARY, SQL_LONGVARBINARY, 0, long_value, "", long_value},
        {"char as varchar(10)", SQL_C_CHAR, SQL_VARCHAR, 10, LETTERS, "22001", ""},
        {"binary as varbinary(10)", SQL_C_BINARY, SQL_VARBINARY, 10, LETTERS, "22001", ""},
        {"binary as varchar(10)", SQL_C_BINARY, SQL_VARCHAR, 10, LETTERS, "22001", ""},
    };
    for (const SizeCase& value : cases)
    {
        SCOPED_TRACE(value.m_name);
        const HangBound bound(60, value.m_name);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)ROADS[0].m_sql, SQL_NTS));
        SQLLEN atExecution = SQL_LEN_DATA_AT_EXEC(0);
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, value.m_cType, value.m_sqlType,
                                   value.m_size, 0, reinterpret_cast<SQLPOINTER>(1), 0, &atExecution));
        m_server.ClearRecords();
        ASSERT_EQ(SQL_NEED_DATA, SQLExecute(m_statement));
        SQLPOINTER token = nullptr;
        ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
        // Two pieces of 11 bytes, or of 20,009.
        const size_t half = value.m_value.size() / 2;
        SQLRETURN result = SQLPutData(m_statement, const_cast<char*>(value.m_value.data()), half);
        if (SQL_SUCCEEDED(result))
        {
            result = SQLPutData(m_statement, const_cast<char*>(value.m_value.data()) + half,
                                static_cast<SQLLEN>(value.m_value.size() - half));
        }
        if (!value.m_state.empty())
        {
            // Text is converted as it comes: what passes the size may be found with the last piece.
            if (SQL_SUCCEEDED(result))
            {
                result = SQLParamData(m_statement, &token);
            }
            EXPECT_EQ(SQL_ERROR, result);
            EXPECT_EQ(value.m_state, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement),
                        ::testing::HasSubstr("the value of parameter 1 (row 1 of the parameter set)"));
            SQLCancel(m_statement);
            EXPECT_THAT(Statements(), ::testing::IsEmpty()) << "sent with a value it was refused";
            continue;
        }
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLParamData(m_statement, &token)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(1u, Statements().size());
        const bool isBinary = SQL_LONGVARBINARY == value.m_sqlType;
        EXPECT_EQ(value.m_read, ReadFirst(isBinary ? SQL_C_BINARY : SQL_C_CHAR));
    }
}

// A statement with a marker beside a BINARY column goes to the server as written (the engine
// compares no binary values), on a connection whose BinaryColumnLength is 300.
class MarkerBesideColumnDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                            public ::testing::WithParamInterface<int>
{
protected:
    int ServerType() const override { return GetParam(); }

    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        Connect("UseNativeQuery=0;BinaryColumnLength=300;");
    }

    // The SQL type and column size SQLDescribeParam gives for each of the prepared markers.
    std::vector<std::pair<SQLSMALLINT, SQLULEN>> Described()
    {
        std::vector<std::pair<SQLSMALLINT, SQLULEN>> described;
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
        for (SQLUSMALLINT number = 1; number <= static_cast<SQLUSMALLINT>(count); ++number)
        {
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            EXPECT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, number, &type, &size, &digits, &nullable))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            described.emplace_back(type, size);
        }
        return described;
    }
};

const std::pair<SQLSMALLINT, SQLULEN> BINARY_300 = {SQL_VARBINARY, 300};
const std::pair<SQLSMALLINT, SQLULEN> TEXT_255 = {SQL_VARCHAR, 255};
const std::pair<SQLSMALLINT, SQLULEN> INTEGER_10 = {SQL_INTEGER, 10};
// Not checked: the servers' types differ there.
const std::pair<SQLSMALLINT, SQLULEN> ANY = {0, 0};

// SQLDescribeParam: a marker compared with a column, in an IN list beside one or in an INSERT's
// VALUES is described as that column; a marker in an expression, in the select list or beside a
// name that could be another column (unqualified in a self-join, of a derived table) stays text.
TEST_P(MarkerBesideColumnDriverManagerTest, AMarkerBesideAColumnIsDescribedAsTheColumn)
{
    struct Case
    {
        const char* m_sql;
        std::vector<std::pair<SQLSMALLINT, SQLULEN>> m_described;
    };
    const std::vector<Case> cases = {
        {"SELECT c_int FROM alltypes WHERE c_binary = ?", {BINARY_300}},
        {"SELECT c_int FROM alltypes WHERE ? = c_binary AND c_int = ?", {BINARY_300, INTEGER_10}},
        {"SELECT c_int FROM alltypes a WHERE a.c_binary IN (?, ?) OR \"c_binary\" NOT IN (?, 'x')",
         {BINARY_300, BINARY_300, BINARY_300}},
        {"SELECT c_int, ? FROM alltypes WHERE c_binary <> ? AND c_string = ? AND c_bigint >= ?",
         {TEXT_255, BINARY_300, TEXT_255, {SQL_BIGINT, 19}}},
        {"SELECT c_int FROM default.alltypes WHERE c_binary = ? || 'x' AND c_int = ? + 1 AND c_binary = ?",
         {TEXT_255, TEXT_255, BINARY_300}},
        {"SELECT a.c_int FROM alltypes a JOIN alltypes b ON a.c_int = b.c_int WHERE c_binary = ? AND "
         "b.c_binary = ?",
         {TEXT_255, BINARY_300}},
        {"SELECT t.k FROM (SELECT c_int AS k, c_binary FROM alltypes) t WHERE c_binary = ?", {TEXT_255}},
        {"INSERT INTO TABLE alltypes (c_int, c_binary) VALUES (?, ?)", {INTEGER_10, BINARY_300}},
        {"INSERT INTO TABLE alltypes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {{SQL_BIT, 1}, ANY, ANY, INTEGER_10, ANY, ANY, ANY, TEXT_255, ANY, ANY, ANY, ANY, ANY, BINARY_300}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_sql);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)test.m_sql, SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::pair<SQLSMALLINT, SQLULEN>> described = Described();
        ASSERT_EQ(test.m_described.size(), described.size());
        for (size_t i = 0; i < described.size(); ++i)
        {
            if (ANY != test.m_described[i])
            {
                EXPECT_EQ(test.m_described[i], described[i]) << "marker " << (i + 1);
            }
        }
    }
    EXPECT_THAT(Statements(), ::testing::IsEmpty()) << "a prepare sent a statement";
}

// Bound as described (node's odbc binds a Buffer so), a binary value of up to BinaryColumnLength
// bytes goes out whole, once, and finds its row; a longer one fails with 22001 and nothing is sent.
TEST_P(MarkerBesideColumnDriverManagerTest, ABinaryValueBoundAsDescribedGoesOutWholeOrIsRefused)
{
    struct Case
    {
        const char* m_name;
        std::string m_value;
        std::string m_state;
        std::vector<std::string> m_rows;
    };
    std::string everyByte;
    for (int i = 0; i < 300; ++i)
    {
        everyByte += static_cast<char>(i % 256);
    }
    const std::vector<Case> cases = {
        {"the row's value", "bin", "", {"2147483647"}},
        {"300 bytes, every byte value", everyByte, "", {}},
        {"301 bytes", everyByte + "x", "22001", {}},
    };
    for (const Case& value : cases)
    {
        SCOPED_TRACE(value.m_name);
        const HangBound bound(60, value.m_name);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        ASSERT_EQ(
            SQL_SUCCESS,
            SQLPrepare(m_statement, (SQLCHAR*)"SELECT c_int FROM alltypes WHERE c_binary = ?", SQL_NTS));
        const std::vector<std::pair<SQLSMALLINT, SQLULEN>> described = Described();
        ASSERT_EQ(1u, described.size());
        std::string bytes = value.m_value;
        SQLLEN length = static_cast<SQLLEN>(bytes.size());
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_BINARY, described[0].first,
                                   described[0].second, 0, bytes.data(), length, &length));
        m_server.ClearRecords();
        const SQLRETURN result = SQLExecute(m_statement);
        if (!value.m_state.empty())
        {
            EXPECT_EQ(SQL_ERROR, result);
            EXPECT_EQ(value.m_state, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_THAT(Statements(), ::testing::IsEmpty()) << "sent with a value it was refused";
            continue;
        }
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(value.m_rows, JoinedRows(1));
        EXPECT_THAT(Statements(),
                    ::testing::ElementsAre("SELECT c_int FROM alltypes WHERE c_binary = unhex('" +
                                           Hex(value.m_value) + "')"));
    }
}

INSTANTIATE_TEST_SUITE_P(BothServers, MarkerBesideColumnDriverManagerTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& in_info)
                         { return "ZevoServer" + std::to_string(in_info.param); });
} // namespace
