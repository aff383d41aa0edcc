// An engine temporary table that indexes its rows by key values given while they are written,
// for the lookups of indexed joins.
#ifndef KORVA_SQLENGINE_ETINDEXEDTEMPORARYTABLE_H
#define KORVA_SQLENGINE_ETINDEXEDTEMPORARYTABLE_H

#include "SQLEngine/DSIExtSeekType.h"
#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/Execution/ETTemporaryTable.h"
#include "sqlengine/Execution/ITemporaryIndex.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
}
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;
class ETIndexComparator;

class ETIndexedTemporaryTable : public ETTemporaryTable
{
public:
    ETIndexedTemporaryTable(Support::AutoPtr<DSI::TemporaryTableInfo> in_info, ETRelationalExpr* in_source,
                            korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                            DSI::ISwapAssistant* in_assistant);

    ~ETIndexedTemporaryTable() override;

    // Makes the index over key columns of these types and answers its comparator, which the index
    // owns; comparator errors surface here.
    ETIndexComparator* SetIndexToCreate(const std::vector<Support::SqlTypeMetadata*>& in_keyTypes,
                                        const std::vector<DSI::DSIColumnMetadata*>& in_keyColumns,
                                        DSIExtCustomBehaviorProvider* in_provider);

    // Sets a key column of the row being written; a NULL value stores NULL.
    void WriteIndexData(korva_uint16 in_keyColumn, Support::SqlData* in_value);

    // The key of the row being written, still owned by the table; null before the first row.
    DSIExtIndexKey* GetCurrentKey();

    // Completes the previous row's key first.
    void AppendRow(bool in_moveCursor) override;

    // Completes the last row's key.
    void OnFinishedInsertion();

    // Moves to the first row the index finds; false when there is none.
    bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType);

    // With an index, the next row in key order whatever the direction; else the base table's move.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    void InsertIndexKey();
    // Lets go of the pending key, whose segments point into the table's buffers.
    void ClearPending();

    Support::AutoPtr<ITemporaryIndex> m_index;
    korva_uint16 m_keyColumnCount;
    // One key refilled for every row: its segments point into the buffers, which only grow.
    std::unique_ptr<DSIExtIndexKey> m_pendingKey;
    std::vector<std::unique_ptr<unsigned char[]>> m_buffers;
    std::vector<korva_uint32> m_capacities;
    bool m_hasPendingKey;
};
} // namespace SQLEngine
} // namespace Korva

#endif
