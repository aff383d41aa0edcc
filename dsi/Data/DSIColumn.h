// A column over an owned type description and an owned column description.
#ifndef KORVA_DSI_DSICOLUMN_H
#define KORVA_DSI_DSICOLUMN_H

#include "dsi/Data/IColumn.h"

namespace Korva
{
namespace DSI
{
class DSIColumn : public IColumn
{
public:
    // Takes ownership of both (either may be null).
    DSIColumn(Support::SqlTypeMetadata* in_metadata, DSIColumnMetadata* in_columnMetadata);

    ~DSIColumn() override;

    DSIColumn(const DSIColumn&) = delete;
    DSIColumn& operator=(const DSIColumn&) = delete;

    korva_uint32 GetColumnSize() override;
    DSISearchable GetSearchable() override;
    void GetLabel(Support::korva_wstring& out_label) override;
    void GetName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_tableName) override;
    void GetCatalogName(Support::korva_wstring& out_catalogName) override;
    void GetSchemaName(Support::korva_wstring& out_schemaName) override;
    Support::SqlTypeMetadata* GetMetadata() override;
    DSIColumnMetadata* GetColumnMetadata() override;
    DSIUpdatable GetUpdatable() override;

    // The name and the type name at TRACE.
    void LogColumn(Support::ILogger* in_log) override;

    bool IsAutoUnique() override;
    bool IsCaseSensitive() override;
    DSINullable IsNullable() override;
    bool IsUnnamed() override;
    bool IsSortable() override;
    korva_int32 GetCollatingCoercibility() override;
    const DSICollatingSequence& GetCollatingSequence() override;

private:
    Support::SqlTypeMetadata* m_metadata;
    DSIColumnMetadata* m_columnMetadata;
};
} // namespace DSI
} // namespace Korva

#endif
