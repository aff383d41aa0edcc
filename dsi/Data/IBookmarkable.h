// Objects that can report a position and return to it.
#ifndef KORVA_DSI_IBOOKMARKABLE_H
#define KORVA_DSI_IBOOKMARKABLE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IBookmarkable
{
public:
    virtual ~IBookmarkable() {}

    // Bytes of one bookmark.
    virtual korva_uint16 GetBookmarkSize() = 0;

    // Writes the bookmark of the current position into GetBookmarkSize bytes.
    virtual void GetBookmark(unsigned char* out_bookmark) = 0;

    // Returns to a bookmarked position; true when it exists.
    virtual bool GotoBookmark(const unsigned char* in_bookmark) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
