/*
 * Evaluates IN over a list of values by reading the left value once, then each element in turn
 * into one reused request, and running the functor on the pair. The functor is bound to both
 * requests at construction, so Evaluate passes it nothing. Both operands are opened, reset and
 * closed together.
 */
#include "sqlengine/ETree/Boolean/ETInVLPredicate.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Boolean/ETComplexBooleanExpr.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETInVLPredicate::ETInVLPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                                 Support::AutoPtr<ETValueList> in_list,
                                 DSIExtBinaryBooleanFunctor* in_functor)
    : ETBinaryExprT(in_left, in_list), m_leftData(in_type, true), m_rightData(in_type, true),
      m_functor(in_functor)
{
    // Evaluate calls the functor without testing it, so a missing one is refused before the node
    // can exist.
    if (!m_functor)
    {
        PSThrow::InvalidArgument("ETree/Boolean/ETInVLPredicate", __LINE__);
    }
    m_leftData.SetMaxSize(-1);
    m_rightData.SetMaxSize(-1);
    m_functor->SetLeftData(&m_leftData);
    m_functor->SetRightData(&m_rightData);
}

ETInVLPredicate::~ETInVLPredicate() {}

void ETInVLPredicate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitInVLPredicate(this);
}

ETNodeType ETInVLPredicate::GetNodeType() const
{
    return ET_NT_IN_VL_PREDICATE;
}

Support::korva_wstring ETInVLPredicate::GetLogString() const
{
    return Support::korva_wstring("ETInVLPredicate");
}

void ETInVLPredicate::Open()
{
    m_left->Open();
    m_right->Open();
}

void ETInVLPredicate::Close()
{
    m_left->Close();
    m_right->Close();
}

void ETInVLPredicate::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

bool ETInVLPredicate::IsOpen() const
{
    return m_left->IsOpen();
}

bool ETInVLPredicate::Evaluate()
{
    for (ETDataRequest* request : {&m_leftData, &m_rightData})
    {
        request->GetSqlData()->SetNull(false);
        request->GetSqlData()->SetLength(0);
    }
    m_left->RetrieveData(m_leftData);
    bool sawUnknown = false;
    const korva_uint32 count = m_right->GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        // Clearing per element keeps a NULL read for one element from making the next one look
        // NULL.
        m_rightData.GetSqlData()->SetNull(false);
        m_rightData.GetSqlData()->SetLength(0);
        m_right->RetrieveData(static_cast<korva_uint16>(index), m_rightData);
        const ETTruth element =
            ETPairTruth(m_leftData, m_rightData, false, [this]() { return m_functor->Evaluate(); });
        if (ET_TRUTH_TRUE == element)
        {
            // Elements after a match are not read, and a match outweighs an earlier unknown: 7 IN
            // (NULL, 7) notes the unknown first and still returns true.
            return Known(true);
        }
        sawUnknown = sawUnknown || (ET_TRUTH_UNKNOWN == element);
    }
    // A NULL left value makes each comparison unknown and so ends here as unknown, while a list
    // with no elements gives false.
    return sawUnknown ? Unknown() : Known(false);
}

} // namespace SQLEngine
} // namespace Korva
