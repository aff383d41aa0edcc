/*
 * Gives the aggregate nodes their shared argument handling: the constructor builds one request
 * from the argument's type, PullArgument refills it for a row and GetArgBuffer exposes the bytes
 * it received. Close shuts the operand before Reset empties the group. Two free helpers raise an
 * interval field overflow and count decimal digits.
 */
#include "sqlengine/ETree/Value/ETAggregateFn.h"

#include "dsi/RowStore/TemporaryTable.h"
#include "sqlengine/ETree/ETAggrAccumulatorT.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/SESqlEngineException.h"
#include "support/DiagState.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
ETAggregateFn::ETAggregateFn(Support::SharedPtr<ETValueExpr> in_argument,
                             Support::SqlTypeMetadata* in_argMetadata, SEAggrFunctionID in_aggregationType,
                             SESetQuantifier in_quantifierType)
    : ETUnaryValueExpr(in_argument), m_argMetadata(in_argMetadata), m_aggregationType(in_aggregationType),
      m_quantifierType(in_quantifierType)
{
    m_argRequest.CreateSqlData(in_argMetadata, true);
    if (in_argMetadata->IsLOBType())
    {
        m_argRequest.SetMaxSize(static_cast<korva_int32>(DSI::TemporaryTable::GetMaxCachedLOBSize()));
    }
    else if (in_argMetadata->IsCharacterType() || in_argMetadata->IsWideCharacterType() ||
             in_argMetadata->IsBinaryType())
    {
        m_argRequest.SetMaxSize(-1);
    }
}

ETAggregateFn::~ETAggregateFn() {}

void ETAggregateFn::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitAggregateFn(this);
}

ETNodeType ETAggregateFn::GetNodeType() const
{
    return ET_NT_AGGREGATE_FN;
}

void ETAggregateFn::Close()
{
    m_operand->Close();
    Reset();
}

bool ETAggregateFn::PullArgument()
{
    Support::SqlData* data = m_argRequest.GetSqlData();
    // The same SqlData serves row after row, so the flag is cleared first; a NULL left by the
    // previous row could otherwise be taken for this row's.
    data->SetNull(false);
    m_operand->RetrieveData(m_argRequest);
    return !data->IsNull();
}

const void* ETAggregateFn::GetArgBuffer()
{
    return m_argRequest.GetSqlData()->GetBuffer();
}

void ThrowETAggrIntervalOverflow()
{
    throw SESqlEngineException(Support::DIAG_22015, Support::korva_wstring("IntervalFieldOverflow"), -1, -1);
}

// Divides by ten until one digit is left: 1234 goes 123, 12, 1 and gives 4, and 0 gives 1.
korva_uint32 GetETAggrDigitCount(korva_uint32 in_value)
{
    korva_uint32 digits = 1;
    for (; in_value >= 10; in_value /= 10)
    {
        ++digits;
    }
    return digits;
}
} // namespace SQLEngine
} // namespace Korva
