/*
 * Answers whether a value is NULL by reading it into a request kept by the node and looking at the
 * NULL flag and, under the empty-string setting, the length. The operand must be open before
 * Evaluate.
 */
#include "sqlengine/ETree/Boolean/ETNullPredicate.h"

#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETNullPredicate::ETNullPredicate(Support::SqlTypeMetadata* in_type,
                                 Support::SharedPtr<ETValueExpr> in_operand, bool in_isEmptyStringNull)
    : ETUnaryExprT(in_operand), m_data(in_type, true), m_isEmptyStringNull(in_isEmptyStringNull)
{
    m_data.SetMaxSize(-1);
}

ETNullPredicate::~ETNullPredicate() {}

void ETNullPredicate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitNullPredicate(this);
}

ETNodeType ETNullPredicate::GetNodeType() const
{
    return ET_NT_NULL_PREDICATE;
}

Support::korva_wstring ETNullPredicate::GetLogString() const
{
    return Support::korva_wstring("ETNullPredicate");
}

void ETNullPredicate::Open()
{
    m_operand->Open();
}

void ETNullPredicate::Close()
{
    m_operand->Close();
}

void ETNullPredicate::Reset()
{
    m_operand->Reset();
}

bool ETNullPredicate::IsOpen() const
{
    return m_operand->IsOpen();
}

bool ETNullPredicate::Evaluate()
{
    Support::SqlData* value = m_data.GetSqlData();
    // The request is reused, so a NULL from the previous row would otherwise linger.
    value->SetNull(false);
    value->SetLength(0);
    m_operand->RetrieveData(m_data);
    // The answer is known even for a NULL. An empty string gives true with the setting on and
    // false with it off; 'a' gives false either way.
    return Known(value->IsNull() || (m_isEmptyStringNull && (0 == value->GetLength())));
}

} // namespace SQLEngine
} // namespace Korva
