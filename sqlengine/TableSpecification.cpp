/*
 * Keeps a table's names, constraints and columns, and owns the constraints and the column object
 * until its destructor deletes them.
 */
#include "SQLEngine/TableSpecification.h"

#include "dsi/Data/IColumns.h"

namespace Korva
{
namespace SQLEngine
{
TableSpecification::TableSpecification(const Support::korva_wstring& in_catalog,
                                       const Support::korva_wstring& in_schema,
                                       const Support::korva_wstring& in_name,
                                       Support::AutoVector<TableConstraint>& io_constraints,
                                       DSI::IColumns* in_columns)
    : m_columns(in_columns), m_catalog(in_catalog), m_schema(in_schema), m_name(in_name)
{
    // The swap moves the constraints over without cloning them and leaves the caller's vector
    // empty, so each has one owner.
    m_constraints.Swap(io_constraints);
}

TableSpecification::~TableSpecification()
{
    m_catalog.Clear();
    m_schema.Clear();
    m_name.Clear();
    m_constraints.DeleteClear();
    delete m_columns;
}
} // namespace SQLEngine
} // namespace Korva
