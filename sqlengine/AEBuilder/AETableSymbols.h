// The tables and derived tables a FROM clause registered, in registration order: answers whether
// a name is taken and which relation holds a column. The relations are not owned.
#ifndef KORVA_SQLENGINE_AETABLESYMBOLS_H
#define KORVA_SQLENGINE_AETABLESYMBOLS_H

#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEColumnInfo;
class AENamedRelationalExpr;
class AEQColumnName;

class AETableSymbols
{
public:
    typedef std::vector<AENamedRelationalExpr*> TableList;

    explicit AETableSymbols(bool in_isCaseSensitive) : m_isCaseSensitive(in_isCaseSensitive) {}

    bool IsCaseSensitive() const { return m_isCaseSensitive; }

    // Whether a registered relation is known by that name.
    bool HasSymbol(const Support::korva_wstring& in_name) const;

    // Registers a relation whose name is free and whose columns are named and distinct.
    void AddTable(AENamedRelationalExpr* in_table);

    // True when exactly one relation holds the column (info filled), false when none does;
    // raises for an ambiguous or unbindable name.
    bool FindUniqueColumn(const AEQColumnName& in_name, AEColumnInfo& io_info) const;

    const TableList& GetTables() const { return m_tables; }

private:
    TableList m_tables;
    bool m_isCaseSensitive;
};

} // namespace SQLEngine
} // namespace Korva

#endif
