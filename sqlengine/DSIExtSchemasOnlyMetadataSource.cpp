/*
 * Lists schemas by walking the helper's tables and giving one row per distinct schema name. Move
 * must succeed before GetMetadata is called, because it fills the identifier GetMetadata reads; a
 * catalog restriction picked up at construction filters the walk.
 */
#include "sqlengine/DSIExtSchemasOnlyMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;

DSIExtSchemasOnlyMetadataSource::DSIExtSchemasOnlyMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, Support::AutoPtr<DSIExtMetadataHelper> in_helper)
    : DSIMetadataSource(in_restrictions), m_helper(in_helper)
{
    // Tests the member, since in_helper has handed its pointer over by now.
    if (m_helper.IsNull())
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtSchemasOnlyMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    auto found = in_restrictions.find(DSI_CATALOG_NAME_COLUMN_TAG);
    if (in_restrictions.end() != found)
    {
        m_catalogRestriction = found->second;
    }
}

bool DSIExtSchemasOnlyMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag,
                                                  Support::SqlData* io_data, korva_int32 in_offset,
                                                  korva_int32 in_maxSize)
{
    if (DSI_SCHEMA_NAME_COLUMN_TAG != in_tag)
    {
        DSIExtMetadataCellWriter::ThrowUnservedTag(in_tag);
    }
    return DSIExtMetadataCellWriter::WriteText(m_current.m_schema, io_data, in_offset, in_maxSize);
}

bool DSIExtSchemasOnlyMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    DSIExtMetadataCellWriter::CheckDirection(in_direction);
    for (;;)
    {
        m_current = _Identifier();
        if (!m_helper->GetNextTable(m_current))
        {
            return false;
        }
        // A null buffer means no catalog restriction, so tables of every catalog pass.
        if ((nullptr != m_catalogRestriction.GetConstBuffer()) &&
            !m_catalogRestriction.IsEqual(m_current.m_catalog, false))
        {
            continue;
        }
        // insert reports true only for a name not yet returned: tables in schemas A, A, B give
        // rows A and B. The catalog is not part of the key, so a schema name found in two catalogs
        // is given once.
        if (m_returned.insert(m_current.m_schema).second)
        {
            return true;
        }
    }
}
} // namespace SQLEngine
} // namespace Korva
