// A move of a relational operator: a DSI direction and an offset that operators over a data
// store pass on. The engine moves with next.
#ifndef KORVA_SQLENGINE_ETMOVEREQUEST_H
#define KORVA_SQLENGINE_ETMOVEREQUEST_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
struct ETMoveRequest
{
    explicit ETMoveRequest(DSI::DSIDirection in_moveType = DSI::DSI_DIR_NEXT, korva_int32 in_offset = 0)
        : m_moveType(in_moveType), m_offset(in_offset)
    {
    }

    DSI::DSIDirection m_moveType;
    korva_int32 m_offset;
};
} // namespace SQLEngine
} // namespace Korva

#endif
