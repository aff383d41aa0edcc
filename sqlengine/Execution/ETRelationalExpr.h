// A relational operator of the execution tree, as the engine's temporary tables read their
// source: reopening, bookmarks and long values in pieces.
#ifndef KORVA_SQLENGINE_ETRELATIONALEXPR_H
#define KORVA_SQLENGINE_ETRELATIONALEXPR_H

#include "dsi/DSITypes.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETDataRequest;

class ETRelationalExpr
{
public:
    virtual ~ETRelationalExpr() {}

    virtual bool CanReopenAfterClose() = 0;
    virtual bool IsOpen() = 0;
    virtual void Open(DSI::DSICursorType in_cursorType) = 0;

    // Positions the operator on a bookmarked row.
    virtual void GotoBookmark(const unsigned char* in_bookmark) = 0;

    // Writes the current row's bookmark into GetBookmarkSize bytes.
    virtual void GetBookmark(unsigned char* out_bookmark) = 0;

    // Bytes of one bookmark; 0 when the operator gives none.
    virtual korva_uint16 GetBookmarkSize() = 0;

    // The next piece of a column's value; true while more remains.
    virtual bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
