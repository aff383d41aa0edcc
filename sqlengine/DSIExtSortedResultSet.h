// Reads every row of another result into a sorted temporary table of the row store and serves
// them in sort order; catalog results go through it.
#ifndef KORVA_SQLENGINE_DSIEXTSORTEDRESULTSET_H
#define KORVA_SQLENGINE_DSIEXTSORTEDRESULTSET_H

#include "SQLEngine/SESortSpec.h"
#include "dsi/Data/IResult.h"
#include "support/AutoPtr.h"

#include <atomic>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;
class ETSortedTemporaryTable;

class DSIExtSortedResultSet : public DSI::IResult
{
public:
    // Reads and sorts every row of the source now; a null source is an invalid argument. On a
    // failure the source and the table are released before the error leaves.
    DSIExtSortedResultSet(Support::AutoPtr<DSI::IResult> in_source,
                          const std::vector<SESortSpec>& in_sortSpecs,
                          DSIExtCustomBehaviorProvider* in_provider, korva_uint32 in_nullCollation);

    ~DSIExtSortedResultSet() override;

    void CloseCursor() override;
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    void MarkCell(korva_uint16) override {}
    DSI::DSIResultType GetResultType() override;
    bool HasRowCount() override;
    korva_uint32 GetRowCount() override;

    // The source's columns.
    DSI::IColumns* GetSelectColumns() override;

    // Forward only.
    void SetCursorType(DSI::DSICursorType in_cursorType) override;
    void SetFetchRowsetSize(korva_uint32) override {}

    // The first call goes to the first sorted row whatever it asks; later calls pass through.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    DSIExtSortedResultSet(const DSIExtSortedResultSet&) = delete;
    DSIExtSortedResultSet& operator=(const DSIExtSortedResultSet&) = delete;

    void Fill(const std::vector<SESortSpec>& in_sortSpecs, DSIExtCustomBehaviorProvider* in_provider,
              korva_uint32 in_nullCollation);

    DSI::IResult* m_source;
    ETSortedTemporaryTable* m_sortedTable;
    bool m_isMoved;
    // The table keeps a reference to it for its sort: a plain bool would bind a temporary that
    // is gone by the time the rows are sorted.
    std::atomic<bool> m_cancel;
};
} // namespace SQLEngine
} // namespace Korva

#endif
