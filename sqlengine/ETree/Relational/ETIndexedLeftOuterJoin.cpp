#include "sqlengine/ETree/Relational/ETIndexedLeftOuterJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETIndexedResult.h"

namespace Korva
{
namespace SQLEngine
{
ETIndexedLeftOuterJoin::ETIndexedLeftOuterJoin(Support::AutoPtr<ETRelationalExpr> in_outer,
                                               Support::AutoPtr<ETRelationalExpr> in_inner,
                                               Support::AutoPtr<ETBooleanExpr> in_condition,
                                               const std::vector<ETValueExpr*>& in_keys,
                                               const std::vector<Support::SqlTypeMetadata*>& in_types,
                                               DSIExtSeekType in_seekType)
    : ETLeftOuterJoin(in_outer, in_inner, in_condition), m_indexed(nullptr),
      m_probe(in_keys, in_types, in_seekType)
{
    if (ET_NT_INDEXED_RESULT != m_right->GetNodeType())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETIndexedLeftOuterJoin", __LINE__);
    }
    m_indexed = static_cast<ETIndexedResult*>(m_right.Get());
    // The index is sought, never read again from the start.
    m_right->SetCanBeReset(false);
}

ETIndexedLeftOuterJoin::~ETIndexedLeftOuterJoin() {}

void ETIndexedLeftOuterJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexedLeftOuterJoin(this);
}

ETNodeType ETIndexedLeftOuterJoin::GetNodeType() const
{
    return ET_NT_INDEXED_LEFT_OUTER_JOIN;
}

Support::korva_wstring ETIndexedLeftOuterJoin::GetLogString() const
{
    return Support::korva_wstring("ETIndexedLeftOuterJoin");
}

bool ETIndexedLeftOuterJoin::DoMove(const ETMoveRequest& in_request)
{
    for (;;)
    {
        if (m_moveLeft)
        {
            if (!m_left->Move(in_request))
            {
                return false;
            }
            m_matched = false;
            m_moveLeft = false;
            if (m_probe.Seek(m_indexed) && m_condition->Evaluate())
            {
                m_matched = true;
                return true;
            }
        }
        // Index order: the first row that fails the condition ends this outer row.
        if (m_right->Move(in_request) && m_condition->Evaluate())
        {
            m_matched = true;
            return true;
        }
        m_moveLeft = true;
        if (!m_matched)
        {
            // The indexed side may stand on the row that failed: expressions reading it directly
            // must see the padding's NULLs too.
            m_indexed->ClearRow();
            return true;
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
