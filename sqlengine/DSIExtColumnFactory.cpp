/*
 * Builds a result-set column from its names, type name and textual type parameters. CreateColumn
 * first offers the request to CreateCustomColumn; if that returns an empty pointer, it maps the
 * type name to an SQL type through the data engine's context and hands over to
 * CreateColumnOfSqlType. That method fills in the column metadata, applies the parameters
 * according to the type's family and joins both objects into the column. Unknown type names and
 * wrong parameter counts raise an SQL error naming the type.
 */
#include "SQLEngine/DSIExtColumnFactory.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

namespace
{
// Marked noreturn because callers carry on below the call as if the check had passed.
[[noreturn]] void ThrowColumnTypeError(SESqlErrorType in_type, const korva_wstring& in_typeName)
{
    throw SESqlErrorException(SESqlError(in_type), {in_typeName});
}
} // namespace

DSIExtColumnFactory::DSIExtColumnFactory(DSIExtSqlDataEngine* in_dataEngine) : m_dataEngine(in_dataEngine) {}

DSIExtColumnFactory::~DSIExtColumnFactory() {}

Support::AutoPtr<DSI::DSIResultSetColumn>
DSIExtColumnFactory::CreateCustomColumn(const korva_wstring&, const korva_wstring&, const korva_wstring&,
                                        const korva_wstring&, const korva_wstring&,
                                        const std::vector<korva_wstring>&, DSI::DSINullable)
{
    // Empty means "not handled", which sends CreateColumn on to the standard types.
    return Support::AutoPtr<DSI::DSIResultSetColumn>();
}

Support::AutoPtr<DSI::DSIResultSetColumn> DSIExtColumnFactory::CreateColumn(
    const korva_wstring& in_catalog, const korva_wstring& in_schema, const korva_wstring& in_table,
    const korva_wstring& in_column, const korva_wstring& in_typeName,
    const std::vector<korva_wstring>& in_typeParameters, DSI::DSINullable in_nullable)
{
    Support::AutoPtr<DSI::DSIResultSetColumn> custom(CreateCustomColumn(
        in_catalog, in_schema, in_table, in_column, in_typeName, in_typeParameters, in_nullable));
    if (!custom.IsNull())
    {
        return custom;
    }

    const korva_int16 sqlType = m_dataEngine->GetContext()->GetSqlTypeForTypeName(in_typeName);
    // Zero is the context's answer for a name it does not know, so it must not reach the type
    // factory.
    if (0 == sqlType)
    {
        ThrowColumnTypeError(SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED, in_typeName);
    }
    return CreateColumnOfSqlType(in_catalog, in_schema, in_table, in_column, in_typeName, sqlType,
                                 in_typeParameters, in_nullable);
}

Support::AutoPtr<DSI::DSIResultSetColumn> DSIExtColumnFactory::CreateColumnOfSqlType(
    const korva_wstring& in_catalog, const korva_wstring& in_schema, const korva_wstring& in_table,
    const korva_wstring& in_column, const korva_wstring& in_typeName, korva_int16 in_sqlType,
    const std::vector<korva_wstring>& in_typeParameters, DSI::DSINullable in_nullable)
{
    const korva_int16 sqlType = in_sqlType;
    // Held by a unique_ptr, as is the type below, so that an exception from a parameter check or
    // conversion frees them.
    std::unique_ptr<DSI::DSIColumnMetadata> column(new DSI::DSIColumnMetadata());
    column->m_catalogName = in_catalog;
    column->m_schemaName = in_schema;
    column->m_tableName = in_table;
    column->m_name = in_column;
    column->m_label = in_column;
    column->m_nullable = in_nullable;

    std::unique_ptr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            sqlType, false, Support::TDW_BUFFER_OWNED));

    const size_t count = in_typeParameters.size();
    // No family takes more than two parameters; the branches below rely on this and test only for
    // one or two.
    if (count > 2)
    {
        ThrowColumnTypeError(SE_ERR_INVALID_NUMBER_TYPE_PARAMETERS, in_typeName);
    }
    if (type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType())
    {
        if (2 == count)
        {
            ThrowColumnTypeError(SE_ERR_INVALID_NUMBER_TYPE_PARAMETERS, in_typeName);
        }
        // The length goes to both the type and the column metadata, which have to agree. With no
        // parameter, both keep their initial values.
        if (1 == count)
        {
            const korva_uint32 length = NumberConverter::ConvertWStringToUInt32(in_typeParameters[0], true);
            type->SetLengthOrIntervalPrecision(length);
            column->m_columnLength = length;
        }
    }
    else if (type->IsIntervalType())
    {
        // The first parameter is the interval precision and the second goes to SetPrecision; with
        // one parameter the latter keeps its initial value.
        if (count >= 1)
        {
            type->SetLengthOrIntervalPrecision(
                NumberConverter::ConvertWStringToUInt32(in_typeParameters[0], true));
        }
        if (2 == count)
        {
            type->SetPrecision(NumberConverter::ConvertWStringToInt16(in_typeParameters[1], true));
        }
    }
    else if (type->IsExactNumericType())
    {
        // The scale first: setting the precision checks the scale against it.
        if (2 == count)
        {
            type->SetScale(NumberConverter::ConvertWStringToInt16(in_typeParameters[1], true));
        }
        // For parameters 10 and 2, the scale becomes 2 and then the precision 10. A single
        // parameter sets the precision and leaves the scale as created.
        if (count >= 1)
        {
            type->SetPrecision(NumberConverter::ConvertWStringToInt16(in_typeParameters[0], true));
        }
    }
    else if (0 != count)
    {
        ThrowColumnTypeError(SE_ERR_INVALID_NUMBER_TYPE_PARAMETERS, in_typeName);
    }

    // Ownership is given up only after the column exists; releasing earlier would leak both
    // objects if the allocation failed.
    Support::AutoPtr<DSI::DSIResultSetColumn> result(new DSI::DSIResultSetColumn(type.get(), column.get()));
    type.release();
    column.release();
    return result;
}
} // namespace SQLEngine
} // namespace Korva
