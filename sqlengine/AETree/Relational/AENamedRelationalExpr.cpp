#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"

#include <set>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const SOURCE_PATH = "AETree/Relational/AENamedRelationalExpr";

// Refuses a derived column list that names a column twice, under the order that decides which
// names are the same.
template <typename CompareT>
void CheckNameUniqueness(const std::vector<korva_wstring>& in_names, const korva_wstring& in_corName)
{
    std::set<korva_wstring, CompareT> seen;
    for (const korva_wstring& name : in_names)
    {
        if (!seen.insert(name).second)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_CORRELATION_SPEC_NON_UNIQUE_COLUMNS),
                                      {in_corName, name});
        }
    }
}
} // namespace

AENamedRelationalExpr::AENamedRelationalExpr() {}

AENamedRelationalExpr::AENamedRelationalExpr(const AENamedRelationalExpr& in_other)
    : AERelationalExpr(in_other), m_corName(in_other.m_corName),
      m_derivedColumnNames(in_other.m_derivedColumnNames)
{
}

AENamedRelationalExpr::~AENamedRelationalExpr() {}

DSI::IColumn* AENamedRelationalExpr::GetColumn(korva_uint16 in_column)
{
    if (m_derivedColumnNames.empty())
    {
        return GetBaseColumn(in_column);
    }
    if (m_renamedColumns.empty())
    {
        // A copy has the names but not yet columns over its own base columns.
        BuildRenamedColumns();
    }
    if (in_column >= m_renamedColumns.size())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return m_renamedColumns[in_column].get();
}

bool AENamedRelationalExpr::FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive,
                                        AEColumnInfo& out_info)
{
    if (0 == in_name.m_columnName.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    const bool isQualified = (0 < in_name.m_tableName.GetLength());
    if (isQualified && !MatchName(in_name, in_isCaseSensitive))
    {
        return false;
    }
    korva_uint16 column = 0;
    if (FindColumn(in_name.m_columnName, column, in_isCaseSensitive))
    {
        out_info.m_namedRelationalExpr = this;
        out_info.m_colNum = column;
        return true;
    }
    if (isQualified)
    {
        // The name denoted this relation, which has no such column.
        throw SESqlErrorException(SESqlError(SE_ERR_COLUMN_NOT_FOUND), {AEUtils::GetQColString(in_name)});
    }
    return false;
}

void AENamedRelationalExpr::GetQTableName(AEQTableName& out_name)
{
    GetCatalogName(out_name.m_catalogName);
    GetSchemaName(out_name.m_schemaName);
    GetTableName(out_name.m_tableName);
}

bool AENamedRelationalExpr::MatchName(const AEQTableName& in_name, bool in_isCaseSensitive)
{
    if (0 == in_name.m_tableName.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    AEQTableName own;
    GetQTableName(own);
    if (!in_name.m_tableName.IsEqual(own.m_tableName, in_isCaseSensitive))
    {
        return false;
    }
    if ((0 < in_name.m_schemaName.GetLength()) &&
        !in_name.m_schemaName.IsEqual(own.m_schemaName, in_isCaseSensitive))
    {
        return false;
    }
    return (0 == in_name.m_catalogName.GetLength()) ||
           in_name.m_catalogName.IsEqual(own.m_catalogName, in_isCaseSensitive);
}

void AENamedRelationalExpr::OverrideColumnNames(const std::vector<korva_wstring>& in_names,
                                                bool in_isCaseSensitive)
{
    if (nullptr == m_corName.GetConstBuffer())
    {
        PSThrow::InvalidOperation("OverrideColumnNames", SOURCE_PATH, __LINE__);
    }
    const korva_uint16 count = GetColumnCount();
    if (in_names.size() != count)
    {
        throw SESqlErrorException(
            SESqlError(SE_ERR_CORRELATION_SPEC_INVALID_NUM_COLUMNS),
            {m_corName, Support::NumberConverter::ConvertIntNativeToWString(static_cast<korva_int32>(count)),
             Support::NumberConverter::ConvertIntNativeToWString(static_cast<korva_int32>(in_names.size()))});
    }
    if (in_isCaseSensitive)
    {
        CheckNameUniqueness<std::less<korva_wstring>>(in_names, m_corName);
    }
    else
    {
        CheckNameUniqueness<korva_wstring::CaseInsensitiveComparator>(in_names, m_corName);
    }
    m_derivedColumnNames = in_names;
    BuildRenamedColumns();
}

void AENamedRelationalExpr::BuildRenamedColumns()
{
    m_renamedColumns.clear();
    m_renamedColumns.reserve(m_derivedColumnNames.size());
    // OverrideColumnNames took exactly as many names as the 16-bit column count.
    for (std::size_t i = 0; i < m_derivedColumnNames.size(); ++i)
    {
        m_renamedColumns.emplace_back(
            new AERenamedColumn(GetBaseColumn(static_cast<korva_uint16>(i)), m_derivedColumnNames[i]));
    }
}

} // namespace SQLEngine
} // namespace Korva
