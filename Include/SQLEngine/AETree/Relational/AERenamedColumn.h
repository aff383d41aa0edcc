// An output column of a named relation under a name from a derived column list: it answers the
// new name and label and passes every other question to the relation's own column, which it does
// not own.
#ifndef KORVA_SQLENGINE_AERENAMEDCOLUMN_H
#define KORVA_SQLENGINE_AERENAMEDCOLUMN_H

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"

namespace Korva
{
namespace SQLEngine
{
class AERenamedColumn : public DSI::IColumn
{
public:
    // Keeps a copy of the column's description with name and label set to the new name.
    AERenamedColumn(DSI::IColumn* in_column, const Support::korva_wstring& in_name);

    ~AERenamedColumn() override {}

    korva_uint32 GetColumnSize() override { return m_column->GetColumnSize(); }
    DSI::DSISearchable GetSearchable() override { return m_column->GetSearchable(); }
    void GetLabel(Support::korva_wstring& out_label) override { out_label = m_name; }
    void GetName(Support::korva_wstring& out_name) override { out_name = m_name; }
    void GetTableName(Support::korva_wstring& out_tableName) override
    {
        m_column->GetTableName(out_tableName);
    }
    void GetCatalogName(Support::korva_wstring& out_catalogName) override
    {
        m_column->GetCatalogName(out_catalogName);
    }
    void GetSchemaName(Support::korva_wstring& out_schemaName) override
    {
        m_column->GetSchemaName(out_schemaName);
    }
    Support::SqlTypeMetadata* GetMetadata() override { return m_column->GetMetadata(); }
    DSI::DSIColumnMetadata* GetColumnMetadata() override { return &m_columnMetadata; }
    DSI::DSIUpdatable GetUpdatable() override { return m_column->GetUpdatable(); }
    void LogColumn(Support::ILogger* in_log) override { m_column->LogColumn(in_log); }
    bool IsAutoUnique() override { return m_column->IsAutoUnique(); }
    bool IsCaseSensitive() override { return m_column->IsCaseSensitive(); }
    DSI::DSINullable IsNullable() override { return m_column->IsNullable(); }
    // A derived column list names every column.
    bool IsUnnamed() override { return false; }
    bool IsSortable() override { return m_column->IsSortable(); }
    korva_int32 GetCollatingCoercibility() override { return m_column->GetCollatingCoercibility(); }
    const DSI::DSICollatingSequence& GetCollatingSequence() override
    {
        return m_column->GetCollatingSequence();
    }

private:
    DSI::IColumn* m_column;
    Support::korva_wstring m_name;
    DSI::DSIColumnMetadata m_columnMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
