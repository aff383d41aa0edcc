// The primary key: the 0-based positions of its columns in the table's column list, in key order.
#ifndef KORVA_SQLENGINE_PRIMARYKEYCONSTRAINT_H
#define KORVA_SQLENGINE_PRIMARYKEYCONSTRAINT_H

#include "SQLEngine/TableConstraint.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PrimaryKeyConstraint : public TableConstraint
{
public:
    explicit PrimaryKeyConstraint(const std::vector<korva_uint16>& in_columns)
        : TableConstraint(CT_PRIMARY_KEY), m_columns(in_columns)
    {
    }

    const std::vector<korva_uint16>& GetPrimaryKeyColumns() const { return m_columns; }

    TableConstraint* Clone() const override { return new PrimaryKeyConstraint(m_columns); }

    const PrimaryKeyConstraint* GetAsPrimaryKeyConstraint() const override { return this; }

private:
    std::vector<korva_uint16> m_columns;
};
} // namespace SQLEngine
} // namespace Korva

#endif
