// The engine results of one execution: one per statement and parameter set, walked in order, or
// replaced by one summed row count when the application asks for a single count per array.
#ifndef KORVA_SQLENGINE_ETRESULTS_H
#define KORVA_SQLENGINE_ETRESULTS_H

#include "dsi/Data/IResults.h"
#include "sqlengine/ETree/Result/ETResult.h"
#include "support/AutoPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETResults : public DSI::IResults
{
public:
    // in_statementCount: how many results one parameter set produces.
    explicit ETResults(korva_uint16 in_statementCount);
    ~ETResults() override;

    // The summed count when there is one; else the result at the cursor, null past the end.
    DSI::IResult* GetCurrentResult() override;
    korva_uint32 GetResultsCount() override;
    bool Next() override;
    void Reset() override;

    // Takes every result over, in order; the vector is left empty.
    void AddResults(std::vector<std::unique_ptr<ETResult>>& io_results);

    void EraseAggregateResult();

    // Keeps the results of the first parameter set only.
    void ClearAllButFirstResults();

    // Replaces the results by one row count, their sum (unknown when any count is unknown).
    void AggregateResults();

private:
    std::vector<std::unique_ptr<ETResult>> m_results;
    std::unique_ptr<DSI::IResult> m_aggregate;
    korva_uint32 m_current;
    korva_uint16 m_statementCount;
};
} // namespace SQLEngine
} // namespace Korva

#endif
