/*
 * Computes a unary arithmetic value by reading the operand into m_data and letting the functor
 * work on that buffer. The constructor binds the functor to the buffer once, so each RetrieveData
 * only refills it through FetchOperand and calls the functor with the caller's request.
 */
#include "sqlengine/ETree/Value/ETUnaryArithmeticExpr.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The node takes its functor even when the operand is missing and the base refuses it.
Support::SharedPtr<ETValueExpr> UnaryArithOperand(Support::SharedPtr<ETValueExpr> in_operand,
                                                  DSIExtUnaryValueFunctor* in_functor)
{
    // Runs as the argument of the base constructor, before m_functor exists. If the base throws,
    // m_functor is never constructed and could not free the functor, so that happens here; with an
    // operand present, m_functor takes it over.
    if (in_operand.IsNull())
    {
        delete in_functor;
    }
    return in_operand;
}
} // namespace

ETUnaryArithmeticExpr::ETUnaryArithmeticExpr(Support::SqlTypeMetadata* in_meta,
                                             Support::SharedPtr<ETValueExpr> in_operand,
                                             DSIExtUnaryValueFunctor* in_functor)
    : ETUnaryValueExpr(UnaryArithOperand(in_operand, in_functor)), m_functor(in_functor)
{
    m_data.CreateSqlData(in_meta, true);
    m_data.SetMaxSize(-1);
    if (!m_functor.IsNull())
    {
        // The functor is given the address of m_data, which is declared before m_functor and
        // therefore outlives it during destruction.
        m_functor->SetData(&m_data);
    }
}

ETUnaryArithmeticExpr::~ETUnaryArithmeticExpr() {}

void ETUnaryArithmeticExpr::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitUnaryArithmeticExpr(this);
}

ETNodeType ETUnaryArithmeticExpr::GetNodeType() const
{
    return ET_NT_UNARY_ARITHMETIC_EXPR;
}

Support::korva_wstring ETUnaryArithmeticExpr::GetLogString() const
{
    return Support::korva_wstring("ETUnaryArithmeticExpr - (unary)");
}

bool ETUnaryArithmeticExpr::FetchOperand()
{
    Support::SqlData* data = m_data.GetSqlData();
    // Clears what the previous row left. Without this, a NULL row could leave its flag set for a
    // following row whose operand writes only a value.
    data->SetNull(false);
    data->SetLength(0);
    m_operand->RetrieveData(m_data);
    return data->IsNull();
}

bool ETUnaryArithmeticExpr::RetrieveData(ETDataRequest& io_request)
{
    // A node without a functor is always a typed template, which replaces this operation.
    if (m_functor.IsNull())
    {
        PSThrow::InvalidOperation("RetrieveData", "ETree/Value/ETUnaryArithmeticExpr", __LINE__);
    }
    // For a NULL operand the target becomes NULL and false says that no piece remains; otherwise
    // the functor's own return value tells whether more follows.
    if (FetchOperand())
    {
        io_request.GetSqlData()->SetNull(true);
        return false;
    }
    return (*m_functor)(io_request);
}

} // namespace SQLEngine
} // namespace Korva
