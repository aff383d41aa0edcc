/*
 * Turns the text of a case file into EngineCase values and, on its own path, a column type's text
 * into an ODBC type code. ParseEngineCases cuts the text into blocks at blank lines; ParseBlock
 * then lets ParseHeader choose the kind from the first word, sorts the other lines into SQL,
 * parameters, outputs, types and rows, and checks their widths once all are read. The first
 * malformed block throws, so the caller gets either every case or none. Column types stay plain
 * text in the case: an unknown one passes the parser and is refused only when ParseCaseColumnType
 * is called on it.
 */
#include "EngineCaseFile.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Korva
{
namespace EngineCases
{
namespace
{
// Compared with the whole line, so a line with anything after the four dashes, even a space, is
// not the mark and is read as SQL text.
const char* const CASE_ROWS_MARK = "----";
// This mark and the next are matched at the start of a line, space included. ParseBlock cuts them
// off with the literal lengths 2 and 3, so a changed mark needs those changed too.
const char* const CASE_PARAMETER_MARK = "? ";
const char* const CASE_OUTPUT_MARK = "=> ";
const char* const CASE_TYPES_MARK = "types ";

// The number is kept with each line because skipped comment and blank lines make it impossible to
// work out from the position in the block.
struct CaseLine
{
    int m_number;
    std::string m_text;
};

// Being noreturn, it lets callers go on after a failed check without an else or a dummy return
// value. The text reads like "bad.test:2: unknown block 'select'".
[[noreturn]] void ThrowCaseError(const std::string& in_fileName, int in_line, const std::string& in_what)
{
    throw std::runtime_error(in_fileName + ":" + std::to_string(in_line) + ": " + in_what);
}

std::vector<std::string> SplitWords(const std::string& in_text)
{
    std::vector<std::string> words;
    std::istringstream stream(in_text);
    std::string word;
    while (stream >> word)
    {
        words.push_back(word);
    }
    return words;
}

// Strips spaces and tabs only. A text of nothing else returns early, since substr at npos would
// throw std::out_of_range.
std::string Trim(const std::string& in_text)
{
    const std::string::size_type first = in_text.find_first_not_of(" \t");
    if (std::string::npos == first)
    {
        return std::string();
    }
    const std::string::size_type last = in_text.find_last_not_of(" \t");
    return in_text.substr(first, last - first + 1);
}

// Cuts at every tab and does not trim the cells. The result has at least one cell: an empty text
// gives one empty string, and "1\t" gives two cells. ParseBlock relies on this when it takes an
// empty m_describedTypes to mean that no types line was seen.
CaseRow ParseRow(const std::string& in_text)
{
    CaseRow row;
    std::string::size_type start = 0;
    while (true)
    {
        const std::string::size_type tab = in_text.find('\t', start);
        const std::string cell =
            in_text.substr(start, (std::string::npos == tab) ? std::string::npos : tab - start);
        // The match is exact and by letter case: "null" or " NULL" stays text, and the four
        // letters NULL cannot be written as a text value.
        if ("NULL" == cell)
        {
            row.push_back(std::nullopt);
        }
        else if ("(empty)" == cell)
        {
            row.push_back(std::string());
        }
        else
        {
            row.push_back(cell);
        }
        if (std::string::npos == tab)
        {
            return row;
        }
        start = tab + 1;
    }
}

// "t (a INTEGER, b VARCHAR(10))": the name and the columns; a comma inside parentheses belongs to
// the type.
void ParseTableHeader(const std::string& in_text, EngineCase& io_case, const std::string& in_fileName)
{
    // The first '(' and the last ')' enclose the list, so the inner parentheses of "t (a INTEGER,
    // c DECIMAL(5,2))" stay inside it.
    const std::string::size_type open = in_text.find('(');
    const std::string::size_type close = in_text.rfind(')');
    if ((std::string::npos == open) || (std::string::npos == close) || (close < open))
    {
        ThrowCaseError(in_fileName, io_case.m_line, "a table needs its columns in parentheses");
    }
    // The name keeps its quotes and inner blanks as written, so "odd name" in double quotes is
    // stored with them.
    io_case.m_sql = Trim(in_text.substr(0, open));
    if (io_case.m_sql.empty())
    {
        ThrowCaseError(in_fileName, io_case.m_line, "a table needs a name");
    }
    const std::string list = in_text.substr(open + 1, close - open - 1);
    int depth = 0;
    std::string current;
    // Works on current through the reference capture and clears it for the next column. The cut is
    // at the first blank, so "a INTERVAL DAY TO SECOND" gives the name a and the rest as its type.
    // An empty piece, as after a trailing comma, has no blank and is refused.
    auto addColumn = [&]()
    {
        const std::string column = Trim(current);
        const std::string::size_type space = column.find_first_of(" \t");
        if (std::string::npos == space)
        {
            ThrowCaseError(in_fileName, io_case.m_line, "a column needs a name and a type: '" + column + "'");
        }
        io_case.m_columns.push_back({column.substr(0, space), Trim(column.substr(space))});
        current.clear();
    };
    for (char c : list)
    {
        // In "a INTEGER, c DECIMAL(5,2)" the first comma is met at depth 0 and ends a column; the
        // one between 5 and 2 is met at depth 1 and is kept.
        depth += ('(' == c) ? 1 : ((')' == c) ? -1 : 0);
        if ((',' == c) && (0 == depth))
        {
            addColumn();
            continue;
        }
        current += c;
    }
    // No comma follows the last column, so it is added here. An empty list "()" also gets here and
    // is refused.
    addColumn();
}

// A whole word of digits as a number; false for anything else.
bool ReadCaseNumber(const std::string& in_word, long long& out_number)
{
    // Eighteen digits fit in a long long, so stoll cannot overflow. A sign is not a digit, so
    // negative numbers are refused as well.
    if (in_word.empty() || (in_word.size() > 18) ||
        (std::string::npos != in_word.find_first_not_of("0123456789")))
    {
        return false;
    }
    out_number = std::stoll(in_word);
    return true;
}

// "ok", "count N...", "error SQLSTATE [key] [column N]", each maybe followed by "repeat N".
bool ParseStatementHeader(std::vector<std::string> in_words, EngineCase& io_case)
{
    long long number = 0;
    // The repeat pair is cut off first, so the forms below see only their own words. Four words
    // are the least that leave a header behind: "statement ok repeat 3" becomes "statement ok".
    // The words came by value, so the caller's list is not changed.
    if ((in_words.size() >= 4) && ("repeat" == in_words[in_words.size() - 2]))
    {
        if (!ReadCaseNumber(in_words.back(), number) || (number < 1) || (number > 100))
        {
            return false;
        }
        io_case.m_executions = static_cast<int>(number);
        in_words.resize(in_words.size() - 2);
    }
    if ((2 == in_words.size()) && ("ok" == in_words[1]))
    {
        io_case.m_kind = CASE_STATEMENT_OK;
        return true;
    }
    if ((3 <= in_words.size()) && ("count" == in_words[1]))
    {
        io_case.m_kind = CASE_STATEMENT_OK;
        io_case.m_checkRowCounts = true;
        for (std::size_t index = 2; index < in_words.size(); ++index)
        {
            if (!ReadCaseNumber(in_words[index], number))
            {
                return false;
            }
            io_case.m_rowCounts.push_back(number);
        }
        return true;
    }
    // The SQLSTATE is checked for its length only, not for its characters.
    if ((3 <= in_words.size()) && ("error" == in_words[1]) && (5 == in_words[2].size()))
    {
        io_case.m_kind = CASE_STATEMENT_ERROR;
        io_case.m_sqlState = in_words[2];
        std::size_t next = 3;
        // The word "column" here starts the column number, so it cannot serve as a message key.
        if ((next < in_words.size()) && ("column" != in_words[next]))
        {
            io_case.m_messageKey = in_words[next++];
        }
        if ((next + 2 == in_words.size()) && ("column" == in_words[next]) &&
            ReadCaseNumber(in_words[next + 1], number))
        {
            io_case.m_errorColumn = number;
            next += 2;
        }
        // Every word must be used up. "statement error 22001 key column 2" moves next from 3 to 4
        // to 6, the word count; "statement error 22001 key extra" stops at 4 of 5 and fails.
        return next == in_words.size();
    }
    return false;
}

// Fills the kind and the fields that the header line itself holds; the caller must have set
// m_line, which the errors name.
void ParseHeader(const std::string& in_text, EngineCase& io_case, const std::string& in_fileName)
{
    const std::vector<std::string> words = SplitWords(in_text);
    // Relies on a header line with at least one word; ParseEngineCases puts no blank line in a
    // block.
    const std::string& kind = words[0];
    if ("calls" == kind)
    {
        if (1 != words.size())
        {
            ThrowCaseError(in_fileName, io_case.m_line, "expected 'calls' alone on its line");
        }
        io_case.m_kind = CASE_STORE_CALLS;
        return;
    }
    if ("connection" == kind)
    {
        if ((3 != words.size()) || ("rowcounts" != words[1]) || (("sum" != words[2]) && ("each" != words[2])))
        {
            ThrowCaseError(in_fileName, io_case.m_line, "expected 'connection rowcounts sum|each'");
        }
        io_case.m_kind = CASE_CONNECTION;
        io_case.m_setting = words[1];
        io_case.m_settingValue = words[2];
        return;
    }
    if ("table" == kind)
    {
        io_case.m_kind = CASE_TABLE;
        // Cut from the raw text, not joined from the words, so that the blanks inside a quoted
        // name or a type are kept as written.
        ParseTableHeader(Trim(in_text.substr(in_text.find("table") + 5)), io_case, in_fileName);
        return;
    }
    if ("statement" == kind)
    {
        if (!ParseStatementHeader(words, io_case))
        {
            ThrowCaseError(in_fileName, io_case.m_line,
                           "expected 'statement ok', 'statement count N...' or 'statement error SQLSTATE "
                           "[key] [column N]', then maybe 'repeat N'");
        }
        return;
    }
    if ("query" == kind)
    {
        if ((words.size() < 2) || (3 < words.size()) ||
            (std::string::npos != words[1].find_first_not_of("IRT")) ||
            ((3 == words.size()) && ("rowsort" != words[2]) && ("nosort" != words[2])))
        {
            ThrowCaseError(in_fileName, io_case.m_line, "expected 'query <I|R|T...> [rowsort|nosort]'");
        }
        io_case.m_kind = CASE_QUERY;
        io_case.m_columnTypes = words[1];
        io_case.m_rowSort = (3 == words.size()) && ("rowsort" == words[2]);
        return;
    }
    ThrowCaseError(in_fileName, io_case.m_line, "unknown block '" + kind + "'");
}

void ParseBlock(const std::vector<CaseLine>& in_block, std::vector<EngineCase>& io_cases,
                const std::string& in_fileName)
{
    // Filled locally and appended only after the last check, so a block that throws adds nothing
    // to io_cases.
    EngineCase parsed;
    parsed.m_line = in_block[0].m_number;
    ParseHeader(in_block[0].m_text, parsed, in_fileName);
    // These two kinds have no SQL text, so they leave before the checks below, which would refuse
    // them for lacking it.
    if ((CASE_STORE_CALLS == parsed.m_kind) || (CASE_CONNECTION == parsed.m_kind))
    {
        for (std::size_t line = 1; line < in_block.size(); ++line)
        {
            if (CASE_CONNECTION == parsed.m_kind)
            {
                ThrowCaseError(in_fileName, in_block[line].m_number, "a connection block is one line");
            }
            parsed.m_calls.push_back(Trim(in_block[line].m_text));
        }
        io_cases.push_back(parsed);
        return;
    }

    std::size_t index = 1;
    std::string sql;
    // The order of the tests decides what a line is. Parameter and types lines count only once
    // there is SQL text, and an output line only after a parameter set; before that, such a line
    // is SQL text itself. rfind with position 0 tests for a prefix without searching the rest of
    // the line.
    for (; (index < in_block.size()) && (CASE_ROWS_MARK != in_block[index].m_text); ++index)
    {
        const std::string& text = in_block[index].m_text;
        if ((CASE_TABLE != parsed.m_kind) && !sql.empty() && (0 == text.rfind(CASE_PARAMETER_MARK, 0)))
        {
            parsed.m_parameterSets.push_back(ParseRow(text.substr(2)));
            continue;
        }
        if (!parsed.m_parameterSets.empty() && (0 == text.rfind(CASE_OUTPUT_MARK, 0)))
        {
            parsed.m_outputSets.push_back(ParseRow(text.substr(3)));
            continue;
        }
        if ((CASE_QUERY == parsed.m_kind) && !sql.empty() && (0 == text.rfind(CASE_TYPES_MARK, 0)))
        {
            if (!parsed.m_describedTypes.empty())
            {
                ThrowCaseError(in_fileName, in_block[index].m_number, "a query has one 'types ' line");
            }
            // Trimmed before the split so that extra blanks around the cells do no harm: "types
            // DECIMAL(2,1) " gives the single cell "DECIMAL(2,1)".
            parsed.m_describedTypes = ParseRow(Trim(text.substr(std::string(CASE_TYPES_MARK).size())));
            continue;
        }
        if (!parsed.m_parameterSets.empty())
        {
            ThrowCaseError(in_fileName, in_block[index].m_number, "parameter lines end the SQL text");
        }
        if (!parsed.m_describedTypes.empty())
        {
            ThrowCaseError(in_fileName, in_block[index].m_number, "a 'types ' line ends the SQL text");
        }
        sql += (sql.empty() ? "" : "\n") + text;
    }
    // True when the loop stopped at the mark, even if no row follows it. A statement block is thus
    // refused for the mark alone.
    const bool hasRows = index < in_block.size();
    // Steps over the mark; without one, index is already past the end and no row is read. Marks
    // have no meaning from here on, so a row starting with "? " is data.
    for (++index; index < in_block.size(); ++index)
    {
        parsed.m_rows.push_back(ParseRow(in_block[index].m_text));
    }

    // A statement has no column letters, so its width is 0; that does no harm, as it can have
    // neither rows nor a types line.
    const std::size_t width =
        (CASE_TABLE == parsed.m_kind) ? parsed.m_columns.size() : parsed.m_columnTypes.size();
    switch (parsed.m_kind)
    {
    case CASE_TABLE:
        if (!sql.empty())
        {
            ThrowCaseError(in_fileName, parsed.m_line, "a table's rows follow '----' right after its header");
        }
        // Must leave before m_sql is set below, since for a table that field already holds the
        // name.
        break;
    case CASE_STORE_CALLS:
    case CASE_CONNECTION:
        // Read whole above.
        break;
    case CASE_STATEMENT_OK:
    case CASE_STATEMENT_ERROR:
        if (hasRows)
        {
            ThrowCaseError(in_fileName, parsed.m_line, "a statement has no rows");
        }
        // A statement needs SQL text just as a query does and shares its check and assignment.
        [[fallthrough]];
    case CASE_QUERY:
        if (sql.empty())
        {
            ThrowCaseError(in_fileName, parsed.m_line, "the block has no SQL text");
        }
        parsed.m_sql = sql;
        break;
    }
    // Compares each set with the first one; with no sets or a single one the loop does not run.
    for (std::size_t set = 1; set < parsed.m_parameterSets.size(); ++set)
    {
        if (parsed.m_parameterSets[set].size() != parsed.m_parameterSets[0].size())
        {
            ThrowCaseError(in_fileName, parsed.m_line, "every parameter set needs the same number of values");
        }
    }
    // Output lines may be left out altogether; when given, they pair with the parameter sets by
    // position.
    if (!parsed.m_outputSets.empty() && (parsed.m_outputSets.size() != parsed.m_parameterSets.size()))
    {
        ThrowCaseError(in_fileName, parsed.m_line, "one '=> ' line of output values per parameter set");
    }
    if (!parsed.m_describedTypes.empty() && (parsed.m_describedTypes.size() != width))
    {
        ThrowCaseError(in_fileName, parsed.m_line,
                       "the 'types ' line has " + std::to_string(parsed.m_describedTypes.size()) +
                           " cells for " + std::to_string(width) + " columns");
    }
    // The message names the header's line, so the row number, counted from 1 after the mark, is
    // what leads to the bad row.
    for (std::size_t row = 0; row < parsed.m_rows.size(); ++row)
    {
        if (parsed.m_rows[row].size() != width)
        {
            ThrowCaseError(in_fileName, parsed.m_line,
                           "row " + std::to_string(row + 1) + " has " +
                               std::to_string(parsed.m_rows[row].size()) + " cells for " +
                               std::to_string(width) + " columns");
        }
    }
    io_cases.push_back(parsed);
}
} // namespace

std::vector<EngineCase> ParseEngineCases(const std::string& in_text, const std::string& in_fileName)
{
    std::vector<EngineCase> cases;
    std::vector<CaseLine> block;
    std::istringstream stream(in_text);
    std::string text;
    int number = 0;
    // Runs at each blank line and once at the end; several blank lines in a row find the block
    // empty and add no case.
    auto endBlock = [&]()
    {
        if (!block.empty())
        {
            ParseBlock(block, cases, in_fileName);
            block.clear();
        }
    };
    while (std::getline(stream, text))
    {
        // Counted before anything is skipped, so the numbers match those an editor shows.
        ++number;
        // Drops the CR of a CRLF line end. It must go before the tests below: a lone "\r" would
        // not count as blank, and "----\r" would not match the rows mark.
        if (!text.empty() && ('\r' == text.back()))
        {
            text.pop_back();
        }
        // Only between blocks is '#' a comment; inside a block the line is kept, so SQL text or a
        // row may start with it.
        if (block.empty() && (!text.empty()) && ('#' == text[0]))
        {
            continue;
        }
        if (Trim(text).empty())
        {
            endBlock();
            continue;
        }
        block.push_back({number, text});
    }
    // The text may end without a blank line, and its last block is still open then.
    endBlock();
    return cases;
}

CaseColumnType ParseCaseColumnType(const std::string& in_type)
{
    // Built once, on the first call. The keys are upper case with single blanks between words, the
    // form the name is brought into before the lookup.
    static const std::map<std::string, int> types = {
        {"BIT", SQL_BIT},
        {"TINYINT", SQL_TINYINT},
        {"SMALLINT", SQL_SMALLINT},
        {"INTEGER", SQL_INTEGER},
        {"INT", SQL_INTEGER},
        {"BIGINT", SQL_BIGINT},
        {"REAL", SQL_REAL},
        {"FLOAT", SQL_FLOAT},
        {"DOUBLE", SQL_DOUBLE},
        {"DECIMAL", SQL_DECIMAL},
        {"NUMERIC", SQL_NUMERIC},
        {"CHAR", SQL_CHAR},
        {"VARCHAR", SQL_VARCHAR},
        {"LONGVARCHAR", SQL_LONGVARCHAR},
        {"WCHAR", SQL_WCHAR},
        {"WVARCHAR", SQL_WVARCHAR},
        {"WLONGVARCHAR", SQL_WLONGVARCHAR},
        {"BINARY", SQL_BINARY},
        {"VARBINARY", SQL_VARBINARY},
        {"LONGVARBINARY", SQL_LONGVARBINARY},
        {"DATE", SQL_TYPE_DATE},
        {"TIME", SQL_TYPE_TIME},
        {"TIMESTAMP", SQL_TYPE_TIMESTAMP},
        {"INTERVAL YEAR", SQL_INTERVAL_YEAR},
        {"INTERVAL MONTH", SQL_INTERVAL_MONTH},
        {"INTERVAL DAY", SQL_INTERVAL_DAY},
        {"INTERVAL HOUR", SQL_INTERVAL_HOUR},
        {"INTERVAL MINUTE", SQL_INTERVAL_MINUTE},
        {"INTERVAL SECOND", SQL_INTERVAL_SECOND},
        {"INTERVAL YEAR TO MONTH", SQL_INTERVAL_YEAR_TO_MONTH},
        {"INTERVAL DAY TO HOUR", SQL_INTERVAL_DAY_TO_HOUR},
        {"INTERVAL DAY TO MINUTE", SQL_INTERVAL_DAY_TO_MINUTE},
        {"INTERVAL DAY TO SECOND", SQL_INTERVAL_DAY_TO_SECOND},
        {"INTERVAL HOUR TO MINUTE", SQL_INTERVAL_HOUR_TO_MINUTE},
        {"INTERVAL HOUR TO SECOND", SQL_INTERVAL_HOUR_TO_SECOND},
        {"INTERVAL MINUTE TO SECOND", SQL_INTERVAL_MINUTE_TO_SECOND}};
    std::string text = Trim(in_type);
    CaseColumnType type;
    // Has the same length as text, so a position found in it can be used to cut text, which keeps
    // its letter case.
    std::string upper = text;
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // The leading blank makes it a word of its own: "bigint unsigned" matches and leaves "bigint".
    const std::string unsignedWord = " UNSIGNED";
    if ((upper.size() > unsignedWord.size()) &&
        (0 == upper.compare(upper.size() - unsignedWord.size(), unsignedWord.size(), unsignedWord)))
    {
        type.m_isUnsigned = true;
        text = Trim(text.substr(0, text.size() - unsignedWord.size()));
    }
    const std::string::size_type open = text.find('(');
    std::string name;
    // Splitting and joining again shrinks runs of blanks: "interval  day to second(9, 3)" becomes
    // "interval day to second". Without parentheses, open is npos and the whole text is the name.
    for (const std::string& word : SplitWords(text.substr(0, open)))
    {
        name += (name.empty() ? "" : " ") + word;
    }
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto found = types.find(name);
    if (types.end() == found)
    {
        throw std::runtime_error("unknown column type '" + in_type + "'");
    }
    type.m_sqlType = found->second;
    if (type.m_isUnsigned && (SQL_TINYINT != type.m_sqlType) && (SQL_SMALLINT != type.m_sqlType) &&
        (SQL_INTEGER != type.m_sqlType) && (SQL_BIGINT != type.m_sqlType))
    {
        throw std::runtime_error("only an integer type is UNSIGNED: '" + in_type + "'");
    }
    if (std::string::npos == open)
    {
        return type;
    }
    const std::string::size_type close = text.find(')', open);
    if (std::string::npos == close)
    {
        throw std::runtime_error("unclosed column type '" + in_type + "'");
    }
    const std::string numbers = text.substr(open + 1, close - open - 1);
    const std::string::size_type comma = numbers.find(',');
    // For "DECIMAL(5, 2)" the numbers are "5, 2": first is 5, and stoi skips the blank before the
    // 2. Without a comma, first takes the whole text and second is 0.
    const int first = std::stoi(numbers.substr(0, comma));
    const int second = (std::string::npos == comma) ? 0 : std::stoi(numbers.substr(comma + 1));
    if ((SQL_DECIMAL == type.m_sqlType) || (SQL_NUMERIC == type.m_sqlType))
    {
        type.m_precision = first;
        type.m_scale = second;
    }
    else if (0 == name.compare(0, 9, "INTERVAL "))
    {
        // The leading field's precision, then the seconds' fraction digits.
        type.m_length = first;
        type.m_precision = second;
    }
    else
    {
        type.m_length = first;
    }
    return type;
}

// The reverse of ParseRow: a null cell and an empty string are written as different words, so a
// row read from a file comes out as the same text.
std::string FormatCaseRow(const CaseRow& in_row)
{
    std::string text;
    for (std::size_t index = 0; index < in_row.size(); ++index)
    {
        text += (0 == index) ? "" : "\t";
        const CaseCell& cell = in_row[index];
        text += !cell ? std::string("NULL") : (cell->empty() ? std::string("(empty)") : *cell);
    }
    return text;
}
} // namespace EngineCases
} // namespace Korva
