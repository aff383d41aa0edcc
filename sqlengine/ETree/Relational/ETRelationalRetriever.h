// Copies the rows of a relational operator into a temporary table of the row store, for the
// operators that cache or sort their input.
#ifndef KORVA_SQLENGINE_ETRELATIONALRETRIEVER_H
#define KORVA_SQLENGINE_ETRELATIONALRETRIEVER_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "support/KorvaTypes.h"

#include <atomic>
#include <functional>
#include <vector>

namespace Korva
{
namespace DSI
{
class IColumn;
class IColumns;
class TemporaryTable;
} // namespace DSI
namespace Support
{
class SqlData;
} // namespace Support
namespace SQLEngine
{
class ETRelationalExpr;
class ETSortedTemporaryTable;
class ETTemporaryTable;

class ETRelationalRetriever
{
public:
    ETRelationalRetriever() = delete;

    // Gives each request (already one per column) a value of its column's type with a private
    // description, and the size limit of one copy: 256 bytes for a long type, else the whole value.
    static void InitDataRequests(DSI::IColumns* in_columns, std::vector<ETDataRequest>& io_requests);

    // A new table (the caller's) for the source's columns. With in_useBookmarks each row keeps a
    // bookmark into the source, from which the rest of a long value is read back; without, long
    // values are copied into a long-data cache table as rows are written.
    static ETTemporaryTable* CreateTable(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                         korva_uint32 in_blockSize, korva_uint64 in_residentBlockLimit,
                                         bool in_useBookmarks);

    // Writes a value into the table's cursor row. A value longer than its column's cell (a store
    // that delivers more than the size it describes) is kept whole in the table's long-value
    // cache; one the table cannot keep whole is refused with 22001 naming the column and its size:
    // cut, it would sort, group and compare as another value and be read back short.
    static void WriteCell(DSI::TemporaryTable* io_table, korva_uint16 in_column, DSI::IColumn* in_description,
                          Support::SqlData* in_value, korva_uint32 in_offset);

    // Copies every row of the source into the table, one piece per column, until the source ends
    // or in_cancel (set by a cancel request from another thread) is seen before a row; a cancelled
    // copy keeps the rows copied so far.
    static void RetrieveAll(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                            DSI::TemporaryTable* io_table, const std::atomic<bool>& in_cancel);

    // RetrieveAll into a table in top-n mode (ETSortedTemporaryTable::BeginTop), which keeps only
    // the rows that may be among the first; ends the mode, leaving the rows kept in order.
    static void RetrieveTop(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                            ETSortedTemporaryTable* io_table, const std::atomic<bool>& in_cancel);

    // RetrieveAll into a table in fold mode (ETSortedTemporaryTable::BeginFold), which appends only
    // the first row of each key; in_onFold, when set, is told of every folded row while the source
    // stands on it, with the row's group and whether the row starts it. Ends the mode.
    static void RetrieveFolded(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                               ETSortedTemporaryTable* io_table, const std::atomic<bool>& in_cancel,
                               const std::function<void(korva_uint64, bool)>& in_onFold);
};

} // namespace SQLEngine
} // namespace Korva

#endif
