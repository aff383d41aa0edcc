// A scalar subquery used as a value. It owns the subquery's relational expression and is described
// by that expression's first column as it stood when the node was made, or when the markers under
// it last took their bound types.
#ifndef KORVA_SQLENGINE_AEVALUESUBQUERY_H
#define KORVA_SQLENGINE_AEVALUESUBQUERY_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueSubQuery : public AEUnaryExprT<AEValueExpr, AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes the subquery over; a null subquery raises "InvalidArgument". The type and column
    // description are copied from the subquery's first column.
    AEValueSubQuery(Support::AutoPtr<AERelationalExpr> in_subQuery, bool in_isCorrelated);

    // The copy owns a copy of the subquery.
    AEValueSubQuery(const AEValueSubQuery& in_other);

    ~AEValueSubQuery() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEValueSubQuery* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_VALUE_SUB_QUERY; }
    Support::korva_wstring GetLogString() const override;

    // The first column's type; where markers alone feed it, the place of the subquery types them
    // first, as it would type a marker standing there.
    Support::SqlTypeMetadata* GetMetadata() override;

    // Copies the first column's type again; false when it is the one the node has.
    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;

    // Whether the subquery refers to columns of an enclosing query.
    bool IsCorrelated() const { return m_isCorrelated; }

private:
    bool m_isCorrelated;
};

} // namespace SQLEngine
} // namespace Korva

#endif
