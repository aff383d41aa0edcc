// The key columns of a row layout with their comparators, directions and NULL placement.
#ifndef KORVA_SQLENGINE_ETKEYSET_H
#define KORVA_SQLENGINE_ETKEYSET_H

#include "sqlengine/Execution/ETColumnKey.h"
#include "sqlengine/Execution/ETColumnKeyInfo.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;
class IBookmarkComparator;

// ODBC SQL_NULL_COLLATION values.
enum ETNullCollation : korva_uint32
{
    ET_NC_HIGH = 0,
    ET_NC_LOW = 1,
    ET_NC_START = 2,
    ET_NC_END = 4
};

class ETKeySet
{
public:
    // One key per key info; the provider may be null. An empty list, a key info without
    // metadata or a null collation other than 0, 1, 2, 4 raises "InvalidArgument"; a type
    // without a comparator raises "InvalidSqlDataType".
    ETKeySet(const std::vector<ETColumnKeyInfo>& in_keyInfos, DSIExtCustomBehaviorProvider* in_provider,
             korva_uint32 in_nullCollation);

    // One ascending key over a bookmark cell; the comparator stays the bookmark source's.
    ETKeySet(const IBookmarkComparator* in_comparator, korva_uint32 in_offset);

    // Deletes the comparators it owns.
    ~ETKeySet();

    ETKeySet& GetKeySet() { return *this; }

    const std::vector<ETColumnKey>& GetKeys() const { return m_keys; }

    // The comparator for a type: the provider's factory first, then the engine's choice. For
    // index keys character values are trimmed and GUIDs have none. The caller owns the result.
    static ICellComparator* MakeCellComparator(Support::SqlTypeMetadata* in_metadata,
                                               const DSI::DSICollatingSequence& in_sequence,
                                               DSIExtCustomBehaviorProvider* in_provider, bool in_isIndexKey);

private:
    ETKeySet(const ETKeySet&) = delete;
    ETKeySet& operator=(const ETKeySet&) = delete;

    void PrepareCellComparators(const std::vector<ETColumnKeyInfo>& in_keyInfos,
                                DSIExtCustomBehaviorProvider* in_provider, korva_uint32 in_nullCollation);

    std::vector<ETColumnKey> m_keys;
};
} // namespace SQLEngine
} // namespace Korva

#endif
