// An owned list of results walked forward.
#ifndef KORVA_DSI_DSIRESULTS_H
#define KORVA_DSI_DSIRESULTS_H

#include "dsi/Data/IResults.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResults : public IResults
{
public:
    DSIResults();

    // Deletes every result.
    ~DSIResults() override;

    DSIResults(const DSIResults&) = delete;
    DSIResults& operator=(const DSIResults&) = delete;

    IResult* GetCurrentResult() override;

    // The whole count; never wraps.
    korva_uint32 GetResultsCount() override;

    bool Next() override;

    void Reset() override;

    // Appends; takes ownership.
    void AddResult(IResult* in_result);

    // Deletes every result and returns to position 0.
    void Clear();

private:
    std::vector<IResult*> m_results;
    korva_uint32 m_position;
};
} // namespace DSI
} // namespace Korva

#endif
