// Reads every row of its operand into a temporary table when opened and serves them from there,
// so an uncorrelated subquery runs once however often it is scanned, and an INSERT that reads its
// own target sees only the rows that were there before it began.
#ifndef KORVA_SQLENGINE_ETRELATIONALCACHE_H
#define KORVA_SQLENGINE_ETRELATIONALCACHE_H

#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "support/AutoPtr.h"

#include <atomic>

namespace Korva
{
namespace SQLEngine
{
class ETTemporaryTable;

class ETRelationalCache : public ETUnaryRelationalExpr
{
public:
    // Takes the operand and its column descriptions over (null descriptions raise
    // "InvalidArgument"); the cancel flag is the execution's.
    ETRelationalCache(Support::AutoPtr<ETRelationalExpr> in_operand,
                      Support::AutoPtr<DSI::IColumns> in_columns, const std::atomic<bool>& in_isCanceled);
    ~ETRelationalCache() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Closes the operand and drops the cache; the next Open reads the operand again.
    void Close() override;
    bool IsOpen() const override;

    // Replays the cache; the operand is not touched.
    void Reset() override;

    // Fills the cache from the operand when there is none.
    void Open(DSI::DSICursorType in_cursorType) override;
    korva_uint16 GetColumnCount() const override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // Without a cache "InvalidOperation".
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

protected:
    // A set cancel flag raises "OperationCanceled"; without a cache "InvalidOperation".
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    Support::AutoPtr<ETTemporaryTable> m_cache;
    Support::AutoPtr<DSI::IColumns> m_columns;
    const std::atomic<bool>& m_isCanceled;
    bool m_isFirstMove;
};
} // namespace SQLEngine
} // namespace Korva

#endif
