// A query used as a relation: a derived table, a parenthesised join given a correlation name, or
// the subquery of an EXISTS, IN or quantified-comparison predicate.
#ifndef KORVA_SQLENGINE_AESUBQUERY_H
#define KORVA_SQLENGINE_AESUBQUERY_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AESubQuery
    : public AEUnaryExprT<AENamedRelationalExpr, AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes the operand over and sets the correlation name (possibly empty).
    AESubQuery(Support::AutoPtr<AERelationalExpr> in_operand, const Support::korva_wstring& in_corName,
               bool in_isCorrelated, bool in_isInFromClause);

    AESubQuery(const AESubQuery& in_other);

    ~AESubQuery() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESubQuery* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SUB_QUERY; }

    // "AESubQuery: " and the correlation name.
    Support::korva_wstring GetLogString() const override;

    korva_uint16 GetColumnCount() override;

    AESubQuery* GetAsSubQuery() override { return this; }
    const AESubQuery* GetAsSubQuery() const override { return this; }

    // Passed to the operand.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;

    // A subquery is known by its correlation name alone.
    void GetCatalogName(Support::korva_wstring& out_name) override;
    void GetSchemaName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_name) override;

    DSI::IColumn* GetBaseColumn(korva_uint16 in_column) override;

    // The subquery refers to columns of an enclosing query.
    bool IsCorrelated() const { return m_isCorrelated; }

    // The subquery was built while its query's FROM clause was being built.
    bool IsInFromClause() const { return m_isInFromClause; }

private:
    AERelationalExpr& Operand();

    bool m_isCorrelated;
    bool m_isInFromClause;
};

} // namespace SQLEngine
} // namespace Korva

#endif
