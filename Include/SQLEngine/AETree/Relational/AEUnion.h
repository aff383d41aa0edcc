// UNION [ALL]: the rows of both queries under result columns named after the left query's, each
// typed by the common type of the two columns at its position, or by a type given for it.
#ifndef KORVA_SQLENGINE_AEUNION_H
#define KORVA_SQLENGINE_AEUNION_H

#include "SQLEngine/AETree/Relational/AESetOperation.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AEUnion : public AESetOperation
{
public:
    // Takes both operands over and works out the result columns; a column pair without a common
    // type raises "IncompatibleUnionColumnTypes" and nothing is made. The handler is not owned.
    AEUnion(ICoercionHandler* in_coercionHandler, Support::AutoPtr<AERelationalExpr> in_left,
            Support::AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent);

    // The rows of an INSERT's VALUES list: the result columns take the given types (copied), the
    // target columns', so that each row is converted to its targets whatever the other rows hold.
    AEUnion(ICoercionHandler* in_coercionHandler, Support::AutoPtr<AERelationalExpr> in_left,
            Support::AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent,
            const std::vector<Support::SqlTypeMetadata*>& in_columnTypes);

    // The copy works its columns out again from its own operands with the same handler (or takes
    // the same given types).
    AEUnion(const AEUnion& in_other);

    ~AEUnion() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEUnion* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_UNION; }
    Support::korva_wstring GetLogString() const override;

    // The result columns; past the last one "InvalidArgument".
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEUnion* GetAsUnion() override { return this; }
    const AEUnion* GetAsUnion() const override { return this; }

    // Rebuilds the result columns from the operands: as many as the left operand has.
    void InitializeMetadata();

    // Works the column types out again after an operand's type changed (a marker that took its
    // binding's type), keeping the column objects: the nodes above hold them.
    void RetypeColumns();

private:
    ICoercionHandler* m_coercionHandler;
    // The given column types; empty when the union works them out from its operands.
    std::vector<Support::SqlTypeMetadata> m_columnTypes;
    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
};

} // namespace SQLEngine
} // namespace Korva

#endif
