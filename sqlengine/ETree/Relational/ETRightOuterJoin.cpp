/*
 * Runs a right outer join on the machinery of the left outer join: the constructor hands the
 * operands over in swapped order, and the column methods go through the base class's mirrored
 * accessors, because callers still number the columns in statement order.
 */
#include "sqlengine/ETree/Relational/ETRightOuterJoin.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
// The swap here and the mirrored column calls below belong together: changing one without the
// other would answer columns of the wrong operand.
ETRightOuterJoin::ETRightOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                                   Support::AutoPtr<ETRelationalExpr> in_right,
                                   Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETLeftOuterJoin(in_right, in_left, in_condition)
{
}

ETRightOuterJoin::~ETRightOuterJoin() {}

void ETRightOuterJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitRightOuterJoin(this);
}

ETNodeType ETRightOuterJoin::GetNodeType() const
{
    return ET_NT_RIGHT_OUTER_JOIN;
}

Support::korva_wstring ETRightOuterJoin::GetLogString() const
{
    return Support::korva_wstring("ETRightOuterJoin");
}

DSI::IColumn* ETRightOuterJoin::GetColumn(korva_uint16 in_column)
{
    return GetMirroredColumn(in_column);
}

bool ETRightOuterJoin::GetDataNeeded(korva_uint16 in_column)
{
    return GetMirroredDataNeeded(in_column);
}

bool ETRightOuterJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return RetrieveMirrored(in_column, io_request);
}

} // namespace SQLEngine
} // namespace Korva
