// Reads a data-store index: the first move seeks it with the generator's condition (or reads the
// whole index without a generator), later moves follow the seek; a reset seeks again with the
// values of the current outer row. Bookmarks are left to a data store's own derived class.
#ifndef KORVA_SQLENGINE_ETINDEX_H
#define KORVA_SQLENGINE_ETINDEX_H

#include "sqlengine/DSIExtIndex.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Relational/ETSeekConditionGenerator.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndex : public ETRelationalExpr
{
public:
    // Takes both over; a null index raises "InvalidArgument". With in_isOuterJoin the index is
    // the null-supplying side of an outer join and reads NULLs without a row.
    ETIndex(Support::AutoPtr<DSIExtIndex> in_index, Support::AutoPtr<ETSeekConditionGenerator> in_generator,
            bool in_isOuterJoin);
    ~ETIndex() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The generator, when there is one.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    // Only forward-only cursors; any other raises "InvalidArgument".
    void Open(DSI::DSICursorType in_cursorType) override;
    void Close() override;
    bool IsOpen() const override;

    // Seeks again with the generator's current values.
    void Reset() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;

    // Unknown.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // Without a row an outer-join index delivers NULL (a column past the count raises
    // "InvalidArgument"); otherwise the index's piece of the value.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // Seeks the index with the generator's condition; true when the rows may differ from the
    // previous seek's.
    bool Seek();

    // Seeks on the first call after Open, then moves to the next row of the seek.
    bool MoveToNextRow();

    // Resets the generator's values and seeks again; true when the rows may differ.
    bool SeekAndReset();

    DSIExtIndex& GetIndex() const { return *m_index; }

protected:
    // Only "next"; any other direction raises "InvalidArgument".
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    bool m_isOpen;
    bool m_isSought;
    bool m_isOuterJoin;
    bool m_hasRow;
    bool m_hasNoRows;
    Support::AutoPtr<DSIExtIndex> m_index;
    Support::AutoPtr<ETSeekConditionGenerator> m_generator;
};
} // namespace SQLEngine
} // namespace Korva

#endif
