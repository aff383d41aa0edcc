/*
 * Holds what a statement knows about one parameter's SQL type and turns ODBC descriptor field
 * numbers into reads and writes of that knowledge. The type's details sit in one SqlTypeMetadata
 * object, while the verbose type and interval code are inherited members kept beside it, so a type
 * change has to update both. GetField and SetField are switches over the field number, and for
 * several fields they choose the metadata slot by whether the verbose type is a datetime or
 * interval. A type should be set before its length, precision or scale, because SetConciseType
 * puts the type's defaults over the metadata.
 */
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"

#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/InvalidSQLTypeException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

namespace
{
// Integer, exact and approximate types together make up the numbers whose sign SetConciseType
// looks after.
bool IsNumber(const Support::SqlTypeMetadata& in_metadata)
{
    return in_metadata.IsIntegerType() || in_metadata.IsExactNumericType() ||
           in_metadata.IsApproximateNumericType();
}

// Dereferences the process-wide factory instance, so that instance must exist before the first
// record is constructed.
SqlTypeMetadataFactory& MetadataFactory()
{
    return *SingletonWrapperT<SqlTypeMetadataFactory>::s_instance;
}
} // namespace

// Starts with SQL type 0 and the binding marked changed, so the first HasBindingChanged call
// reports a new record even if no field was written.
ImplParamDescriptorRecord::ImplParamDescriptorRecord(korva_uint16 in_recordNumber)
    : m_metadata(MetadataFactory().CreateNewSqlTypeMetadata(0, false, TDW_BUFFER_OWNED)),
      m_parameterType(SQL_PARAM_INPUT), m_nullable(SQL_NULLABLE), m_caseSensitive(SQL_FALSE),
      m_unnamed(SQL_UNNAMED), m_isBindingChanged(true), m_recordNumber(in_recordNumber)
{
}

ImplParamDescriptorRecord::~ImplParamDescriptorRecord() {}

// Works as an allow list: a type without a case here, such as type 0 or the verbose SQL_DATETIME,
// gets false. A newly supported parameter type needs its own case.
bool ImplParamDescriptorRecord::IsLegalGeneralType(SQLSMALLINT in_type) const
{
    switch (in_type)
    {
    case SQL_CHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
    case SQL_BIGINT:
    case SQL_TINYINT:
    case SQL_BIT:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_GUID:
        return true;
    default:
        return false;
    }
}

// Runs in a fixed order: check the type, note what the old type was, overwrite the metadata, then
// correct the sign and update the inherited type members.
void ImplParamDescriptorRecord::SetConciseType(SQLSMALLINT in_conciseType)
{
    // Checked before anything is touched, so a refused type leaves the metadata and the verbose
    // type as they were.
    if (!IsLegalConciseType(in_conciseType))
    {
        throw InvalidSQLTypeException("IllegalDescConciseType");
    }
    // A text, a date or bytes count as unsigned; a number bound where one was described has a sign.
    const bool wasNumber = IsNumber(*m_metadata);
    // Both flags have to be read before SetTypeDefaults, which changes the same metadata object in
    // place. A record that had no type yet is left with the sign the defaults gave it.
    const bool hadType = Support::TDW_SQL_NOTYPE != m_metadata->GetTDWType();
    MetadataFactory().SetTypeDefaults(in_conciseType, *m_metadata);
    // Going from SQL_VARCHAR to SQL_INTEGER, hadType is true and wasNumber is false, so a metadata
    // object that still says unsigned is made signed. Going from SQL_INTEGER to SQL_BIGINT,
    // wasNumber is true and the flag stays as SetTypeDefaults left it, which keeps a sign chosen
    // for a number.
    if (hadType && !wasNumber && IsNumber(*m_metadata) && m_metadata->IsUnsigned())
    {
        m_metadata->SetIsUnsigned(false);
    }
    // GetField and SetField test m_type, not the metadata, to recognise datetimes and intervals,
    // so the inherited members must follow the new type too.
    SetTypeAndIntervalCode(in_conciseType);
}

// Matches the cases of GetField one for one; a field added here without a case there would end in
// its internal error. SetField differs: it has no case for the fixed precision flag, the two type
// names or the radix, but does accept SQL_DESC_DATA_PTR.
bool ImplParamDescriptorRecord::IsSupportedField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_CASE_SENSITIVE:
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_NUM_PREC_RADIX:
    case SQL_DESC_PARAMETER_TYPE:
    case SQL_DESC_TYPE:
    case SQL_DESC_LENGTH:
    case SQL_DESC_PRECISION:
    case SQL_DESC_SCALE:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_NULLABLE:
    case SQL_DESC_NAME:
    case SQL_DESC_UNNAMED:
    case SQL_DESC_OCTET_LENGTH:
        return true;
    default:
        return false;
    }
}

// Text fields go through ExtractStringData with the buffer length and its unit; integer fields
// ignore both of those arguments.
void ImplParamDescriptorRecord::GetField(IWarningListener* in_listener, SQLSMALLINT in_field,
                                         SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                         SQLINTEGER* out_length, bool in_isLengthInChars)
{
    const SqlTypeMetadata& metadata = *m_metadata;
    const bool isTimeOrInterval = (SQL_DATETIME == m_type) || (SQL_INTERVAL == m_type);
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
        DescriptorHelper::PutIntegerField(in_field, metadata.GetSqlType(), out_value, out_length);
        return;
    case SQL_DESC_UNSIGNED:
        DescriptorHelper::PutIntegerField(in_field, metadata.IsUnsigned() ? SQL_TRUE : SQL_FALSE, out_value,
                                          out_length);
        return;
    case SQL_DESC_FIXED_PREC_SCALE:
        DescriptorHelper::PutIntegerField(in_field, metadata.IsFixedPrecScale() ? SQL_TRUE : SQL_FALSE,
                                          out_value, out_length);
        return;
    case SQL_DESC_CASE_SENSITIVE:
        DescriptorHelper::PutIntegerField(in_field, m_caseSensitive, out_value, out_length);
        return;
    case SQL_DESC_TYPE_NAME:
        DescriptorHelper::ExtractStringData(in_listener, metadata.GetTypeName(), in_bufferLength, out_value,
                                            out_length, in_isLengthInChars);
        return;
    // An exact numeric answers with its precision; other types answer with the slot that holds
    // either a length or an interval's leading precision.
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
        DescriptorHelper::PutIntegerField(
            in_field,
            metadata.IsExactNumericType() ? metadata.GetPrecision() : metadata.GetLengthOrIntervalPrecision(),
            out_value, out_length);
        return;
    case SQL_DESC_LOCAL_TYPE_NAME:
        DescriptorHelper::ExtractStringData(in_listener, metadata.GetLocalTypeName(), in_bufferLength,
                                            out_value, out_length, in_isLengthInChars);
        return;
    case SQL_DESC_NUM_PREC_RADIX:
        DescriptorHelper::PutIntegerField(in_field, metadata.GetNumPrecRadix(), out_value, out_length);
        return;
    case SQL_DESC_PARAMETER_TYPE:
        DescriptorHelper::PutIntegerField(in_field, m_parameterType, out_value, out_length);
        return;
    case SQL_DESC_TYPE:
        DescriptorHelper::PutIntegerField(in_field, m_type, out_value, out_length);
        return;
    // The stored length is passed through GetColumnSize, so the answer is the column size the
    // metadata works out for the type and not necessarily the raw slot.
    case SQL_DESC_LENGTH:
        DescriptorHelper::PutIntegerField(
            in_field, metadata.GetColumnSize(metadata.GetLengthOrIntervalPrecision()), out_value, out_length);
        return;
    case SQL_DESC_PRECISION:
    {
        // Numbers, datetimes and intervals have a real precision. For other types the length
        // stands in, cut to its low 16 bits because the field is a SQLSMALLINT: a length of 200
        // reads as 200, one of 70000 as 4464.
        const bool isNumeric = metadata.IsApproximateNumericType() || metadata.IsExactNumericType();
        DescriptorHelper::PutIntegerField(
            in_field,
            (isNumeric || isTimeOrInterval)
                ? metadata.GetPrecision()
                : static_cast<SQLSMALLINT>(metadata.GetLengthOrIntervalPrecision() & 0xFFFF),
            out_value, out_length);
        return;
    }
    // For datetimes and intervals the digits of fractional seconds are kept as precision, so that
    // is what the scale reports.
    case SQL_DESC_SCALE:
        DescriptorHelper::PutIntegerField(in_field,
                                          isTimeOrInterval ? metadata.GetPrecision() : metadata.GetScale(),
                                          out_value, out_length);
        return;
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        DescriptorHelper::PutIntegerField(in_field, m_intervalCode, out_value, out_length);
        return;
    case SQL_DESC_NULLABLE:
        DescriptorHelper::PutIntegerField(in_field, m_nullable, out_value, out_length);
        return;
    case SQL_DESC_NAME:
        DescriptorHelper::ExtractStringData(in_listener, m_name, in_bufferLength, out_value, out_length,
                                            in_isLengthInChars);
        return;
    case SQL_DESC_UNNAMED:
        DescriptorHelper::PutIntegerField(in_field, m_unnamed, out_value, out_length);
        return;
    case SQL_DESC_OCTET_LENGTH:
        DescriptorHelper::PutIntegerField(in_field, metadata.GetOctetLength(), out_value, out_length);
        return;
    default:
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}

void ImplParamDescriptorRecord::SetField(SQLSMALLINT in_field, SQLPOINTER in_value,
                                         SQLINTEGER in_bufferLength)
{
    // Set before the switch, so a write that then throws or is ignored also leaves the record
    // marked as changed.
    m_isBindingChanged = true;
    SqlTypeMetadata& metadata = *m_metadata;
    const bool isTimeOrInterval = (SQL_DATETIME == m_type) || (SQL_INTERVAL == m_type);
    switch (in_field)
    {
    case SQL_DESC_CONCISE_TYPE:
        SetConciseType(static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    case SQL_DESC_UNSIGNED:
        // Exactly SQL_TRUE makes the type unsigned; any other number makes it signed.
        metadata.SetIsUnsigned(SQL_TRUE == DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    case SQL_DESC_CASE_SENSITIVE:
        m_caseSensitive = static_cast<SQLINTEGER>(DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata.SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        // Precision follows the length so that both slots agree: writing 10 on a SQL_DECIMAL
        // stores 10 in each, and GetField reads the precision one back. Datetimes and intervals
        // are left out because their precision means fractional seconds, and approximate numbers
        // keep the precision of their type.
        if (!isTimeOrInterval && !metadata.IsApproximateNumericType())
        {
            metadata.SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_PARAMETER_TYPE:
    {
        const SQLLEN type = DescriptorHelper::GetIntegerField(in_field, in_value);
        if ((SQL_PARAM_INPUT != type) && (SQL_PARAM_INPUT_OUTPUT != type) && (SQL_PARAM_OUTPUT != type))
        {
            // Any other type would reach the execution with no direction to send or read it in.
            throw ErrorException(DIAG_HY105, ODBC_COMPONENT_ID, "InvalidParamInputOutputType", -1, -1);
        }
        // Reached after the check, so a refused direction leaves the earlier one in force.
        m_parameterType = static_cast<SQLSMALLINT>(type);
        return;
    }
    case SQL_DESC_TYPE:
        SetType(static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    case SQL_DESC_LENGTH:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        // For an interval the shared slot holds the leading precision, which a length must not
        // overwrite, so the value goes to the column size instead.
        if (SQL_INTERVAL == m_type)
        {
            metadata.SetColumnSize(static_cast<korva_uint32>(value));
        }
        else
        {
            metadata.SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        }
        if (!isTimeOrInterval && !metadata.IsApproximateNumericType())
        {
            metadata.SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_PRECISION:
    {
        // The write is dropped without an error and without reading in_value, since an approximate
        // number's precision belongs to its type.
        if (metadata.IsApproximateNumericType())
        {
            return;
        }
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata.SetPrecision(static_cast<korva_int16>(value));
        // Precision and scale are two names for the fractional seconds here: writing 3 on a
        // timestamp sets both to 3, so either field reads back 3. Other types copy the value to
        // the length slot instead, which for an interval would destroy the leading precision.
        if (isTimeOrInterval)
        {
            metadata.SetScale(static_cast<korva_int16>(value));
        }
        else
        {
            metadata.SetLengthOrIntervalPrecision(static_cast<korva_uint32>(value));
        }
        return;
    }
    case SQL_DESC_SCALE:
    {
        const SQLLEN value = DescriptorHelper::GetIntegerField(in_field, in_value);
        metadata.SetScale(static_cast<korva_int16>(value));
        // Mirrors the SQL_DESC_PRECISION case; without it GetField, which reads the scale of these
        // types from the precision, would return the old value.
        if (isTimeOrInterval)
        {
            metadata.SetPrecision(static_cast<korva_int16>(value));
        }
        return;
    }
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        m_intervalCode = static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    case SQL_DESC_NULLABLE:
        m_nullable = static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    // The pointer itself is not stored. As ODBC defines for this descriptor, writing the field
    // asks for a consistency check of the record as it stands, so it belongs after the type,
    // length, precision and scale.
    case SQL_DESC_DATA_PTR:
        CheckConsistency(metadata.GetSqlType(), &metadata);
        return;
    case SQL_DESC_NAME:
        // A null pointer clears the name whatever the length says, which is why it is tested
        // before the length.
        if (nullptr == in_value)
        {
            m_name = korva_wstring();
            return;
        }
        // SQL_NTS is itself negative (-3), so it has to be let through by name; -1 is refused and
        // 0 is accepted as a counted length.
        if ((in_bufferLength < 0) && (SQL_NTS != in_bufferLength))
        {
            // Its length is the text's own (SQL_NTS) or counted; any other is no length.
            throw ErrorException(DIAG_HY090, ODBC_COMPONENT_ID, "InvalidStrOrBuffLen", -1, -1);
        }
        Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(
            in_value, in_bufferLength, true, m_name);
        return;
    case SQL_DESC_UNNAMED:
        m_unnamed = static_cast<SQLSMALLINT>(DescriptorHelper::GetIntegerField(in_field, in_value));
        return;
    case SQL_DESC_OCTET_LENGTH:
        metadata.SetOctetLength(
            static_cast<korva_uint32>(DescriptorHelper::GetIntegerField(in_field, in_value)));
        return;
    default:
        // The read-only fields have no writer here.
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}
} // namespace ODBC
} // namespace Korva
