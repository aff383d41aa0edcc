// Base of results that are only a row count: every cursor and data operation is refused.
#ifndef KORVA_DSI_DSIROWCOUNTRESULT_H
#define KORVA_DSI_DSIROWCOUNTRESULT_H

#include "dsi/Data/IResult.h"

namespace Korva
{
namespace DSI
{
class DSIRowCountResult : public IResult
{
public:
    ~DSIRowCountResult() override;

    void CloseCursor() override;
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;

    // "CellmarkingNotSupported".
    void MarkCell(korva_uint16 in_column) override;

    // DSI_ROW_COUNT.
    DSIResultType GetResultType() override;

    // Null.
    IColumns* GetSelectColumns() override;

    void SetCursorType(DSICursorType in_cursorType) override;
    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override;
    bool Move(DSIDirection in_direction, korva_int32 in_offset) override;

protected:
    DSIRowCountResult();

private:
    [[noreturn]] static void ThrowNotOnRowCount();
};
} // namespace DSI
} // namespace Korva

#endif
