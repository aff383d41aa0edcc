// The statement node of a query: it only holds the relational operator whose rows the result set
// opens, moves, reads and closes.
#ifndef KORVA_SQLENGINE_ETQUERY_H
#define KORVA_SQLENGINE_ETQUERY_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETQuery : public ETStatement
{
public:
    // Takes the operator over; a null one raises "InvalidArgument".
    explicit ETQuery(Support::AutoPtr<ETRelationalExpr> in_operator);
    ~ETQuery() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // The operator for 0; any other index raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override;

    Support::korva_wstring GetLogString() const override;
    ETQuery* GetAsQuery() override;

    ETRelationalExpr* GetOperator() const { return m_operator.Get(); }

private:
    Support::AutoPtr<ETRelationalExpr> m_operator;
};

} // namespace SQLEngine
} // namespace Korva

#endif
