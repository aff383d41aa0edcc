/*
 * Lists the procedures that pass the restrictions, one row each. Move lets the base class find the
 * next identifier, and GetMetadata answers most cells from that name alone. Only the procedure
 * type needs the procedure itself, which is then opened and kept in m_procedure until the next
 * Move or CloseCursor.
 */
#include "sqlengine/DSIExtProceduresMetadataSource.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;

DSIExtProceduresMetadataSource::DSIExtProceduresMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, Support::AutoPtr<DSIExtMetadataHelper> in_helper,
    DSIExtSqlDataEngine* in_dataEngine)
    : DSIExtPartiallyFilteredMetadataSource(in_restrictions, in_helper, DSI_PROCEDURE_NAME_COLUMN_TAG),
      m_dataEngine(in_dataEngine)
{
    if (nullptr == m_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtProceduresMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
}

void DSIExtProceduresMetadataSource::CloseCursor()
{
    m_procedure.Reset();
}

bool DSIExtProceduresMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    DSIExtMetadataCellWriter::CheckDirection(in_direction);
    // The kept procedure belongs to the row being left; without this the next row would report its
    // type.
    m_procedure.Reset();
    return GetNextProcedureOrTable();
}

bool DSIExtProceduresMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                                 korva_int32 in_offset, korva_int32 in_maxSize)
{
    const _Identifier& current = GetCurrentIdentifier();
    switch (in_tag)
    {
    case DSI_CATALOG_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_catalog, io_data, in_offset, in_maxSize);
    case DSI_SCHEMA_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_schema, io_data, in_offset, in_maxSize);
    case DSI_PROCEDURE_NAME_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteText(current.m_name, io_data, in_offset, in_maxSize);
    // All three counts are answered with -1, so none of them causes a procedure to be opened.
    case DSI_NUM_INPUT_PARAMS_COLUMN_TAG:
    case DSI_NUM_OUTPUT_PARAMS_COLUMN_TAG:
    case DSI_NUM_RESULT_SETS_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteInteger(-1, io_data);
    case DSI_REMARKS_COLUMN_TAG:
        return DSIExtMetadataCellWriter::WriteNull(io_data);
    case DSI_PROCEDURE_TYPE_COLUMN_TAG:
        // Opened on the first request for this row and reused by repeated ones. If opening gives
        // nothing, the next request tries again.
        if (m_procedure.IsNull())
        {
            m_procedure = m_dataEngine->OpenProcedure(current.m_catalog, current.m_schema, current.m_name);
        }
        // A procedure the store does not deliver is of unknown type (SQL_PT_UNKNOWN).
        if (m_procedure.IsNull())
        {
            return DSIExtMetadataCellWriter::WriteInteger(0, io_data);
        }
        // The type turns only on whether the first parameter is a return value: 2 if it is, 1 if
        // not.
        return DSIExtMetadataCellWriter::WriteInteger(m_procedure->HasReturnValue() ? 2 : 1, io_data);
    default:
        // Has to throw, since no value is returned after it.
        DSIExtMetadataCellWriter::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
