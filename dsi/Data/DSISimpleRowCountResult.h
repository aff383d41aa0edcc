// A ready-made row-count result.
#ifndef KORVA_DSI_DSISIMPLEROWCOUNTRESULT_H
#define KORVA_DSI_DSISIMPLEROWCOUNTRESULT_H

#include "dsi/Data/DSIRowCountResult.h"

namespace Korva
{
namespace DSI
{
class DSISimpleRowCountResult : public DSIRowCountResult
{
public:
    // DSI_UNKNOWN_ROW_COUNT for an unknown count.
    explicit DSISimpleRowCountResult(korva_uint32 in_rowCount);

    ~DSISimpleRowCountResult() override;

    bool HasRowCount() override;
    korva_uint32 GetRowCount() override;

    void SetRowCount(korva_uint32 in_rowCount);

private:
    korva_uint32 m_rowCount;
};
} // namespace DSI
} // namespace Korva

#endif
