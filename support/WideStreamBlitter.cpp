/*
 * Moves bytes unchanged from the base class's current source to its current target, and reports
 * through the shared flags whether source or target ran out first. Both conversion entry points
 * work out the room left and leave the copy and the bookkeeping to one helper; the terminating
 * variant first sets one code unit aside.
 */
#include "support/WideStreamBlitter.h"

#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace Support
{
WideStreamBlitter::WideStreamBlitter(EncodingType in_encoding, bool in_isTerminated)
    : AbstractWideStreamConverter(in_encoding, in_encoding, in_isTerminated)
{
}

WideStreamBlitter::~WideStreamBlitter() {}

void WideStreamBlitter::CopyInto(korva_int32 in_room)
{
    const korva_int32 sourceLeft =
        m_sourceLength - static_cast<korva_int32>(m_sourcePosition - m_sourceStart);
    if ((in_room < 0) || (sourceLeft < 0))
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, korva_wstring("InvalidBuffPos"), -1, -1);
    }
    const korva_int32 count = std::min(in_room, sourceLeft);
    if (count > 0)
    {
        std::memcpy(m_targetPosition, m_sourcePosition, static_cast<size_t>(count));
    }
    if (sourceLeft > in_room)
    {
        // With 12 source bytes and room for 8, 8 are copied and the other 4 stay pending for the
        // next target.
        m_isSourceConsumed = false;
        m_isTargetFull = true;
        m_isDataPending = true;
    }
    else
    {
        m_isSourceConsumed = true;
        m_isDataPending = false;
        // An exact fit marks the target full although nothing is pending.
        m_isTargetFull = (count == in_room);
    }
    m_targetPosition += count;
    m_sourcePosition += count;
    m_bytesWritten += count;
}

void WideStreamBlitter::DoConvert()
{
    CopyInto(m_targetLength - static_cast<korva_int32>(m_targetPosition - m_targetStart));
}

void WideStreamBlitter::DoConvertWithNul()
{
    const korva_int32 room = m_targetLength - static_cast<korva_int32>(m_targetPosition - m_targetStart);
    // Not even a terminator fits, so nothing is written and the source position stays put.
    if (room < m_targetCodeUnitSize)
    {
        m_isTargetFull = true;
        m_isDataPending = true;
        return;
    }
    CopyInto(room - m_targetCodeUnitSize);
    // The terminator is neither counted in m_bytesWritten nor stepped over by m_targetPosition.
    std::memset(m_targetPosition, 0, m_targetCodeUnitSize);
}
} // namespace Support
} // namespace Korva
