/*
 * Runs parsed SQL case blocks through ODBC against the scripted test store and reports mismatches
 * as test failures. RunCase picks the path by block kind: a table block fills the store's script,
 * a connection block reconnects, a store-calls block compares recorded calls, and the rest go to
 * RunRepeated, which prepares once and executes several times. RunRepeated hands each execution to
 * ReadResults and ReadRows, which turn results into text cells in a CaseOutcome for comparison.
 * The script object is shared by the blocks of a test, so block order matters: tables come before
 * the statements that use them, and a store-calls block follows the statement it describes.
 */
#include "EngineCaseRunner.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "tests/support/EncodedText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <strings.h>

namespace EngineCaseRunner
{
using Korva::EngineCases::FormatCaseRow;

namespace
{
// Room for one parameter value bound as text.
const SQLLEN PARAMETER_ROOM = 512;

// A query's executions on one prepared statement.
const int QUERY_EXECUTIONS = 3;

// A SELECT: it reads and writes nothing, so running it again changes no later block.
bool IsQueryText(const std::string& in_sql)
{
    // Leading blanks and letter case are ignored, so "\n select 1" counts as a query. Text that
    // starts any other way, such as with a comment or a parenthesis, does not, and is then run
    // only as often as its block says.
    const std::string::size_type start = in_sql.find_first_not_of(" \t\r\n");
    return (std::string::npos != start) && (0 == strncasecmp(in_sql.c_str() + start, "SELECT", 6));
}

// A file that can not be opened gives "", in which no key is found, so MessageTemplate goes on to
// the next file.
std::string RunnerReadFile(const std::string& in_path)
{
    std::ifstream file(in_path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The text of a message file's Error element for the key, its XML escapes undone; "" for none.
std::string MessageTemplate(const std::string& in_key)
{
    // The order matters when a key is in more than one file: the first file that holds it supplies
    // the text.
    static const char* const files[] = {"SQLEngineMessages.xml", "ODBCMessages.xml",
                                        "KorvaZevoODBCMessages.xml"};
    for (const char* file : files)
    {
        const std::string text =
            RunnerReadFile(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/" + file);
        // The closing quote is part of the search, so a key that is only the beginning of a longer
        // one does not match it.
        const std::string::size_type key = text.find("Key=\"" + in_key + "\"");
        if (std::string::npos == key)
        {
            continue;
        }
        // The message starts after the ">" that ends the element's opening tag, which skips any
        // attributes that follow the key.
        const std::string::size_type start = text.find('>', key) + 1;
        std::string message = text.substr(start, text.find("</Error>", start) - start);
        // "&amp;" has to come last: "&amp;lt;" then becomes the literal text "&lt;". Undone first,
        // it would be turned into "<" by a later step.
        for (const auto& escape : std::vector<std::pair<std::string, std::string>>{
                 {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        {
            // The search resumes one past the replacement, so a "&" just produced is not read
            // again as the start of another escape.
            for (std::string::size_type at = message.find(escape.first); std::string::npos != at;
                 at = message.find(escape.first, at + 1))
            {
                message.replace(at, escape.first.size(), escape.second);
            }
        }
        return message;
    }
    return "";
}

// UTF-8 to UTF-16 and back, for SQL text and wide cells beyond ASCII: decoded here into code
// points, encoded by the tests' encoder.
std::u16string RunnerUtf16(const std::string& in_text)
{
    std::u32string points;
    for (std::size_t at = 0; at < in_text.size();)
    {
        // The lead byte gives the number of continuation bytes and keeps its own low bits. For C3
        // A9: C3 >> 5 is 6, so extra is 1; C3 & 1F is 3; then (3 << 6) | 29 gives E9, which is
        // "é".
        const unsigned char lead = static_cast<unsigned char>(in_text[at]);
        const int extra = (lead < 0x80) ? 0 : ((lead >> 5) == 0x6) ? 1 : ((lead >> 4) == 0xE) ? 2 : 3;
        char32_t code = (0 == extra) ? lead : (lead & (0x3F >> extra));
        // The bound on the text's size keeps a sequence cut off at the end from being read past
        // the string.
        for (int i = 1; (i <= extra) && (at + i < in_text.size()); ++i)
        {
            code = (code << 6) | (static_cast<unsigned char>(in_text[at + i]) & 0x3F);
        }
        at += static_cast<std::size_t>(extra) + 1;
        points += code;
    }
    const std::string bytes = Encode(points, Korva::Support::ENC_UTF16_LE);
    std::u16string text;
    // The encoder returns bytes, low byte first, so each pair is joined into one UTF-16 unit: E9
    // 00 becomes 00E9.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
    {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    return text;
}

std::string RunnerUtf8(const std::u16string& in_text)
{
    std::u32string points;
    for (std::size_t at = 0; at < in_text.size(); ++at)
    {
        char32_t code = in_text[at];
        // A surrogate pair is joined into one code point, and ++at consumes its second half. D83D
        // DE00 gives 10000 + (3D << 10) + 200 = 1F600. A high surrogate that ends the text has no
        // partner and is passed on as it is.
        if ((code >= 0xD800) && (code < 0xDC00) && (at + 1 < in_text.size()))
        {
            code = 0x10000 + ((code - 0xD800) << 10) + (in_text[++at] - 0xDC00);
        }
        points += code;
    }
    return Encode(points, Korva::Support::ENC_UTF8);
}

// A parameter cell's direction: "out:" (no input), "inout:<value>" or a plain input value.
const char* const RUNNER_OUT_PREFIX = "out:";
const char* const RUNNER_INOUT_PREFIX = "inout:";

// Only the start of the cell is tested, so "out:" further inside a value leaves it a plain input.
// A NULL cell is an input too.
SQLSMALLINT RunnerParameterDirection(const Korva::EngineCases::CaseCell& in_cell)
{
    if (in_cell && (0 == in_cell->rfind(RUNNER_OUT_PREFIX, 0)))
    {
        return SQL_PARAM_OUTPUT;
    }
    if (in_cell && (0 == in_cell->rfind(RUNNER_INOUT_PREFIX, 0)))
    {
        return SQL_PARAM_INPUT_OUTPUT;
    }
    return SQL_PARAM_INPUT;
}

// The input value a cell binds: none for an output marker or NULL.
Korva::EngineCases::CaseCell RunnerParameterInput(const Korva::EngineCases::CaseCell& in_cell)
{
    switch (RunnerParameterDirection(in_cell))
    {
    case SQL_PARAM_OUTPUT:
        return std::nullopt;
    case SQL_PARAM_INPUT_OUTPUT:
    {
        // "inout:5" binds "5", "inout:NULL" binds NULL, and "inout:" with nothing after it binds
        // an empty string, which is not NULL.
        const std::string value = in_cell->substr(std::string(RUNNER_INOUT_PREFIX).size());
        return ("NULL" == value) ? Korva::EngineCases::CaseCell() : Korva::EngineCases::CaseCell(value);
    }
    default:
        return in_cell;
    }
}

std::string FormatReal(double in_value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.15g", in_value);
    return text;
}

} // namespace

// Builds the text that a block's expected column types are compared with, so its spelling is part
// of the case format. Size 10 with 2 digits gives "DECIMAL(10,2)", a 20-character column
// "VARCHAR(20)", and types whose size is fixed, such as INTEGER, only the name.
std::string DescribedTypeText(SQLSMALLINT in_sqlType, SQLULEN in_size, SQLSMALLINT in_digits)
{
    static const std::vector<std::pair<SQLSMALLINT, const char*>> names = {
        {SQL_BIT, "BIT"},
        {SQL_TINYINT, "TINYINT"},
        {SQL_SMALLINT, "SMALLINT"},
        {SQL_INTEGER, "INTEGER"},
        {SQL_BIGINT, "BIGINT"},
        {SQL_REAL, "REAL"},
        {SQL_FLOAT, "FLOAT"},
        {SQL_DOUBLE, "DOUBLE"},
        {SQL_DECIMAL, "DECIMAL"},
        {SQL_NUMERIC, "NUMERIC"},
        {SQL_CHAR, "CHAR"},
        {SQL_VARCHAR, "VARCHAR"},
        {SQL_LONGVARCHAR, "LONGVARCHAR"},
        {SQL_WCHAR, "WCHAR"},
        {SQL_WVARCHAR, "WVARCHAR"},
        {SQL_WLONGVARCHAR, "WLONGVARCHAR"},
        {SQL_BINARY, "BINARY"},
        {SQL_VARBINARY, "VARBINARY"},
        {SQL_LONGVARBINARY, "LONGVARBINARY"},
        {SQL_TYPE_DATE, "DATE"},
        {SQL_TYPE_TIME, "TIME"},
        {SQL_TYPE_TIMESTAMP, "TIMESTAMP"},
        {SQL_GUID, "GUID"},
    };
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const auto& in_entry) { return in_entry.first == in_sqlType; });
    // A type outside the table still gets a text with its number, so a mismatch shows what the
    // driver described.
    if (names.end() == found)
    {
        return "SQL type " + std::to_string(in_sqlType);
    }
    const std::string name = found->second;
    switch (in_sqlType)
    {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return name + "(" + std::to_string(in_size) + "," + std::to_string(in_digits) + ")";
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return name + "(" + std::to_string(in_size) + ")";
    default:
        return name;
    }
}

// Used only for failure messages; an empty result gets its own line so that "expected" and "got"
// never stand above nothing.
std::string DescribeRows(const std::vector<CaseRow>& in_rows)
{
    std::string text;
    for (const CaseRow& row : in_rows)
    {
        text += "  " + FormatCaseRow(row) + "\n";
    }
    return text.empty() ? std::string("  (no rows)\n") : text;
}

// The engine flag is set before Connect, so it is in force when the connection opens. The
// assertion wrapper is needed because a fatal failure inside Connect only returns from Connect
// itself.
void EngineCaseFixture::SetUp()
{
    TestStoreDriverManagerFixture::SetUp();
    Script().m_sqlEngine = true;
    ASSERT_NO_FATAL_FAILURE(Connect());
}

// Turns the block's column declarations into the store's form and files the table under the
// block's m_sql. Loading a second block with the same m_sql replaces the first table, rows
// included.
void EngineCaseFixture::LoadTable(const EngineCase& in_table)
{
    Korva::TestStore::EngineTable table;
    for (const Korva::EngineCases::CaseColumn& column : in_table.m_columns)
    {
        const Korva::EngineCases::CaseColumnType type =
            Korva::EngineCases::ParseCaseColumnType(column.m_type);
        table.m_columns.push_back({column.m_name, type.m_sqlType, type.m_length, type.m_precision,
                                   type.m_scale, type.m_isUnsigned});
    }
    table.m_rows = in_table.m_rows;
    Script().m_engineTables[in_table.m_sql] = table;
}

// Turns the message template into a regular expression in which each numbered placeholder matches
// any text on one line. "Table %1% (x)" becomes "Table .* \(x\)". It is searched for, not matched
// whole, so prefixes that the driver puts before the message do no harm.
bool EngineCaseFixture::MessageMatchesKey(const std::string& in_message, const std::string& in_key)
{
    const std::string pattern = MessageTemplate(in_key);
    // An unknown key has to fail here: an empty expression would be found in every message.
    if (pattern.empty())
    {
        return false;
    }
    std::string expression;
    for (std::string::size_type at = 0; at < pattern.size(); ++at)
    {
        const char c = pattern[at];
        if ('%' == c)
        {
            const std::string::size_type end = pattern.find('%', at + 1);
            // Only digits between two percent signs make a placeholder. In "100% of %1%" the first
            // sign is followed by " of ", so it stays literal text.
            if ((std::string::npos != end) && (end > at + 1) &&
                std::all_of(pattern.begin() + at + 1, pattern.begin() + end, ::isdigit))
            {
                expression += ".*";
                at = end;
                continue;
            }
        }
        // Characters with a meaning in regular expressions are escaped, so a message's own dots
        // and brackets match only themselves.
        if (std::string::npos != std::string("\\^$.|?*+()[]{}").find(c))
        {
            expression += '\\';
        }
        expression += c;
    }
    return std::regex_search(in_message, std::regex(expression));
}

// Reads the current result to its end, one letter of in_columnTypes per column: "I" as a 64-bit
// integer, "R" as a double, any other letter as text. The string's length decides how many columns
// are read. A failed call throws, and ReadResults turns that into a failed outcome.
std::vector<CaseRow> EngineCaseFixture::ReadRows(SQLHSTMT in_statement, const std::string& in_columnTypes)
{
    std::vector<CaseRow> rows;
    for (;;)
    {
        const SQLRETURN fetched = SQLFetch(in_statement);
        if (SQL_NO_DATA == fetched)
        {
            return rows;
        }
        if (!SQL_SUCCEEDED(fetched))
        {
            throw std::runtime_error("SQLFetch: " + Outcome(fetched, in_statement));
        }
        CaseRow row;
        for (std::size_t index = 0; index < in_columnTypes.size(); ++index)
        {
            const SQLUSMALLINT column = static_cast<SQLUSMALLINT>(index + 1);
            SQLLEN indicator = 0;
            SQLRETURN got = SQL_SUCCESS;
            std::string cell;
            switch (in_columnTypes[index])
            {
            case 'I':
            {
                SQLBIGINT value = 0;
                got = SQLGetData(in_statement, column, SQL_C_SBIGINT, &value, 0, &indicator);
                cell = std::to_string(value);
                break;
            }
            case 'R':
            {
                double value = 0;
                got = SQLGetData(in_statement, column, SQL_C_DOUBLE, &value, 0, &indicator);
                cell = FormatReal(value);
                break;
            }
            default:
            {
                // Wide text in pieces until the whole value is read.
                std::u16string text;
                for (;;)
                {
                    // The buffer holds 1024 units, one of them for the terminator, so a cut piece
                    // carries 1023. A value of 1500 units comes as 1023, then 477 when the second
                    // call reports 954 bytes.
                    SQLWCHAR buffer[1024] = {0};
                    got = SQLGetData(in_statement, column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator);
                    if ((SQL_NO_DATA == got) || !SQL_SUCCEEDED(got) || (SQL_NULL_DATA == indicator))
                    {
                        break;
                    }
                    // Success with info alone does not prove a cut, as it may carry another
                    // warning. The length has to be unknown or at least the buffer's size; an
                    // equal length is also cut, because the terminator needs room.
                    const bool more =
                        (SQL_SUCCESS_WITH_INFO == got) &&
                        ((SQL_NO_TOTAL == indicator) || (indicator >= static_cast<SQLLEN>(sizeof(buffer))));
                    const std::size_t units = more ? (sizeof(buffer) / sizeof(SQLWCHAR)) - 1
                                                   : static_cast<std::size_t>(indicator) / sizeof(SQLWCHAR);
                    text.append(reinterpret_cast<const char16_t*>(buffer), units);
                    if (!more)
                    {
                        break;
                    }
                }
                // No data here means that earlier pieces already delivered the whole value, so it
                // must not be taken for an error below.
                if (SQL_NO_DATA == got)
                {
                    got = SQL_SUCCESS;
                }
                cell = RunnerUtf8(text);
                break;
            }
            }
            if (!SQL_SUCCEEDED(got))
            {
                throw std::runtime_error("SQLGetData: " + Outcome(got, in_statement));
            }
            // NULL is decided by the indicator alone. The "0" formatted for a NULL number is
            // dropped, which keeps NULL apart from a real zero and from empty text.
            row.push_back((SQL_NULL_DATA == indicator) ? Korva::EngineCases::CaseCell()
                                                       : Korva::EngineCases::CaseCell(cell));
        }
        rows.push_back(row);
    }
}

// Taking the first element is valid because RunRepeated returns one outcome per execution, also
// when the prepare fails.
CaseOutcome EngineCaseFixture::Run(const std::string& in_sql, const std::vector<CaseRow>& in_parameterSets,
                                   const std::string& in_columnTypes)
{
    return RunRepeated(in_sql, in_parameterSets, in_columnTypes, 1)[0];
}

// Has to run before the next call on the statement, since ODBC calls clear the handle's earlier
// diagnostics. Only the first record is kept; without one, the return code stands in for the
// state.
void EngineCaseFixture::RecordFailure(SQLHSTMT in_statement, SQLRETURN in_result, CaseOutcome& io_outcome)
{
    io_outcome.m_failed = true;
    const std::vector<Record> records = Records(SQL_HANDLE_STMT, in_statement);
    io_outcome.m_state = records.empty() ? std::to_string(in_result) : records[0].m_state;
    io_outcome.m_message = records.empty() ? std::string() : records[0].m_message;
    // The buffer length of an integer field is ignored, but the driver manager refuses a negative one.
    SQLINTEGER column = 0;
    if (!records.empty() && SQL_SUCCEEDED(SQLGetDiagField(SQL_HANDLE_STMT, in_statement, 1,
                                                          SQL_DIAG_COLUMN_NUMBER, &column, 0, nullptr)))
    {
        io_outcome.m_errorColumn = column;
    }
}

// Prepares the text once on a statement of its own, binds the parameters and executes it
// in_executions times. A block without parameter sets has no markers bound and runs once per
// execution. The result holds one outcome per execution, in order.
std::vector<CaseOutcome> EngineCaseFixture::RunRepeated(const std::string& in_sql,
                                                        const std::vector<CaseRow>& in_parameterSets,
                                                        const std::string& in_columnTypes, int in_executions)
{
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement);
    std::u16string text = RunnerUtf16(in_sql);
    // The length is given in UTF-16 units, not bytes.
    SQLRETURN result = SQLPrepareW(statement, reinterpret_cast<SQLWCHAR*>(text.data()),
                                   static_cast<SQLINTEGER>(text.size()));
    // Column-wise arrays of text, one per marker; each value its own slot of PARAMETER_ROOM bytes.
    const std::size_t sets = in_parameterSets.size();
    // The first set decides the number of markers, so every other set needs at least as many
    // cells: fillValues reads the same marker in each set.
    const std::size_t markers = sets ? in_parameterSets[0].size() : 0;
    // With 3 sets, a marker's array is 1536 bytes, and the value of set 2 starts at byte 1024. The
    // binding below keeps the addresses of these arrays and of the lengths, so neither may be
    // resized before the statement is freed.
    std::vector<std::vector<char>> values(markers, std::vector<char>(sets * PARAMETER_ROOM, '\0'));
    std::vector<std::vector<SQLLEN>> lengths(markers, std::vector<SQLLEN>(sets, 0));
    std::vector<SQLSMALLINT> directions(markers, SQL_PARAM_INPUT);
    // The input values, put back before every execution: output markers overwrite them.
    const auto fillValues = [&]()
    {
        for (std::size_t marker = 0; marker < markers; ++marker)
        {
            for (std::size_t set = 0; set < sets; ++set)
            {
                const Korva::EngineCases::CaseCell cell = RunnerParameterInput(in_parameterSets[set][marker]);
                char* slot = values[marker].data() + set * PARAMETER_ROOM;
                // Clearing the whole slot removes what an earlier execution wrote and leaves a
                // terminator after the new value.
                std::fill(slot, slot + PARAMETER_ROOM, '\0');
                if (!cell)
                {
                    lengths[marker][set] = SQL_NULL_DATA;
                    continue;
                }
                // Values longer than 511 bytes are cut, so a case can not test longer parameters
                // this way.
                const std::size_t count = std::min<std::size_t>(cell->size(), PARAMETER_ROOM - 1);
                std::copy(cell->begin(), cell->begin() + count, slot);
                lengths[marker][set] = static_cast<SQLLEN>(count);
            }
        }
    };
    for (std::size_t marker = 0; SQL_SUCCEEDED(result) && (marker < markers); ++marker)
    {
        // A binding has one direction for the whole array, so the first set's cell settles it for
        // every set.
        directions[marker] = RunnerParameterDirection(in_parameterSets[0][marker]);
        SQLSMALLINT type = SQL_VARCHAR;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(marker + 1);
        // When the driver can not describe a marker, it is bound as VARCHAR(511), the longest text
        // a slot holds beside its terminator.
        if (!SQL_SUCCEEDED(SQLDescribeParam(statement, number, &type, &size, &digits, &nullable)))
        {
            type = SQL_VARCHAR;
            size = PARAMETER_ROOM - 1;
        }
        // Only addresses are bound here; the values are filled in before each execution. The
        // buffer length doubles as the step from one set's value to the next.
        result = SQLBindParameter(statement, number, directions[marker], SQL_C_CHAR, type, size, digits,
                                  values[marker].data(), PARAMETER_ROOM, lengths[marker].data());
    }
    if (SQL_SUCCEEDED(result) && (sets > 1))
    {
        // The attribute is an integer passed in a pointer argument, hence the cast. A single set
        // needs no call, as 1 is the default.
        result = SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::uintptr_t>(sets)), 0);
    }
    std::vector<CaseOutcome> outcomes;
    // A failed prepare or bind is copied to every execution, so a block that expects an error
    // passes whether the error comes at prepare or at execute.
    if (!SQL_SUCCEEDED(result))
    {
        CaseOutcome outcome;
        RecordFailure(statement, result, outcome);
        outcomes.assign(static_cast<std::size_t>(in_executions), outcome);
    }
    // Each execution reuses what the prepare built: a re-executed statement must give the same.
    for (int execution = 0; SQL_SUCCEEDED(result) && (execution < in_executions); ++execution)
    {
        CaseOutcome outcome;
        fillValues();
        const SQLRETURN executed = SQLExecute(statement);
        // SQL_NO_DATA is no failure: ODBC returns it for an update or delete that touched no row.
        if (!SQL_SUCCEEDED(executed) && (SQL_NO_DATA != executed))
        {
            RecordFailure(statement, executed, outcome);
        }
        else
        {
            // The columns are described before any result is read, because SQLMoreResults moves
            // the statement on. Only the first result's columns are therefore recorded.
            SQLSMALLINT columns = 0;
            SQLNumResultCols(statement, &columns);
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
            {
                SQLSMALLINT type = 0;
                SQLULEN size = 0;
                SQLSMALLINT digits = 0;
                SQLSMALLINT nullable = 0;
                SQLSMALLINT nameLength = 0;
                SQLCHAR name[256] = {0};
                const SQLRETURN described = SQLDescribeCol(statement, column, name, sizeof(name), &nameLength,
                                                           &type, &size, &digits, &nullable);
                outcome.m_describedTypes.push_back(SQL_SUCCEEDED(described)
                                                       ? DescribedTypeText(type, size, digits)
                                                       : "SQLDescribeCol " + std::to_string(described));
            }
            ReadResults(statement, in_columnTypes, outcome);
            // Output values are there once every result has been read.
            for (std::size_t set = 0; !outcome.m_failed && (set < sets); ++set)
            {
                CaseRow outputs;
                for (std::size_t marker = 0; marker < markers; ++marker)
                {
                    // Each parameter set gives one row that holds only its output cells, in marker
                    // order. With an input and an "out:" marker, the row has a single cell.
                    if (SQL_PARAM_INPUT == directions[marker])
                    {
                        continue;
                    }
                    // The driver has replaced the bound length by now, so it tells NULL from text;
                    // the text itself ends at the first zero byte.
                    const SQLLEN length = lengths[marker][set];
                    const char* text = values[marker].data() + set * PARAMETER_ROOM;
                    outputs.push_back((SQL_NULL_DATA == length) ? Korva::EngineCases::CaseCell()
                                                                : Korva::EngineCases::CaseCell(
                                                                      std::string(text, std::strlen(text))));
                }
                outcome.m_outputs.push_back(outputs);
            }
        }
        // Closing the cursor keeps the prepared statement and its bindings, which the next
        // execution relies on.
        SQLFreeStmt(statement, SQL_CLOSE);
        outcomes.push_back(outcome);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return outcomes;
}

// Walks through every result of one execution, adding rows for those with columns and a row count
// for the others. Rows of several results end up in one list. The same in_columnTypes serves each
// of them.
void EngineCaseFixture::ReadResults(SQLHSTMT in_statement, const std::string& in_columnTypes,
                                    CaseOutcome& io_outcome)
{
    SQLRETURN result = SQL_SUCCESS;
    try
    {
        // Every result is read to its end: an error may come with any row.
        do
        {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(in_statement, &columns);
            if (columns > 0)
            {
                // A statement's cells are read too (as text): a value's error comes when it is read.
                const std::string types = in_columnTypes.empty() ? std::string(columns, 'T') : in_columnTypes;
                std::vector<CaseRow> rows = ReadRows(in_statement, types);
                io_outcome.m_rows.insert(io_outcome.m_rows.end(), rows.begin(), rows.end());
            }
            else
            {
                SQLLEN count = 0;
                if (SQL_SUCCEEDED(SQLRowCount(in_statement, &count)))
                {
                    io_outcome.m_rowCounts.push_back(count);
                }
            }
            result = SQLMoreResults(in_statement);
        } while (SQL_SUCCEEDED(result));
        // The loop ends on no data when all results are read; any other code is an error raised by
        // a later result or parameter set.
        if (SQL_NO_DATA != result)
        {
            RecordFailure(in_statement, result, io_outcome);
        }
    }
    catch (const std::runtime_error& e)
    {
        // RecordFailure sets m_message anew, so the name of the failing call is put in front only
        // afterwards. Rows that ReadRows had gathered from the failing result are lost; those of
        // earlier results stay.
        RecordFailure(in_statement, SQL_ERROR, io_outcome);
        io_outcome.m_message = e.what() + std::string(" ") + io_outcome.m_message;
    }
}

void EngineCaseFixture::Reconnect(const EngineCase& in_connection)
{
    // Only the row-count setting exists: summed (no batch) or one per parameter set (batch).
    Script().m_uint32Properties[Korva::DSI::DSI_PARAM_ARRAY_ROW_COUNTS] =
        ("sum" == in_connection.m_settingValue) ? SQL_PARC_NO_BATCH : SQL_PARC_BATCH;
    // Handles are freed from the inside out, as ODBC requires: statement, connection, environment.
    // Each is set to null, so none is left pointing at a freed handle should Connect fail.
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    SQLDisconnect(m_connection);
    SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    m_connection = nullptr;
    SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
    m_environment = nullptr;
    ASSERT_NO_FATAL_FAILURE(Connect());
}

// Compares each execution with the block and goes on after a mismatch, so one run reports every
// execution that differs. Row counts, output values, message key and error column are checked only
// if the block gives them.
void EngineCaseFixture::CheckStatement(const EngineCase& in_case, const std::vector<CaseOutcome>& in_outcomes,
                                       const std::string& in_where)
{
    for (std::size_t execution = 0; execution < in_outcomes.size(); ++execution)
    {
        const CaseOutcome& outcome = in_outcomes[execution];
        const std::string where =
            in_where + ((in_outcomes.size() > 1) ? "(execution " + std::to_string(execution + 1) + " of " +
                                                       std::to_string(in_outcomes.size()) + ")\n"
                                                 : std::string());
        if (Korva::EngineCases::CASE_STATEMENT_ERROR != in_case.m_kind)
        {
            EXPECT_FALSE(outcome.m_failed) << where << outcome.m_state << " " << outcome.m_message;
            if (!outcome.m_failed && in_case.m_checkRowCounts)
            {
                EXPECT_EQ(in_case.m_rowCounts, outcome.m_rowCounts) << where << "row counts";
            }
            if (!outcome.m_failed && !in_case.m_outputSets.empty())
            {
                EXPECT_TRUE(in_case.m_outputSets == outcome.m_outputs)
                    << where << "expected output values:\n"
                    << DescribeRows(in_case.m_outputSets) << "got:\n"
                    << DescribeRows(outcome.m_outputs);
            }
            continue;
        }
        if (!outcome.m_failed)
        {
            ADD_FAILURE() << where << "expected " << in_case.m_sqlState << " but the statement succeeded";
            continue;
        }
        EXPECT_EQ(in_case.m_sqlState, outcome.m_state) << where << outcome.m_message;
        if (!in_case.m_messageKey.empty())
        {
            EXPECT_TRUE(MessageMatchesKey(outcome.m_message, in_case.m_messageKey))
                << where << "the message is not the text of " << in_case.m_messageKey << ": "
                << outcome.m_message;
        }
        // Zero means that the block names no column, so the driver's column number is then left
        // unchecked.
        if (in_case.m_errorColumn)
        {
            EXPECT_EQ(in_case.m_errorColumn, outcome.m_errorColumn) << where << "the record's column number";
        }
    }
}

void EngineCaseFixture::RunCase(const EngineCase& in_case, const std::string& in_place)
{
    const std::string where = in_place + ":" + std::to_string(in_case.m_line) + ": " + in_case.m_sql + "\n";
    switch (in_case.m_kind)
    {
    case Korva::EngineCases::CASE_TABLE:
        LoadTable(in_case);
        return;
    case Korva::EngineCases::CASE_CONNECTION:
        Reconnect(in_case);
        return;
    case Korva::EngineCases::CASE_STORE_CALLS:
    {
        // Holds the calls recorded since the last statement or query block cleared the list; a
        // table or connection block in between does not clear it here.
        const std::vector<std::string>& calls = Script().m_engineCalls;
        EXPECT_EQ(in_case.m_calls, calls) << in_place << ":" << in_case.m_line << ": the data store's calls";
        return;
    }
    case Korva::EngineCases::CASE_STATEMENT_ERROR:
        // A query that must fail changes nothing, so it fails with the optimizer on and off alike.
        if (IsQueryText(in_case.m_sql))
        {
            for (const char* optimizer : OPTIMIZER_SETTINGS)
            {
                const OptimizerSetting setting(Script(), optimizer);
                // Cleared for each setting, so a store-calls block after a failing query does not
                // add up the runs of both settings.
                Script().m_engineCalls.clear();
                CheckStatement(
                    in_case,
                    RunRepeated(in_case.m_sql, in_case.m_parameterSets, std::string(), in_case.m_executions),
                    where + "(optimizer " + optimizer + ")\n");
            }
            return;
        }
        // A failing statement that is no query may still have an effect, so it takes the single
        // run below, without the optimizer loop.
        [[fallthrough]];
    case Korva::EngineCases::CASE_STATEMENT_OK:
        // Statements run only as often as the block says: another run would see what the first did.
        Script().m_engineCalls.clear();
        CheckStatement(
            in_case, RunRepeated(in_case.m_sql, in_case.m_parameterSets, std::string(), in_case.m_executions),
            where);
        return;
    case Korva::EngineCases::CASE_QUERY:
        break;
    }
    // Cleared once before the loop rather than for each setting, unlike the failing queries above.
    Script().m_engineCalls.clear();
    std::vector<CaseRow> expected = in_case.m_rows;
    // For blocks that promise no order, both sides are sorted the same way. The order is that of
    // text, "10" before "9", which does no harm as only equality counts, and duplicate rows still
    // have to match in number.
    if (in_case.m_rowSort)
    {
        std::sort(expected.begin(), expected.end());
    }
    // A query gives the same rows with the optimizer on and off, and each time it is executed again.
    for (const char* optimizer : OPTIMIZER_SETTINGS)
    {
        const OptimizerSetting setting(Script(), optimizer);
        const std::vector<CaseOutcome> outcomes =
            RunRepeated(in_case.m_sql, in_case.m_parameterSets, in_case.m_columnTypes, QUERY_EXECUTIONS);
        for (std::size_t execution = 0; execution < outcomes.size(); ++execution)
        {
            const std::string run =
                where + "(optimizer " + optimizer + ", execution " + std::to_string(execution + 1) + ")\n";
            // A copy, because sorting changes the rows.
            CaseOutcome outcome = outcomes[execution];
            if (outcome.m_failed)
            {
                ADD_FAILURE() << run << outcome.m_state << " " << outcome.m_message;
                // The other executions and settings are still checked, which shows whether a
                // failure belongs to one setting or only to a repeated run.
                continue;
            }
            if (in_case.m_rowSort)
            {
                std::sort(outcome.m_rows.begin(), outcome.m_rows.end());
            }
            if (!in_case.m_describedTypes.empty())
            {
                EXPECT_TRUE(in_case.m_describedTypes == outcome.m_describedTypes)
                    << run << "expected the columns described as:\n"
                    << DescribeRows({in_case.m_describedTypes}) << "got:\n"
                    << DescribeRows({outcome.m_describedTypes});
            }
            EXPECT_TRUE(expected == outcome.m_rows) << run << "expected:\n"
                                                    << DescribeRows(expected) << "got:\n"
                                                    << DescribeRows(outcome.m_rows);
            if (!in_case.m_outputSets.empty())
            {
                EXPECT_TRUE(in_case.m_outputSets == outcome.m_outputs)
                    << run << "expected output values:\n"
                    << DescribeRows(in_case.m_outputSets) << "got:\n"
                    << DescribeRows(outcome.m_outputs);
            }
        }
    }
}
} // namespace EngineCaseRunner
