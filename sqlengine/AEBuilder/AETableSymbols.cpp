/*
 * Holds the relations of a FROM clause and resolves column names against them under one case rule.
 * AddTable checks a relation fully before storing it, so a failed call leaves the list as it was.
 * FindUniqueColumn scans the whole list and counts hits, which is how it tells a missing column
 * from an ambiguous one. The relations must outlive the use of this object, which keeps bare
 * pointers to them.
 */
#include "sqlengine/AEBuilder/AETableSymbols.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
korva_wstring TableSymbolName(AENamedRelationalExpr* in_table)
{
    korva_wstring name;
    in_table->GetTableName(name);
    return name;
}

korva_wstring TableSymbolColumnName(AENamedRelationalExpr* in_table, korva_uint16 in_column)
{
    korva_wstring name;
    in_table->GetColumn(in_column)->GetName(name);
    return name;
}
} // namespace

bool AETableSymbols::HasSymbol(const korva_wstring& in_name) const
{
    for (AENamedRelationalExpr* table : m_tables)
    {
        if (TableSymbolName(table).IsEqual(in_name, m_isCaseSensitive))
        {
            return true;
        }
    }
    return false;
}

void AETableSymbols::AddTable(AENamedRelationalExpr* in_table)
{
    if (nullptr == in_table)
    {
        PSThrow::InvalidArgument("AEBuilder/AETableSymbols", __LINE__);
    }
    const korva_wstring name = TableSymbolName(in_table);
    if (HasSymbol(name))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_COR_NAME_NOT_UNIQUE), {name});
    }
    const korva_uint16 count = in_table->GetColumnCount();
    // The names are fetched once here because the pairwise check below reads them repeatedly.
    std::vector<korva_wstring> names;
    names.reserve(count);
    for (korva_uint16 i = 0; i < count; ++i)
    {
        names.push_back(TableSymbolColumnName(in_table, i));
        // Unnamed columns are caught before the duplicate check, where two empty names would count
        // as equal. The error counts from 1: index 0 is reported as column 1.
        if (0 == names.back().GetLength())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_NO_COLUMN_NAME_SPECIFIED),
                                      {Support::NumberConverter::ConvertIntNativeToWString(i + 1), name});
        }
    }
    // Each pair is compared once: 4 columns give 3 + 2 + 1 = 6 comparisons. With 0 or 1 columns
    // the body does not run.
    for (korva_uint16 i = 0; i + 1 < count; ++i)
    {
        for (korva_uint16 j = static_cast<korva_uint16>(i + 1); j < count; ++j)
        {
            if (names[i].IsEqual(names[j], m_isCaseSensitive))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_DUPLICATED_COLUMN_NAME), {names[i], name});
            }
        }
    }
    m_tables.push_back(in_table);
}

bool AETableSymbols::FindUniqueColumn(const AEQColumnName& in_name, AEColumnInfo& io_info) const
{
    const bool isQualified = (0 < in_name.m_tableName.GetLength());
    // A catalog or schema without a table name cannot pick out a relation.
    if (!isQualified && ((0 < in_name.m_catalogName.GetLength()) || (0 < in_name.m_schemaName.GetLength())))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_MULTI_PART_COL_NAME_NOT_BOUND),
                                  {AEUtils::GetQColString(in_name)});
    }
    // With T1(a, b) and T2(b, c): a gives true with column 0 of T1, b is found twice and raises, d
    // gives false, and T1.c raises because T1 was named but lacks c.
    korva_uint32 found = 0;
    for (AENamedRelationalExpr* table : m_tables)
    {
        if (isQualified && !table->MatchName(in_name, m_isCaseSensitive))
        {
            continue;
        }
        korva_uint16 column = 0;
        if (table->FindColumn(in_name.m_columnName, column, m_isCaseSensitive))
        {
            // No early exit on a hit, since a later relation may hold the same name. A further hit
            // overwrites io_info, so it is meaningful only when true is returned.
            ++found;
            io_info.m_namedRelationalExpr = table;
            io_info.m_colNum = column;
        }
        else if (isQualified)
        {
            // The qualifier named this relation, which has no such column.
            throw SESqlErrorException(SESqlError(SE_ERR_MULTI_PART_COL_NAME_NOT_BOUND),
                                      {AEUtils::GetQColString(in_name)});
        }
    }
    if (1 < found)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_NON_UNIQUE_COL_REF), {AEUtils::GetQColString(in_name)});
    }
    // Zero hits also covers a qualifier that matches no relation; io_info is then unchanged.
    return 1 == found;
}

} // namespace SQLEngine
} // namespace Korva
