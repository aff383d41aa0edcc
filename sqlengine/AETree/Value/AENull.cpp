#include "SQLEngine/AETree/Value/AENull.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The length of the NULL literal's type.
const korva_uint32 NULL_LENGTH = 1;
} // namespace

AENull::AENull()
{
    GetOwnColumnMetadata().m_collatingCoercibility = 0;
    GetOwnColumnMetadata().m_columnLength = NULL_LENGTH;
}

AENull::AENull(const AENull& in_other) : AETerminalExprT(in_other) {}

AENull::~AENull() {}

void AENull::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitNull(this);
}

AENull* AENull::Clone() const
{
    return new AENull(*this);
}

Support::korva_wstring AENull::GetLogString() const
{
    return Support::korva_wstring("AENull");
}

Support::SqlTypeMetadata* AENull::GetMetadata()
{
    if (m_nullMetadata.IsNull())
    {
        m_nullMetadata =
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                SQL_WCHAR, false, Support::TDW_BUFFER_OWNED);
        m_nullMetadata->SetOctetLength(static_cast<korva_uint32>(
            Support::EncodingInfo::GetNumBytesInCodeUnit(m_nullMetadata->GetEncoding())));
        m_nullMetadata->SetLengthOrIntervalPrecision(NULL_LENGTH);
    }
    return m_nullMetadata.Get();
}

korva_uint32 AENull::GetColumnSize()
{
    return GetMetadata()->GetColumnSize(GetOwnColumnMetadata().m_columnLength);
}

} // namespace SQLEngine
} // namespace Korva
