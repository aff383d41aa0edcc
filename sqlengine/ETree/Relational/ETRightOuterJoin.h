// The mirror of the left outer join: the right operand is the outer side and the left operand the
// inner side, while the left operand's columns still come first in the output.
#ifndef KORVA_SQLENGINE_ETRIGHTOUTERJOIN_H
#define KORVA_SQLENGINE_ETRIGHTOUTERJOIN_H

#include "sqlengine/ETree/Relational/ETLeftOuterJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETRightOuterJoin : public ETLeftOuterJoin
{
public:
    // The operands as the statement writes them.
    ETRightOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right,
                     Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETRightOuterJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Output columns: the statement's left operand's, then its right operand's.
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
