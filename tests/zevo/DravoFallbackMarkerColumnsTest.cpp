// The column beside each marker of a text sent as written, and the tables the text names: only a
// marker that plainly stands beside a column gets one, and a text whose sources the tokens cannot
// tell says so.
#include "zevo/SQLizer/DravoFallbackMarkerColumns.h"
#include "SQLEngine/Parser/PSTokenScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoFallbackMarkerColumns;

// Each marker's column as "qualifier.name", "name", "insert:<target>.<position>/<width>" for a
// VALUES row without a column list, or "" for none.
std::vector<std::string> ColumnsOf(const DravoFallbackMarkerColumns& in_found)
{
    std::vector<std::string> columns;
    for (const DravoFallbackMarkerColumns::Column& column : in_found.GetColumns())
    {
        if (column.m_name.empty() && (0 <= column.m_insertTarget))
        {
            columns.push_back("insert:" + std::to_string(column.m_insertTarget) + "." +
                              std::to_string(column.m_insertPosition) + "/" +
                              std::to_string(column.m_insertWidth));
            continue;
        }
        columns.push_back(column.m_qualifier.empty() ? column.m_name
                                                     : column.m_qualifier + "." + column.m_name);
    }
    return columns;
}

// Each source as "schema.table alias", "table alias" or "(derived) alias".
std::vector<std::string> SourcesOf(const DravoFallbackMarkerColumns& in_found)
{
    std::vector<std::string> sources;
    for (const DravoFallbackMarkerColumns::Source& source : in_found.GetSources())
    {
        std::string text = !source.m_isTable && source.m_table.empty() ? "(derived)" : source.m_table;
        if (!source.m_schema.empty())
        {
            text = source.m_schema + "." + text;
        }
        sources.push_back(source.m_alias.empty() ? text : text + " " + source.m_alias);
    }
    return sources;
}

TEST(DravoFallbackMarkerColumnsTest, FindsTheColumnBesideEachMarker)
{
    struct Case
    {
        std::string m_text;
        std::vector<std::string> m_columns;
        std::vector<std::string> m_sources;
        bool m_isComplete;
    };
    const std::vector<Case> cases = {
        {"SELECT a FROM t WHERE b = ?", {"b"}, {"t"}, true},
        {"SELECT a FROM t WHERE ? <> b AND c >= ? OR `d e` < ?", {"b", "c", "d e"}, {"t"}, true},
        {"SELECT a FROM s.t x WHERE x.b IN (?, 'v', ?) AND c NOT IN (NULL, ?)",
         {"x.b", "x.b", "c"},
         {"s.t x"},
         true},
        // In an expression the marker's operand is no column.
        {"SELECT a FROM t WHERE b = ? || 'x' AND c = ? + 1 AND d + e = ? AND f(g) = ? AND ? = h(i)",
         {"", "", "", "", ""},
         {"t"},
         true},
        {"SELECT a FROM t WHERE s.t.b = ? AND b IN (SELECT ? FROM u)", {"", ""}, {"t", "u"}, true},
        {"SELECT ?, a FROM t, u AS v JOIN w ON v.k = w.k WHERE CASE WHEN b = ? THEN 1 END = 1",
         {"", "b"},
         {"t", "u v", "w"},
         true},
        {"SELECT k FROM (SELECT b FROM t) d WHERE b = ?", {"b"}, {"(derived) d", "t"}, true},
        {"SELECT a FROM default.t WHERE b = ?", {"b"}, {"default.t"}, true},
        // Names whose columns the text alone cannot tell.
        {"WITH c AS (SELECT b FROM t) SELECT * FROM c WHERE b = ?", {"b"}, {"t", "c"}, false},
        {"SELECT a FROM t LATERAL VIEW explode(l) v AS e WHERE e = ?", {"e"}, {"t LATERAL"}, false},
        {"SELECT EXTRACT(YEAR FROM d) FROM t WHERE b = ?", {"b"}, {"d", "t"}, true},
        {"INSERT INTO TABLE s.t (a, b) VALUES (?, 1), (2, ?)", {"a", "b"}, {"s.t"}, true},
        {"INSERT INTO t VALUES (?, f(?), ?)", {"insert:0.0/3", "", "insert:0.2/3"}, {"t"}, true},
        {"INSERT INTO t (a) VALUES (?, ?)", {"", ""}, {"t"}, true},
        {"SELECT a FROM t WHERE b = '?' AND c = ?", {"c"}, {"t"}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_text);
        const std::vector<size_t> markers = Korva::SQLEngine::PSTokenScanner::FindMarkers(test.m_text);
        const DravoFallbackMarkerColumns found(test.m_text, markers);
        EXPECT_EQ(test.m_columns, ColumnsOf(found));
        EXPECT_EQ(test.m_sources, SourcesOf(found));
        EXPECT_EQ(test.m_isComplete, found.AreSourcesComplete());
        // A text cut anywhere (a statement the application has not finished) is read to its end.
        for (size_t length = 0; length < test.m_text.size(); ++length)
        {
            const std::string cut = test.m_text.substr(0, length);
            const std::vector<size_t> cutMarkers = Korva::SQLEngine::PSTokenScanner::FindMarkers(cut);
            EXPECT_EQ(cutMarkers.size(), DravoFallbackMarkerColumns(cut, cutMarkers).GetColumns().size())
                << cut;
        }
    }
}
} // namespace ZEVO_UNITY_ID
