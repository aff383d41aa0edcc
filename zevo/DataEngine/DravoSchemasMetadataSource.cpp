#include "zevo/DataEngine/DravoSchemasMetadataSource.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

DravoSchemasMetadataSource::DravoSchemasMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                       DravoMetadataCache& in_metadataCache)
    : DSI::DSIMetadataSource(in_restrictions), m_metadataCache(in_metadataCache)
{
    const auto catalog = in_restrictions.find(DSI::DSI_CATALOG_NAME_COLUMN_TAG);
    m_matchesNothing = (in_restrictions.end() != catalog) && (nullptr != catalog->second.GetConstBuffer()) &&
                       !catalog->second.IsEqual(korva_wstring(DRAVO_ZEVO_CATALOG), false);
}

bool DravoSchemasMetadataSource::GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag,
                                             Support::SqlData* io_data, korva_int32 in_offset,
                                             korva_int32 in_maxSize)
{
    if (DSI::DSI_SCHEMA_NAME_COLUMN_TAG != in_tag)
    {
        throw DSI::BadColumnException(
            korva_wstring("InvalidColumnNum"),
            {Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tag))}, -1, -1);
    }
    return DSI::DSITypeUtilities::OutputWVarCharStringData(&m_current, io_data, in_offset, in_maxSize);
}

bool DravoSchemasMetadataSource::Move(DSI::DSIDirection in_direction, korva_int32)
{
    if (DSI::DSI_DIR_NEXT != in_direction)
    {
        throw DSI::DSIException(
            korva_wstring("ResultSetTraverseDirNotSupported"),
            {Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_direction))}, -1,
            -1);
    }
    if (!m_isStarted)
    {
        m_isStarted = true;
        if (!m_matchesNothing)
        {
            m_schemas = m_metadataCache.GetSchemas();
        }
    }
    while (m_next < m_schemas.size())
    {
        const std::string& schema = m_schemas[m_next++];
        if (m_returned.insert(schema).second)
        {
            m_current = DravoUtils::FromUTF8(schema);
            return true;
        }
    }
    return false;
}
} // namespace Dravo
} // namespace Korva
