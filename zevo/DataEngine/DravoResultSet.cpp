#include "zevo/DataEngine/DravoResultSet.h"

#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ILogger.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoResultSet";

const char* const SELECT_UCASE = "SELECT";
const char* const SELECT_LCASE = "select";
const char* const SHOW_UCASE = "SHOW";
const char* const SHOW_LCASE = "show";
const char* const DESCRIBE_UCASE = "DESCRIBE";
const char* const DESCRIBE_LCASE = "describe";
const char* const FROM_UCASE = "FROM";
const char* const FROM_LCASE = "from";
const char* const SET_UCASE = "SET";
const char* const SET_LCASE = "set";
const char* const DASH_V_UCASE = "-V";
const char* const DASH_V_LCASE = "-v";
const char* const WITH_UCASE = "WITH";
const char* const WITH_LCASE = "with";

bool IsBlank(char in_char)
{
    return in_char == ' ' || in_char == '\t' || in_char == '\r' || in_char == '\n';
}

bool IsWordByte(char in_char)
{
    return std::isalnum(static_cast<unsigned char>(in_char)) || (in_char == '_');
}

// The offset after the literal, quoted name or comment starting at in_position; in_position when
// none starts there. A literal's backslash escapes the next byte, as ZevoQL reads it.
size_t SkipQuoted(const std::string& in_text, size_t in_position)
{
    const char first = in_text[in_position];
    if ((first == '\'') || (first == '"') || (first == '`'))
    {
        size_t at = in_position + 1;
        while ((at < in_text.size()) && (in_text[at] != first))
        {
            at += ((in_text[at] == '\\') && (first != '`')) ? 2 : 1;
        }
        return std::min(at + 1, in_text.size());
    }
    if (in_text.compare(in_position, 2, "--") == 0)
    {
        const size_t end = in_text.find('\n', in_position);
        return (end == std::string::npos) ? in_text.size() : end + 1;
    }
    if (in_text.compare(in_position, 2, "/*") == 0)
    {
        const size_t end = in_text.find("*/", in_position + 2);
        return (end == std::string::npos) ? in_text.size() : end + 2;
    }
    return in_position;
}

// The offset of the statement word that follows the common table expressions of a WITH whose
// word ends at in_position: the first of SELECT, FROM, INSERT, UPDATE, DELETE or MERGE outside
// parentheses. The text's size when there is none.
size_t MainWordAfterWith(const std::string& in_text, size_t in_position)
{
    static const char* const WORDS[] = {"SELECT", "FROM", "INSERT", "UPDATE", "DELETE", "MERGE"};
    int depth = 0;
    size_t at = in_position;
    while (at < in_text.size())
    {
        const size_t skipped = SkipQuoted(in_text, at);
        if (skipped != at)
        {
            at = skipped;
            continue;
        }
        const char c = in_text[at];
        if (!IsWordByte(c))
        {
            depth += (c == '(') ? 1 : ((c == ')') ? -1 : 0);
            ++at;
            continue;
        }
        size_t end = at;
        while ((end < in_text.size()) && IsWordByte(in_text[end]))
        {
            ++end;
        }
        if (depth == 0)
        {
            for (const char* word : WORDS)
            {
                if ((std::strlen(word) == end - at) &&
                    (strncasecmp(in_text.c_str() + at, word, end - at) == 0))
                {
                    return at;
                }
            }
        }
        at = end;
    }
    return in_text.size();
}

// Each byte may match either constant at its position, so any mix of letter case matches.
bool StartsWith(const std::string& in_text, size_t in_position, const char* in_upper, const char* in_lower)
{
    const size_t length = std::strlen(in_upper);
    if (in_text.size() - in_position < length)
    {
        return false;
    }
    for (size_t i = 0; i < length; ++i)
    {
        const char c = in_text[in_position + i];
        if (c != in_upper[i] && c != in_lower[i])
        {
            return false;
        }
    }
    return true;
}
} // namespace

DravoResultSet::DravoResultSet(const DravoRoadText& in_text, DravoStatement& in_statement,
                               DravoQueryExecutor& in_executor, DravoSettings& in_settings,
                               Support::AutoPtr<DSI::DSIResultSetColumns>& io_resultColumns,
                               Support::AutoPtr<IDravoZevoClient> in_ownClient)
    : DravoResultSetBase(in_statement, in_settings, io_resultColumns.Get(), std::move(in_ownClient)),
      m_executor(in_executor), m_resultColumns(io_resultColumns),
      m_isRowCountResult(IsRowCountResult(in_text.GetText())), m_use(in_text.GetUse())
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoResultSet");
    m_currentRowContext.m_trailingValues = in_text.GetTrailingValues();
    m_client->SetQuery(in_text.GetText());
}

DravoResultSet::~DravoResultSet()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoResultSet");
}

bool DravoResultSet::IsRowCountResult(const std::string& in_query)
{
    size_t position = 0;
    while (position < in_query.size() && IsBlank(in_query[position]))
    {
        ++position;
    }
    // A WITH is a query when the statement after its common table expressions is one.
    if (StartsWith(in_query, position, WITH_UCASE, WITH_LCASE) &&
        ((position + 4 == in_query.size()) || !IsWordByte(in_query[position + 4])))
    {
        position = MainWordAfterWith(in_query, position + 4);
    }
    if (StartsWith(in_query, position, SELECT_UCASE, SELECT_LCASE) ||
        StartsWith(in_query, position, SHOW_UCASE, SHOW_LCASE) ||
        StartsWith(in_query, position, DESCRIBE_UCASE, DESCRIBE_LCASE) ||
        StartsWith(in_query, position, FROM_UCASE, FROM_LCASE))
    {
        return false;
    }
    if (StartsWith(in_query, position, SET_UCASE, SET_LCASE))
    {
        position += 3;
        while (position < in_query.size() && IsBlank(in_query[position]))
        {
            ++position;
        }
        return !StartsWith(in_query, position, DASH_V_UCASE, DASH_V_LCASE);
    }
    return true;
}

std::string DravoResultSet::DescribingQuery(const std::string& in_query)
{
    size_t position = 0;
    while (position < in_query.size() && IsBlank(in_query[position]))
    {
        ++position;
    }
    if (StartsWith(in_query, position, WITH_UCASE, WITH_LCASE) &&
        ((position + 4 == in_query.size()) || !IsWordByte(in_query[position + 4])))
    {
        position = MainWordAfterWith(in_query, position + 4);
    }
    if (!StartsWith(in_query, position, SELECT_UCASE, SELECT_LCASE) ||
        ((position + 6 < in_query.size()) && IsWordByte(in_query[position + 6])))
    {
        return std::string();
    }
    // The line break ends a comment that closes the text, which would swallow the rest.
    return in_query.substr(0, position) + "SELECT * FROM (" + in_query.substr(position) +
           "\n) zevo_described LIMIT 0";
}

DSI::DSIResultType DravoResultSet::GetResultType()
{
    if (m_isColumnInfoInitialized)
    {
        return (m_currentRowContext.m_columnCount == 0) ? DSI::DSI_ROW_COUNT : DSI::DSI_RESULT_SET;
    }
    return m_isRowCountResult ? DSI::DSI_ROW_COUNT : DSI::DSI_RESULT_SET;
}

bool DravoResultSet::HasRowCount()
{
    return GetResultType() == DSI::DSI_ROW_COUNT;
}

bool DravoResultSet::InitializeSelectColumns()
{
    if (m_resultColumns.Get() == nullptr)
    {
        if (!m_client->IsExecuted())
        {
            return false;
        }
        // The server's result schema decides, whatever the text's first word says.
        Support::AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
        m_client->GetResultSetSchema(*columns);
        m_resultColumns = columns;
    }
    else
    {
        // A translated statement's columns were described before its values were known.
        m_executor.DescribeAsExecuted(*m_client);
    }
    m_selectColumns = m_resultColumns.Get();
    return true;
}
} // namespace Dravo
} // namespace Korva
