/*
 * Produces the rows of a statistics listing for one table, which the constructor opens and holds
 * until the cursor is closed. Move is a small state machine: it can first stop on a row about the
 * table itself, then walks the indexes and, within one index, its columns. The current row is kept
 * as an index pointer plus a column position, and a null index pointer stands for the table row.
 * GetMetadata reads that state to fill one cell, so it needs a preceding Move that returned true
 * and a cursor that is still open.
 */
#include "sqlengine/DSIExtStatisticsMetadataSource.h"

#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "sqlengine/DSIExtMetadataCellWriter.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::korva_wstring;
using Writer = DSIExtMetadataCellWriter;

// The position starts at -1 because Move increments it before use, and no index has been taken
// yet.
DSIExtStatisticsMetadataSource::DSIExtStatisticsMetadataSource(const DSIMetadataRestrictions& in_restrictions,
                                                               DSIExtSqlDataEngine* in_dataEngine)
    : DSIMetadataSource(in_restrictions), m_position(-1), m_indexesTaken(0), m_index(nullptr),
      m_isUniqueOnly(false), m_isStarted(false)
{
    if (nullptr == in_dataEngine)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtStatisticsMetadataSource"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    // A null table is not an error here: Move checks for it and then reports no rows.
    m_table = in_dataEngine->OpenTable(Writer::RestrictionOf(in_restrictions, DSI_CATALOG_NAME_COLUMN_TAG),
                                       Writer::RestrictionOf(in_restrictions, DSI_SCHEMA_NAME_COLUMN_TAG),
                                       Writer::RestrictionOf(in_restrictions, DSI_TABLE_NAME_COLUMN_TAG),
                                       DSIEXT_TABLE_OPEN_READ_ONLY);
    // Without this restriction both unique and non-unique indexes are listed. A text of "0" sets
    // the filter, while "1" leaves it off.
    auto unique = in_restrictions.find(DSI_UNIQUE_ARGUMENT_TAG);
    if (in_restrictions.end() != unique)
    {
        // 0 is SQL_INDEX_UNIQUE.
        m_isUniqueOnly = (0 == Support::NumberConverter::ConvertWStringToInt32(unique->second, true));
    }
}

// The index pointer was taken from the table's own list, so it is dropped before the table
// reference is released.
void DSIExtStatisticsMetadataSource::CloseCursor()
{
    m_index = nullptr;
    m_table.Reset();
}

// Take a table with a row count and one index on columns A and B. The first call gives the table
// row, the second takes the index at position 0 (A), the third moves to position 1 (B), and the
// fourth finds position 2 past the end and no further index, so it returns false.
bool DSIExtStatisticsMetadataSource::Move(DSIDirection in_direction, korva_int32)
{
    Writer::CheckDirection(in_direction);
    if (m_table.IsNull())
    {
        return false;
    }
    // The flag makes this row come at most once. m_index is still null here, which is how
    // GetMetadata recognises the table row.
    if (!m_isStarted && m_table->HasRowCount())
    {
        m_isStarted = true;
        return true;
    }
    m_isStarted = true;
    ++m_position;
    // Stays within the current index while it has columns left. With no index yet, the incremented
    // position does not matter, since taking an index sets it back to 0.
    if ((nullptr != m_index) && (m_position < static_cast<korva_int32>(m_index->GetIndexColumns().size())))
    {
        return true;
    }
    std::vector<DSIExtIndexMetadata*>& indexes = m_table->GetIndexes();
    while (m_indexesTaken < indexes.size())
    {
        // The counter advances before the filters below, so a skipped index is not looked at again
        // and calls after the end keep returning false.
        DSIExtIndexMetadata* index = indexes[m_indexesTaken++];
        if (m_isUniqueOnly && !index->IsUnique())
        {
            continue;
        }
        // An index without columns gives no rows.
        if (index->GetIndexColumns().size() == 0)
        {
            continue;
        }
        m_index = index;
        m_position = 0;
        return true;
    }
    m_index = nullptr;
    return false;
}

bool DSIExtStatisticsMetadataSource::GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                                                 korva_int32 in_offset, korva_int32 in_maxSize)
{
    korva_wstring name;
    // Decides between the two row kinds; cells that do not apply to the current kind are written
    // as null.
    const bool isIndexRow = nullptr != m_index;
    switch (in_tag)
    {
    case DSI_CATALOG_NAME_COLUMN_TAG:
        m_table->GetCatalogName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_SCHEMA_NAME_COLUMN_TAG:
        m_table->GetSchemaName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_TABLE_NAME_COLUMN_TAG:
        m_table->GetTableName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_NON_UNIQUE_COLUMN_TAG:
        // The column asks for "non unique", so the index's answer is inverted: a unique index
        // gives 0.
        return isIndexRow ? Writer::WriteInteger(m_index->IsUnique() ? 0 : 1, io_data)
                          : Writer::WriteNull(io_data);
    case DSI_INDEX_QUALIFIER_COLUMN_TAG:
    case DSI_PAGES_COLUMN_TAG:
    case DSI_FILTER_CONDITION_COLUMN_TAG:
        return Writer::WriteNull(io_data);
    case DSI_INDEX_NAME_COLUMN_TAG:
        return isIndexRow ? Writer::WriteText(m_index->GetName(), io_data, in_offset, in_maxSize)
                          : Writer::WriteNull(io_data);
    case DSI_TYPE_COLUMN_TAG:
        // The table row is marked by type 0; index rows carry the index's own type.
        return Writer::WriteInteger(isIndexRow ? static_cast<korva_int16>(m_index->GetType()) : 0, io_data);
    case DSI_ORDINAL_POSITION_COLUMN_TAG:
        // Positions count from 0 internally and from 1 in the result.
        return isIndexRow ? Writer::WriteInteger(m_position + 1, io_data) : Writer::WriteNull(io_data);
    case DSI_COLUMN_NAME_COLUMN_TAG:
        if (!isIndexRow)
        {
            return Writer::WriteNull(io_data);
        }
        m_index->GetIndexColumns()[static_cast<size_t>(m_position)]->GetName(name);
        return Writer::WriteText(name, io_data, in_offset, in_maxSize);
    case DSI_ASC_OR_DESC_COLUMN_TAG:
    {
        if (!isIndexRow)
        {
            return Writer::WriteNull(io_data);
        }
        const korva_int32 order = static_cast<korva_int32>(
            m_index->GetIndexColumns()[static_cast<size_t>(m_position)]->GetSortOrder());
        // A sort order of 2 has no letter and gives null. Of the rest, 0 gives "A" (65) and other
        // values give "D" (68).
        if (2 == order)
        {
            return Writer::WriteNull(io_data);
        }
        // One 4-byte code unit, as the column's cell holds it.
        const korva_uint32 letter = (0 == order) ? 65 : 68;
        // The length is in bytes and is set before the buffer is fetched and filled. The offset
        // and maximum size play no part for this single letter.
        io_data->SetLength(4);
        std::memcpy(io_data->GetBuffer(), &letter, sizeof(letter));
        io_data->SetNull(false);
        return false;
    }
    case DSI_CARDINALITY_COLUMN_TAG:
        // The row count belongs to the table row; index rows leave it null.
        return isIndexRow ? Writer::WriteNull(io_data)
                          : Writer::WriteInteger(static_cast<korva_int32>(m_table->GetRowCount()), io_data);
    default:
        Writer::ThrowUnservedTag(in_tag);
    }
}
} // namespace SQLEngine
} // namespace Korva
