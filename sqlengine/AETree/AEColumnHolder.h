// A result-set column that stands for an output column of a query operation: every question is
// passed to that column, which the holder does not own. The column can be re-pointed after the
// tree was copied or rewritten, so a list the data store already holds stays right.
#ifndef KORVA_SQLENGINE_AECOLUMNHOLDER_H
#define KORVA_SQLENGINE_AECOLUMNHOLDER_H

#include "dsi/Data/IColumn.h"

namespace Korva
{
namespace SQLEngine
{
class AEColumnHolder : public DSI::IColumn
{
public:
    explicit AEColumnHolder(DSI::IColumn* in_column) : m_column(in_column) {}

    // The held column is left alone.
    ~AEColumnHolder() override {}

    korva_uint32 GetColumnSize() override;
    DSI::DSISearchable GetSearchable() override;
    void GetLabel(Support::korva_wstring& out_label) override;
    void GetName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_tableName) override;
    void GetCatalogName(Support::korva_wstring& out_catalogName) override;
    void GetSchemaName(Support::korva_wstring& out_schemaName) override;
    Support::SqlTypeMetadata* GetMetadata() override;
    DSI::DSIColumnMetadata* GetColumnMetadata() override;
    DSI::DSIUpdatable GetUpdatable() override;
    void LogColumn(Support::ILogger* in_log) override;
    bool IsAutoUnique() override;
    bool IsCaseSensitive() override;
    DSI::DSINullable IsNullable() override;
    bool IsUnnamed() override;
    bool IsSortable() override;
    korva_int32 GetCollatingCoercibility() override;
    const DSI::DSICollatingSequence& GetCollatingSequence() override;

    // The column stood for.
    DSI::IColumn* GetColumn() const { return m_column; }

    // Makes the holder stand for another column.
    void SetColumn(DSI::IColumn* in_column) { m_column = in_column; }

private:
    DSI::IColumn* m_column;
};

} // namespace SQLEngine
} // namespace Korva

#endif
