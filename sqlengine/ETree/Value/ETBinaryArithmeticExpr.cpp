/*
 * Evaluates a two-operand arithmetic node by reading both operands into buffers the node owns and
 * then letting a functor compute the result from them. The constructor types each buffer from its
 * operand's metadata and hands the functor pointers to both, so a retrieval passes the functor
 * nothing but the request. Each retrieval clears the buffers, reads left then right, and calls the
 * functor. The operator kept in the node serves its type and log text and plays no part in the
 * arithmetic here.
 */
#include "sqlengine/ETree/Value/ETBinaryArithmeticExpr.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The node takes its functor even when an operand is missing and the base refuses it.
Support::SharedPtr<ETValueExpr> BinaryArithLeftOperand(Support::SharedPtr<ETValueExpr> in_left,
                                                       const Support::SharedPtr<ETValueExpr>& in_right,
                                                       DSIExtBinaryValueFunctor* in_functor)
{
    // Runs while the base class's arguments are evaluated, before m_functor exists. If the base
    // constructor then throws, that member is never built and its destructor never runs, so the
    // functor has to be deleted here.
    if (in_left.IsNull() || in_right.IsNull())
    {
        delete in_functor;
    }
    return in_left;
}
} // namespace

ETBinaryArithmeticExpr::ETBinaryArithmeticExpr(SEArithmeticExprType in_operator,
                                               Support::SqlTypeMetadata* in_leftMeta,
                                               Support::SharedPtr<ETValueExpr> in_left,
                                               Support::SqlTypeMetadata* in_rightMeta,
                                               Support::SharedPtr<ETValueExpr> in_right,
                                               DSIExtBinaryValueFunctor* in_functor)
    : ETBinaryValueExpr(BinaryArithLeftOperand(in_left, in_right, in_functor), in_right),
      m_functor(in_functor), m_operator(in_operator)
{
    m_leftData.CreateSqlData(in_leftMeta, true);
    // No size limit, so an operand is asked for its whole value and not for a piece.
    m_leftData.SetMaxSize(-1);
    m_rightData.CreateSqlData(in_rightMeta, true);
    m_rightData.SetMaxSize(-1);
    if (!m_functor.IsNull())
    {
        // The functor keeps the addresses of these members for its whole life. m_functor is
        // declared after both buffers and is therefore destroyed before them.
        m_functor->SetLeftData(&m_leftData);
        m_functor->SetRightData(&m_rightData);
    }
}

ETBinaryArithmeticExpr::~ETBinaryArithmeticExpr() {}

void ETBinaryArithmeticExpr::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitBinaryArithmeticExpr(this);
}

ETNodeType ETBinaryArithmeticExpr::GetNodeType() const
{
    switch (m_operator)
    {
    case SE_ARITH_ADD:
        return ET_NT_ADD;
    case SE_ARITH_SUBTRACT:
        return ET_NT_SUBTRACT;
    case SE_ARITH_MULTIPLY:
        return ET_NT_MULTIPLY;
    case SE_ARITH_DIVIDE:
        return ET_NT_DIVIDE;
    case SE_ARITH_NEGATE:
        // Negation has one operand, so it leaves the switch and ends in the error below, as does a
        // value outside the enumeration.
        break;
    }
    PSThrow::InvalidArgument("ETree/Value/ETBinaryArithmeticExpr", __LINE__);
}

Support::korva_wstring ETBinaryArithmeticExpr::GetLogString() const
{
    switch (m_operator)
    {
    case SE_ARITH_ADD:
        return Support::korva_wstring("ETBinaryArithmeticExpr +");
    case SE_ARITH_SUBTRACT:
        return Support::korva_wstring("ETBinaryArithmeticExpr -");
    case SE_ARITH_MULTIPLY:
        return Support::korva_wstring("ETBinaryArithmeticExpr *");
    case SE_ARITH_DIVIDE:
        return Support::korva_wstring("ETBinaryArithmeticExpr \\");
    case SE_ARITH_NEGATE:
        break;
    }
    PSThrow::InvalidArgument("ETree/Value/ETBinaryArithmeticExpr", __LINE__);
}

void ETBinaryArithmeticExpr::ResetCache()
{
    // The buffers outlive a row, so the previous row's NULL flag and length are still in them.
    m_leftData.GetSqlData()->SetNull(false);
    m_leftData.GetSqlData()->SetLength(0);
    m_rightData.GetSqlData()->SetNull(false);
    m_rightData.GetSqlData()->SetLength(0);
}

void ETBinaryArithmeticExpr::FetchOperands()
{
    ResetCache();
    m_left->RetrieveData(m_leftData);
    m_right->RetrieveData(m_rightData);
}

bool ETBinaryArithmeticExpr::RetrieveData(ETDataRequest& io_request)
{
    // A node without a functor is always a typed template, which replaces this operation.
    if (m_functor.IsNull())
    {
        PSThrow::InvalidOperation("RetrieveData", "ETree/Value/ETBinaryArithmeticExpr", __LINE__);
    }
    FetchOperands();
    // The functor finds the fresh operands through the pointers set in the constructor, so
    // FetchOperands must come first.
    return (*m_functor)(io_request);
}

} // namespace SQLEngine
} // namespace Korva
