// Walks every column of a run of registered relations, relation by relation in registration
// order, each in column order. It borrows the table list: no table may be added while it is used.
#ifndef KORVA_SQLENGINE_AECOLUMNITERATOR_H
#define KORVA_SQLENGINE_AECOLUMNITERATOR_H

#include "sqlengine/AEBuilder/AETableSymbols.h"

#include "SQLEngine/AETree/AEColumnInfo.h"

namespace Korva
{
namespace SQLEngine
{
class AEColumnIterator
{
public:
    // An empty run raises "InvalidArgument".
    AEColumnIterator(AETableSymbols::TableList::const_iterator in_first,
                     AETableSymbols::TableList::const_iterator in_last);

    bool HasNext() const { return m_current != m_end; }

    // The next column, without query scope; past the end raises "InvalidOperation".
    AEColumnInfo Next();

private:
    AETableSymbols::TableList::const_iterator m_current;
    AETableSymbols::TableList::const_iterator m_end;
    korva_uint16 m_column;
};

} // namespace SQLEngine
} // namespace Korva

#endif
