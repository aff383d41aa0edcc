// The description of one key column: its cell offset, type, collation and direction.
#ifndef KORVA_SQLENGINE_ETCOLUMNKEYINFO_H
#define KORVA_SQLENGINE_ETCOLUMNKEYINFO_H

#include "dsi/Data/DSICollatingSequence.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETColumnKeyInfo
{
public:
    // No metadata, the default collating sequence, ascending.
    ETColumnKeyInfo();

    // A null metadata raises "InvalidArgument".
    ETColumnKeyInfo(korva_uint32 in_offset, Support::SqlTypeMetadata* in_metadata,
                    const DSI::DSICollatingSequence& in_sequence, bool in_isAscending);

    korva_uint32 m_offset;
    Support::SqlTypeMetadata* m_metadata;
    DSI::DSICollatingSequence m_collatingSequence;
    bool m_isAscending;
};
} // namespace SQLEngine
} // namespace Korva

#endif
