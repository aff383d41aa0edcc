/*
 * Fetches the full bytes of sort keys whose row cells may hold only the start of a value. The
 * constructor works out, for each key, where its cell lies and how many bytes it can keep, and
 * MayBeCut tests cell lengths against that. ReadWhole then follows the row's bookmark into the
 * long-data cache, or falls back to the row when the cache holds nothing for the key. Two value
 * slots let a comparison hold both sides at once.
 */
#include "sqlengine/Execution/ETLongKeyReader.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTable.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETLongKeyReader::ETLongKeyReader(const std::vector<korva_uint16>& in_keyColumns,
                                 DSI::TemporaryTableInfo* in_info, DSI::SwapManager* in_rows)
    : m_keyColumns(in_keyColumns), m_info(in_info), m_bookmarkOffset(0), m_bookmarkHeader(0),
      m_inlineSize(DSI::TemporaryTable::GetMaxCachedLOBSize())
{
    // This test comes before m_info is used for anything but being stored, since the lines below
    // follow its pointers unchecked.
    if (!CanRead(in_info) || (nullptr == in_rows))
    {
        ThrowETInvalidArgument("ETLongKeyReader", __LINE__);
    }
    // CanRead has ruled out a negative column number, so the narrowing cannot turn -1 into 65535.
    const korva_uint16 bookmarkColumn = static_cast<korva_uint16>(m_info->m_bookmarkColumnNumber);
    m_bookmarkOffset = in_rows->GetColumnOffset(bookmarkColumn);
    // The bookmark's bytes start after its cell's header, whose size depends on whether the column
    // is stored with a variable width.
    m_bookmarkHeader = in_rows->GetLayout().m_columns[bookmarkColumn].m_isVariable
                           ? DSI::RowBlockProperties::VARIABLE_HEADER
                           : DSI::RowBlockProperties::FIXED_HEADER;
    Support::SqlDataFactory* factory = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance;
    const DSI::RowBlockProperties& layout = in_rows->GetLayout();
    // The per-key vectors grow in step here, so one key index fits them all.
    for (korva_uint16 column : m_keyColumns)
    {
        Support::SqlTypeMetadata* type = m_info->m_columns->GetColumn(column)->GetMetadata();
        // The flag list may be shorter than the column list; a column past its end counts as not
        // long.
        const korva_uint8 flag = (column < m_info->m_longDataFlags.size())
                                     ? m_info->m_longDataFlags[column]
                                     : static_cast<korva_uint8>(DSI::LONG_DATA_NONE);
        const bool isLong = (DSI::LONG_DATA_NONE != flag);
        m_isLong.push_back(isLong);
        m_isBeyondCell.push_back(DSI::LONG_DATA_BEYOND_CELL == flag);
        // A long column's row keeps the inline bytes, another column's its cell.
        // A key kept whole in the row is never cut.
        m_keptBytes.push_back(!isLong ? ~static_cast<korva_uint32>(0)
                              : (DSI::LONG_DATA_BEYOND_CELL == flag)
                                  ? static_cast<korva_uint32>(layout.m_columns[column].m_width -
                                                              DSI::RowBlockProperties::VARIABLE_HEADER)
                                  : m_inlineSize);
        m_cellOffsets.push_back(in_rows->GetColumnOffset(column));
        for (std::vector<Support::AutoPtr<Support::SqlData>>& slot : m_values)
        {
            // A key that is not long still gets an empty entry, so that a key index can be used
            // directly in either slot.
            slot.emplace_back(isLong ? factory->CreateNewSqlData(type)
                                     : Support::AutoPtr<Support::SqlData>());
        }
    }
}

ETLongKeyReader::~ETLongKeyReader() {}

bool ETLongKeyReader::CanRead(DSI::TemporaryTableInfo* in_info)
{
    return (nullptr != in_info) && (nullptr != in_info->m_longDataCacheTable) &&
           (nullptr != in_info->m_bookmarkValue) && (0 <= in_info->m_bookmarkColumnNumber);
}

void ETLongKeyReader::ReadWhole(const char* in_row, korva_uint32 in_key, int in_slot,
                                const unsigned char*& out_bytes, korva_uint32& out_length)
{
    // Only long keys have a value object in the slots; any other key would lead to a null pointer
    // below.
    if ((in_key >= m_isLong.size()) || !m_isLong[in_key] || (0 > in_slot) || (1 < in_slot))
    {
        ThrowETInvalidArgument("ETLongKeyReader", __LINE__);
    }
    // A value that filled its cell without going to the cache (the row has no bookmark, or no
    // record for the column) is whole in the row.
    const char* bookmark = in_row + m_bookmarkOffset;
    if (m_isBeyondCell[in_key] && (0 == bookmark[0]))
    {
        ReadRow(in_row, in_key, out_bytes, out_length);
        return;
    }
    DSI::LongDataCacheTable* cache = m_info->m_longDataCacheTable;
    // The cache must be moved to this row first, because the retrieval names only a column and not
    // a row.
    cache->GotoBookmark(reinterpret_cast<const unsigned char*>(bookmark + m_bookmarkHeader));
    Support::SqlData* value = m_values[in_slot][in_key].Get();
    // The value object is reused from row to row, so a null mark left by an earlier read is
    // cleared before the retrieval.
    value->SetNull(false);
    cache->RetrieveData(m_keyColumns[in_key], value, 0, -1);
    // The row can have a bookmark because of another column, while this key has no record of its
    // own in the cache.
    if (m_isBeyondCell[in_key] && value->IsNull())
    {
        ReadRow(in_row, in_key, out_bytes, out_length);
        return;
    }
    out_bytes = static_cast<const unsigned char*>(value->GetBuffer());
    // A null value is reported with length 0, whatever the buffer pointer is.
    out_length = value->IsNull() ? 0 : value->GetLength();
}

void ETLongKeyReader::ReadRow(const char* in_row, korva_uint32 in_key, const unsigned char*& out_bytes,
                              korva_uint32& out_length) const
{
    const char* cell = in_row + m_cellOffsets[in_key];
    // The length lies between the two header sizes and is copied out, so the cell need not be
    // aligned. The returned pointer leads into the row itself and lasts only as long as the row's
    // memory stays in place.
    std::memcpy(&out_length, cell + DSI::RowBlockProperties::FIXED_HEADER, sizeof(out_length));
    out_bytes = reinterpret_cast<const unsigned char*>(cell + DSI::RowBlockProperties::VARIABLE_HEADER);
}
} // namespace SQLEngine
} // namespace Korva
