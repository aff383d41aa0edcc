/*
 * Fills in the description of a key column, either blank for later assignment or complete with a
 * required type.
 */
#include "sqlengine/Execution/ETColumnKeyInfo.h"

#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
ETColumnKeyInfo::ETColumnKeyInfo() : m_offset(0), m_metadata(nullptr), m_isAscending(true) {}

// The metadata is kept as a plain pointer and must outlive its use here; the collating sequence is
// copied.
ETColumnKeyInfo::ETColumnKeyInfo(korva_uint32 in_offset, Support::SqlTypeMetadata* in_metadata,
                                 const DSI::DSICollatingSequence& in_sequence, bool in_isAscending)
    : m_offset(in_offset), m_metadata(in_metadata), m_collatingSequence(in_sequence),
      m_isAscending(in_isAscending)
{
    if (nullptr == in_metadata)
    {
        ThrowETInvalidArgument("ETColumnKeyInfo", __LINE__);
    }
}
} // namespace SQLEngine
} // namespace Korva
