// A reference to one column of a data-store table, as the simple pass-down handlers name the
// columns of the conditions and aggregations offered to them.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNREF_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNREF_H

#include "SQLEngine/DSIExtResultSet.h"
#include "support/KorvaTypes.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace DSI
{
class IColumn;
}

namespace SQLEngine
{
class AEValueExpr;

class DSIExtColumnRef
{
public:
    static constexpr korva_uint16 NO_COLUMN = 65535;

    DSIExtColumnRef() : m_column(NO_COLUMN) {}

    // The table's result set, shared.
    Support::SharedPtr<DSIExtResultSet> m_table;
    korva_uint16 m_column;
};

// Fills out_ref when the expression is a column of a table of the data store; false otherwise,
// leaving out_ref unchanged.
bool GetTableColRef(const AEValueExpr* in_expr, DSIExtColumnRef& out_ref);

// The description of the referenced column, owned by the table.
DSI::IColumn* GetColumn(const DSIExtColumnRef& in_ref);

} // namespace SQLEngine
} // namespace Korva

#endif
