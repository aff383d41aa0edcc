#include "odbc/Descriptors/DescriptorRecord.h"

#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/BadPrecisionException.h"
#include "support/BadScaleException.h"
#include "support/BadTypeMetadataException.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/TypeMetadata.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

namespace
{
[[noreturn]] void ThrowHY021(const char* in_key)
{
    throw ErrorException(DIAG_HY021, ODBC_COMPONENT_ID, in_key, -1, -1);
}

// The metadata's own error under the state of a descriptor consistency check.
[[noreturn]] void Restate(const ErrorException& in_error, DiagState in_state)
{
    if (in_error.HasMessageParams())
    {
        throw ErrorException(in_state, in_error.GetComponentId(), in_error.GetMessageKeyOrText(),
                             in_error.GetMessageParams(), -1, -1);
    }
    throw ErrorException(in_state, in_error.GetComponentId(), in_error.GetMessageKeyOrText(), -1, -1);
}
} // namespace

DescriptorRecord::DescriptorRecord() : m_type(SQL_C_DEFAULT), m_intervalCode(0) {}

DescriptorRecord::~DescriptorRecord() {}

void DescriptorRecord::SetType(SQLSMALLINT in_type)
{
    if (SQL_DATETIME == in_type)
    {
        if (!DescriptorHelper::IsDatetimeCode(m_intervalCode))
        {
            ThrowHY021("InvalidDatetimeCodeIdent");
        }
        SetConciseType(DescriptorHelper::GetConciseTypeForDatetimeSubcode(m_intervalCode));
        return;
    }
    if (SQL_INTERVAL == in_type)
    {
        if (!DescriptorHelper::IsIntervalCode(m_intervalCode))
        {
            ThrowHY021("InvalidIntervalCode");
        }
        SetConciseType(DescriptorHelper::GetConciseTypeForIntervalSubcode(m_intervalCode));
        return;
    }
    if (!IsLegalGeneralType(in_type))
    {
        ThrowHY021("IllegalDescType");
    }
    m_type = in_type;
    SetConciseType(in_type);
}

void DescriptorRecord::SetTypeAndIntervalCode(SQLSMALLINT in_conciseType)
{
    m_type = DescriptorHelper::GetDescTypeFromConciseType(in_conciseType);
    m_intervalCode = DescriptorHelper::GetIntervalCodeFromConciseType(in_conciseType);
}

bool DescriptorRecord::IsLegalConciseType(SQLSMALLINT in_conciseType) const
{
    return IsLegalGeneralType(in_conciseType) || DescriptorHelper::IsConciseDateTimeType(in_conciseType) ||
           DescriptorHelper::IsConciseIntervalType(in_conciseType);
}

bool DescriptorRecord::IsLegalType(SQLSMALLINT in_type, SQLSMALLINT in_conciseType) const
{
    return IsLegalGeneralType(in_type) ||
           ((SQL_DATETIME == in_type) && DescriptorHelper::IsConciseDateTimeType(in_conciseType)) ||
           ((SQL_INTERVAL == in_type) && DescriptorHelper::IsConciseIntervalType(in_conciseType));
}

void DescriptorRecord::CheckConsistency(SQLSMALLINT in_conciseType, const TypeMetadata* in_metadata) const
{
    if (!IsLegalType(m_type, in_conciseType))
    {
        ThrowHY021("IllegalDescType");
    }
    if (!IsLegalConciseType(in_conciseType))
    {
        ThrowHY021("IllegalDescConciseType");
    }
    if ((SQL_DATETIME == m_type) && !DescriptorHelper::IsDatetimeCode(m_intervalCode))
    {
        ThrowHY021("InvalidDatetimeCodeIdent");
    }
    if ((SQL_INTERVAL == m_type) && !DescriptorHelper::IsIntervalCode(m_intervalCode))
    {
        ThrowHY021("InvalidIntervalCode");
    }
    try
    {
        in_metadata->CheckValidity();
    }
    catch (const BadScaleException& e)
    {
        Restate(e, DIAG_HY104);
    }
    catch (const BadPrecisionException& e)
    {
        Restate(e, DIAG_HY104);
    }
    catch (const BadTypeMetadataException& e)
    {
        Restate(e, DIAG_HY021);
    }
}
} // namespace ODBC
} // namespace Korva
