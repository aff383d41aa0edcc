#include "odbc/Descriptors/AppDescriptorRecord.h"

#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/InvalidCTypeException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/TypedDataWrapper/SqlCDataPool.h"
#include "support/TypedDataWrapper/SqlCTypeMetadataInitializer.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

AppDescriptorRecord::AppDescriptorRecord()
    : m_cData(SqlCDataPool::GetInstance().Get(SQL_C_DEFAULT)), m_indicatorPtr(nullptr),
      m_octetLengthPtr(nullptr), m_rowOffset(0)
{
    // A pooled value keeps the lengths, precision and scale of the record that last held it;
    // a new record starts from the plain defaults.
    SqlCTypeMetadata* metadata = m_cData->GetMetadata();
    *metadata = SqlCTypeMetadata();
    SqlCTypeMetadataInitializer::SetupNewSqlCTypeMetadata(SQL_C_DEFAULT, *metadata, true);
    m_cData->SetDataLength(0);
}

AppDescriptorRecord::~AppDescriptorRecord()
{
    SqlCDataPool::GetInstance().Release(m_cData);
}

bool AppDescriptorRecord::IsLegalGeneralType(SQLSMALLINT in_type) const
{
    switch (in_type)
    {
    case SQL_C_CHAR:
    case SQL_C_WCHAR:
    case SQL_C_BIT:
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
    case SQL_C_FLOAT:
    case SQL_C_DOUBLE:
    case SQL_C_NUMERIC:
    case SQL_C_BINARY:
    case SQL_C_GUID:
    case SQL_C_DEFAULT:
        return true;
    default:
        return false;
    }
}

void AppDescriptorRecord::SetConciseType(SQLSMALLINT in_conciseType)
{
    if (!IsLegalConciseType(in_conciseType))
    {
        throw InvalidCTypeException("IllegalDescConciseType");
    }
    m_cData->SetSqlCType(in_conciseType);
    SetTypeAndIntervalCode(in_conciseType);
}

bool AppDescriptorRecord::IsSupportedField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_NUM_PREC_RADIX:
    case SQL_DESC_TYPE:
    case SQL_DESC_LENGTH:
    case SQL_DESC_OCTET_LENGTH_PTR:
    case SQL_DESC_PRECISION:
    case SQL_DESC_SCALE:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_INDICATOR_PTR:
    case SQL_DESC_DATA_PTR:
    case SQL_DESC_OCTET_LENGTH:
        return true;
    default:
        return false;
    }
}

void AppDescriptorRecord::GetField(IWarningListener* in_listener, SQLSMALLINT in_field, SQLPOINTER out_value,
                                   SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                                   bool in_isLengthInChars)
{
    const SqlCTypeMetadata* metadata = m_cData->GetMetadata();
    const bool isNumeric = metadata->IsApproximateNumericType() || metadata->IsExactNumericType();
    const bool isDatetimeOrInterval = metadata->IsDatetimeType() || metadata->IsIntervalType();
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetSqlCType(), out_value, out_length);
        return;
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_LENGTH:
        DescriptorHelper::PutIntegerField(
            in_field, isNumeric ? metadata->GetPrecision() : metadata->GetLengthOrIntervalPrecision(),
            out_value, out_length);
        return;
    case SQL_DESC_NUM_PREC_RADIX:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetNumPrecRadix(), out_value, out_length);
        return;
    case SQL_DESC_TYPE:
        DescriptorHelper::PutIntegerField(in_field, m_type, out_value, out_length);
        return;
    case SQL_DESC_OCTET_LENGTH_PTR:
        DescriptorHelper::PutValue(m_octetLengthPtr, out_value, out_length);
        return;
    case SQL_DESC_PRECISION:
        DescriptorHelper::PutIntegerField(
            in_field,
            (isNumeric || isDatetimeOrInterval)
                ? metadata->GetPrecision()
                : static_cast<SQLSMALLINT>(metadata->GetLengthOrIntervalPrecision() & 0xFFFF),
            out_value, out_length);
        return;
    case SQL_DESC_SCALE:
        DescriptorHelper::PutIntegerField(
            in_field, isDatetimeOrInterval ? metadata->GetPrecision() : metadata->GetScale(), out_value,
            out_length);
        return;
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        DescriptorHelper::PutIntegerField(in_field, m_intervalCode, out_value, out_length);
        return;
    case SQL_DESC_INDICATOR_PTR:
        DescriptorHelper::PutValue(m_indicatorPtr, out_value, out_length);
        return;
    case SQL_DESC_DATA_PTR:
        DescriptorHelper::PutValue(m_cData->GetBuffer(), out_value, out_length);
        return;
    case SQL_DESC_OCTET_LENGTH:
        DescriptorHelper::PutIntegerField(in_field, metadata->GetBufferLength(), out_value, out_length);
        return;
    default:
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}

void AppDescriptorRecord::SetField(SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_bufferLength)
{
    SqlCTypeMetadata* metadata = m_cData->GetMetadata();
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
        SetConciseType(static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        metadata->SetLengthOrIntervalPrecisionOverridden();
        if (SQL_INTERVAL != m_type)
        {
            metadata->SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_TYPE:
        SetType(static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    case SQL_DESC_LENGTH:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        if (SQL_INTERVAL != m_type)
        {
            metadata->SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_OCTET_LENGTH_PTR:
        m_octetLengthPtr = static_cast<SQLLEN*>(in_value);
        return;
    case SQL_DESC_PRECISION:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata->SetPrecision(static_cast<korva_int16>(value));
        metadata->SetPrecisionOverridden();
        if (SQL_INTERVAL == m_type)
        {
            metadata->SetScale(static_cast<korva_int16>(value));
        }
        else
        {
            metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        }
        return;
    }
    case SQL_DESC_SCALE:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata->SetScale(static_cast<korva_int16>(value));
        if (SQL_INTERVAL == m_type)
        {
            metadata->SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        m_intervalCode = static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    case SQL_DESC_INDICATOR_PTR:
        m_indicatorPtr = static_cast<SQLLEN*>(in_value);
        return;
    case SQL_DESC_DATA_PTR:
        CheckConsistency(metadata->GetSqlCType(), metadata);
        m_cData->SetBuffer(in_value);
        return;
    case SQL_DESC_OCTET_LENGTH:
        metadata->SetBufferLength(
            DescriptorHelper::GetAppBufferLength(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    default:
        // The radix and every other identifier are refused before they get here.
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}
} // namespace ODBC
} // namespace Korva
