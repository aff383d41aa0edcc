/*
 * Lists tables as metadata rows, with the walk itself left to the partially filtered base source.
 * Move advances to the next identifier, and GetMetadata turns the current identifier into cells,
 * so the cells of a row have to be read before the next Move.
 */
#include "SQLEngine/DSIExtTablesMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;

// The base class is built with the helper and the table name tag before the engine pointer is
// checked. If the check throws, that base part is destroyed again. The engine is kept as a plain
// pointer and is not deleted here.
DSIExtTablesMetadataSource::DSIExtTablesMetadataSource(const DSIMetadataRestrictions& in_restrictions,
                                                       Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                                       DSIExtSqlDataEngine* in_dataEngine)
    : DSIExtPartiallyFilteredMetadataSource(in_restrictions, in_helper, DSI_TABLE_NAME_COLUMN_TAG),
      m_dataEngine(in_dataEngine)
{
    if (nullptr == m_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtTablesMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
}

bool DSIExtTablesMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                             korva_int32 in_offset, korva_int32 in_maxSize)
{
    // Built once, on the first call, and shared by later ones; each row reports this same type.
    static const korva_wstring s_tableType("TABLE");
    const _Identifier& current = GetCurrentIdentifier();
    switch (in_tag)
    {
    case DSI_CATALOG_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_catalog, io_data, in_offset, in_maxSize);
    case DSI_SCHEMA_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_schema, io_data, in_offset, in_maxSize);
    case DSI_TABLE_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_name, io_data, in_offset, in_maxSize);
    case DSI_TABLE_TYPE_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(s_tableType, io_data, in_offset, in_maxSize);
    case DSI_REMARKS_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteNull(io_data);
    default:
        // This call must not return, as no value follows it.
        DSIExtMetadataCellWriter::ThrowUnservedTag(in_tag);
    }
}

// The offset is ignored: a successful call goes one entry forward, after the direction has been
// checked.
bool DSIExtTablesMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    DSIExtMetadataCellWriter::CheckDirection(in_direction);
    return GetNextProcedureOrTable();
}
} // namespace SQLEngine
} // namespace Korva
