// Values sent at execution time are the values an application binds. Through unixODBC against the
// test ZevoServer2 and its WebHDFS peer, every case runs with its values bound, sent at execution
// (SQL_DATA_AT_EXEC or SQL_LEN_DATA_AT_EXEC, SQLParamData, SQLPutData) in one piece, and sent in
// pieces (an empty piece first, then a character or a byte at a time, for the character and binary
// C types that may come so), each prepared (read narrow) and directly (read wide), on every road:
// the engine's over the environment table and over a temporary table, the translated road over a
// temporary table and over a Zevo table, the native fall-back, and UseNativeQuery=1, which refuses
// bound values and so values sent at execution too. Each way gives the case's answer (rows, or the
// SQLSTATE of a value that does not convert), no read warns, and the columns are described alike
// whichever way the values came.
//
// The cases are one table of values (C type, SQL type, value) over the places a marker stands
// (alone, under arithmetic and text functions, in WHERE, in an INSERT, in a derived table, in
// UNION branches, in WITH), and one of COALESCE, NULLIF and CASE over arithmetic on a marker, with
// decimals, alone and nested.
#include "EngineRoadText.h"
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/sqlengine/CellComparer.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the unity build puts this file beside others with helpers of these names.
namespace ValuesAtExecution
{
using Korva::EngineCases::CaseCell;
using Korva::EngineCases::CaseRow;

// One parameter as the application holds it.
struct Value
{
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_size;
    SQLSMALLINT m_digits;
    std::string m_bytes;
    bool m_isNull = false;
};

template <typename T> std::string BytesOf(const T& in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value));
}

Value Narrow(const std::string& in_text, SQLSMALLINT in_sqlType = SQL_VARCHAR, SQLULEN in_size = 50,
             SQLSMALLINT in_digits = 0)
{
    return {SQL_C_CHAR, in_sqlType, in_size, in_digits, in_text};
}

Value Wide(const std::string& in_text, SQLSMALLINT in_sqlType = SQL_WVARCHAR, SQLULEN in_size = 50,
           SQLSMALLINT in_digits = 0)
{
    const std::u16string wide = EngineRoadText::Utf16(in_text);
    return {SQL_C_WCHAR, in_sqlType, in_size, in_digits,
            std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t))};
}

Value Double(double in_value)
{
    return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, BytesOf(in_value)};
}

Value Integer(SQLINTEGER in_value)
{
    return {SQL_C_SLONG, SQL_INTEGER, 10, 0, BytesOf(in_value)};
}

Value Date(SQLSMALLINT in_year, SQLUSMALLINT in_month, SQLUSMALLINT in_day)
{
    SQL_DATE_STRUCT date = {in_year, in_month, in_day};
    return {SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, BytesOf(date)};
}

// A SQL_NUMERIC_STRUCT of in_unscaled / 10^in_scale (precision and scale also set in the APD).
Value Numeric(long long in_unscaled, SQLSCHAR in_scale, SQLSMALLINT in_sqlType, SQLULEN in_size,
              SQLSMALLINT in_digits)
{
    SQL_NUMERIC_STRUCT number = {};
    number.precision = 10;
    number.scale = in_scale;
    number.sign = (in_unscaled < 0) ? 0 : 1;
    const unsigned long long magnitude =
        (in_unscaled < 0) ? static_cast<unsigned long long>(-in_unscaled) : in_unscaled;
    for (int i = 0; i < 8; ++i)
    {
        number.val[i] = static_cast<SQLCHAR>((magnitude >> (8 * i)) & 0xFF);
    }
    return {SQL_C_NUMERIC, in_sqlType, in_size, in_digits, BytesOf(number)};
}

Value Binary(const std::string& in_bytes, SQLSMALLINT in_sqlType)
{
    return {SQL_C_BINARY, in_sqlType, 10, 0, in_bytes};
}

Value Null(SQLSMALLINT in_sqlType)
{
    Value value = Narrow("", in_sqlType, 10, (SQL_DECIMAL == in_sqlType) ? 2 : 0);
    value.m_isNull = true;
    return value;
}

enum class Way
{
    BOUND,
    ONE_PIECE,
    PIECES
};

const char* WayName(Way in_way)
{
    switch (in_way)
    {
    case Way::BOUND:
        return "bound";
    case Way::ONE_PIECE:
        return "sent at execution in one piece";
    default:
        return "sent at execution in pieces";
    }
}

bool IsPiecesCType(SQLSMALLINT in_cType)
{
    return (SQL_C_CHAR == in_cType) || (SQL_C_WCHAR == in_cType) || (SQL_C_BINARY == in_cType);
}

// Where a statement runs: its rows come from in_from (one row, whose number in_n is 7), in_suffix
// ends it. A road that refuses values answers every case with that SQLSTATE and sends nothing.
struct Road
{
    const char* m_name;
    const char* m_from;
    const char* m_n;
    const char* m_suffix;
    bool m_isEngine;
    bool m_isNative;
    // The INSERT place runs here (an INSERT is always the engine's, whatever road reads it back).
    bool m_hasInserts;
    // Bytes are read as Zevo's text: the road describes a column a marker feeds as text (as written,
    // every marker's; translated, one a level down), so no place but a bare marker on the
    // translated road reads them.
    bool m_readsBytesAsText;
};

const Road ROADS[] = {
    {"Environment", "FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'", "CAST(ENVVALUE AS INTEGER)", "",
     true, false, false, false},
    // A subquery without FROM is nothing ZevoQL says: the engine answers over the table's rows.
    {"TemporaryTableOnTheEngine", "FROM \"#one\" WHERE k = (SELECT 1)", "n", "", true, false, true, false},
    {"TemporaryTableTranslated", "FROM \"#one\" WHERE k = 1", "n", "", false, false, false, true},
    {"ZevoTableTranslated", "FROM numbers WHERE n = 7", "n", "", false, false, false, true},
    // OFFSET is no word of the engine's grammar: the text goes as written, the values written in.
    {"ZevoTableAsWritten", "FROM numbers WHERE n = 7", "n", " LIMIT 2 OFFSET 0", false, false, false, true},
    {"NativeQuery", "FROM numbers WHERE n = 7", "n", "", false, true, false, false},
};

void PrintTo(const Road& in_road, std::ostream* out_stream)
{
    *out_stream << in_road.m_name;
}

// What a run gave: a SQLSTATE, or the described columns and the rows.
struct Outcome
{
    std::string m_state;
    std::vector<SQLSMALLINT> m_types;
    std::vector<SQLSMALLINT> m_digits;
    std::vector<CaseRow> m_rows;
};

// A statement of a case: its text ("{F}" the road's rows, "{N}" its number), its values and its
// answer: "!" and a SQLSTATE, or rows split by ";", cells by "|", "<null>" for NULL, nothing for no
// row. A type (and digits, -1 for any) is the first column's description on the engine's roads.
struct Case
{
    Case(std::string in_sql, std::vector<Value> in_values, std::string in_answer, SQLSMALLINT in_type = 0,
         SQLSMALLINT in_digits = -1)
        : m_sql(std::move(in_sql)), m_values(std::move(in_values)), m_answer(std::move(in_answer)),
          m_type(in_type), m_digits(in_digits)
    {
    }

    std::string m_sql;
    std::vector<Value> m_values;
    std::string m_answer;
    SQLSMALLINT m_type = 0;
    SQLSMALLINT m_digits = -1;
    // Read back after the statement (an INSERT's row); empty for none.
    std::string m_readBack;
};

std::vector<CaseRow> AnswerRows(const std::string& in_answer)
{
    std::vector<CaseRow> rows;
    size_t start = 0;
    while (!in_answer.empty() && (start <= in_answer.size()))
    {
        size_t end = in_answer.find(';', start);
        end = (std::string::npos == end) ? in_answer.size() : end;
        const std::string row = in_answer.substr(start, end - start);
        CaseRow cells;
        size_t cellStart = 0;
        while (cellStart <= row.size())
        {
            size_t cellEnd = row.find('|', cellStart);
            cellEnd = (std::string::npos == cellEnd) ? row.size() : cellEnd;
            const std::string cell = row.substr(cellStart, cellEnd - cellStart);
            cells.push_back((ZevoDriverManager::NULL_TEXT == cell) ? CaseCell() : CaseCell(cell));
            cellStart = cellEnd + 1;
        }
        rows.push_back(cells);
        start = end + 1;
    }
    return rows;
}

std::string RowsText(const std::vector<CaseRow>& in_rows)
{
    std::string text;
    for (const CaseRow& row : in_rows)
    {
        text += text.empty() ? "" : ";";
        for (size_t c = 0; c < row.size(); ++c)
        {
            text += (c ? "|" : "") + (row[c] ? *row[c] : std::string(ZevoDriverManager::NULL_TEXT));
        }
    }
    return text;
}

std::string Replaced(std::string in_text, const std::string& in_what, const std::string& in_by)
{
    for (size_t at = in_text.find(in_what); std::string::npos != at; at = in_text.find(in_what, at))
    {
        in_text.replace(at, in_what.size(), in_by);
        at += in_by.size();
    }
    return in_text;
}

// A value as every place reads it: its type when described alone, its text (or "!" and the
// SQLSTATE of a value that does not convert), and for the places that take it its text plus 1,
// joined to 'x', its length, a literal equal to it and one that is not, the "#v" column an INSERT
// fills with it (a null pointer where the place does not take the value).
struct ValueCase
{
    const char* m_name;
    Value m_value;
    SQLSMALLINT m_type;
    const char* m_text;
    const char* m_plusOne;
    const char* m_joined;
    const char* m_length;
    const char* m_equal;
    const char* m_unequal;
    const char* m_column;
};

const ValueCase VALUES[] = {
    {"narrow text", Narrow("ab"), SQL_VARCHAR, "ab", nullptr, "abx", "2", "'ab'", "'b'", "s"},
    {"narrow text beyond ASCII", Narrow("été"), SQL_VARCHAR, "été", nullptr, "étéx", "3", "'été'", "'ete'",
     "s"},
    {"wide text", Wide("ab"), SQL_WVARCHAR, "ab", nullptr, "abx", "2", "'ab'", "'b'", "s"},
    {"wide text beyond ASCII", Wide("é"), SQL_WVARCHAR, "é", nullptr, "éx", "1", "'é'", "'e'", "s"},
    {"wide digits", Wide("10"), SQL_WVARCHAR, "10", nullptr, "10x", "2", "'10'", "'1'", "s"},
    {"double", Double(2.5), SQL_DOUBLE, "2.5", "3.5", nullptr, nullptr, "2.5", "2.25", "d"},
    {"integer", Integer(42), SQL_INTEGER, "42", "43", nullptr, nullptr, "42", "41", "i"},
    {"date", Date(2024, 2, 29), SQL_TYPE_DATE, "2024-02-29", nullptr, nullptr, nullptr, "{d '2024-02-29'}",
     "{d '2024-03-01'}", "dt"},
    {"numeric struct as a double", Numeric(1234, 2, SQL_DOUBLE, 15, 0), SQL_DOUBLE, "12.34", "13.34", nullptr,
     nullptr, "12.34", "2.5", "d"},
    {"numeric struct as a decimal", Numeric(-225, 2, SQL_DECIMAL, 5, 2), SQL_DECIMAL, "-2.25", "-1.25",
     nullptr, nullptr, "-2.25", "2.25", "m"},
    {"narrow digits as an integer", Narrow("42", SQL_INTEGER, 10), SQL_INTEGER, "42", "43", nullptr, nullptr,
     "42", "4", "i"},
    {"wide digits as an integer", Wide("42", SQL_INTEGER, 10), SQL_INTEGER, "42", "43", nullptr, nullptr,
     "42", "4", "i"},
    {"narrow digits as a bigint", Narrow("-42", SQL_BIGINT, 19), SQL_BIGINT, "-42", "-41", nullptr, nullptr,
     "-42", "42", "i"},
    {"narrow fraction as a double", Narrow("2.5", SQL_DOUBLE, 15), SQL_DOUBLE, "2.5", "3.5", nullptr, nullptr,
     "2.5", "2", "d"},
    {"narrow decimal", Narrow("2.25", SQL_DECIMAL, 5, 2), SQL_DECIMAL, "2.25", "3.25", nullptr, nullptr,
     "2.25", "2.5", "m"},
    {"wide decimal", Wide("2.25", SQL_DECIMAL, 5, 2), SQL_DECIMAL, "2.25", "3.25", nullptr, nullptr, "2.25",
     "2.5", "m"},
    {"narrow date", Narrow("2024-02-29", SQL_TYPE_DATE, 10), SQL_TYPE_DATE, "2024-02-29", nullptr, nullptr,
     nullptr, "{d '2024-02-29'}", "{d '2024-03-01'}", "dt"},
    {"narrow timestamp", Narrow("2024-02-29 13:45:30", SQL_TYPE_TIMESTAMP, 19), SQL_TYPE_TIMESTAMP,
     "2024-02-29 13:45:30", nullptr, nullptr, nullptr, "{ts '2024-02-29 13:45:30'}",
     "{ts '2024-02-29 13:45:31'}", "ts"},
    {"narrow hexadecimal as binary", Narrow("414243", SQL_VARBINARY, 10), SQL_VARBINARY, "414243", nullptr,
     nullptr, nullptr, nullptr, nullptr, "b"},
    {"binary integer", Binary(BytesOf(SQLINTEGER(42)), SQL_INTEGER), SQL_INTEGER, "42", "43", nullptr,
     nullptr, "42", "41", "i"},
    {"binary bytes", Binary("AB", SQL_VARBINARY), SQL_VARBINARY, "4142", nullptr, nullptr, nullptr, nullptr,
     nullptr, "b"},
    {"text that is no integer", Narrow("4x", SQL_INTEGER, 10), SQL_INTEGER, "!22018", "!22018", nullptr,
     nullptr, "4", "4", "i"},
    {"wide text that is no number", Wide("2.5e", SQL_DOUBLE, 15), SQL_DOUBLE, "!22018", "!22018", nullptr,
     nullptr, "2.5", "2.5", "d"},
    {"NULL text", Null(SQL_VARCHAR), SQL_VARCHAR, "<null>", nullptr, nullptr, nullptr, nullptr, nullptr, "s"},
    {"NULL decimal", Null(SQL_DECIMAL), SQL_DECIMAL, "<null>", "<null>", nullptr, nullptr, nullptr, nullptr,
     "m"},
};

// The rows of an answer with a SQLSTATE in place of every row when the value does not convert.
std::string Or(const char* in_text, const std::string& in_answer)
{
    return ('!' == in_text[0]) ? std::string(in_text) : in_answer;
}

std::vector<Case> ValueCases(const Road& in_road)
{
    std::vector<Case> cases;
    int key = 0;
    for (const ValueCase& v : VALUES)
    {
        const std::vector<Value> one = {v.m_value};
        const std::vector<Value> two = {v.m_value, v.m_value};
        const std::string text = v.m_text;
        const bool isBytes = SQL_VARBINARY == v.m_value.m_sqlType;
        if (isBytes && in_road.m_readsBytesAsText)
        {
            if (0 == std::string(in_road.m_suffix).size())
            {
                cases.push_back({"SELECT ? {F}", one, text, v.m_type});
            }
            continue;
        }
        cases.push_back({"SELECT ? {F}", one, text, v.m_type});
        cases.push_back({"SELECT x.c FROM (SELECT ? AS c {F}) x", one, text, v.m_type});
        cases.push_back(
            {"SELECT ? {F} UNION ALL SELECT ? {F}", two, Or(v.m_text, text + ";" + text), v.m_type});
        cases.push_back({"WITH w AS (SELECT ? AS c {F}) SELECT c FROM w", one, text, v.m_type});
        if (nullptr != v.m_plusOne)
        {
            cases.push_back({"SELECT ? + 1 {F}", one, v.m_plusOne});
        }
        if (nullptr != v.m_joined)
        {
            cases.push_back({"SELECT {fn CONCAT(?, 'x')} {F}", one, v.m_joined});
            cases.push_back({"SELECT {fn LENGTH(?)} {F}", one, v.m_length});
        }
        if (nullptr != v.m_equal)
        {
            const std::string condition = "SELECT 'hit' {F} AND ? = ";
            cases.push_back({condition + v.m_equal, one, Or(v.m_text, "hit")});
            cases.push_back({condition + v.m_unequal, one, Or(v.m_text, "")});
        }
        if (in_road.m_hasInserts)
        {
            // Into a column of its kind, then read back: every way stores the same value under one
            // key, so the key reads one value.
            ++key;
            const std::string k = std::to_string(key);
            const std::string column = v.m_column;
            Case insert{"INSERT INTO \"#v\" (k, " + column + ") VALUES (" + k + ", ?)", one, text};
            insert.m_readBack = "SELECT DISTINCT " + column + " FROM \"#v\" WHERE k = " + k;
            cases.push_back(insert);
        }
    }
    return cases;
}

Value Decimal(const std::string& in_text)
{
    return Narrow(in_text, SQL_DECIMAL, 3, 2);
}

// COALESCE, NULLIF and CASE over arithmetic on a marker ({N} is 7): described as the arithmetic
// with its places, the values whole, no read warned of a fraction cut.
std::vector<Case> CoalesceCases()
{
    const Value quarter = Decimal("2.25");
    const Value wide = Wide("2.25", SQL_DECIMAL, 3, 2);
    const Value numeric = Numeric(225, 2, SQL_DECIMAL, 3, 2);
    return {
        {"SELECT {N} * ? {F}", {quarter}, "15.75", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} * ?, {N}), {N} * ? {F}", {quarter, quarter}, "15.75|15.75", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} * ?, {N}) {F}", {wide}, "15.75", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} * ?, {N}) {F}", {numeric}, "15.75", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} * ?, {N}) {F}", {Null(SQL_DECIMAL)}, "7", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} * ?, {N}) {F}", {Double(0.5)}, "3.5", SQL_DOUBLE},
        {"SELECT COALESCE({N} * ?, {N}) {F}", {Integer(3)}, "21"},
        {"SELECT COALESCE({N} + ?, 0) {F}", {quarter}, "9.25", SQL_DECIMAL, 2},
        {"SELECT COALESCE({N} - ?, 0) {F}", {Decimal("-0.05")}, "7.05", SQL_DECIMAL, 2},
        {"SELECT COALESCE(?, {N}) {F}", {quarter}, "2.25", SQL_DECIMAL, 2},
        {"SELECT COALESCE(?, {N} + 0.25) {F}", {Null(SQL_DECIMAL)}, "7.25", SQL_DECIMAL, 2},
        {"SELECT NULLIF({N} * ?, 0) {F}", {quarter}, "15.75", SQL_DECIMAL, 2},
        {"SELECT NULLIF({N} * ?, 15.75) {F}", {quarter}, "<null>", SQL_DECIMAL, 2},
        {"SELECT CASE WHEN {N} > 0 THEN {N} * ? ELSE {N} END {F}", {quarter}, "15.75", SQL_DECIMAL, 2},
        {"SELECT CASE WHEN {N} * ? > 15 THEN 'big' ELSE 'small' END {F}", {quarter}, "big", 0},
        {"SELECT COALESCE(NULLIF({N} * ?, 0), {N}) {F}", {quarter}, "15.75", SQL_DECIMAL, 2},
        {"SELECT NULLIF(COALESCE({N} + ?, 0), 0) {F}", {quarter}, "9.25", SQL_DECIMAL, 2},
        {"SELECT COALESCE(CASE WHEN {N} > 0 THEN {N} * ? END, 0) {F}", {quarter}, "15.75", SQL_DECIMAL, 2},
        {"SELECT CASE WHEN COALESCE({N} * ?, 0) > 10 THEN COALESCE({N} + ?, 0) END {F}",
         {quarter, quarter},
         "9.25",
         SQL_DECIMAL,
         2},
        {"SELECT x.c FROM (SELECT COALESCE({N} * ?, {N}) AS c {F}) x", {quarter}, "15.75", SQL_DECIMAL, 2},
    };
}

class ValuesAtExecutionTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                              public ::testing::WithParamInterface<Road>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": 1700000000000}");
        ZevoDriverManagerFixture::SetUp();
        Connect(std::string("UseNativeQuery=") + (GetParam().m_isNative ? "1" : "0") +
                ";SSP_acc.n1=7;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()) +
                ";");
        if (GetParam().m_isNative)
        {
            return;
        }
        for (const char* sql :
             {"CREATE TABLE \"#one\" (k INT, n INT, s STRING)", "INSERT INTO \"#one\" VALUES (1, 7, 'x')",
              "CREATE TABLE \"#v\" (k INT, s STRING, i INT, d DOUBLE, m DECIMAL(10,2), dt DATE, ts "
              "TIMESTAMP, b BINARY)"})
        {
            ASSERT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, sql)))
                << sql << "\n"
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLFreeStmt(m_statement, SQL_CLOSE);
        }
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    std::string Text(const std::string& in_sql) const
    {
        const Road& road = GetParam();
        return Replaced(Replaced(in_sql, "{F}", road.m_from), "{N}", road.m_n) +
               ((std::string::npos == in_sql.find("{F}")) ? "" : road.m_suffix);
    }

    // Binds in_values the way asked (a numeric struct's precision and scale through the APD).
    bool Bind(std::vector<Value>& in_values, Way in_way, std::vector<SQLLEN>& io_lengths)
    {
        io_lengths.assign(in_values.size(), 0);
        SQLHDESC apd = nullptr;
        SQLGetStmtAttr(m_statement, SQL_ATTR_APP_PARAM_DESC, &apd, 0, nullptr);
        for (size_t i = 0; i < in_values.size(); ++i)
        {
            Value& value = in_values[i];
            const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
            const SQLLEN size = static_cast<SQLLEN>(value.m_bytes.size());
            SQLPOINTER data = value.m_bytes.data();
            if (Way::BOUND == in_way)
            {
                io_lengths[i] = value.m_isNull ? SQL_NULL_DATA : size;
            }
            else
            {
                // Both forms of a value sent at execution; the token is the parameter's number.
                io_lengths[i] = (0 == i % 2) ? SQL_DATA_AT_EXEC : SQL_LEN_DATA_AT_EXEC(size);
                data = reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(number));
            }
            if (!SQL_SUCCEEDED(SQLBindParameter(m_statement, number, SQL_PARAM_INPUT, value.m_cType,
                                                value.m_sqlType, value.m_size, value.m_digits, data, size,
                                                &io_lengths[i])))
            {
                return false;
            }
            if (SQL_C_NUMERIC == value.m_cType)
            {
                const SQL_NUMERIC_STRUCT* numeric =
                    reinterpret_cast<const SQL_NUMERIC_STRUCT*>(value.m_bytes.data());
                SQLSetDescField(apd, number, SQL_DESC_TYPE, reinterpret_cast<SQLPOINTER>(SQL_C_NUMERIC), 0);
                SQLSetDescField(apd, number, SQL_DESC_PRECISION,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(numeric->precision)),
                                0);
                SQLSetDescField(apd, number, SQL_DESC_SCALE,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(numeric->scale)), 0);
                SQLSetDescField(apd, number, SQL_DESC_DATA_PTR, data, 0);
                SQLSetDescField(apd, number, SQL_DESC_INDICATOR_PTR, &io_lengths[i], 0);
                SQLSetDescField(apd, number, SQL_DESC_OCTET_LENGTH_PTR, &io_lengths[i], 0);
            }
        }
        return true;
    }

    // Answers SQLParamData's requests: one SQLPutData, or an empty piece and then a character
    // (a UTF-16 unit wide) or a byte at a time.
    SQLRETURN SendAtExecution(std::vector<Value>& in_values, Way in_way)
    {
        SQLRETURN result = SQL_NEED_DATA;
        SQLPOINTER token = nullptr;
        while (SQL_NEED_DATA == (result = SQLParamData(m_statement, &token)))
        {
            const size_t index = static_cast<size_t>(reinterpret_cast<std::intptr_t>(token)) - 1;
            if (index >= in_values.size())
            {
                ADD_FAILURE() << "SQLParamData gave the token " << token;
                return SQL_ERROR;
            }
            Value& value = in_values[index];
            char* bytes = value.m_bytes.data();
            const SQLLEN size = static_cast<SQLLEN>(value.m_bytes.size());
            SQLRETURN put = SQL_SUCCESS;
            if (value.m_isNull)
            {
                put = SQLPutData(m_statement, nullptr, SQL_NULL_DATA);
            }
            else if ((Way::ONE_PIECE == in_way) || !IsPiecesCType(value.m_cType))
            {
                // Narrow text as a zero-terminated string, the rest by its length.
                put = SQLPutData(m_statement, bytes, (SQL_C_CHAR == value.m_cType) ? SQL_NTS : size);
            }
            else
            {
                const SQLLEN unit = (SQL_C_WCHAR == value.m_cType) ? 2 : 1;
                put = SQLPutData(m_statement, bytes, 0);
                for (SQLLEN at = 0; SQL_SUCCEEDED(put) && (at < size); at += unit)
                {
                    put = SQLPutData(m_statement, bytes + at, unit);
                }
            }
            if (SQL_SUCCESS != put)
            {
                return put;
            }
        }
        return result;
    }

    Outcome Failed()
    {
        SQLCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLCHAR message[1024] = {0};
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, 1, state, &native, message, sizeof(message), &length);
        Outcome outcome;
        outcome.m_state = reinterpret_cast<char*>(state);
        m_lastMessage = Diagnostic(SQL_HANDLE_STMT, m_statement);
        return outcome;
    }

    // The described columns and every row, each cell read narrow or wide; a read that warns is
    // the outcome.
    Outcome Read(bool in_wide)
    {
        Outcome outcome;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(m_statement, &columns);
        for (SQLUSMALLINT c = 1; c <= columns; ++c)
        {
            SQLCHAR name[128];
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            SQLDescribeCol(m_statement, c, name, sizeof(name), &nameLength, &type, &size, &digits, &nullable);
            outcome.m_types.push_back(type);
            outcome.m_digits.push_back(digits);
        }
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            CaseRow row;
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
            {
                SQLRETURN read = SQL_SUCCESS;
                row.push_back(EngineRoadText::ReadCell(m_statement, c, in_wide, read));
                if (SQL_SUCCESS != read)
                {
                    Outcome failed = Failed();
                    failed.m_state = "read " + failed.m_state;
                    return failed;
                }
            }
            outcome.m_rows.push_back(row);
        }
        if (SQL_NO_DATA != result)
        {
            return Failed();
        }
        return outcome;
    }

    // One run of the case's statement: prepared and read narrow, or directly and read wide.
    Outcome Run(const std::string& in_sql, std::vector<Value> in_values, Way in_way, bool in_isDirect)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        std::vector<SQLLEN> lengths;
        SQLRETURN result = SQL_SUCCESS;
        if (!in_isDirect)
        {
            result = EngineRoadText::PrepareUtf8(m_statement, in_sql);
            if (!SQL_SUCCEEDED(result))
            {
                return Failed();
            }
        }
        if (!Bind(in_values, in_way, lengths))
        {
            return Failed();
        }
        result = in_isDirect ? EngineRoadText::ExecuteUtf8(m_statement, in_sql) : SQLExecute(m_statement);
        if ((SQL_NEED_DATA == result) && (Way::BOUND != in_way))
        {
            result = SendAtExecution(in_values, in_way);
        }
        if ((SQL_SUCCESS != result) && (SQL_NO_DATA != result))
        {
            return Failed();
        }
        SQLSMALLINT columns = 0;
        SQLNumResultCols(m_statement, &columns);
        return (0 == columns) ? Outcome() : Read(in_isDirect);
    }

    // The case's answer, every way, and the columns described alike every way.
    void Expect(const Case& in_case)
    {
        const Road& road = GetParam();
        const std::string sql = Text(in_case.m_sql);
        std::string values;
        for (const Value& value : in_case.m_values)
        {
            values += " (C type " + std::to_string(value.m_cType) + ", SQL type " +
                      std::to_string(value.m_sqlType) + (value.m_isNull ? ", NULL)" : ")");
        }
        SCOPED_TRACE(sql + values);
        const HangBound bound(60, sql);
        // What Zevo answers (the translated road, an INSERT read back) holds a DATE as its midnight.
        const Korva::EngineCases::CellComparer comparer(
            Korva::EngineCases::CellRules{!road.m_isEngine || !in_case.m_readBack.empty()});
        const std::vector<CaseRow> expected = AnswerRows(in_case.m_answer);
        Outcome first;
        bool isFirst = true;
        for (Way way : {Way::BOUND, Way::ONE_PIECE, Way::PIECES})
        {
            for (bool isDirect : {false, true})
            {
                const std::string how = std::string(WayName(way)) + (isDirect ? ", direct" : ", prepared");
                m_lastMessage.clear();
                m_server.ClearRecords();
                Outcome outcome = Run(sql, in_case.m_values, way, isDirect);
                if (outcome.m_state.empty() && !in_case.m_readBack.empty())
                {
                    outcome = Run(in_case.m_readBack, {}, Way::BOUND, isDirect);
                }
                if (road.m_isNative)
                {
                    // Refused as the bound value is, or for not converting when its pieces are read
                    // before the statement is: the server never sees the value.
                    const bool isOwnError = ('!' == in_case.m_answer[0]) && (way != Way::BOUND) &&
                                            (in_case.m_answer.substr(1) == outcome.m_state);
                    EXPECT_TRUE(("HY000" == outcome.m_state) || isOwnError) << how << "\n" << m_lastMessage;
                    continue;
                }
                if ('!' == in_case.m_answer[0])
                {
                    EXPECT_EQ(in_case.m_answer.substr(1), outcome.m_state) << how << "\n" << m_lastMessage;
                    continue;
                }
                ASSERT_EQ("", outcome.m_state) << how << "\n" << m_lastMessage;
                EXPECT_TRUE(
                    comparer.SameRowsInOrder(comparer.Compared(expected), comparer.Compared(outcome.m_rows)))
                    << how << ": expected " << in_case.m_answer << ", read " << RowsText(outcome.m_rows);
                if (road.m_isEngine && (0 != in_case.m_type) && !outcome.m_types.empty())
                {
                    EXPECT_EQ(in_case.m_type, outcome.m_types[0]) << how;
                    if (in_case.m_digits >= 0)
                    {
                        EXPECT_EQ(in_case.m_digits, outcome.m_digits[0]) << how;
                    }
                }
                if (isFirst)
                {
                    first = outcome;
                    isFirst = false;
                    continue;
                }
                EXPECT_EQ(first.m_types, outcome.m_types) << how << ": described otherwise than bound";
                EXPECT_EQ(first.m_digits, outcome.m_digits) << how << ": described otherwise than bound";
            }
        }
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
    std::string m_lastMessage;
};

TEST_P(ValuesAtExecutionTest, EveryValueIsTheValueBoundInEveryPlace)
{
    for (const Case& c : ValueCases(GetParam()))
    {
        Expect(c);
    }
}

TEST_P(ValuesAtExecutionTest, CoalesceNullIfAndCaseOverMarkerArithmeticKeepTheirPlaces)
{
    for (const Case& c : CoalesceCases())
    {
        Expect(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, ValuesAtExecutionTest, ::testing::ValuesIn(ROADS),
                         [](const ::testing::TestParamInfo<Road>& in_info)
                         { return std::string(in_info.param.m_name); });
} // namespace ValuesAtExecution
