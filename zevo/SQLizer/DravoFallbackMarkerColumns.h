// The column each parameter marker of a text sent as written stands beside, found over the SQL
// lexer's tokens (the text is not parsed): `col = ?` (any comparison, either side), `col IN (?, ?)`
// and `INSERT INTO [TABLE] t [(cols)] VALUES (?, ...)`, together with the tables the text names, so
// that such a marker can be described as its column is. Only forms whose operand is plainly the column are
// taken: a marker inside an expression (`col = ? + 1`, `a + col = ?`) has none.
#ifndef KORVA_DRAVO_DRAVOFALLBACKMARKERCOLUMNS_H
#define KORVA_DRAVO_DRAVOFALLBACKMARKERCOLUMNS_H

#include "SQLEngine/Parser/PSTokenScanner.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoFallbackMarkerColumns
{
public:
    // A table the text reads or writes: its names as written, unquoted (m_schema empty when the
    // name has none), and the alias it goes by (empty for none). m_isTable is false for what is no
    // named table (a derived table, by its alias): its columns are unknown.
    struct Source
    {
        std::string m_schema;
        std::string m_table;
        std::string m_alias;
        bool m_isTable = true;
    };

    // The column beside one marker: its qualifier (a table or alias, empty for none) and its name;
    // both empty when the marker stands beside no column. For a marker of an INSERT's VALUES,
    // m_insertTarget is the index of the target among the sources; without a column list the
    // name is empty and the marker is value m_insertPosition of a row of m_insertWidth values,
    // which are the target's columns in order when it has that many.
    struct Column
    {
        std::string m_qualifier;
        std::string m_name;
        std::ptrdiff_t m_insertTarget = -1;
        size_t m_insertPosition = 0;
        size_t m_insertWidth = 0;

        bool IsFound() const { return !m_name.empty() || (0 <= m_insertTarget); }
    };

    // Reads in_utf8Text (which must outlive this object); in_markers are the byte offsets of its
    // parameter markers.
    DravoFallbackMarkerColumns(const std::string& in_utf8Text, const std::vector<size_t>& in_markers);

    // The sources of the text, in text order.
    const std::vector<Source>& GetSources() const { return m_sources; }

    // Whether every name without a qualifier can be looked for in the sources: false when the
    // text has a common table expression, whose columns are known only from its query.
    bool AreSourcesComplete() const { return m_areSourcesComplete; }

    // The column beside each marker, in marker order.
    const std::vector<Column>& GetColumns() const { return m_columns; }

    // Whether any marker stands beside a column.
    bool HasAnyColumn() const;

private:
    void FindSources();
    void FindComparedColumns();
    void FindInsertColumns();

    // Reads one source starting at token in_at, and those listed after it with commas; returns
    // the index of the token after the last.
    size_t ReadSources(size_t in_at);

    // The name of an identifier token, without its quotes (doubled quotes made single).
    std::string NameOf(size_t in_token) const;

    // Whether token in_at is a column reference ending there (a name, or qualifier.name) that
    // stands alone on its side of an operator: out_first gets its first token.
    bool IsColumnEndingAt(size_t in_at, size_t& out_first) const;

    // Whether token in_at is a column reference starting there that stands alone on its side of
    // an operator: out_last gets its last token.
    bool IsColumnStartingAt(size_t in_at, size_t& out_last) const;

    // The marker whose token is in_at, or -1.
    std::ptrdiff_t MarkerAt(size_t in_at) const;

    void SetColumn(size_t in_marker, size_t in_first, size_t in_last);

    const std::string& m_text;
    std::vector<SQLEngine::PSToken> m_tokens;
    // The token of each marker; the token count for a marker not found among them.
    std::vector<size_t> m_markerTokens;
    // The marker of each token, -1 for a token that is none.
    std::vector<std::ptrdiff_t> m_tokenMarkers;
    std::vector<Source> m_sources;
    // The first token of each source.
    std::vector<size_t> m_sourceTokens;
    std::vector<Column> m_columns;
    bool m_areSourcesComplete = true;
};
} // namespace Dravo
} // namespace Korva

#endif
