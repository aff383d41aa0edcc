/*
 * Joins by taking one outer row at a time and seeking its key in the indexed right operand. The
 * constructor makes sure that the right operand really is an indexed result, and DoMove then works
 * on it in two ways: m_probe seeks through m_indexed, while further rows come from ordinary moves
 * on m_right, the same object. The join condition is still evaluated on the rows found.
 */
#include "sqlengine/ETree/Relational/ETIndexedInnerJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"

namespace Korva
{
namespace SQLEngine
{
ETIndexedInnerJoin::ETIndexedInnerJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                                       Support::AutoPtr<ETRelationalExpr> in_right,
                                       Support::AutoPtr<ETBooleanExpr> in_condition,
                                       const std::vector<ETValueExpr*>& in_keys,
                                       const std::vector<Support::SqlTypeMetadata*>& in_types,
                                       DSIExtSeekType in_seekType)
    : ETInnerJoin(in_left, in_right, in_condition), m_indexed(nullptr),
      m_probe(in_keys, in_types, in_seekType)
{
    if (ET_NT_INDEXED_RESULT != m_right->GetNodeType())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETIndexedInnerJoin", __LINE__);
    }
    // The node type check above is what makes this cast valid. The pointer only borrows the node,
    // which m_right keeps.
    m_indexed = static_cast<ETIndexedResult*>(m_right.Get());
    // The index is sought, never read again from the start.
    m_right->SetCanBeReset(false);
}

ETIndexedInnerJoin::~ETIndexedInnerJoin() {}

void ETIndexedInnerJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexedInnerJoin(this);
}

ETNodeType ETIndexedInnerJoin::GetNodeType() const
{
    return ET_NT_INDEXED_INNER_JOIN;
}

Support::korva_wstring ETIndexedInnerJoin::GetLogString() const
{
    return Support::korva_wstring("ETIndexedInnerJoin");
}

// m_moveLeft carries the position between calls: it stays false after a row is returned, so the
// next call goes on with the inner rows of the same outer row and does not seek again.
bool ETIndexedInnerJoin::DoMove(const ETMoveRequest& in_request)
{
    for (;;)
    {
        if (m_moveLeft)
        {
            if (!m_left->Move(in_request))
            {
                return false;
            }
            m_moveLeft = false;
            m_right->Reset();
            if (m_probe.Seek(m_indexed) && m_condition->Evaluate())
            {
                return true;
            }
        }
        // Index order: the first row that fails the condition ends this outer row.
        if (m_right->Move(in_request) && m_condition->Evaluate())
        {
            return true;
        }
        m_moveLeft = true;
    }
}

} // namespace SQLEngine
} // namespace Korva
