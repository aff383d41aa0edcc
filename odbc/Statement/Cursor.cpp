/*
 * Copies the column types out of a result once, matches the application's bindings against them
 * and works out which columns SQLGetData may read. CheckBoundColumns finds the highest bound
 * column and then calls BuildRetrievableColumns, which relies on that number and tells the result
 * which columns will be needed. Tables indexed by column number keep slot 0 for the bookmark
 * column, while m_columnTypes and the result count columns from 0.
 */
#include "odbc/Statement/Cursor.h"

#include "support/korva_wstring.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"

namespace Korva
{
namespace ODBC
{
Cursor::Cursor(DSI::IResult* in_result, DiagManager* in_diagManager, bool in_hasVariableBookmarks,
               bool in_isRestrictedGetData)
    : m_result(in_result), m_diagManager(in_diagManager), m_columnCount(0), m_highestBoundColumn(0),
      m_position(BEFORE_FIRST_ROWSET), m_hasVariableBookmarks(in_hasVariableBookmarks),
      m_isRestrictedGetData(in_isRestrictedGetData)
{
    DSI::IColumns* columns = in_result->GetSelectColumns();
    // A result without select columns counts as zero columns, so the loop below never touches the
    // null pointer.
    m_columnCount = (nullptr == columns) ? 0 : columns->GetColumnCount();
    m_columnTypes.reserve(m_columnCount);
    for (korva_uint16 i = 0; i < m_columnCount; ++i)
    {
        Support::SqlTypeMetadata* metadata = columns->GetColumn(i)->GetMetadata();
        const bool isCharOrBinary = (metadata->IsBinaryType() || metadata->IsCharacterType())
                                        ? true
                                        : metadata->IsWideCharacterType();
        const bool isAppCharText = metadata->IsCharacterType() &&
                                   (metadata->GetEncoding() == Support::korva_wstring::s_appCharEncoding);
        m_columnTypes.push_back(ColumnTypeInfo{metadata->GetSqlType(), isCharOrBinary, metadata->IsUnsigned(),
                                               isAppCharText, metadata->GetPrecision()});
    }
}

Cursor::~Cursor()
{
    // The result is closed but not deleted here: the cursor does not own it, and it has to outlive
    // the cursor.
    m_result->CloseCursor();
}

void Cursor::CheckForIllegalConversion(korva_int16 in_sqlType, korva_int16 in_cType, SQLUSMALLINT in_column)
{
    if (!Support::TypeConversionInfo::s_instance.CanConvertSqlToC(in_sqlType, in_cType))
    {
        throw Support::ErrorException(Support::DIAG_07006, ODBC_COMPONENT_ID,
                                      Support::korva_wstring(L"DataConvNotSupported"), 0, in_column);
    }
}

void Cursor::CheckBoundColumns(AppDescriptor* in_ard, std::vector<AppDescriptorRecord*>& out_boundRecords,
                               std::vector<Support::SqlCData*>& out_boundTargets)
{
    out_boundRecords.assign(m_columnCount + 1, nullptr);
    out_boundTargets.assign(m_columnCount + 1, nullptr);
    m_highestBoundColumn = 0;
    // Counted wider than the numbers: the highest number there is must end the loop.
    for (korva_uint32 next = 1; next <= m_columnCount; ++next)
    {
        const korva_uint16 i = static_cast<korva_uint16>(next);
        if (!in_ard->DynamicHasRecord(i))
        {
            continue;
        }
        AppDescriptorRecord* record = in_ard->GetRecordOrDefault(i);
        Support::SqlCData* target = record->GetSqlCData();
        // A record without a data buffer counts as unbound, so it neither raises the highest bound
        // column nor has its conversion checked.
        if (nullptr == target->GetBuffer())
        {
            continue;
        }
        out_boundRecords[i] = record;
        out_boundTargets[i] = target;
        // The loop runs upwards, so the last assignment leaves the highest bound column.
        m_highestBoundColumn = i;
        CheckForIllegalConversion(m_columnTypes[i - 1].m_sqlType, target->GetMetadata()->GetSqlCType(), i);
    }
    BuildRetrievableColumns(out_boundTargets);
}

void Cursor::BuildRetrievableColumns(const std::vector<Support::SqlCData*>& in_boundTargets)
{
    m_retrievableColumns.assign(m_columnCount + 1, 0);
    if (!m_isRestrictedGetData)
    {
        for (korva_uint32 next = 1; next <= m_columnCount; ++next)
        {
            const korva_uint16 i = static_cast<korva_uint16>(next);
            m_result->SetDataNeeded(static_cast<korva_uint16>(i - 1), true);
            m_retrievableColumns[i] = 1;
        }
        m_retrievableColumns[0] = m_hasVariableBookmarks ? 1 : 0;
        return;
    }
    // The bookmark column comes before every other one, so under the restricted rule it is
    // readable only while nothing is bound.
    m_retrievableColumns[0] = (m_hasVariableBookmarks && (0 == m_highestBoundColumn)) ? 1 : 0;
    // With five columns of which 2 and 3 are bound, the highest is 3 and only 4 and 5 become
    // retrievable. The loop after this one then asks the result for 2, 3, 4 and 5 and marks column
    // 1 as not needed.
    for (korva_uint32 next = m_highestBoundColumn + 1; next <= m_columnCount; ++next)
    {
        const korva_uint16 i = static_cast<korva_uint16>(next);
        m_retrievableColumns[i] = 1;
    }
    for (korva_uint32 next = 1; next <= m_columnCount; ++next)
    {
        const korva_uint16 i = static_cast<korva_uint16>(next);
        const bool isBound = (i < in_boundTargets.size()) && (nullptr != in_boundTargets[i]);
        m_result->SetDataNeeded(static_cast<korva_uint16>(i - 1), (0 != m_retrievableColumns[i]) || isBound);
    }
}
} // namespace ODBC
} // namespace Korva
