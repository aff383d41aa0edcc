/*
 * Serves a fixed list of table types as rows with one readable column. Move positions m_cursor and
 * GetMetadata hands out the entry under it, so a caller moves first and reads afterwards.
 * CloseCursor just clears m_isStarted, which makes the next Move restart at entry 0.
 */
#include "dsi/Catalog/DSITableTypeOnlyMetadataSource.h"

#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

DSITableTypeOnlyMetadataSource::DSITableTypeOnlyMetadataSource(const DSIMetadataRestrictions& in_restrictions)
    : DSIMetadataSource(in_restrictions),
      m_tableTypes({korva_wstring("TABLE"), korva_wstring("SYSTEM TABLE"), korva_wstring("VIEW")}),
      m_isStarted(false), m_cursor(0)
{
}

DSITableTypeOnlyMetadataSource::DSITableTypeOnlyMetadataSource(
    const DSIMetadataRestrictions& in_restrictions, const std::vector<korva_wstring>& in_tableTypes)
    : DSIMetadataSource(in_restrictions), m_tableTypes(in_tableTypes), m_isStarted(false), m_cursor(0)
{
}

bool DSITableTypeOnlyMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                                 korva_int32 in_offset, korva_int32 in_maxSize)
{
    if (DSI_TABLE_TYPE_COLUMN_TAG != in_tag)
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tag)));
        throw BadColumnException(korva_wstring("InvalidColumnNum"), params, -1, -1);
    }
    // The checked at() matters once Move has run off the end: the cursor then equals the list
    // size, and a read throws std::out_of_range.
    return DSITypeUtilities::OutputWVarCharStringData(&m_tableTypes.at(m_cursor), io_data, in_offset,
                                                      in_maxSize);
}

bool DSITableTypeOnlyMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    if (DSI_DIR_NEXT != in_direction)
    {
        std::vector<korva_wstring> params;
        params.push_back(
            Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_direction)));
        throw DSIException(korva_wstring("ResultSetTraverseDirNotSupported"), params, -1, -1);
    }
    // The first call stays on entry 0, since an increment here would skip the first type. With the
    // three built-in types, successive calls leave m_cursor at 0, 1, 2 and then 3, where the
    // result is false.
    if (!m_isStarted)
    {
        m_isStarted = true;
        m_cursor = 0;
    }
    else if (m_cursor < m_tableTypes.size())
    {
        // The bound tested above stops the cursor at the list size, so further calls keep
        // returning false.
        ++m_cursor;
    }
    return m_cursor < m_tableTypes.size();
}
} // namespace DSI
} // namespace Korva
