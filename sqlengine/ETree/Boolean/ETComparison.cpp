/*
 * Compares two value expressions by reading both into request objects held by the node and letting
 * a functor judge them. The functor is bound to those requests once, at construction, so each
 * evaluation only has to refill them before calling it. NULL operands are settled before the
 * functor runs, and the result goes out through Known or Unknown.
 */
#include "sqlengine/ETree/Boolean/ETComparison.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

ETComparison::ETComparison(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                           SharedPtr<ETValueExpr> in_left, SharedPtr<ETValueExpr> in_right,
                           DSIExtBinaryBooleanFunctor* in_functor, bool in_isEmptyStringNull)
    : ETBinaryExprT(in_left, in_right), m_leftData(in_type, true), m_rightData(in_type, true),
      m_operator(in_operator), m_isEmptyStringNull(in_isEmptyStringNull), m_functor(in_functor)
{
    m_leftData.SetMaxSize(-1);
    m_rightData.SetMaxSize(-1);
    // The functor keeps working on these two members, so they must outlive it; it is declared
    // after them and is therefore destroyed first.
    if (m_functor)
    {
        m_functor->SetLeftData(&m_leftData);
        m_functor->SetRightData(&m_rightData);
    }
}

ETComparison::~ETComparison() {}

void ETComparison::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitComparison(this);
}

ETNodeType ETComparison::GetNodeType() const
{
    return ET_NT_COMPARISON;
}

Support::korva_wstring ETComparisonOperatorText(SEComparisonType in_operator)
{
    // Indexed directly by the operator's value, so the names must stay in the enum's order.
    static const char* const s_names[] = {"EQ", "NE", "GT", "GE", "LT", "LE"};
    if ((in_operator < SE_COMP_EQ) || (in_operator > SE_COMP_LE))
    {
        PSThrow::InvalidOperation("GetLogString", "ETree/Boolean/ETComparison", __LINE__);
    }
    return Support::korva_wstring(s_names[in_operator]);
}

Support::korva_wstring ETComparison::GetLogString() const
{
    Support::korva_wstring text("ETComparison: ");
    text += ETComparisonOperatorText(m_operator);
    return text;
}

void ETComparison::Open()
{
    m_left->Open();
    m_right->Open();
}

void ETComparison::Close()
{
    m_left->Close();
    m_right->Close();
}

void ETComparison::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

bool ETComparison::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETComparison::FetchOperands()
{
    // Both requests are cleared before either operand is read, so a NULL mark or length from the
    // previous row cannot remain.
    for (ETDataRequest* request : {&m_leftData, &m_rightData})
    {
        request->GetSqlData()->SetNull(false);
        request->GetSqlData()->SetLength(0);
    }
    m_left->RetrieveData(m_leftData);
    m_right->RetrieveData(m_rightData);
}

bool ETComparison::IsLeftNull() const
{
    return m_leftData.GetSqlData()->IsNull();
}

bool ETComparison::IsRightNull() const
{
    return m_rightData.GetSqlData()->IsNull();
}

bool ETComparison::Evaluate()
{
    FetchOperands();
    const bool leftNull = IsLeftNull();
    const bool rightNull = IsRightNull();
    if (leftNull || rightNull)
    {
        // Under the setting a NULL stands for an empty string, so it still meets another empty one.
        const ETDataRequest& other = leftNull ? m_rightData : m_leftData;
        // With the setting on, NULL against NULL or against a zero-length value goes on to the
        // functor, while NULL against 'abc' is unknown. With it off, one NULL is enough for
        // unknown.
        const bool otherIsEmpty = (leftNull && rightNull) || (0 == other.GetSqlData()->GetLength());
        if (!m_isEmptyStringNull || !otherIsEmpty)
        {
            return Unknown();
        }
    }
    return Known(m_functor->Evaluate());
}

} // namespace SQLEngine
} // namespace Korva
