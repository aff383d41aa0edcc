// The slot of one column in a stored row.
#ifndef KORVA_DSI_COLUMNPROPERTIES_H
#define KORVA_DSI_COLUMNPROPERTIES_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
struct ColumnProperties
{
    // Byte offset of the slot from the start of the row.
    korva_uint64 m_offset;

    // Slot width in bytes, header included, before rounding.
    korva_uint32 m_width;

    // Character, wide-character and binary cells carry an 8-byte header with a stored length;
    // others a 4-byte header.
    bool m_isVariable;
};
} // namespace DSI
} // namespace Korva

#endif
