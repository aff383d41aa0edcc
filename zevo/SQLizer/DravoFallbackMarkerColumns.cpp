/*
 * Pairs parameter markers with the columns beside them by looking at neighbouring tokens, without
 * parsing the text. The constructor does the work: it scans the text, ties each marker offset to
 * its '?' token, then gathers the tables, the columns in comparisons and IN lists, and the targets
 * of INSERT rows; after that the object is just read. The passes share one token vector and refer
 * to tokens by index, with the token count standing for "none". The table pass has to run before
 * the INSERT pass, which walks the sources it recorded. A form that does not match exactly leaves
 * its marker without a column.
 */
#include "zevo/SQLizer/DravoFallbackMarkerColumns.h"

#include "SQLEngine/Parser/PSParserTokens.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
namespace
{
using SQLEngine::PSToken;

// LIKE and BETWEEN are not in this set, so a marker right after one of them gets no column from
// the comparison rules.
bool IsComparison(int in_kind)
{
    return (T_EQ == in_kind) || (T_NE == in_kind) || (T_LT == in_kind) || (T_GT == in_kind) ||
           (T_LE == in_kind) || (T_GE == in_kind);
}

// The elements an IN list may hold beside markers. Another kind of token ends the list
// unrecognised, and then none of its markers gets a column.
bool IsLiteral(int in_kind)
{
    return (T_CHAR_STR_LIT == in_kind) || (T_USINT_LIT == in_kind) || (T_DECNUM_LIT == in_kind) ||
           (T_APPROX_NUM_LIT == in_kind) || (T_NULL == in_kind);
}

// What may come before an operand that is a column alone: a comparison's left side starts there.
bool EndsBeforeOperand(int in_kind)
{
    // In "WHERE a + col = ?" the token before col is '+', which is not listed, so col is refused
    // as a mere part of the left side. A kind left out here costs a marker its column; a kind
    // wrongly added would pair it with a column it is not compared to.
    switch (in_kind)
    {
    case T_WHERE:
    case T_AND:
    case T_OR:
    case T_NOT:
    case T_ON:
    case T_HAVING:
    case T_WHEN:
    case T_SET:
    case T_SELECT:
    case '(':
    case ',':
        return true;
    default:
        return false;
    }
}

// What may follow a comparison whose right side is one operand: nothing that binds tighter.
bool EndsAfterOperand(int in_kind)
{
    // An opening parenthesis is not listed, so in "? = f(x)" the name f is not taken for a column.
    // The end of the text is accepted too, but the callers test that themselves.
    switch (in_kind)
    {
    case T_AND:
    case T_OR:
    case ')':
    case ',':
    case T_THEN:
    case T_WHEN:
    case T_ELSE:
    case T_END:
    case T_WHERE:
    case T_ORDER:
    case T_GROUP:
    case T_HAVING:
    case T_LIMIT:
    case T_UNION:
    case T_EXCEPT:
        return true;
    default:
        return false;
    }
}

// What may follow a table named in FROM, JOIN, INTO or UPDATE (and its alias): anything else
// (LATERAL VIEW, TABLESAMPLE, ...) brings columns the text alone does not tell.
bool EndsSource(int in_kind)
{
    // '(' is here for the column list of "INSERT INTO t (a, b)". The join words end a source
    // because FindSources reads the table after JOIN on its own.
    switch (in_kind)
    {
    case ',':
    case ')':
    case '(':
    case T_WHERE:
    case T_JOIN:
    case T_INNER:
    case T_LEFT:
    case T_RIGHT:
    case T_FULL:
    case T_CROSS:
    case T_ON:
    case T_GROUP:
    case T_ORDER:
    case T_HAVING:
    case T_LIMIT:
    case T_UNION:
    case T_EXCEPT:
    case T_SET:
    case T_VALUES:
    case T_SELECT:
        return true;
    default:
        return false;
    }
}
} // namespace

// The offsets must ascend, since the pairing pass does not go back. The tokens are initialised
// before the two index vectors, whose sizes and "not found" value come from the token count, so
// the member order in the class matters.
DravoFallbackMarkerColumns::DravoFallbackMarkerColumns(const std::string& in_utf8Text,
                                                       const std::vector<size_t>& in_markers)
    : m_text(in_utf8Text), m_tokens(SQLEngine::PSTokenScanner::ScanClosed(in_utf8Text)),
      m_markerTokens(in_markers.size(), m_tokens.size()), m_tokenMarkers(m_tokens.size(), -1),
      m_columns(in_markers.size())
{
    // Both in text order: one pass pairs them, however many rows of values a text has.
    size_t marker = 0;
    for (size_t i = 0; i < m_tokens.size(); ++i)
    {
        // Drops offsets that lie before this token without having matched the start of a '?'. Such
        // a marker keeps the token count as its index and ends up with no column, and the markers
        // after it still pair.
        while ((marker < in_markers.size()) && (in_markers[marker] < m_tokens[i].m_begin))
        {
            ++marker;
        }
        if (('?' == m_tokens[i].m_kind) && (marker < in_markers.size()) &&
            (in_markers[marker] == m_tokens[i].m_begin))
        {
            // The link is kept both ways: the comparison pass goes from marker to token, the IN
            // and INSERT passes from token to marker. For "a = ? AND b = ?" with offsets 4 and 14,
            // the markers get tokens 2 and 6.
            m_markerTokens[marker] = i;
            m_tokenMarkers[i] = static_cast<std::ptrdiff_t>(marker);
        }
    }
    FindSources();
    FindComparedColumns();
    FindInsertColumns();
}

bool DravoFallbackMarkerColumns::HasAnyColumn() const
{
    return std::any_of(m_columns.begin(), m_columns.end(),
                       [](const Column& in_column) { return in_column.IsFound(); });
}

std::string DravoFallbackMarkerColumns::NameOf(size_t in_token) const
{
    // The first character decides the quoting: a double quote, a backtick or '[', which closes
    // with ']'. A token that starts otherwise, or is shorter than two bytes, is returned as
    // written. The case of the name is kept.
    const PSToken& token = m_tokens[in_token];
    const char first = m_text[token.m_begin];
    const char close = ('[' == first) ? ']' : first;
    if ((('"' != first) && ('`' != first) && ('[' != first)) || (token.m_end - token.m_begin < 2))
    {
        return m_text.substr(token.m_begin, token.m_end - token.m_begin);
    }
    std::string name;
    // Stops before the closing quote. For "a""b" it adds a, then one quote and skips its twin,
    // then b, which gives a"b.
    for (size_t at = token.m_begin + 1; at + 1 < token.m_end; ++at)
    {
        name += m_text[at];
        if (close == m_text[at])
        {
            // The lexer took the name whole: a closing quote inside it is doubled.
            ++at;
        }
    }
    return name;
}

void DravoFallbackMarkerColumns::FindSources()
{
    // Visits each token, even those ReadSources has already passed, and ignores its return value.
    // That is how the FROM inside a derived table is found after the derived table itself was
    // skipped as one source.
    for (size_t i = 0; i < m_tokens.size(); ++i)
    {
        switch (m_tokens[i].m_kind)
        {
        case T_WITH:
            // A common table expression is a name whose columns only its query tells.
            m_areSourcesComplete = false;
            break;
        case T_INTO:
            // Zevo's own form: INSERT INTO TABLE t.
            ReadSources(((i + 1 < m_tokens.size()) && (T_TABLE == m_tokens[i + 1].m_kind)) ? i + 2 : i + 1);
            break;
        case T_FROM:
        case T_JOIN:
        case T_UPDATE:
            ReadSources(i + 1);
            break;
        default:
            break;
        }
    }
}

size_t DravoFallbackMarkerColumns::ReadSources(size_t in_at)
{
    size_t at = in_at;
    while (at < m_tokens.size())
    {
        // The source's first token is noted because FindInsertColumns later looks back from it for
        // INSERT INTO and forward for the column list.
        Source source;
        const size_t first = at;
        if ('(' == m_tokens[at].m_kind)
        {
            // A derived table: known by its alias only. Its own FROM is read by the caller's loop.
            int depth = 0;
            // The first token is the opening parenthesis, so depth is 1 after one step and returns
            // to 0 at its match. If it is never closed, the increment after the loop leaves the
            // index one past the token count, which is why the tests below use < and >= and not
            // equality.
            for (; at < m_tokens.size(); ++at)
            {
                depth += ('(' == m_tokens[at].m_kind) ? 1 : 0;
                depth -= (')' == m_tokens[at].m_kind) ? 1 : 0;
                if (0 == depth)
                {
                    break;
                }
            }
            source.m_isTable = false;
            ++at;
        }
        else if ((T_IDENTIFIER == m_tokens[at].m_kind) ||
                 ((T_DEFAULT == m_tokens[at].m_kind) && (at + 1 < m_tokens.size()) &&
                  ('.' == m_tokens[at + 1].m_kind)))
        {
            // The schema "default" is a keyword to the lexer, bare.
            source.m_table = NameOf(at);
            ++at;
            // For "s.t" the name read first turns out to be the schema and moves over. For "a.b.c"
            // this takes a and b, and the dot that remains makes the test below give the source up
            // as a table.
            if ((at + 1 < m_tokens.size()) && ('.' == m_tokens[at].m_kind) &&
                (T_IDENTIFIER == m_tokens[at + 1].m_kind))
            {
                source.m_schema = source.m_table;
                source.m_table = NameOf(at + 1);
                at += 2;
            }
            if ((at < m_tokens.size()) && ('.' == m_tokens[at].m_kind))
            {
                // A name of more parts than schema and table: not one this text can tell.
                source.m_isTable = false;
                m_areSourcesComplete = false;
            }
        }
        else
        {
            // Not a table (FROM in a function's arguments, a keyword): nothing to read.
            return at;
        }
        if ((at < m_tokens.size()) && (T_AS == m_tokens[at].m_kind))
        {
            ++at;
        }
        // A bare identifier after the table is its alias, with or without AS. Keywords such as
        // WHERE have their own token kinds and so are not mistaken for one.
        if ((at < m_tokens.size()) && (T_IDENTIFIER == m_tokens[at].m_kind))
        {
            source.m_alias = NameOf(at);
            ++at;
        }
        // The two vectors grow together: an index into one is valid for the other, and
        // m_insertTarget relies on that index.
        m_sources.push_back(source);
        m_sourceTokens.push_back(first);
        if ((at < m_tokens.size()) && !EndsSource(m_tokens[at].m_kind))
        {
            m_areSourcesComplete = false;
        }
        // Only a comma continues the list, as in "FROM a, b". The end of the text is a proper end
        // and leaves the sources complete.
        if ((at >= m_tokens.size()) || (',' != m_tokens[at].m_kind))
        {
            return at;
        }
        ++at;
    }
    return at;
}

bool DravoFallbackMarkerColumns::IsColumnEndingAt(size_t in_at, size_t& out_first) const
{
    if ((in_at >= m_tokens.size()) || (T_IDENTIFIER != m_tokens[in_at].m_kind))
    {
        return false;
    }
    out_first = in_at;
    // Takes one qualifier at most. In "a.b.c = ?" the reference would begin at b, the token before
    // it is a dot, and the check below refuses it. A column with no token before it is refused as
    // well. out_first may be written even when the result is false.
    if ((in_at >= 2) && ('.' == m_tokens[in_at - 1].m_kind) && (T_IDENTIFIER == m_tokens[in_at - 2].m_kind))
    {
        out_first = in_at - 2;
    }
    return (out_first > 0) && EndsBeforeOperand(m_tokens[out_first - 1].m_kind);
}

bool DravoFallbackMarkerColumns::IsColumnStartingAt(size_t in_at, size_t& out_last) const
{
    if ((in_at >= m_tokens.size()) || (T_IDENTIFIER != m_tokens[in_at].m_kind))
    {
        return false;
    }
    out_last = in_at;
    if ((in_at + 2 < m_tokens.size()) && ('.' == m_tokens[in_at + 1].m_kind) &&
        (T_IDENTIFIER == m_tokens[in_at + 2].m_kind))
    {
        out_last = in_at + 2;
    }
    // The end of the text counts as a proper end. After "? = a.b.c" the reference stops at b, and
    // the dot that follows refuses it.
    return (out_last + 1 >= m_tokens.size()) || EndsAfterOperand(m_tokens[out_last + 1].m_kind);
}

void DravoFallbackMarkerColumns::SetColumn(size_t in_marker, size_t in_first, size_t in_last)
{
    Column& column = m_columns[in_marker];
    // The first column found for a marker stands, and later passes do not overwrite it.
    if (column.IsFound())
    {
        return;
    }
    column.m_name = NameOf(in_last);
    // The tokens differ only for "qualifier.name", where they are two apart with the dot between
    // them.
    if (in_first != in_last)
    {
        column.m_qualifier = NameOf(in_first);
    }
}

void DravoFallbackMarkerColumns::FindComparedColumns()
{
    const size_t count = m_tokens.size();
    for (size_t marker = 0; marker < m_markerTokens.size(); ++marker)
    {
        const size_t at = m_markerTokens[marker];
        // The marker was not paired with a '?' token, so there are no neighbours to look at.
        if (at >= count)
        {
            continue;
        }
        size_t first = 0;
        size_t last = 0;
        // col = ?
        if ((at >= 2) && IsComparison(m_tokens[at - 1].m_kind) && IsColumnEndingAt(at - 2, first) &&
            ((at + 1 >= count) || EndsAfterOperand(m_tokens[at + 1].m_kind)))
        {
            // For "WHERE t.id = ?" the tokens are WHERE 0, t 1, dot 2, id 3, = 4 and ? 5. The
            // column ends at 3 and starts at 1, so the name is id and the qualifier t.
            SetColumn(marker, first, at - 2);
            continue;
        }
        // ? = col
        if ((at >= 1) && (at + 2 < count) && EndsBeforeOperand(m_tokens[at - 1].m_kind) &&
            IsComparison(m_tokens[at + 1].m_kind) && IsColumnStartingAt(at + 2, last))
        {
            SetColumn(marker, at + 2, last);
        }
    }
    // col [NOT] IN (?, literal, ...): every element one marker or literal, so no subquery.
    for (size_t open = 2; open < count; ++open)
    {
        if (('(' != m_tokens[open].m_kind) || (T_IN != m_tokens[open - 1].m_kind))
        {
            continue;
        }
        // With NOT as the very first token, open - 3 wraps around to a huge value, and the
        // comparison with count below catches it before it is used as an index.
        const size_t end = (T_NOT == m_tokens[open - 2].m_kind) ? open - 3 : open - 2;
        size_t first = 0;
        if ((end >= count) || !IsColumnEndingAt(end, first))
        {
            continue;
        }
        std::vector<size_t> markers;
        size_t at = open + 1;
        bool isList = false;
        // Steps from element to element over the commas. The markers are collected first and given
        // their column only once the closing parenthesis is reached, so "(?, a + 1)" gives none,
        // not even to its first marker. An empty list fails at its ')'.
        for (; at < count; at += 2)
        {
            const int kind = m_tokens[at].m_kind;
            const std::ptrdiff_t marker = MarkerAt(at);
            if ((0 > marker) && !IsLiteral(kind))
            {
                break;
            }
            if (0 <= marker)
            {
                markers.push_back(static_cast<size_t>(marker));
            }
            if ((at + 1 < count) && (')' == m_tokens[at + 1].m_kind))
            {
                isList = true;
                break;
            }
            if ((at + 1 >= count) || (',' != m_tokens[at + 1].m_kind))
            {
                break;
            }
        }
        if (!isList)
        {
            continue;
        }
        for (const size_t marker : markers)
        {
            SetColumn(marker, first, end);
        }
    }
}

std::ptrdiff_t DravoFallbackMarkerColumns::MarkerAt(size_t in_at) const
{
    return (in_at < m_tokenMarkers.size()) ? m_tokenMarkers[in_at] : -1;
}

void DravoFallbackMarkerColumns::FindInsertColumns()
{
    const size_t count = m_tokens.size();
    for (size_t source = 0; source < m_sources.size(); ++source)
    {
        // Steps back over TABLE, so that both INSERT INTO t and INSERT INTO TABLE t have INTO
        // directly before this index.
        size_t into = m_sourceTokens[source];
        if ((into >= 2) && (T_TABLE == m_tokens[into - 1].m_kind))
        {
            --into;
        }
        // The alias must be empty because the position after the target is worked out from the
        // name alone: one token for t, three for s.t. Sources read from FROM, JOIN or UPDATE drop
        // out here.
        if ((into < 2) || (T_INTO != m_tokens[into - 1].m_kind) || (T_INSERT != m_tokens[into - 2].m_kind) ||
            !m_sources[source].m_isTable || !m_sources[source].m_alias.empty())
        {
            continue;
        }
        // The column list, when there is one: names alone.
        size_t at = m_sourceTokens[source] + (m_sources[source].m_schema.empty() ? 1 : 3);
        std::vector<size_t> names;
        if ((at < count) && ('(' == m_tokens[at].m_kind))
        {
            bool isListClosed = false;
            for (++at; at < count; at += 2)
            {
                // A qualified name, an expression or a SELECT in the parentheses leaves the list
                // unclosed, and the whole INSERT is passed over.
                if (T_IDENTIFIER != m_tokens[at].m_kind)
                {
                    break;
                }
                names.push_back(at);
                if ((at + 1 < count) && (')' == m_tokens[at + 1].m_kind))
                {
                    isListClosed = true;
                    // Moves past the last name and the ')' to where VALUES has to stand. The break
                    // skips the loop's own step.
                    at += 2;
                    break;
                }
                if ((at + 1 >= count) || (',' != m_tokens[at + 1].m_kind))
                {
                    break;
                }
            }
            if (!isListClosed)
            {
                continue;
            }
        }
        if ((at >= count) || (T_VALUES != m_tokens[at].m_kind))
        {
            continue;
        }
        // Each row of values: an element that is a marker alone takes the column of its place.
        for (++at; (at < count) && ('(' == m_tokens[at].m_kind);)
        {
            // Held back until the row is known to be closed and of the right width, so a bad row
            // sets nothing.
            std::vector<std::pair<size_t, size_t>> placed;
            size_t element = 0;
            size_t elementTokens = 0;
            int depth = 0;
            size_t close = at + 1;
            for (; close < count; ++close)
            {
                const int kind = m_tokens[close].m_kind;
                // A comma inside a function call has depth above 0 and does not end the element.
                // For "(?, f(1, 2), ?)" the elements are 0, 1 and 2, and the closing parenthesis
                // brings the count to 3, the row's width.
                if ((0 == depth) && ((',' == kind) || (')' == kind)))
                {
                    ++element;
                    elementTokens = 0;
                    if (')' == kind)
                    {
                        break;
                    }
                    continue;
                }
                depth += ('(' == kind) ? 1 : 0;
                depth -= (')' == kind) ? 1 : 0;
                ++elementTokens;
                const std::ptrdiff_t marker = MarkerAt(close);
                // In "(f(?), ?)" the first marker is the third token of its element and is left
                // out; the second is the one token between comma and parenthesis and is placed at
                // position 1.
                const bool isAlone =
                    (1 == elementTokens) && (close + 1 < count) &&
                    ((',' == m_tokens[close + 1].m_kind) || (')' == m_tokens[close + 1].m_kind));
                if ((0 <= marker) && (0 == depth) && isAlone)
                {
                    placed.emplace_back(static_cast<size_t>(marker), element);
                }
            }
            // Ends the reading of this INSERT's rows; the rows before it keep what they were
            // given. Without a column list there is no width to compare with here, so the width is
            // stored with the marker instead.
            if ((close >= count) || (!names.empty() && (element != names.size())))
            {
                break;
            }
            for (const std::pair<size_t, size_t>& marker : placed)
            {
                Column& column = m_columns[marker.first];
                if (column.IsFound())
                {
                    continue;
                }
                // With a list, position 1 in "(a, b) VALUES (1, ?)" is named b. Without one the
                // name stays empty, and the target index alone makes the column count as found.
                if (!names.empty())
                {
                    column.m_name = NameOf(names[marker.second]);
                }
                column.m_insertTarget = static_cast<std::ptrdiff_t>(source);
                column.m_insertPosition = marker.second;
                column.m_insertWidth = element;
            }
            at = close + 1;
            if ((at < count) && (',' == m_tokens[at].m_kind))
            {
                ++at;
            }
        }
    }
}
} // namespace Dravo
} // namespace Korva
