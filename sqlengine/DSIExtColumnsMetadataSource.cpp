#include "SQLEngine/DSIExtColumnsMetadataSource.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/Variant.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;
using Support::SingletonWrapperT;
using Writer = DSIExtMetadataCellWriter;

namespace
{
Support::SqlDataTypeUtilities& Types()
{
    return *SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// Whether a table's open failed because the call itself did (it was cancelled, its time-out
// expired, its connection was lost), which says nothing of the table.
bool IsFailureOfTheCall(const Support::ErrorException& in_error)
{
    switch (in_error.GetStateKey())
    {
    case Support::DIAG_HY008:
    case Support::DIAG_HYT00:
    case Support::DIAG_HYT01:
    case Support::DIAG_08S01:
        return true;
    default:
        return false;
    }
}

// DATA_TYPE in the codes of the application's ODBC version: an ODBC 2 application knows the date,
// time and timestamp types only by their ODBC 2 codes, and its type-information rows carry those.
korva_int16 ConciseTypeForVersion(korva_int16 in_sqlType, bool in_isODBC3)
{
    static const std::pair<korva_int16, korva_int16> pairs[] = {{9, 91}, {10, 92}, {11, 93}};
    for (const auto& pair : pairs)
    {
        if (in_isODBC3 && (pair.first == in_sqlType))
        {
            return pair.second;
        }
        if (!in_isODBC3 && (pair.second == in_sqlType))
        {
            return pair.first;
        }
    }
    return in_sqlType;
}
} // namespace

DSIExtColumnsMetadataSource::DSIExtColumnsMetadataSource(const DSIMetadataRestrictions& in_restrictions,
                                                         Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                                         DSIExtSqlDataEngine* in_dataEngine)
    : DSIExtPartiallyFilteredMetadataSource(in_restrictions, in_helper, DSI_TABLE_NAME_COLUMN_TAG),
      m_columns(nullptr), m_column(-1), m_dataEngine(in_dataEngine)
{
    if (nullptr == m_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtColumnsMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    BuildTypeNameMap();
}

void DSIExtColumnsMetadataSource::BuildTypeNameMap()
{
    Writer::ForEachTypeName(
        *m_dataEngine,
        [this](korva_int16 in_code, korva_uint16 in_userType, const korva_wstring& in_name)
        {
            // A later row of the same key replaces the earlier name.
            m_typeNames[std::make_pair(in_code, in_userType)] = in_name;
        });
}

void DSIExtColumnsMetadataSource::CloseCursor()
{
    m_table.Reset();
    m_columns = nullptr;
    m_column = -1;
}

bool DSIExtColumnsMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    Writer::CheckDirection(in_direction);
    for (;;)
    {
        ++m_column;
        if ((nullptr != m_columns) && (m_column < static_cast<korva_int32>(m_columns->GetColumnCount())))
        {
            return true;
        }
        Support::SharedPtr<DSIExtResultSet> table;
        do
        {
            if (!GetNextProcedureOrTable())
            {
                return false;
            }
            const _Identifier& current = GetCurrentIdentifier();
            try
            {
                table = m_dataEngine->OpenTable(current.m_catalog, current.m_schema, current.m_name,
                                                DSIEXT_TABLE_OPEN_READ_ONLY);
            }
            catch (const Support::ErrorException& e)
            {
                // A table that cannot be opened is left out of the listing; a failure of the call
                // ends it, or the listing would lack the rest of the tables unseen.
                if (IsFailureOfTheCall(e))
                {
                    throw;
                }
                table.Reset();
            }
        } while (table.IsNull());
        m_table = table;
        m_column = -1;
        m_columns = m_table->GetSelectColumns();
    }
}

bool DSIExtColumnsMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                              korva_int32 in_offset, korva_int32 in_maxSize)
{
    const _Identifier& current = GetCurrentIdentifier();
    IColumn* column = m_columns->GetColumn(static_cast<korva_uint16>(m_column));
    Support::SqlTypeMetadata* metadata = column->GetMetadata();
    const korva_int16 sqlType = metadata->GetSqlType();
    const korva_int16 dataType = ConciseTypeForVersion(sqlType, m_dataEngine->IsODBCVersion3());
    const DSINullable nullable = column->IsNullable();
    const korva_int32 nullableCode = (DSI_NO_NULLS == nullable) ? 0 : ((DSI_NULLABLE == nullable) ? 1 : 2);
    const bool isWide = Types().IsWideCharacterType(sqlType);
    const bool isNarrowOrBinary = Types().IsCharacterType(sqlType) || Types().IsBinaryType(sqlType);
    switch (in_tag)
    {
    case DSI_CATALOG_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_catalog, io_data, in_offset, in_maxSize);
    case DSI_SCHEMA_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_schema, io_data, in_offset, in_maxSize);
    case DSI_TABLE_NAME_COLUMN_TAG:
        return Writer::WriteText(current.m_name, io_data, in_offset, in_maxSize);
    case DSI_COLUMN_NAME_COLUMN_TAG:
    {
        korva_wstring name;
        column->GetName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    }
    case DSI_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(dataType, io_data);
    case DSI_DATA_TYPE_NAME_COLUMN_TAG:
    {
        auto found = m_typeNames.find(std::make_pair(dataType, metadata->GetUserDataType()));
        korva_wstring name;
        if (m_typeNames.end() != found)
        {
            name = found->second;
        }
        else
        {
            DSITypeUtilities::GetDefaultTypeName(dataType, name);
        }
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    }
    case DSI_COLUMN_SIZE_COLUMN_TAG:
        return Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize()), io_data);
    case DSI_BUFFER_LENGTH_COLUMN_TAG:
        if (isWide)
        {
            return Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize() *
                                                                 Support::EncodingInfo::GetNumBytesInCodeUnit(
                                                                     metadata->GetEncoding())),
                                        io_data);
        }
        return Writer::WriteInteger(
            static_cast<korva_int32>(isNarrowOrBinary ? column->GetColumnSize() : metadata->GetOctetLength()),
            io_data);
    case DSI_DECIMAL_DIGITS_COLUMN_TAG:
        if (Types().IsTimeType(sqlType) || Types().IsIntervalType(sqlType))
        {
            return Writer::WriteInteger(metadata->GetPrecision(), io_data);
        }
        if (Types().IsExactNumericType(sqlType))
        {
            return Writer::WriteInteger(metadata->GetScale(), io_data);
        }
        if (Types().IsIntegerType(sqlType))
        {
            return Writer::WriteInteger(0, io_data);
        }
        return Writer::WriteNull(io_data);
    case DSI_NUM_PREC_RADIX_COLUMN_TAG:
        return Types().IsNumericType(sqlType) ? Writer::WriteInteger(10, io_data)
                                              : Writer::WriteNull(io_data);
    case DSI_NULLABLE_COLUMN_TAG:
        return Writer::WriteInteger(nullableCode, io_data);
    case DSI_REMARKS_COLUMN_TAG:
    case DSI_COLUMN_DEF_COLUMN_TAG:
        return Writer::WriteNull(io_data);
    case DSI_SQL_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(metadata->GetVerboseType(), io_data);
    case DSI_SQL_DATETIME_SUB_COLUMN_TAG:
        return (0 != metadata->GetIntervalCode()) ? Writer::WriteInteger(metadata->GetIntervalCode(), io_data)
                                                  : Writer::WriteNull(io_data);
    case DSI_CHAR_OCTET_LENGTH_COLUMN_TAG:
        if (isWide)
        {
            return Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize() * 4), io_data);
        }
        return isNarrowOrBinary
                   ? Writer::WriteInteger(static_cast<korva_int32>(column->GetColumnSize()), io_data)
                   : Writer::WriteNull(io_data);
    case DSI_ORDINAL_POSITION_COLUMN_TAG:
        return Writer::WriteInteger(m_column + 1, io_data);
    case DSI_IS_NULLABLE_COLUMN_TAG:
        return Writer::WriteText(
            korva_wstring((1 == nullableCode) ? "YES" : ((0 == nullableCode) ? "NO" : "")), io_data,
            in_offset, in_maxSize);
    case DSI_USER_DATA_TYPE_COLUMN_TAG:
        return Writer::WriteInteger(static_cast<korva_int16>(metadata->GetUserDataType()), io_data);
    default:
        Writer::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
