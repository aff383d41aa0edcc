// A forward-only table over three operations the store writes: close, rewind and next row.
#ifndef KORVA_SQLENGINE_DSIEXTSIMPLERESULTSET_H
#define KORVA_SQLENGINE_DSIEXTSIMPLERESULTSET_H

#include "SQLEngine/DSIExtResultSet.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtSimpleResultSet : public DSIExtResultSet
{
public:
    DSIExtSimpleResultSet();
    ~DSIExtSimpleResultSet() override;

    // Only the next row is served; the offset is ignored.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    // Only forward-only cursors.
    void SetCursorType(DSI::DSICursorType in_cursorType) override;

    void CloseCursor() override;
    void Reset() override;
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;
    bool GetDataNeeded(korva_uint16 in_column) override;

    // The zero-based row last moved to; -1 before the first move.
    korva_int32 GetCurrentRow() const { return m_currentRow; }
    void SetCurrentRow(korva_int32 in_row) { m_currentRow = in_row; }

protected:
    virtual void DoCloseCursor() = 0;
    virtual void MoveToBeforeFirstRow() = 0;

    // False when no row follows.
    virtual bool MoveToNextRow() = 0;

private:
    korva_int32 m_currentRow;
    std::vector<unsigned char> m_dataNeeded;
};
} // namespace SQLEngine
} // namespace Korva

#endif
