#include "sqlengine/DSIExtPrimaryKeysMetadataSource.h"

#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;
using Writer = DSIExtMetadataCellWriter;

DSIExtPrimaryKeysMetadataSource::DSIExtPrimaryKeysMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, DSIExtSqlDataEngine* in_dataEngine)
    : DSIMetadataSource(in_restrictions), m_position(-1), m_primaryKey(nullptr)
{
    if (nullptr == in_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtPrimaryKeysMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    const korva_wstring table = Writer::RestrictionOf(in_restrictions, DSI_PK_TABLE_NAME_COLUMN_TAG);
    if (nullptr == table.GetConstBuffer())
    {
        return;
    }
    m_table = in_dataEngine->OpenTable(Writer::RestrictionOf(in_restrictions, DSI_PK_CATALOG_NAME_COLUMN_TAG),
                                       Writer::RestrictionOf(in_restrictions, DSI_PK_SCHEMA_NAME_COLUMN_TAG),
                                       table, DSIEXT_TABLE_OPEN_READ_ONLY);
    if (m_table.IsNull())
    {
        return;
    }
    for (DSIExtIndexMetadata* index : m_table->GetIndexes())
    {
        if (index->IsPrimaryKey())
        {
            m_primaryKey = index;
            break;
        }
    }
}

void DSIExtPrimaryKeysMetadataSource::CloseCursor()
{
    m_primaryKey = nullptr;
    m_table.Reset();
}

bool DSIExtPrimaryKeysMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    Writer::CheckDirection(in_direction);
    if (m_table.IsNull() || (nullptr == m_primaryKey))
    {
        return false;
    }
    ++m_position;
    if (m_position >= static_cast<korva_int32>(m_primaryKey->GetIndexColumns().size()))
    {
        return false;
    }
    m_primaryKey->GetIndexColumns()[static_cast<size_t>(m_position)]->GetName(m_columnName);
    return true;
}

bool DSIExtPrimaryKeysMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag,
                                                  Support::SqlData* io_data, korva_int32 in_offset,
                                                  korva_int32 in_maxSize)
{
    korva_wstring name;
    switch (in_tag)
    {
    case DSI_PK_CATALOG_NAME_COLUMN_TAG:
        m_table->GetCatalogName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_PK_SCHEMA_NAME_COLUMN_TAG:
        m_table->GetSchemaName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_PK_TABLE_NAME_COLUMN_TAG:
        m_table->GetTableName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_PK_COLUMN_NAME_COLUMN_TAG:
        return Writer::WriteText(m_columnName, io_data, in_offset, in_maxSize);
    case DSI_KEY_SEQ_COLUMN_TAG:
        return Writer::WriteInteger(m_position + 1, io_data);
    case DSI_PK_NAME_COLUMN_TAG:
        return Writer::WriteText(m_primaryKey->GetName(), io_data, in_offset, in_maxSize);
    default:
        Writer::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
