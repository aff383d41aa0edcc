/*
 * Builds column metadata for result sets by two routes. One copies a whole set of existing
 * columns, passing each SQL type through the mapping to what the server's type names allow; the
 * other makes a single column from a name, type, precision and scale. Both create a type object
 * and a column object, fill in length or precision by the kind of type, and then hand the pair
 * over to a new result column. The settings supply the lengths and decimal scale that a source
 * does not give.
 */
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Dravo
{
using Support::AutoPtr;
using Support::SqlTypeMetadata;

namespace
{
// Serves both as the largest precision accepted from a description and as the precision used when
// a description is not accepted.
constexpr korva_int16 DECIMAL_PRECISION = DRAVO_DECIMAL_PRECISION;

// Returns a raw pointer that the caller owns; both callers put it into an AutoPtr at once.
SqlTypeMetadata* NewTypeMetadata(korva_int16 in_sqlType)
{
    return Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        in_sqlType, false, Support::TDW_BUFFER_OWNED);
}

// The length is held in two objects, the column's and the type's, and both must agree. The octet
// length takes the same number: 255 is stored as 255 in all three places.
void SetLength(SqlTypeMetadata& io_type, DSI::DSIColumnMetadata& io_column, korva_uint32 in_length)
{
    io_column.m_columnLength = in_length;
    io_type.SetLengthOrIntervalPrecision(in_length);
    io_type.SetOctetLength(in_length);
}

bool IsSupported(const DravoSettings& in_settings, const char* in_typeName)
{
    return in_settings.m_zevoTypeNames.count(in_typeName) != 0;
}
} // namespace

// Types that depend on the server fall back to one it can give when the type name is absent from
// the settings. The result, not the source type, decides how the caller sets length and precision.
korva_int16 DravoZevoResultSetUtilities::MapSqlType(korva_int16 in_sqlType, const DravoSettings& in_settings)
{
    switch (in_sqlType)
    {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_REAL:
    case SQL_DOUBLE:
        return in_sqlType;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        // Dates and times share the timestamp's test: a SQL_TYPE_DATE becomes SQL_TYPE_TIMESTAMP
        // when that name is listed and text otherwise.
        return IsSupported(in_settings, ZEVO_TYPE_NAME_TIMESTAMP) ? SQL_TYPE_TIMESTAMP : SQL_VARCHAR;
    case SQL_LONGVARBINARY:
    case SQL_VARBINARY:
    case SQL_BINARY:
        return IsSupported(in_settings, ZEVO_TYPE_NAME_BINARY) ? SQL_VARBINARY : SQL_VARCHAR;
    case SQL_FLOAT:
        // ODBC's FLOAT is a double.
        return SQL_DOUBLE;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // Without decimal support the column stays numeric as a double, so it gets no precision or
        // scale from the exact numeric branch.
        return IsSupported(in_settings, ZEVO_TYPE_NAME_DECIMAL) ? SQL_DECIMAL : SQL_DOUBLE;
    default:
        // Character types of every kind end here, as does any type not named above.
        return SQL_VARCHAR;
    }
}

// Yields one result column per source column, in the same order; a source without columns gives an
// empty set.
AutoPtr<DSI::DSIResultSetColumns>
DravoZevoResultSetUtilities::CreateResultSetColumns(DSI::IColumns* in_columns,
                                                    const DravoSettings& in_settings)
{
    AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    const korva_uint16 count = in_columns->GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        DSI::IColumn* source = in_columns->GetColumn(i);
        // The metadata is made from the mapped type, so the branches below test that one: a binary
        // column mapped to SQL_VARCHAR is given its length as text.
        AutoPtr<SqlTypeMetadata> type(
            NewTypeMetadata(MapSqlType(source->GetMetadata()->GetSqlType(), in_settings)));
        AutoPtr<DSI::DSIColumnMetadata> column(new DSI::DSIColumnMetadata());
        column->m_autoUnique = source->IsAutoUnique();
        column->m_caseSensitive = source->IsCaseSensitive();
        source->GetCatalogName(column->m_catalogName);
        column->m_collatingCoercibility = source->GetCollatingCoercibility();
        column->m_collatingSequence = source->GetCollatingSequence();
        source->GetLabel(column->m_label);
        source->GetName(column->m_name);
        column->m_nullable = source->IsNullable();
        source->GetSchemaName(column->m_schemaName);
        column->m_sortable = source->IsSortable();
        source->GetTableName(column->m_tableName);
        column->m_unnamed = source->IsUnnamed();
        column->m_updatable = source->GetUpdatable();
        if (type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType())
        {
            SetLength(*type, *column, source->GetColumnSize());
        }
        else if (type->IsExactNumericType())
        {
            // A table's column keeps the precision and scale it was described with (the server's,
            // or the settings' where it sent none); a computed one takes the settings', as the
            // server's own rules give its digits.
            const SqlTypeMetadata* described = source->GetMetadata();
            // Precision and scale are taken from the description together or not at all. A column
            // with a table name, described as precision 10 and scale 2, keeps 10 and 2; the same
            // description without a table name gets DECIMAL_PRECISION and the settings' scale.
            const bool isTableColumn = (0 < column->m_tableName.GetLength()) &&
                                       described->IsExactNumericType() && (0 < described->GetPrecision()) &&
                                       (described->GetPrecision() <= DECIMAL_PRECISION);
            type->SetPrecision(isTableColumn ? described->GetPrecision() : DECIMAL_PRECISION);
            type->SetScale(isTableColumn ? described->GetScale()
                                         : static_cast<korva_int16>(in_settings.m_decimalColumnScale));
        }
        // The AutoPtrs let go only after the constructor has returned, so both objects are still
        // freed if it throws. Once it succeeds the result column holds them, and without the
        // Detach calls they would be deleted here as well.
        DSI::DSIResultSetColumn* result = new DSI::DSIResultSetColumn(type.Get(), column.Get());
        type.Detach();
        column.Detach();
        columns->AddColumn(result);
    }
    return columns;
}

// Takes the description's SQL type as it stands, without MapSqlType, so the caller must pass a
// type that is already right for the server.
AutoPtr<DSI::DSIResultSetColumn> DravoZevoResultSetUtilities::CreateResultSetColumn(
    const std::string& in_catalog, const std::string& in_schema, const std::string& in_table,
    const DravoColumnDescription& in_column, const DravoSettings& in_settings)
{
    AutoPtr<DSI::DSIColumnMetadata> column(new DSI::DSIColumnMetadata());
    column->m_name = DravoUtils::FromUTF8(in_column.m_name);
    column->m_label = column->m_name;
    column->m_tableName = DravoUtils::FromUTF8(in_table);
    column->m_catalogName = DravoUtils::FromUTF8(in_catalog);
    column->m_schemaName = DravoUtils::FromUTF8(in_schema);
    column->m_nullable = DSI::DSI_NULLABLE;
    column->m_autoUnique = false;
    // This and the searchable value below are defaults that the character branch overrides.
    column->m_caseSensitive = false;
    column->m_unnamed = false;
    // Stays zero for types that are neither character nor binary, as only SetLength changes it.
    column->m_columnLength = 0;
    column->m_searchable = DSI::DSI_PRED_BASIC;
    column->m_updatable = DSI::DSI_READ_ONLY;
    column->m_sortable = true;
    column->m_collatingCoercibility = 2;

    AutoPtr<SqlTypeMetadata> type(NewTypeMetadata(in_column.m_sqlType));
    if (type->IsCharacterType() || type->IsWideCharacterType())
    {
        column->m_caseSensitive = true;
        column->m_searchable = DSI::DSI_SEARCHABLE;
        SetLength(*type, *column, static_cast<korva_uint32>(in_settings.m_defaultStringColumnLength));
    }
    else if (type->IsBinaryType())
    {
        SetLength(*type, *column, static_cast<korva_uint32>(in_settings.m_binaryColumnLength));
    }
    else if (type->IsExactNumericType())
    {
        // The server's own precision and scale describe its values exactly; the settings only
        // stand in where it sends none (or none that makes sense).
        const korva_int32 precision = in_column.m_precision;
        const korva_int32 scale = in_column.m_scale;
        // A scale above the precision fails as a precision of zero does: 10 and 2 are kept, while
        // 5 and 7 are both replaced, never just one of them.
        if ((precision > 0) && (precision <= DECIMAL_PRECISION) && (scale >= 0) && (scale <= precision))
        {
            type->SetPrecision(static_cast<korva_int16>(precision));
            type->SetScale(static_cast<korva_int16>(scale));
        }
        else
        {
            type->SetPrecision(DECIMAL_PRECISION);
            type->SetScale(static_cast<korva_int16>(in_settings.m_decimalColumnScale));
        }
    }
    AutoPtr<DSI::DSIResultSetColumn> result(new DSI::DSIResultSetColumn(type.Get(), column.Get()));
    type.Detach();
    column.Detach();
    return result;
}
} // namespace Dravo
} // namespace Korva
