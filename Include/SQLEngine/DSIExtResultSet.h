// A data-store table as the SQL engine reads and writes it: the DSI cursor plus names, row
// updates, indexes and bookmarks. The extra operations refuse unless a store overrides them, so
// a read-only store supplies only the cursor and the names.
#ifndef KORVA_SQLENGINE_DSIEXTRESULTSET_H
#define KORVA_SQLENGINE_DSIEXTRESULTSET_H

#include "SQLEngine/DSIExtSeekType.h"
#include "dsi/Data/IBookmarkable.h"
#include "dsi/Data/IResult.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtIndexColumn;
class DSIExtIndexKey;
class DSIExtIndexMetadata;

class DSIExtResultSet : public DSI::IResult, public DSI::IBookmarkable, public Support::UnsafeSharedObject
{
public:
    DSIExtResultSet();

    // Deletes every index description.
    ~DSIExtResultSet() override;

    DSIExtResultSet(const DSIExtResultSet&) = delete;
    DSIExtResultSet& operator=(const DSIExtResultSet&) = delete;

    void MarkCell(korva_uint16 in_column) override;
    DSI::DSIResultType GetResultType() override;
    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override;

    // Refused unless the table is writable.
    virtual void AppendRow();

    virtual void CreateIndex(const Support::korva_wstring& in_name,
                             std::vector<DSIExtIndexColumn*>& in_columns,
                             const Support::korva_wstring& in_type, bool in_isUnique);

    virtual void DeleteRow();

    virtual void DropIndex(DSIExtIndexMetadata* in_index);

    void GetBookmark(unsigned char* out_bookmark) override;

    // 0: no bookmarks.
    korva_uint16 GetBookmarkSize() override;

    virtual void GetCatalogName(Support::korva_wstring& out_name) = 0;

    // Owned by the result set.
    virtual std::vector<DSIExtIndexMetadata*>& GetIndexes();

    virtual void GetSchemaName(Support::korva_wstring& out_name) = 0;

    virtual void GetTableName(Support::korva_wstring& out_name) = 0;

    bool GotoBookmark(const unsigned char* in_bookmark) override;

    virtual bool IsOffsetSupported();

    // The row appended or started last is dropped: its statement failed before finishing it.
    // Nothing to drop here.
    virtual void OnCancelRowUpdate();

    virtual void OnFinishRowUpdate();

    virtual void OnStartRowUpdate();

    // Returns to before the first row.
    virtual void Reset() = 0;

    // For a result set that joins two tables, the position of column in_column of the operand
    // in_table, or -1 when it has none; a data store that takes joins overrides it.
    virtual korva_int16 ResolveColumn(Support::SharedPtr<DSIExtResultSet> in_table, korva_uint16 in_column);

    virtual bool Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType);

    virtual void SetIndex(DSIExtIndexMetadata* in_index);

    // True when the value was truncated.
    virtual bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                           bool in_isDefault);

protected:
    std::vector<DSIExtIndexMetadata*> m_indexes;
};
} // namespace SQLEngine
} // namespace Korva

#endif
