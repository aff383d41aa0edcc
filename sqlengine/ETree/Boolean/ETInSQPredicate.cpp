/*
 * Evaluates IN over a subquery by giving the base class's Scan a row test that runs the supplied
 * functor. The functor is bound once to the two inherited requests, so each row only refills them
 * before the functor runs.
 */
#include "sqlengine/ETree/Boolean/ETInSQPredicate.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETInSQPredicate::ETInSQPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                                 Support::AutoPtr<ETRelationalExpr> in_subquery,
                                 DSIExtBinaryBooleanFunctor* in_functor)
    : ETComplexBooleanExpr(in_type, in_left, in_subquery), m_functor(in_functor)
{
    if (m_functor)
    {
        m_functor->SetLeftData(&m_leftData);
        m_functor->SetRightData(&m_rightData);
    }
}

ETInSQPredicate::~ETInSQPredicate() {}

void ETInSQPredicate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitInSQPredicate(this);
}

ETNodeType ETInSQPredicate::GetNodeType() const
{
    return ET_NT_IN_SQ_PREDICATE;
}

Support::korva_wstring ETInSQPredicate::GetLogString() const
{
    return Support::korva_wstring("ETInSQPredicate");
}

bool ETInSQPredicate::Evaluate()
{
    // The first false selects the ANY rule: for 5 against rows 3, NULL, 5 the tests give false,
    // unknown, true, and the walk ends with true. The second keeps a NULL unknown even beside an
    // empty string.
    return Scan(
        false, [this]()
        { return ETPairTruth(m_leftData, m_rightData, false, [this]() { return m_functor->Evaluate(); }); });
}

void ETInSQPredicate::Close()
{
    m_isRead = false;
    DropValues();
    ETComplexBooleanExpr::Close();
}

} // namespace SQLEngine
} // namespace Korva
