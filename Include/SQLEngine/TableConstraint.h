// One table constraint of CREATE TABLE; the down-casts refuse the wrong kind.
#ifndef KORVA_SQLENGINE_TABLECONSTRAINT_H
#define KORVA_SQLENGINE_TABLECONSTRAINT_H

#include "SQLEngine/ConstraintType.h"

namespace Korva
{
namespace SQLEngine
{
class PrimaryKeyConstraint;
class UniqueConstraint;

class TableConstraint
{
public:
    virtual ~TableConstraint() {}

    // An independent copy, owned by the caller.
    virtual TableConstraint* Clone() const = 0;

    // Itself for a primary key; otherwise "InvalidOperation".
    virtual const PrimaryKeyConstraint* GetAsPrimaryKeyConstraint() const;

    // Itself for a unique constraint; otherwise "InvalidOperation".
    virtual const UniqueConstraint* GetAsUniqueConstraint() const;

    ConstraintType GetConstraintType() const { return m_constraintType; }

protected:
    explicit TableConstraint(ConstraintType in_constraintType) : m_constraintType(in_constraintType) {}

private:
    ConstraintType m_constraintType;
};
} // namespace SQLEngine
} // namespace Korva

#endif
