#include "SQLEngine/AETree/Value/AENegate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
AENegate::AENegate(Support::SharedPtr<AEValueExpr> in_operand) : AEUnaryValueExpr(in_operand) {}

AENegate::AENegate(const AENegate& in_other) : AEUnaryValueExpr(in_other) {}

AENegate::~AENegate() {}

void AENegate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitNegate(this);
}

AENegate* AENegate::Clone() const
{
    return new AENegate(*this);
}

Support::SqlTypeMetadata* AENegate::GetMetadata()
{
    Support::SqlTypeMetadata* operand = AEUnaryValueExpr::GetMetadata();
    if (!operand->IsUnsigned())
    {
        return operand;
    }
    korva_int16 signedType = 0;
    switch (operand->GetSqlType())
    {
    case SQL_TINYINT:
        signedType = SQL_SMALLINT;
        break;
    case SQL_SMALLINT:
        signedType = SQL_INTEGER;
        break;
    case SQL_INTEGER:
        signedType = SQL_BIGINT;
        break;
    case SQL_BIGINT:
        signedType = SQL_NUMERIC;
        break;
    default:
        return operand;
    }
    if (m_signedMetadata.IsNull() || (signedType != m_signedMetadata->GetSqlType()))
    {
        m_signedMetadata =
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                signedType, false, Support::TDW_BUFFER_OWNED);
        if (SQL_NUMERIC == signedType)
        {
            // 18446744073709551615 has 20 digits.
            m_signedMetadata->SetPrecision(20);
            m_signedMetadata->SetScale(0);
        }
    }
    return m_signedMetadata.Get();
}

Support::korva_wstring AENegate::GetLogString() const
{
    return Support::korva_wstring("AENegate");
}

} // namespace SQLEngine
} // namespace Korva
