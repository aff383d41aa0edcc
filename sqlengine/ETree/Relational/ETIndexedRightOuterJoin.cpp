/*
 * Runs a right outer join as a left outer join with its operands exchanged. The inherited DoMove
 * does the seeking and the NULL padding, and the column methods here translate column numbers back
 * to the order of the statement.
 */
#include "sqlengine/ETree/Relational/ETIndexedRightOuterJoin.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
// The swap makes the written right operand the base's m_left, which probes, and the written left
// operand its m_right, so the base's check for an indexed result falls on the left one.
ETIndexedRightOuterJoin::ETIndexedRightOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                                                 Support::AutoPtr<ETRelationalExpr> in_right,
                                                 Support::AutoPtr<ETBooleanExpr> in_condition,
                                                 const std::vector<ETValueExpr*>& in_keys,
                                                 const std::vector<Support::SqlTypeMetadata*>& in_types,
                                                 DSIExtSeekType in_seekType)
    : ETIndexedLeftOuterJoin(in_right, in_left, in_condition, in_keys, in_types, in_seekType)
{
}

ETIndexedRightOuterJoin::~ETIndexedRightOuterJoin() {}

void ETIndexedRightOuterJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexedRightOuterJoin(this);
}

ETNodeType ETIndexedRightOuterJoin::GetNodeType() const
{
    return ET_NT_INDEXED_RIGHT_OUTER_JOIN;
}

Support::korva_wstring ETIndexedRightOuterJoin::GetLogString() const
{
    return Support::korva_wstring("ETIndexedRightOuterJoin");
}

// This method, GetDataNeeded and RetrieveData must use the same mirrored numbering, or a column's
// description would not fit its data.
DSI::IColumn* ETIndexedRightOuterJoin::GetColumn(korva_uint16 in_column)
{
    return GetMirroredColumn(in_column);
}

bool ETIndexedRightOuterJoin::GetDataNeeded(korva_uint16 in_column)
{
    return GetMirroredDataNeeded(in_column);
}

bool ETIndexedRightOuterJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return RetrieveMirrored(in_column, io_request);
}

} // namespace SQLEngine
} // namespace Korva
