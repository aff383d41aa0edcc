// Orders the rows of its operand: when opened it copies every operand row into a sorted temporary
// table of the row store (which spills to swap files beyond its memory budget), sorts it once, and
// serves every later move, read and bookmark from that table alone. Under GROUP BY and DISTINCT
// only equal keys need to be side by side: such a sort groups the rows by hashing when it can, and
// a folding sort keeps only one row per key as it reads them.
#ifndef KORVA_SQLENGINE_ETSORT_H
#define KORVA_SQLENGINE_ETSORT_H

#include "SQLEngine/SESortSpec.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "support/AutoPtr.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;
class DSIExtDataEngineContext;
class ETSortedTemporaryTable;
} // namespace SQLEngine
namespace DSI
{
class TemporaryTableInfo;
} // namespace DSI
namespace SQLEngine
{

// What a folding sort tells of the rows it does not keep: GROUP BY's aggregates, which fold every
// row of a group into a state of their own.
class ETGroupFolder
{
public:
    virtual ~ETGroupFolder();

    // Whether every row can be folded into a state of GetFoldStateSize bytes (0: none is kept).
    virtual bool CanFold() = 0;
    virtual korva_uint32 GetFoldStateSize() = 0;

    // Folds the sort's operand's current row into a group's state; in_isFirst starts the group.
    virtual void FoldRow(char* io_state, bool in_isFirst) = 0;
};

class ETSort : public ETUnaryRelationalExpr
{
public:
    // Takes the operand and its column descriptions over (null descriptions raise
    // "InvalidArgument"). The NULL placement is the connection's SQL_NULL_COLLATION answer read
    // through the context; without a context NULLs sort low. Without in_isOrderNeeded the rows
    // come with equal keys together, the groups in any order.
    ETSort(Support::AutoPtr<ETRelationalExpr> in_operand, Support::AutoPtr<DSI::IColumns> in_columns,
           const std::vector<SESortSpec>& in_sortSpecs, const std::atomic<bool>& in_isCanceled,
           DSIExtDataEngineContext* in_context, bool in_isOrderNeeded = true);
    ~ETSort() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Closes the operand and drops the sorted rows.
    void Close() override;
    bool IsOpen() const override;

    // The next move starts again at the first sorted row; the operand is not read again.
    void Reset() override;

    // Reads the whole operand into a new sorted table and sorts it; a cancel seen by a merge of
    // several row blocks raises "OperationCanceled".
    void Open(DSI::DSICursorType in_cursorType) override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;

    // The sorted row count, -1 while not open.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // Without sorted rows "InvalidOperation".
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // A bookmark is the sorted row number (4 bytes).
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

    // Without an order (in_isOrderNeeded false), from the next Open on: of the operand's rows only
    // the first of each key is kept, the others folded into in_folder's group states (or, without a
    // folder, dropped: DISTINCT), while the keys can be hashed and the groups fit in memory; past
    // that every further row is kept and grouped as before. Ignored where the folder cannot fold.
    void SetFolding(ETGroupFolder* in_folder)
    {
        m_isFolding = true;
        m_folder = in_folder;
    }

    // While the rows are read (a folder folds), the operand's current row; after, the state of the
    // sorted row's group when the row was folded, else null.
    const char* GetFoldState() const;

    // Only the first-move mark: the next move goes to the first row.
    void ResetThisOnly() { m_isFirstMoveDone = false; }

    // Only the first in_count rows will be read (the TOP n or LIMIT n above this sort), from the next
    // Open on: while in_count + 1 rows fit in one block of at most TOP_BLOCK_LIMIT bytes, the sort
    // keeps only the rows that may be among them (a heap of in_count rows, in memory) instead of
    // sorting every row; the rows it then serves are the first in_count rows of the full sort,
    // equal keys included. Beyond that, or with ROW_LIMIT_NONE, every row is sorted.
    void SetRowLimit(korva_uint64 in_count) { m_rowLimit = in_count; }

    static const korva_uint64 ROW_LIMIT_NONE = ~static_cast<korva_uint64>(0);

    // The largest block a bounded sort takes, also at most an eighth of the row store's budget.
    static const korva_uint32 TOP_BLOCK_LIMIT = 16 * 1024 * 1024;

    // Row blocks of the sorted table, and its resident-block limit and merge fan-in.
    static const korva_uint32 BLOCK_SIZE = 65536;
    static const korva_uint32 RESIDENT_BLOCKS = 256;

    // The resident-block limit of a table grouped by hashing, which needs every row in memory: a
    // quarter of the row store's budget, at least RESIDENT_BLOCKS.
    static korva_uint64 GetGroupingResidentBlocks();

protected:
    // A set cancel flag raises "OperationCanceled"; without sorted rows "InvalidOperation". The
    // first move goes to the first row whatever it asks for.
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // Makes m_table a bounded top-n table of m_rowLimit rows, taking the info over; false, with a
    // new info in io_info, when the rows would not fit one block.
    bool OpenBounded(Support::AutoPtr<DSI::TemporaryTableInfo>& io_info);

    // Reads the operand into a folding table; false, with nothing read, when the keys cannot be
    // hashed or the folder cannot fold.
    bool OpenFolded(DSI::DSICursorType in_cursorType);

    Support::AutoPtr<ETSortedTemporaryTable> m_table;
    Support::AutoPtr<DSI::IColumns> m_columns;
    std::vector<SESortSpec> m_sortSpecs;
    bool m_isFirstMoveDone;
    bool m_isOrderNeeded;
    korva_uint64 m_rowLimit;
    const std::atomic<bool>& m_isCanceled;
    DSIExtCustomBehaviorProvider* m_provider;
    korva_uint32 m_nullCollation;
    // The table's columns when they end with the group number of folded rows.
    std::unique_ptr<DSI::IColumns> m_tableColumns;
    ETGroupFolder* m_folder;
    bool m_isFolding;
    // While the operand is read into a folding table with a folder: reads go to the operand.
    bool m_isFilling;
};
} // namespace SQLEngine
} // namespace Korva

#endif
