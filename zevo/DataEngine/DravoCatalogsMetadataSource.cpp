/*
 * Serves a result of one row with one readable column, the fixed catalog name. Move alone tracks
 * the row, through a started flag; GetMetadata returns the same name wherever the cursor stands.
 * The restrictions are handed to the base class and do not filter the row here.
 */
#include "zevo/DataEngine/DravoCatalogsMetadataSource.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"
#include "zevo/Utils/DravoConstants.h"

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

DravoCatalogsMetadataSource::DravoCatalogsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions)
    : DSI::DSIMetadataSource(in_restrictions), m_catalog(DRAVO_ZEVO_CATALOG)
{
}

bool DravoCatalogsMetadataSource::GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag,
                                              Support::SqlData* io_data, korva_int32 in_offset,
                                              korva_int32 in_maxSize)
{
    if (DSI::DSI_CATALOG_NAME_COLUMN_TAG != in_tag)
    {
        throw DSI::BadColumnException(
            korva_wstring("InvalidColumnNum"),
            {Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tag))}, -1, -1);
    }
    return DSI::DSITypeUtilities::OutputWVarCharStringData(&m_catalog, io_data, in_offset, in_maxSize);
}

// Only forward steps are accepted, and the offset is ignored.
bool DravoCatalogsMetadataSource::Move(DSI::DSIDirection in_direction, korva_int32)
{
    if (DSI::DSI_DIR_NEXT != in_direction)
    {
        throw DSI::DSIException(
            korva_wstring("ResultSetTraverseDirNotSupported"),
            {Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_direction))}, -1,
            -1);
    }
    // The flag is read before it is set: the first call finds false and returns true for the row,
    // later calls find true and return false.
    const bool isFirst = !m_isStarted;
    m_isStarted = true;
    return isFirst;
}
} // namespace Dravo
} // namespace Korva
