#include "sqlengine/DSIExtParameterValue.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeType.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/WideStringConverter.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using Support::TDWType;

namespace
{
const char* const PARAMETER_VALUE_SOURCE = "DSIExtParameterValue";

void CheckType(TDWType in_expected, TDWType in_held)
{
    if (in_expected != in_held)
    {
        PSThrow::InvalidOperation("CheckType", PARAMETER_VALUE_SOURCE, __LINE__);
    }
}

// The process's converter once the driver has made it.
Support::IWStringConverter* GetParameterValueConverter()
{
    if (nullptr != Support::Platform::s_platform)
    {
        return Support::Platform::s_platform->GetWStringConverter();
    }
    static Support::WideStringConverter s_parameterValueConverter;
    return &s_parameterValueConverter;
}

void CheckDefault(bool in_isDefault)
{
    if (in_isDefault)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_CANNOT_RETRIEVE_DEFAULT_PARAM));
    }
}
} // namespace

TDWType DSIExtParameterValue::ValueKindOf(TDWType in_type)
{
    switch (in_type)
    {
    case Support::TDW_SQL_VARCHAR:
    case Support::TDW_SQL_LONGVARCHAR:
        return Support::TDW_SQL_CHAR;
    case Support::TDW_SQL_WVARCHAR:
    case Support::TDW_SQL_WLONGVARCHAR:
        return Support::TDW_SQL_WCHAR;
    case Support::TDW_SQL_VARBINARY:
    case Support::TDW_SQL_LONGVARBINARY:
        return Support::TDW_SQL_BINARY;
    case Support::TDW_SQL_DECIMAL:
        return Support::TDW_SQL_NUMERIC;
    case Support::TDW_SQL_FLOAT:
        return Support::TDW_SQL_DOUBLE;
    default:
        return in_type;
    }
}

DSIExtParameterValue::DSIExtParameterValue(Support::SqlTypeMetadata* in_metadata, ETValueExpr* in_value,
                                           bool in_isDefault)
    : m_request(in_metadata, false), m_value(in_value),
      m_kind(DSIExtParameterValue::ValueKindOf(in_metadata->GetTDWType())), m_isNull(false),
      m_isDefault(in_isDefault)
{
    m_request.SetMaxSize(-1);
}

Support::SqlData* DSIExtParameterValue::Retrieve(TDWType in_kind)
{
    CheckType(in_kind, m_kind);
    CheckDefault(m_isDefault);
    Support::SqlData* data = m_request.GetSqlData();
    data->SetNull(false);
    data->SetLength(0);
    if (nullptr != m_value)
    {
        m_value->RetrieveData(m_request);
        data = m_request.GetSqlData();
        if (!data->IsNull())
        {
            return data;
        }
    }
    m_isNull = true;
    return nullptr;
}

template <typename T> T DSIExtParameterValue::GetFixed(TDWType in_kind)
{
    Support::SqlData* data = Retrieve(in_kind);
    if (nullptr == data)
    {
        return T();
    }
    T value;
    std::memcpy(static_cast<void*>(&value), data->GetBuffer(), sizeof(T));
    return value;
}

Support::SqlData* DSIExtParameterValue::FindOutput(TDWType in_kind)
{
    CheckType(in_kind, m_kind);
    if (nullptr == m_value)
    {
        return nullptr;
    }
    ETValueExpr* node = m_value;
    if ((ET_NT_CONVERT == node->GetNodeType()) && (0 < node->GetChildCount()))
    {
        node = dynamic_cast<ETValueExpr*>(node->GetChild(0));
    }
    if ((nullptr == node) || (ET_NT_PARAMETER != node->GetNodeType()))
    {
        return nullptr;
    }
    Support::SqlData* output = node->GetAsParameter()->GetOutputData();
    if ((nullptr != output) && (nullptr != output->GetMetadata()) &&
        (DSIExtParameterValue::ValueKindOf(output->GetMetadata()->GetTDWType()) != in_kind))
    {
        // A value of another kind would be written past the buffer's end.
        PSThrow::InvalidOperation("CheckType", PARAMETER_VALUE_SOURCE, __LINE__);
    }
    return output;
}

template <typename T> void DSIExtParameterValue::SetFixed(TDWType in_kind, const T& in_value)
{
    Support::SqlData* output = FindOutput(in_kind);
    if (nullptr == output)
    {
        return;
    }
    output->SetNull(false);
    std::memcpy(output->GetBuffer(), static_cast<const void*>(&in_value), sizeof(T));
}

void DSIExtParameterValue::SetBytes(TDWType in_kind, const void* in_value, korva_uint32 in_length)
{
    Support::SqlData* output = FindOutput(in_kind);
    if (nullptr == output)
    {
        return;
    }
    output->SetNull(false);
    output->SetLength(in_length);
    // A holder of fixed size keeps its length: never write beyond it.
    const korva_uint32 length = std::min(in_length, output->GetLength());
    if (0 < length)
    {
        std::memcpy(output->GetBuffer(), in_value, length);
    }
}

void DSIExtParameterValue::GetStringValue(std::string& io_value)
{
    Support::SqlData* data = Retrieve(Support::TDW_SQL_CHAR);
    if (nullptr != data)
    {
        io_value.assign(static_cast<const char*>(data->GetBuffer()), data->GetLength());
        m_isNull = false;
    }
}

void DSIExtParameterValue::GetWideStringValue(Support::korva_wstring& io_value)
{
    Support::SqlData* data = Retrieve(Support::TDW_SQL_WCHAR);
    if (nullptr != data)
    {
        io_value = Support::korva_wstring(static_cast<const unsigned char*>(data->GetBuffer()),
                                          static_cast<korva_int32>(data->GetLength()));
        m_isNull = false;
    }
}

const void* DSIExtParameterValue::GetBinaryValue(korva_uint32& out_length)
{
    Support::SqlData* data = Retrieve(Support::TDW_SQL_BINARY);
    if (nullptr == data)
    {
        out_length = 0;
        return nullptr;
    }
    out_length = data->GetLength();
    return data->GetBuffer();
}

void DSIExtParameterValue::SetStringValue(const std::string& in_value)
{
    SetBytes(Support::TDW_SQL_CHAR, in_value.data(), static_cast<korva_uint32>(in_value.size()));
}

void DSIExtParameterValue::SetWideStringValue(const Support::korva_wstring& in_value)
{
    Support::SqlData* output = FindOutput(Support::TDW_SQL_WCHAR);
    if (nullptr == output)
    {
        return;
    }
    if (in_value == Support::korva_wstring())
    {
        output->SetNull(true);
        return;
    }
    output->SetNull(false);
    Support::IWStringConverter* converter = GetParameterValueConverter();
    const Support::EncodingType encoding = output->GetMetadata()->GetEncoding();
    const korva_int32 length = converter->GetLengthAsEncoding(in_value, encoding);
    output->SetLength(static_cast<korva_uint32>(length));
    const korva_int32 capacity =
        static_cast<korva_int32>(std::min<korva_uint32>(output->GetLength(), length));
    bool isTruncated = false;
    converter->ConvertFromWString(in_value, output->GetBuffer(), capacity, encoding, isTruncated);
}

void DSIExtParameterValue::SetBinaryValue(const void* in_value, korva_uint32 in_length)
{
    SetBytes(Support::TDW_SQL_BINARY, in_value, in_length);
}

void DSIExtParameterValue::SetNull(bool in_isNull)
{
    if (nullptr == m_value)
    {
        return;
    }
    Support::SqlData* output = FindOutput(m_kind);
    if (nullptr != output)
    {
        output->SetNull(in_isNull);
    }
}

#define DSIEXT_PARAMETER_VALUE_ACCESSORS(NAME, TYPE, KIND)                                                   \
    TYPE DSIExtParameterValue::Get##NAME##Value()                                                            \
    {                                                                                                        \
        return GetFixed<TYPE>(Support::KIND);                                                                \
    }                                                                                                        \
    void DSIExtParameterValue::Set##NAME##Value(const TYPE& in_value)                                        \
    {                                                                                                        \
        SetFixed<TYPE>(Support::KIND, in_value);                                                             \
    }

#define DSIEXT_PARAMETER_SCALAR_ACCESSORS(NAME, TYPE, KIND)                                                  \
    TYPE DSIExtParameterValue::Get##NAME##Value()                                                            \
    {                                                                                                        \
        return GetFixed<TYPE>(Support::KIND);                                                                \
    }                                                                                                        \
    void DSIExtParameterValue::Set##NAME##Value(TYPE in_value)                                               \
    {                                                                                                        \
        SetFixed<TYPE>(Support::KIND, in_value);                                                             \
    }

DSIEXT_PARAMETER_SCALAR_ACCESSORS(Bit, korva_uint8, TDW_SQL_BIT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Int8, korva_int8, TDW_SQL_STINYINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(UInt8, korva_uint8, TDW_SQL_UTINYINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Int16, korva_int16, TDW_SQL_SSMALLINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(UInt16, korva_uint16, TDW_SQL_USMALLINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Int32, korva_int32, TDW_SQL_SINTEGER)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(UInt32, korva_uint32, TDW_SQL_UINTEGER)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Int64, korva_int64, TDW_SQL_SBIGINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(UInt64, korva_uint64, TDW_SQL_UBIGINT)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Single, float, TDW_SQL_REAL)
DSIEXT_PARAMETER_SCALAR_ACCESSORS(Double, double, TDW_SQL_DOUBLE)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Numeric, Support::TDWExactNumericType, TDW_SQL_NUMERIC)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Date, Support::TDWDate, TDW_SQL_TYPE_DATE)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Time, Support::TDWTime, TDW_SQL_TYPE_TIME)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Timestamp, Support::TDWTimestamp, TDW_SQL_TYPE_TIMESTAMP)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Day, Support::TDWSingleFieldInterval, TDW_SQL_INTERVAL_DAY)
DSIEXT_PARAMETER_VALUE_ACCESSORS(DayHour, Support::TDWDayHourInterval, TDW_SQL_INTERVAL_DAY_TO_HOUR)
DSIEXT_PARAMETER_VALUE_ACCESSORS(DayMinute, Support::TDWDayMinuteInterval, TDW_SQL_INTERVAL_DAY_TO_MINUTE)
DSIEXT_PARAMETER_VALUE_ACCESSORS(DaySecond, Support::TDWDaySecondInterval, TDW_SQL_INTERVAL_DAY_TO_SECOND)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Hour, Support::TDWSingleFieldInterval, TDW_SQL_INTERVAL_HOUR)
DSIEXT_PARAMETER_VALUE_ACCESSORS(HourMinute, Support::TDWHourMinuteInterval, TDW_SQL_INTERVAL_HOUR_TO_MINUTE)
DSIEXT_PARAMETER_VALUE_ACCESSORS(HourSecond, Support::TDWHourSecondInterval, TDW_SQL_INTERVAL_HOUR_TO_SECOND)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Minute, Support::TDWSingleFieldInterval, TDW_SQL_INTERVAL_MINUTE)
DSIEXT_PARAMETER_VALUE_ACCESSORS(MinuteSecond, Support::TDWMinuteSecondInterval,
                                 TDW_SQL_INTERVAL_MINUTE_TO_SECOND)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Month, Support::TDWSingleFieldInterval, TDW_SQL_INTERVAL_MONTH)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Second, Support::TDWSecondInterval, TDW_SQL_INTERVAL_SECOND)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Year, Support::TDWSingleFieldInterval, TDW_SQL_INTERVAL_YEAR)
DSIEXT_PARAMETER_VALUE_ACCESSORS(YearMonth, Support::TDWYearMonthInterval, TDW_SQL_INTERVAL_YEAR_TO_MONTH)
DSIEXT_PARAMETER_VALUE_ACCESSORS(Guid, Support::TDWGuid, TDW_SQL_GUID)

#undef DSIEXT_PARAMETER_SCALAR_ACCESSORS
#undef DSIEXT_PARAMETER_VALUE_ACCESSORS
} // namespace SQLEngine
} // namespace Korva
