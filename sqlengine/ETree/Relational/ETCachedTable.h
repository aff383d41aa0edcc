// A table leaf that keeps the needed columns of every row it reads in a temporary table, so that a
// leaf read again (the inner side of a nested-loop join, a table inside a subquery) replays its
// rows from memory and reads the store once, lazily, as far as readers move. A leaf that can be
// neither reset nor reopened reads the store directly.
#ifndef KORVA_SQLENGINE_ETCACHEDTABLE_H
#define KORVA_SQLENGINE_ETCACHEDTABLE_H

#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "support/AutoPtr.h"

#include <map>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETTemporaryTable;

class ETCachedTable : public ETTable
{
public:
    ETCachedTable(Support::SharedPtr<DSIExtResultSet> in_resultSet, bool in_isOuterJoin);
    ~ETCachedTable() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // Without the reopen permission the cache goes, and the next Open reads the store anew.
    void Close() override;
    bool IsOpen() const override;

    // Replays the cache from its first row; the store is not touched.
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;
    bool IsOffsetSupported() override;

    // A column the statement does not read is not cached: asking for it raises "InvalidOperation".
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // Copies the store's current row into the cache.
    void CacheRow();

    // Drops the cache and what came with it; the next Open starts from the store's first row.
    void DropCache();

    Support::AutoPtr<ETTemporaryTable> m_cache;
    Support::AutoPtr<ETTable> m_sourceLeaf;
    DSI::DSIResultSetColumns m_cachedColumns;
    std::vector<ETDataRequest> m_cacheRequests;
    std::map<korva_uint16, korva_uint16> m_columnMap;
    korva_int32 m_position;
    korva_int32 m_rowsSeen;
    bool m_hasNoColumns;
    bool m_isCaching;
    bool m_isComplete;
    bool m_isCachedOpen;
};
} // namespace SQLEngine
} // namespace Korva

#endif
