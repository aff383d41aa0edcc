// One column of a result set, a catalog result or a prepared statement.
#ifndef KORVA_DSI_ICOLUMN_H
#define KORVA_DSI_ICOLUMN_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class ILogger;
class SqlTypeMetadata;
} // namespace Support

namespace DSI
{
class DSICollatingSequence;
class DSIColumnMetadata;

class IColumn
{
public:
    virtual ~IColumn() {}

    virtual korva_uint32 GetColumnSize() = 0;
    virtual DSISearchable GetSearchable() = 0;
    virtual void GetLabel(Support::korva_wstring& out_label) = 0;
    virtual void GetName(Support::korva_wstring& out_name) = 0;
    virtual void GetTableName(Support::korva_wstring& out_tableName) = 0;
    virtual void GetCatalogName(Support::korva_wstring& out_catalogName) = 0;
    virtual void GetSchemaName(Support::korva_wstring& out_schemaName) = 0;

    // The type description, still owned by the column.
    virtual Support::SqlTypeMetadata* GetMetadata() = 0;

    // The column description, still owned by the column.
    virtual DSIColumnMetadata* GetColumnMetadata() = 0;

    virtual DSIUpdatable GetUpdatable() = 0;
    virtual void LogColumn(Support::ILogger* in_log) = 0;
    virtual bool IsAutoUnique() = 0;
    virtual bool IsCaseSensitive() = 0;
    virtual DSINullable IsNullable() = 0;
    virtual bool IsUnnamed() = 0;
    virtual bool IsSortable() = 0;
    virtual korva_int32 GetCollatingCoercibility() = 0;
    virtual const DSICollatingSequence& GetCollatingSequence() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
