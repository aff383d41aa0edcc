// A unique constraint: the 0-based positions of its columns in the table's column list.
#ifndef KORVA_SQLENGINE_UNIQUECONSTRAINT_H
#define KORVA_SQLENGINE_UNIQUECONSTRAINT_H

#include "SQLEngine/TableConstraint.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class UniqueConstraint : public TableConstraint
{
public:
    explicit UniqueConstraint(const std::vector<korva_uint16>& in_columns)
        : TableConstraint(CT_UNIQUE), m_columns(in_columns)
    {
    }

    const std::vector<korva_uint16>& GetUniqueColumns() const { return m_columns; }

    TableConstraint* Clone() const override { return new UniqueConstraint(m_columns); }

    const UniqueConstraint* GetAsUniqueConstraint() const override { return this; }

private:
    std::vector<korva_uint16> m_columns;
};
} // namespace SQLEngine
} // namespace Korva

#endif
