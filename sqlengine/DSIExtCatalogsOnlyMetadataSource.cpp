/*
 * Lists distinct catalog names by walking the helper's tables. Move advances the helper until it
 * meets a catalog not yet in m_returned, and leaves that table in m_current; GetMetadata then
 * reads the catalog from there, so a successful Move has to come before each row is read.
 */
#include "sqlengine/DSIExtCatalogsOnlyMetadataSource.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;

DSIExtCatalogsOnlyMetadataSource::DSIExtCatalogsOnlyMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, Support::AutoPtr<DSIExtMetadataHelper> in_helper)
    : DSIMetadataSource(in_restrictions), m_helper(in_helper)
{
    if (m_helper.IsNull())
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtCatalogsOnlyMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
}

bool DSIExtCatalogsOnlyMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag,
                                                   Support::SqlData* io_data, korva_int32 in_offset,
                                                   korva_int32 in_maxSize)
{
    if (DSI_CATALOG_NAME_COLUMN_TAG != in_tag)
    {
        DSIExtMetadataCellWriter::ThrowUnservedTag(in_tag);
    }
    return DSIExtMetadataCellWriter::WriteText(m_current.m_catalog, io_data, in_offset, in_maxSize);
}

bool DSIExtCatalogsOnlyMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    DSIExtMetadataCellWriter::CheckDirection(in_direction);
    for (;;)
    {
        // Starts from a blank identifier, so no part of the previous table can linger if the
        // helper fills in only some of them.
        m_current = _Identifier();
        if (!m_helper->GetNextTable(m_current))
        {
            return false;
        }
        // insert reports true only for a name not seen before: tables in catalogs A, A, B yield
        // the rows A and B.
        if (m_returned.insert(m_current.m_catalog).second)
        {
            return true;
        }
    }
}
} // namespace SQLEngine
} // namespace Korva
