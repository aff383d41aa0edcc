// A left outer join whose inner side is an indexed result, sought with each outer row's key; an
// outer row without partner is padded with NULLs.
#ifndef KORVA_SQLENGINE_ETINDEXEDLEFTOUTERJOIN_H
#define KORVA_SQLENGINE_ETINDEXEDLEFTOUTERJOIN_H

#include "sqlengine/ETree/Relational/ETIndexProbe.h"
#include "sqlengine/ETree/Relational/ETLeftOuterJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndexedResult;

class ETIndexedLeftOuterJoin : public ETLeftOuterJoin
{
public:
    // The inner (second) operand must be an indexed result; the keys are nodes of the condition.
    ETIndexedLeftOuterJoin(Support::AutoPtr<ETRelationalExpr> in_outer,
                           Support::AutoPtr<ETRelationalExpr> in_inner,
                           Support::AutoPtr<ETBooleanExpr> in_condition,
                           const std::vector<ETValueExpr*>& in_keys,
                           const std::vector<Support::SqlTypeMetadata*>& in_types,
                           DSIExtSeekType in_seekType);
    ~ETIndexedLeftOuterJoin() override;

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
