// An inner join whose inner side is an indexed result: for each outer row the join seeks the
// outer row's key instead of reading the whole inner side, and reads on in index order until the
// first row that fails the condition.
#ifndef KORVA_SQLENGINE_ETINDEXEDINNERJOIN_H
#define KORVA_SQLENGINE_ETINDEXEDINNERJOIN_H

#include "sqlengine/ETree/Relational/ETIndexProbe.h"
#include "sqlengine/ETree/Relational/ETInnerJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndexedResult;

class ETIndexedInnerJoin : public ETInnerJoin
{
public:
    // The right operand must be an indexed result; the keys are nodes of the condition.
    ETIndexedInnerJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                       Support::AutoPtr<ETRelationalExpr> in_right,
                       Support::AutoPtr<ETBooleanExpr> in_condition, const std::vector<ETValueExpr*>& in_keys,
                       const std::vector<Support::SqlTypeMetadata*>& in_types, DSIExtSeekType in_seekType);
    ~ETIndexedInnerJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    ETIndexedResult* m_indexed;
    ETIndexProbe m_probe;
};

} // namespace SQLEngine
} // namespace Korva

#endif
