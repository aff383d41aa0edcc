// The result of one ZevoQL text that a query executor sends.
#ifndef KORVA_DRAVO_DRAVORESULTSET_H
#define KORVA_DRAVO_DRAVORESULTSET_H

#include "support/AutoPtr.h"
#include "zevo/DataEngine/DravoResultSetBase.h"
#include "zevo/DataEngine/DravoRoadText.h"

#include <string>

namespace Korva
{
namespace Dravo
{
class DravoQueryExecutor;

class DravoResultSet : public DravoResultSetBase
{
public:
    // Stores the text in the statement's client, or in in_ownClient when one is given (taken
    // over); nothing is sent here. Its road and use say when it is sent and how its rows read.
    // The column holder belongs to the executor and is shared by all its result sets.
    DravoResultSet(const DravoRoadText& in_text, DravoStatement& in_statement,
                   DravoQueryExecutor& in_executor, DravoSettings& in_settings,
                   Support::AutoPtr<DSI::DSIResultSetColumns>& io_resultColumns,
                   Support::AutoPtr<IDravoZevoClient> in_ownClient = Support::AutoPtr<IDravoZevoClient>());

    ~DravoResultSet() override;

    // Once the query ran, the server's answer decides: no result columns means a row count.
    // Before that, the text's first word guesses.
    DSI::DSIResultType GetResultType() override;

    bool HasRowCount() override;

    // Whether a text returns rows by its first word: SELECT, SHOW, DESCRIBE, FROM or SET -V, or a
    // WITH whose statement after its common table expressions is SELECT or FROM.
    static bool IsRowCountResult(const std::string& in_query);

    // A query that the server answers with the columns of in_query and no rows (its SELECT, after
    // any common table expressions, wrapped and limited to none); empty for a text that is no
    // SELECT, which is never sent to be described.
    static std::string DescribingQuery(const std::string& in_query);

    // A text that only describes the statement's columns is sent when the application first
    // reads them, never at prepare.
    bool IsDescribedOnDemand() override { return DRAVO_TEXT_DESCRIBES == m_use; }

protected:
    bool InitializeSelectColumns() override;

    // Only a text that reads by its first word, and has no markers left, is sent before the
    // statement is executed.
    bool MayExecuteBeforeExecution() override
    {
        return !m_isRowCountResult && (DRAVO_TEXT_RUNS_AT_EXECUTION != m_use);
    }

private:
    DravoQueryExecutor& m_executor;
    Support::AutoPtr<DSI::DSIResultSetColumns>& m_resultColumns;
    bool m_isRowCountResult;
    const DravoTextUse m_use;
};
} // namespace Dravo
} // namespace Korva

#endif
