/*
 * Keeps a position made of a relation and a column number, and moves to the next relation once the
 * current one's columns are used up.
 */
#include "sqlengine/AEBuilder/AEColumnIterator.h"

#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
AEColumnIterator::AEColumnIterator(AETableSymbols::TableList::const_iterator in_first,
                                   AETableSymbols::TableList::const_iterator in_last)
    : m_current(in_first), m_end(in_last), m_column(0)
{
    if (in_first >= in_last)
    {
        PSThrow::InvalidArgument("AEBuilder/AEColumnIterator", __LINE__);
    }
}

AEColumnInfo AEColumnIterator::Next()
{
    if (!HasNext())
    {
        PSThrow::InvalidOperation("Next", "AEBuilder/AEColumnIterator", __LINE__);
    }
    // The relation and column are saved before the position moves, as the result describes the
    // place just left.
    AENamedRelationalExpr* table = *m_current;
    const korva_uint16 column = m_column++;
    if (nullptr == table)
    {
        PSThrow::InvalidArgument("../../../Include/SQLEngine/AETree/AEColumnInfo", __LINE__);
    }
    // With relations of two and three columns, the second call returns column 1 of the first
    // relation and moves on, so the third returns column 0 of the second.
    if (m_column >= table->GetColumnCount())
    {
        ++m_current;
        m_column = 0;
    }
    AEColumnInfo info;
    info.m_namedRelationalExpr = table;
    info.m_colNum = column;
    return info;
}

} // namespace SQLEngine
} // namespace Korva
