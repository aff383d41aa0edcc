// The argument values of one group of a DISTINCT aggregate: appended unsorted into a one-column
// sorted temporary table (which spills to swap files beyond its memory budget), sorted once when
// first read, and read back in ascending order, each distinct value once.
#ifndef KORVA_SQLENGINE_ETDISTINCTVALUESTORE_H
#define KORVA_SQLENGINE_ETDISTINCTVALUESTORE_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

#include <atomic>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
class LongDataCacheTable;
} // namespace DSI
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class DSIExtDataEngineContext;
class ETDataRequest;
class ETSortedTemporaryTable;

class ETDistinctValueStore
{
public:
    // A store for values of the argument's type; the column size bounds a character value's slot.
    // A long value keeps its first 256 bytes in the row and the whole value apart, so that values
    // are compared whole. The context (may be null) gives the NULL collation.
    ETDistinctValueStore(Support::SqlTypeMetadata* in_metadata, korva_uint32 in_columnSize,
                         korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize, korva_uint32 in_fanIn,
                         const std::atomic<bool>& in_isCanceled, DSIExtDataEngineContext* in_context);
    ~ETDistinctValueStore();

    // Starts a new row for the next value.
    void AppendCell();

    // Writes the value into the new row; outside appending "InvalidOperation". A value longer than
    // the store's size is kept whole in its long-value cache. False: nothing is cut.
    bool WriteData(Support::SqlData* in_data, korva_uint32 in_offset);

    // The next distinct value (sorting first when values were appended); a set cancel flag raises
    // "OperationCanceled".
    bool MoveNext();

    // Reads the current value; outside reading "InvalidOperation".
    bool RetrieveValue(ETDataRequest& io_request);

    // Drops every value.
    void Reset();

private:
    ETDistinctValueStore(const ETDistinctValueStore&) = delete;
    ETDistinctValueStore& operator=(const ETDistinctValueStore&) = delete;

    enum State
    {
        STATE_READING = 0,
        STATE_APPENDING = 1,
        STATE_NONE = -1
    };

    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
    Support::AutoPtr<ETSortedTemporaryTable> m_table;
    // The whole long values, owned by the table's description; null for other types.
    DSI::LongDataCacheTable* m_longValues;
    State m_state;
    bool m_isSorted;
    const std::atomic<bool>& m_isCanceled;
};
} // namespace SQLEngine
} // namespace Korva

#endif
