// The protocol of every relational operator of the execution tree, a pull cursor: open with a
// cursor type, move to the next row, retrieve one column of the current row (possibly in pieces),
// reset to before the first row or close, and remember and return to rows by bookmark. The base
// keeps the reopen and reset permissions, which it passes down to relational children, and the
// listeners it tells of every new row.
#ifndef KORVA_SQLENGINE_ETRELATIONALEXPR_H
#define KORVA_SQLENGINE_ETRELATIONALEXPR_H

#include "dsi/Data/DSITypes.h"
#include "dsi/Data/IBookmarkable.h"
#include "sqlengine/ETree/ETNode.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class IColumn;
class IColumns;
} // namespace DSI
namespace SQLEngine
{
class ETCacheInvalidationListener;
class ETDataRequest;
class ETJoin;
class ETTable;
struct ETMoveRequest;

class ETRelationalExpr : public ETExpr, public DSI::IBookmarkable
{
public:
    ETRelationalExpr();
    ~ETRelationalExpr() override;

    bool IsRelationalExpr() const override;

    // Starts a cursor; an operator opens its inputs with the same cursor type.
    virtual void Open(DSI::DSICursorType in_cursorType) = 0;

    virtual bool IsJoinExpr() const;

    // Checked casts: "InvalidOperation" here.
    virtual ETTable* GetAsTable();
    virtual ETJoin* GetAsJoin();

    // The description of one or all output columns; "InvalidOperation" here.
    virtual DSI::IColumn* GetColumn(korva_uint16 in_column);
    virtual DSI::IColumns* GetColumns();

    virtual korva_uint16 GetColumnCount() const = 0;

    // True here.
    virtual bool GetDataNeeded(korva_uint16 in_column);

    // The rows the operator will deliver; -1 when it cannot tell before reading.
    virtual korva_int32 GetRowCount() = 0;

    virtual bool IsOffsetSupported() = 0;

    // Writes the column's value of the current row, or its next piece, into io_request; true
    // while more of the value remains.
    virtual bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) = 0;

    // Allows opening again after a close, here and in every relational child (once).
    virtual void SetCanReopenAfterClose();
    virtual bool CanReopenAfterClose() const { return m_canReopenAfterClose; }

    // Allows or forbids Reset while open, here and in every relational child.
    virtual void SetCanBeReset(bool in_canBeReset);
    bool CanBeReset() const { return m_canBeReset; }

    // Moves through DoMove; a move that lands on a row marks every listener stale.
    bool Move(const ETMoveRequest& in_request);

    // A null listener raises "InvalidArgument"; one already registered is not added again.
    void RegisterCacheInvalidationListener(ETCacheInvalidationListener* in_listener);

    // True for operators that read their whole input into a store of their own when opened.
    bool CachesSubtree() const { return m_cachesSubtree; }

protected:
    // The operator's own move: true when it stands on a row afterwards.
    virtual bool DoMove(const ETMoveRequest& in_request) = 0;

    void SetCachesSubtree() { m_cachesSubtree = true; }

private:
    bool m_canReopenAfterClose;
    bool m_canBeReset;
    bool m_cachesSubtree;
    std::vector<ETCacheInvalidationListener*> m_listeners;
};

// Something cached from an operator's current row: the operator marks it stale at every new row.
class ETCacheInvalidationListener
{
public:
    ETCacheInvalidationListener() : m_isStale(true) {}
    virtual ~ETCacheInvalidationListener();

    bool IsStale() const { return m_isStale; }
    void SetStale(bool in_isStale) { m_isStale = in_isStale; }

private:
    bool m_isStale;
};

// Told of every input row of a group that the duplicate remover is about to deliver.
class ETRowListener
{
public:
    virtual ~ETRowListener();

    virtual void OnNewRow() = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
