// Base of forward-only result sets: the data store supplies the row moves and the cells.
#ifndef KORVA_DSI_DSISIMPLERESULTSET_H
#define KORVA_DSI_DSISIMPLERESULTSET_H

#include "dsi/Data/IResult.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSISimpleResultSet : public IResult
{
public:
    ~DSISimpleResultSet() override;

    // Back before the first row, then DoCloseCursor.
    void CloseCursor() override;

    // A column at or beyond the flags grows them to the column count first (and further when
    // the column lies beyond it).
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;

    bool GetDataNeeded(korva_uint16 in_column) override;

    // "CellmarkingNotSupported".
    void MarkCell(korva_uint16 in_column) override;

    // DSI_RESULT_SET.
    DSIResultType GetResultType() override;

    // Only forward-only; anything else throws "CursorTypeNotSupported".
    void SetCursorType(DSICursorType in_cursorType) override;

    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override;

    // Only DSI_DIR_NEXT ("ResultSetTraverseDirNotSupported" otherwise); the offset is ignored.
    bool Move(DSIDirection in_direction, korva_int32 in_offset) override;

protected:
    DSISimpleResultSet();

    // Releases what the open cursor holds.
    virtual void DoCloseCursor() = 0;

    // Advances the data store's cursor by one row; false when there is none.
    virtual bool MoveToNextRow() = 0;

    // The number of moves since the first.
    korva_uint32 GetRowCounter() const { return m_rowCounter; }

private:
    bool m_isStarted;
    korva_uint32 m_rowCounter;
    std::vector<korva_uint8> m_dataNeeded;
};
} // namespace DSI
} // namespace Korva

#endif
