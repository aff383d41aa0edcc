// A text that goes to Zevo with the road that made it and what it is sent for: what may be done
// with the text (write values over its markers, read sort keys past its columns, send it before
// execution) is read from this one value, so that no flag of it can disagree with the text.
#ifndef KORVA_DRAVO_DRAVOROADTEXT_H
#define KORVA_DRAVO_DRAVOROADTEXT_H

#include "support/KorvaTypes.h"

#include <string>
#include <utility>

namespace Korva
{
namespace Dravo
{
// The road a prepared statement takes to its rows.
enum DravoRoad
{
    // No road: the statement was refused.
    DRAVO_ROAD_NONE,
    // UseNativeQuery is on: the text goes to Zevo as written.
    DRAVO_ROAD_NATIVE,
    // The SQL engine's tree, written as ZevoQL, goes to Zevo.
    DRAVO_ROAD_TRANSLATED,
    // The SQL engine executes it: CREATE TABLE, DROP TABLE, INSERT, the environment table, and
    // what the generator cannot write over a temporary table.
    DRAVO_ROAD_ENGINE,
    // The SQL engine cannot prepare it: the text goes to Zevo without the catalog qualifier and
    // with its escapes replaced, the driver writing the bound values over its markers.
    DRAVO_ROAD_FALLBACK
};

// What a text is sent for.
enum DravoTextUse
{
    // The statement: sent before execution when its columns are asked for first, else at
    // execution.
    DRAVO_TEXT_RUNS,
    // The statement with markers whose values are not known yet: sent at execution only.
    DRAVO_TEXT_RUNS_AT_EXECUTION,
    // Only the statement's columns (it returns no rows): sent when they are first asked for, never
    // as the statement.
    DRAVO_TEXT_DESCRIBES
};

class DravoRoadText
{
public:
    // in_trailingValues: the values each row carries past the result's columns (the sort keys the
    // translated road appends to its select list).
    DravoRoadText(std::string in_text, DravoRoad in_road, DravoTextUse in_use = DRAVO_TEXT_RUNS,
                  korva_uint32 in_trailingValues = 0)
        : m_text(std::move(in_text)), m_road(in_road), m_use(in_use), m_trailingValues(in_trailingValues)
    {
    }

    const std::string& GetText() const { return m_text; }
    DravoRoad GetRoad() const { return m_road; }
    DravoTextUse GetUse() const { return m_use; }

    // Another text on the same road: the statement written again, with a parameter set's values
    // or to describe its columns.
    DravoRoadText With(std::string in_text, DravoTextUse in_use = DRAVO_TEXT_RUNS) const
    {
        return DravoRoadText(std::move(in_text), m_road, in_use, m_trailingValues);
    }

    // The application's text, cleaned up at most: its markers are the driver's to find.
    bool IsAsWritten() const { return (DRAVO_ROAD_NATIVE == m_road) || (DRAVO_ROAD_FALLBACK == m_road); }

    // A text as written whose markers' values the driver writes in.
    bool WritesMarkerValues() const { return DRAVO_ROAD_FALLBACK == m_road; }

    // The markers go to Zevo as they stand: the statement takes no parameter values.
    bool KeepsMarkers() const { return DRAVO_ROAD_NATIVE == m_road; }

    // How many values a row of the text carries past the result's columns: the driver wrote the
    // select list, so a row of any other count is broken.
    korva_uint32 GetTrailingValues() const { return m_trailingValues; }

private:
    std::string m_text;
    DravoRoad m_road;
    DravoTextUse m_use;
    korva_uint32 m_trailingValues;
};
} // namespace Dravo
} // namespace Korva

#endif
