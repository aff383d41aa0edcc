// One column of an index: the table column it reads and its sort order.
#ifndef KORVA_SQLENGINE_DSIEXTINDEXCOLUMN_H
#define KORVA_SQLENGINE_DSIEXTINDEXCOLUMN_H

#include "dsi/Data/IColumn.h"

namespace Korva
{
namespace SQLEngine
{
// Three values, so code that branches on the order must treat SORT_NOT_GIVEN as a case of its own
// rather than take whatever is not ascending as descending.
enum ColumnSortOrder
{
    SORT_ASCENDING = 0,
    SORT_DESCENDING = 1,
    // CREATE INDEX named no direction: the data store picks its own.
    SORT_NOT_GIVEN = 2
};

// Presents a table column as an index column by forwarding every IColumn call to it; only the sort
// order is held here. Nothing is cached, so each answer is the one the table column gives at that
// moment. The column must be non-null, because the forwarders dereference it unchecked, and it
// must outlive this object.
class DSIExtIndexColumn : public DSI::IColumn
{
public:
    // The table column stays owned by its table.
    DSIExtIndexColumn(DSI::IColumn* in_column, ColumnSortOrder in_sortOrder)
        : m_column(in_column), m_sortOrder(in_sortOrder)
    {
    }

    ColumnSortOrder GetSortOrder() const { return m_sortOrder; }

    korva_uint32 GetColumnSize() override { return m_column->GetColumnSize(); }
    DSI::DSISearchable GetSearchable() override { return m_column->GetSearchable(); }
    void GetLabel(Support::korva_wstring& out_label) override { m_column->GetLabel(out_label); }
    void GetName(Support::korva_wstring& out_name) override { m_column->GetName(out_name); }
    void GetTableName(Support::korva_wstring& out_name) override { m_column->GetTableName(out_name); }
    void GetCatalogName(Support::korva_wstring& out_name) override { m_column->GetCatalogName(out_name); }
    void GetSchemaName(Support::korva_wstring& out_name) override { m_column->GetSchemaName(out_name); }
    // Hands on the table column's own pointer without a copy, so a change made through it is made
    // to the object the table column gave out.
    Support::SqlTypeMetadata* GetMetadata() override { return m_column->GetMetadata(); }
    DSI::DSIColumnMetadata* GetColumnMetadata() override { return m_column->GetColumnMetadata(); }
    DSI::DSIUpdatable GetUpdatable() override { return m_column->GetUpdatable(); }
    void LogColumn(Support::ILogger* in_log) override { m_column->LogColumn(in_log); }
    bool IsAutoUnique() override { return m_column->IsAutoUnique(); }
    bool IsCaseSensitive() override { return m_column->IsCaseSensitive(); }
    DSI::DSINullable IsNullable() override { return m_column->IsNullable(); }
    bool IsUnnamed() override { return m_column->IsUnnamed(); }
    bool IsSortable() override { return m_column->IsSortable(); }
    korva_int32 GetCollatingCoercibility() override { return m_column->GetCollatingCoercibility(); }
    const DSI::DSICollatingSequence& GetCollatingSequence() override
    {
        // The reference comes straight from the table column, so how long it stays valid depends
        // on that column, not on this object.
        return m_column->GetCollatingSequence();
    }

private:
    // Borrowed: no destructor here deletes it, and several index columns may point at the same
    // table column.
    DSI::IColumn* m_column;
    ColumnSortOrder m_sortOrder;
};
} // namespace SQLEngine
} // namespace Korva

#endif
