// The indexed side of an indexed join: reads its operand into a temporary table with a B+tree over
// key values computed from each row, and serves seeks on it. The first seek streams: rows that
// match come back while the operand is still being read; later seeks and moves use the index.
#ifndef KORVA_SQLENGINE_ETINDEXEDRESULT_H
#define KORVA_SQLENGINE_ETINDEXEDRESULT_H

#include "SQLEngine/DSIExtSeekType.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"

#include <map>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIColumnMetadata;
class DSIResultSetColumns;
} // namespace DSI
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AERelationalExpr;
class DSIExtCustomBehaviorProvider;
class DSIExtIndexKey;
class ETIndexComparator;
class ETIndexedTemporaryTable;
class ETValueExpr;

class ETIndexedResult : public ETUnaryRelationalExpr
{
public:
    // Keeps the operand's needed columns; in_operandNode describes them. With in_isOuterJoin a
    // column read while there is no current row is NULL.
    ETIndexedResult(Support::AutoPtr<ETRelationalExpr> in_operand, AERelationalExpr* in_operandNode,
                    DSIExtCustomBehaviorProvider* in_provider, bool in_isOuterJoin);
    ~ETIndexedResult() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The key: expressions over the operand's row, their types and column descriptions (parallel
    // lists, kept alive by the caller).
    void SetIndex(const std::vector<ETValueExpr*>& in_keys,
                  const std::vector<Support::SqlTypeMetadata*>& in_types,
                  const std::vector<DSI::DSIColumnMetadata*>& in_columns);

    // Deletes the table; the next Open starts an empty one.
    void Close() override;
    bool IsOpen() const override;

    // Leaves the current row; the next seek positions the table (the index is not built again).
    void Reset() override;

    // Opens the operand and makes the empty table with its index; nothing while a table exists.
    void Open(DSI::DSICursorType in_cursorType) override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;

    // False: rows are reached through the index.
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // The table's row number, 4 bytes.
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

    // Positions on the first row the key finds; false when there is none.
    virtual bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType);

    // Leaves the current row, so that columns read while a join pads its row are NULL.
    void ClearRow() { m_hasRow = false; }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // Reads operand rows into the table until one matches the kept key (with in_compare), or the
    // operand ends.
    bool SeekMove(bool in_compare);

    // Whether the operand is still being read into the table.
    bool IsStreaming() const;

    Support::AutoPtr<ETIndexedTemporaryTable> m_table;
    std::vector<korva_uint16> m_neededColumns;
    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
    std::vector<ETDataRequest> m_requests;
    std::vector<ETDataRequest> m_keyRequests;
    std::vector<ETValueExpr*> m_keys;
    std::vector<Support::SqlTypeMetadata*> m_keyTypes;
    std::vector<DSI::DSIColumnMetadata*> m_keyColumns;
    DSIExtCustomBehaviorProvider* m_provider;
    ETIndexComparator* m_comparator;
    const DSIExtIndexKey* m_seekKey;
    DSIExtSeekType m_seekType;
    std::map<korva_uint16, korva_uint16> m_columnMap;
    korva_uint16 m_operandColumnCount;
    bool m_isExhausted;
    bool m_isOuterJoin;
    bool m_hasRow;
    bool m_isBuilt;
    // The first seek streams; a later one completes the table before it seeks.
    bool m_isFirstSeekDone;
};

} // namespace SQLEngine
} // namespace Korva

#endif
