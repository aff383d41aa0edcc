/*
 * Represents COUNT(*) as a leaf node without operands, so its type is fixed at construction
 * instead of being derived from children.
 */
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
AECountStarAggrFunction::AECountStarAggrFunction() : AETerminalExprT()
{
    InitializeMetadata();
}

// Does not call InitializeMetadata again; a copy relies on the base class copy for its type.
AECountStarAggrFunction::AECountStarAggrFunction(const AECountStarAggrFunction& in_other)
    : AETerminalExprT(in_other)
{
}

AECountStarAggrFunction::~AECountStarAggrFunction() {}

void AECountStarAggrFunction::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitCountStarAggrFunction(this);
}

AECountStarAggrFunction* AECountStarAggrFunction::Clone() const
{
    return new AECountStarAggrFunction(*this);
}

Support::korva_wstring AECountStarAggrFunction::GetLogString() const
{
    return Support::korva_wstring("AECountStarAggrFunction");
}

void AECountStarAggrFunction::InitializeMetadata()
{
    // Signed BIGINT, whatever is being counted.
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_BIGINT, false, Support::TDW_BUFFER_OWNED));
    // A count is a number of rows, never NULL.
    GetOwnColumnMetadata().m_columnLength = type->GetLengthOrIntervalPrecision();
    GetOwnColumnMetadata().m_nullable = DSI::DSI_NO_NULLS;
    // Comes last: the length above is read while the local pointer still holds the type, which is
    // handed over here.
    SetOwnMetadata(type);
}

} // namespace SQLEngine
} // namespace Korva
