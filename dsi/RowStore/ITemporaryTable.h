// A result set whose rows its owner appends and then reads with a scrollable cursor.
#ifndef KORVA_DSI_ITEMPORARYTABLE_H
#define KORVA_DSI_ITEMPORARYTABLE_H

#include "dsi/Data/IResult.h"

namespace Korva
{
namespace DSI
{
class ITemporaryTable : public IResult
{
public:
    // Appends an empty row; with in_moveCursor the cursor goes to it.
    virtual void AppendRow(bool in_moveCursor) = 0;

    // Writes a piece of a value into the cursor row; true when it was cut to the cell.
    virtual bool WriteData(korva_uint16 in_column, Support::SqlData* in_value, korva_uint32 in_offset) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
