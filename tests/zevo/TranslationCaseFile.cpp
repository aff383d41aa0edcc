/*
 * Parses text files of translation cases into tables and cases, and reports the first failure as a
 * message with a line number. ReadTranslationCases loads a file and hands its content to
 * ParseTranslationCases, which walks it line by line as a small state machine: table lines stand
 * alone, while a case block runs from its heading to the next empty line, with its SQL before
 * "----" and its expected results after it. The helpers parse single lines and signal failure with
 * false or npos; the parser turns that into the message and returns an empty TranslationCaseFile.
 * Some rules can only be judged on a complete case, so they are checked once the input is used up.
 */
#include "TranslationCaseFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Korva
{
namespace TranslationCases
{
namespace
{
std::string TrimCaseText(const std::string& in_text)
{
    const std::string::size_type first = in_text.find_first_not_of(" \t");
    // An empty or all-blank text has no first position, and substr would throw if given npos.
    if (std::string::npos == first)
    {
        return std::string();
    }
    const std::string::size_type last = in_text.find_last_not_of(" \t");
    return in_text.substr(first, last - first + 1);
}

// The word must be followed by a blank or the end of the line, so "with 1" matches "with" but
// "within" does not. A line shorter than the word simply compares unequal.
bool StartsWithWord(const std::string& in_line, const std::string& in_word)
{
    return (0 == in_line.compare(0, in_word.size(), in_word)) &&
           ((in_line.size() == in_word.size()) || (' ' == in_line[in_word.size()]));
}

// A name at the start of in_text, bare or in backquotes (a backquote in it doubled); the
// position after it, or npos when a backquote is not closed.
std::string::size_type ReadCaseName(const std::string& in_text, std::string& out_name)
{
    out_name.clear();
    if (in_text.empty() || ('`' != in_text[0]))
    {
        // A bare name ends before the first blank, dot or parenthesis, and the caller checks which
        // of them stopped it. Without one, the name takes the whole text.
        const std::string::size_type end = in_text.find_first_of(" .(");
        out_name = in_text.substr(0, end);
        return (std::string::npos == end) ? in_text.size() : end;
    }
    for (std::string::size_type at = 1; at < in_text.size(); ++at)
    {
        if ('`' != in_text[at])
        {
            out_name += in_text[at];
        }
        else if ((at + 1 < in_text.size()) && ('`' == in_text[at + 1]))
        {
            // A doubled backquote adds one to the name and both are skipped: `a``b` gives a`b, and
            // the returned position is 6, just past the closing backquote.
            out_name += '`';
            ++at;
        }
        else
        {
            return at + 1;
        }
    }
    return std::string::npos;
}

// "name TYPE" or "name TYPE(p)" or "name TYPE(p,s)"; sizes are read and left out, a Zevo column
// takes its size from the settings.
bool ParseCaseColumn(const std::string& in_text, CaseColumn& out_column)
{
    const std::string text = TrimCaseText(in_text);
    const std::string::size_type blank = ReadCaseName(text, out_column.m_name);
    // The name must be followed by a blank with something after it, so a column without a type
    // fails here. So does an empty column text, which is how "()" and a doubled comma are
    // rejected.
    if ((std::string::npos == blank) || (blank >= text.size()) || (' ' != text[blank]))
    {
        return false;
    }
    std::string type = TrimCaseText(text.substr(blank + 1));
    const std::string::size_type open = type.find('(');
    if (std::string::npos != open)
    {
        const std::string::size_type close = type.find(')', open);
        if (std::string::npos == close)
        {
            return false;
        }
        type = TrimCaseText(type.substr(0, open));
    }
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF. "price decimal(10,2)" ends up as name price and type DECIMAL.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    out_column.m_type = type;
    return !out_column.m_name.empty() && !type.empty();
}

// "table schema.name (column, column...)".
bool ParseCaseTable(const std::string& in_line, CaseTable& out_table)
{
    // Skips the word "table"; the caller has already matched it, so the line has at least these
    // five characters.
    const std::string rest = TrimCaseText(in_line.substr(5));
    const std::string::size_type open = rest.find('(');
    if ((std::string::npos == open) || (')' != rest.back()))
    {
        return false;
    }
    const std::string name = TrimCaseText(rest.substr(0, open));
    const std::string::size_type dot = ReadCaseName(name, out_table.m_schema);
    // The table name must reach exactly to the end of name. For "s.t" dot is 1 and the second read
    // returns 1, so 1 + 1 + 1 equals the size 3. If its backquote is not closed, npos + dot + 1
    // wraps around to dot, which is below the size, so that is refused too.
    if ((std::string::npos == dot) || (dot >= name.size()) || ('.' != name[dot]) ||
        (name.size() != ReadCaseName(name.substr(dot + 1), out_table.m_name) + dot + 1))
    {
        return false;
    }
    // Split at commas outside parentheses.
    const std::string columns = rest.substr(open + 1, rest.size() - open - 2);
    int depth = 0;
    std::string current;
    // The added comma closes the last column, so it needs no handling after the loop. In "id INT,
    // price DECIMAL(10,2)" the comma between 10 and 2 is met at depth 1 and stays in the column
    // text.
    for (char c : columns + ",")
    {
        if ((',' == c) && (0 == depth))
        {
            CaseColumn column;
            if (!ParseCaseColumn(current, column))
            {
                return false;
            }
            out_table.m_columns.push_back(column);
            current.clear();
            continue;
        }
        depth += ('(' == c) ? 1 : ((')' == c) ? -1 : 0);
        current += c;
    }
    return !out_table.m_columns.empty();
}

// An expected text: " |" at the end marks where trailing blanks end.
std::string ExpectedCaseText(const std::string& in_line)
{
    if ((2 <= in_line.size()) && (0 == in_line.compare(in_line.size() - 2, 2, " |")))
    {
        // Only the bar is cut and the blank before it stays: "SELECT 1 |" expects "SELECT 1 " with
        // one trailing blank.
        return in_line.substr(0, in_line.size() - 1);
    }
    return in_line;
}

// What a block's line after "----" means, in order: the prepare-time text, then per set a
// "with" line and its text or error.
bool AddCaseResultLine(TranslationCase& io_case, bool& io_haveText, const std::string& in_line)
{
    // The first line is taken as the text whatever it says, even if it begins with "with" or
    // "error".
    if (!io_haveText)
    {
        io_case.m_text = ExpectedCaseText(in_line);
        io_haveText = true;
        return true;
    }
    if (StartsWithWord(in_line, "with"))
    {
        CaseParameterSet set;
        if (!ParseCaseValues(in_line.substr(4), set.m_values))
        {
            return false;
        }
        io_case.m_parameterSets.push_back(set);
        return true;
    }
    // A text or error needs a "with" line before it, and a set takes just one of the two.
    // Non-empty fields mark a set as filled; this works because the parser passes no empty lines
    // here and ExpectedCaseText never empties a line.
    if (io_case.m_parameterSets.empty() || !io_case.m_parameterSets.back().m_text.empty() ||
        !io_case.m_parameterSets.back().m_errorKey.empty())
    {
        return false;
    }
    CaseParameterSet& set = io_case.m_parameterSets.back();
    if (StartsWithWord(in_line, "error"))
    {
        set.m_errorKey = TrimCaseText(in_line.substr(5));
        return !set.m_errorKey.empty();
    }
    set.m_text = ExpectedCaseText(in_line);
    return true;
}
} // namespace

// Reads a comma-separated list and needs at least one value, so empty input and a trailing comma
// fail. "1, 'it''s', NULL" gives 1, then 'it's' with its outer quotes, then a default-built
// CaseValue. On failure out_values may hold the values read before the bad one.
bool ParseCaseValues(const std::string& in_text, std::vector<CaseValue>& out_values)
{
    out_values.clear();
    std::string::size_type at = 0;
    const std::string& text = in_text;
    while (true)
    {
        while ((at < text.size()) && (' ' == text[at]))
        {
            ++at;
        }
        if (at >= text.size())
        {
            return false;
        }
        if ('\'' == text[at])
        {
            std::string value;
            ++at;
            while (true)
            {
                if (at >= text.size())
                {
                    return false;
                }
                if ('\'' == text[at])
                {
                    // Two quotes in a row stand for one quote inside the value; a single one ends
                    // it.
                    if ((at + 1 < text.size()) && ('\'' == text[at + 1]))
                    {
                        value += '\'';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += text[at++];
            }
            // The quotes stay, so that a text value is told from a number.
            out_values.push_back("'" + value + "'");
        }
        else
        {
            // A bare value runs to the next comma, inner blanks included.
            const std::string::size_type comma = text.find(',', at);
            const std::string value =
                TrimCaseText(text.substr(at, (std::string::npos == comma) ? std::string::npos : comma - at));
            if (value.empty())
            {
                return false;
            }
            // Only the bare, upper-case word NULL becomes the default-built value; a quoted 'NULL'
            // took the branch above and stays a text.
            out_values.push_back(("NULL" == value) ? CaseValue() : CaseValue(value));
            at = (std::string::npos == comma) ? text.size() : comma;
        }
        while ((at < text.size()) && (' ' == text[at]))
        {
            ++at;
        }
        if (at >= text.size())
        {
            return true;
        }
        if (',' != text[at])
        {
            return false;
        }
        ++at;
    }
}

// out_error is written only on failure, so pass in an empty string to tell success from failure.
// Input without any blocks is a success with an empty result.
TranslationCaseFile ParseTranslationCases(const std::string& in_text, std::string& out_error)
{
    TranslationCaseFile file;
    std::istringstream stream(in_text);
    std::string line;
    int lineNumber = 0;
    // Null between blocks, otherwise the case being filled. Cases are added only while it is null,
    // so growth of m_cases cannot leave it pointing at a moved element.
    TranslationCase* current = nullptr;
    bool inResult = false;
    bool haveText = false;
    auto fail = [&](const std::string& in_why)
    {
        out_error = "line " + std::to_string(lineNumber) + ": " + in_why;
        return TranslationCaseFile();
    };
    while (std::getline(stream, line))
    {
        ++lineNumber;
        // Files with CRLF line ends keep the carriage return after getline; left in, it would stop
        // empty lines from ending a block and would spoil comparisons with the headings.
        if (!line.empty() && ('\r' == line.back()))
        {
            line.pop_back();
        }
        if (line.empty())
        {
            // Also catches a translated block that ends without any "----" line.
            if ((nullptr != current) && (CASE_TRANSLATED == current->m_road) && !haveText)
            {
                return fail("a translated case needs its text after ----");
            }
            current = nullptr;
            continue;
        }
        if (nullptr == current)
        {
            // "#" starts a comment only between blocks; inside a block such a line is SQL or
            // expected text.
            if ('#' == line[0])
            {
                continue;
            }
            if (StartsWithWord(line, "table"))
            {
                CaseTable table;
                if (!ParseCaseTable(line, table))
                {
                    return fail("a table is written table schema.name (column TYPE, ...)");
                }
                file.m_tables.push_back(table);
                // current stays null, so further tables or a case may follow directly, without an
                // empty line.
                continue;
            }
            file.m_cases.emplace_back();
            current = &file.m_cases.back();
            current->m_line = lineNumber;
            inResult = false;
            haveText = false;
            if ("translate" == line)
            {
                current->m_road = CASE_TRANSLATED;
            }
            else if ("engine" == line)
            {
                current->m_road = CASE_ENGINE;
            }
            else if (StartsWithWord(line, "native") && !TrimCaseText(line.substr(6)).empty())
            {
                current->m_road = CASE_NATIVE;
                current->m_errorKey = TrimCaseText(line.substr(6));
            }
            else
            {
                return fail("a block starts with table, translate, native <key> or engine");
            }
            continue;
        }
        // Only the first "----" separates; a later one in the same block is handled as a result
        // line.
        if (!inResult && ("----" == line))
        {
            if (CASE_ENGINE == current->m_road)
            {
                return fail("an engine case has no texts");
            }
            current->m_hasNativeResult = (CASE_NATIVE == current->m_road);
            inResult = true;
            continue;
        }
        if (inResult && (CASE_NATIVE == current->m_road))
        {
            if (current->m_hasNativeText)
            {
                return fail("a native case has one text or error after ----");
            }
            current->m_hasNativeText = true;
            if (StartsWithWord(line, "error"))
            {
                current->m_nativeErrorKey = TrimCaseText(line.substr(5));
            }
            else
            {
                current->m_text = ExpectedCaseText(line);
            }
            continue;
        }
        if (!inResult)
        {
            // SQL lines are joined with a newline between them and none at the start or end.
            current->m_sql += (current->m_sql.empty() ? "" : "\n") + line;
            continue;
        }
        if (!AddCaseResultLine(*current, haveText, line))
        {
            return fail("expected a text, a with line, or a text or error after it");
        }
    }
    // The last block may end with the input instead of an empty line, so the check made at an
    // empty line is repeated here.
    if ((nullptr != current) && (CASE_TRANSLATED == current->m_road) && !haveText)
    {
        return fail("a translated case needs its text after ----");
    }
    for (const TranslationCase& translationCase : file.m_cases)
    {
        // A native case may leave out "----" altogether; once it is there, a text or error line
        // must follow.
        if ((CASE_NATIVE == translationCase.m_road) && translationCase.m_hasNativeResult &&
            !translationCase.m_hasNativeText)
        {
            // lineNumber now stands at the last line of the input, so it is set back to the
            // heading of the faulty case for the message.
            lineNumber = translationCase.m_line;
            return fail("a native case needs its text or error after ----");
        }
        if (translationCase.m_sql.empty())
        {
            lineNumber = translationCase.m_line;
            return fail("a case without SQL");
        }
        for (const CaseParameterSet& set : translationCase.m_parameterSets)
        {
            // Catches a "with" line followed by another "with" line or by the end of the block,
            // both of which AddCaseResultLine accepts.
            if (set.m_text.empty() && set.m_errorKey.empty())
            {
                lineNumber = translationCase.m_line;
                return fail("a with line without its text");
            }
        }
    }
    return file;
}

TranslationCaseFile ReadTranslationCases(const std::string& in_path, std::string& out_error)
{
    std::ifstream in(in_path);
    if (!in)
    {
        out_error = "cannot read " + in_path;
        return TranslationCaseFile();
    }
    std::stringstream content;
    content << in.rdbuf();
    return ParseTranslationCases(content.str(), out_error);
}

// Looks at the folder itself, not at subfolders, and matches the extension exactly.
// directory_iterator throws if the folder cannot be opened.
std::vector<std::string> ListTranslationCaseFiles(const std::string& in_folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(in_folder))
    {
        if (".cases" == entry.path().extension())
        {
            files.push_back(entry.path().string());
        }
    }
    // The order of directory iteration is unspecified; sorting gives the same list order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace TranslationCases
} // namespace Korva
