/*
 * Turns one parameter value from the application's buffer into the SQL value of a parameter
 * source, and answers small questions about the parameter array. ConvertInputParamValue drives the
 * work: it settles NULL and default first, then finds the source's byte length, makes room in the
 * target, runs the converter and holds the result to the declared size. The order matters, since
 * the room depends on the source length and the size check reads the converted value. Nothing is
 * kept between calls. The row and parameter numbers passed along serve only to let errors name the
 * value at fault.
 */
#include "odbc/Statement/ParamValueConverter.h"

#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/DataParamSource.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/IWStringConverter.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/CharacterBoundaries.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
// The row goes in as a signed number because the exception's row can also be a negative marker for
// no row.
[[noreturn]] void ThrowBadLength(korva_uint32 in_row, korva_uint16 in_parameter)
{
    throw Support::ErrorException(Support::DIAG_HY090, ODBC_COMPONENT_ID,
                                  korva_wstring(L"InvalidStrOrBuffLen"), static_cast<korva_int32>(in_row),
                                  in_parameter);
}

bool IsTextOrBinaryCType(korva_int16 in_cType)
{
    return (SQL_C_CHAR == in_cType) || (SQL_C_WCHAR == in_cType) || (SQL_C_BINARY == in_cType);
}

// Bytes enough for the whole converted value: text and bytes keep or halve their length, but for
// a change of encoding (at most four bytes for one); any other C type reads as a short text.
korva_uint32 RoomForWholeValue(const Support::SqlCData& in_cValue, const Support::SqlTypeMetadata& in_target)
{
    const korva_uint32 TEXT_OF_A_FIXED_VALUE = 128;
    const korva_uint32 bytesPerUnit =
        static_cast<korva_uint32>(Support::EncodingInfo::GetNumBytesInCodeUnit(in_target.GetEncoding()));
    // Types other than these three add no length of their own, so their room is the fixed part
    // alone.
    const korva_uint32 length =
        IsTextOrBinaryCType(in_cValue.GetMetadata()->GetSqlCType()) ? in_cValue.GetDataLength() : 0;
    // Added up in 64 bits, because four times a 32-bit length can overflow; the result is then
    // capped at the 32-bit maximum. For example, 10 bytes of text going to an encoding with
    // two-byte units get 10 * 4 + 128 * 2 = 296 bytes.
    const korva_uint64 room = static_cast<korva_uint64>(length) * 4 + TEXT_OF_A_FIXED_VALUE * bytesPerUnit;
    return static_cast<korva_uint32>(std::min<korva_uint64>(room, 0xFFFFFFFFu));
}
} // namespace

SQLLEN ParamValueConverter::GetLengthOfSourceData(const void* in_data, const SQLLEN* in_length,
                                                  korva_uint32 in_row, korva_uint16 in_parameter)
{
    // An absent length pointer means the same as SQL_NTS: the text ends at its terminator.
    const SQLLEN length = (nullptr == in_length) ? SQL_NTS : ReadAppLength(in_length);
    if ((nullptr != in_length) && (SQL_NTS != length))
    {
        // A length of 0 needs no data pointer, while a positive one does. With null data, 0 is
        // returned as it is and 5 raises HY090; -7 raises HY090 whatever the data.
        if ((length >= 0) && ((0 == length) || (nullptr != in_data)))
        {
            return length;
        }
        ThrowBadLength(in_row, in_parameter);
    }
    // Only SQL_NTS or an absent length gets here, and a terminator can be looked for only where
    // there are bytes to read.
    if (nullptr == in_data)
    {
        ThrowBadLength(in_row, in_parameter);
    }
    return SQL_NTS;
}

SQLLEN* ParamValueConverter::GetLengthAddress(AppDescriptorRecord* in_record)
{
    return AppLengthAt(in_record->GetOctetLengthPtr(), in_record->GetRowOffset());
}

SQLLEN* ParamValueConverter::GetIndicatorAddress(AppDescriptorRecord* in_record)
{
    return AppLengthAt(in_record->GetIndicatorPtr(), in_record->GetRowOffset());
}

void* ParamValueConverter::GetDataAddress(Support::SqlCData* in_cValue)
{
    // Tested before the offset is added: a null base plus an offset would give a pointer that the
    // callers' null checks no longer catch.
    if (nullptr == in_cValue->GetBuffer())
    {
        return nullptr;
    }
    return static_cast<char*>(in_cValue->GetBuffer()) + in_cValue->GetOffset();
}

void ParamValueConverter::ConvertInputParamValue(SQLLEN* in_length, SQLLEN* in_indicator,
                                                 Support::SqlCData* io_cValue, korva_uint32 in_row,
                                                 korva_uint16 in_parameter, DataParamSource* io_target,
                                                 DiagManager* in_diagManager,
                                                 Support::ICToSqlConverter* in_converter)
{
    // The converter writes straight into the source's own value, so the caller finds the result in
    // io_target.
    Support::SqlData* value = io_target->GetSqlData();
    Support::SqlTypeMetadata* sqlMetadata = value->GetMetadata();
    void* data = GetDataAddress(io_cValue);
    bool isNull = false;
    // Without an indicator a value cannot be NULL, and a null data pointer ends in HY090 below.
    // With one, null data also means NULL, unless the indicator holds SQL_DEFAULT_PARAM.
    if (nullptr != in_indicator)
    {
        isNull = (SQL_NULL_DATA == ReadAppLength(in_indicator)) ||
                 ((nullptr == data) && (SQL_DEFAULT_PARAM != ReadAppLength(in_indicator)));
    }
    if (isNull)
    {
        io_cValue->SetNull(true);
    }
    else
    {
        // A default has no value to convert, so the source is only marked and the method leaves
        // before the target is touched.
        if ((nullptr != in_length) && (SQL_DEFAULT_PARAM == ReadAppLength(in_length)))
        {
            io_target->SetInputDefault(true);
            return;
        }
        if (nullptr == data)
        {
            ThrowBadLength(in_row, in_parameter);
        }
        // Cleared explicitly, because an object used for an earlier NULL value would otherwise
        // keep the flag set above.
        io_cValue->SetNull(false);
        Support::SqlCTypeMetadata* cMetadata = io_cValue->GetMetadata();
        const korva_int16 cType = cMetadata->GetSqlCType();
        SQLLEN length = 0;
        if (IsTextOrBinaryCType(cType))
        {
            length = GetLengthOfSourceData(data, in_length, in_row, in_parameter);
        }
        else if (SQL_C_DEFAULT == cType)
        {
            // With SQL_C_DEFAULT the SQL type decides how the buffer is read. Text then needs an
            // encoding to match: the application's for narrow characters, the driver manager's for
            // wide ones.
            const korva_int16 defaultType = DescriptorHelper::GetDefaultCType(sqlMetadata);
            if (SQL_C_CHAR == defaultType)
            {
                cMetadata->SetEncoding(korva_wstring::s_appCharEncoding);
            }
            else if (SQL_C_WCHAR == defaultType)
            {
                cMetadata->SetEncoding(korva_wstring::s_driverManagerEncoding);
            }
            // Text and binary values vary in length, so the application's length counts. The
            // length for anything else comes from the target value.
            const bool isText = sqlMetadata->IsCharacterType() || sqlMetadata->IsWideCharacterType() ||
                                sqlMetadata->IsBinaryType() || (SQL_C_CHAR == defaultType) ||
                                (SQL_C_WCHAR == defaultType);
            length = isText ? GetLengthOfSourceData(data, in_length, in_row, in_parameter)
                            : static_cast<SQLLEN>(value->GetLength());
            if (sqlMetadata->IsIntervalType())
            {
                // Interval settings are borrowed from the SQL type only where the application left
                // the defaults, so that its explicit choices win.
                if (cMetadata->IsLengthOrIntervalPrecisionDefault())
                {
                    cMetadata->SetLengthOrIntervalPrecision(sqlMetadata->GetLengthOrIntervalPrecision());
                }
                if (cMetadata->IsPrecisionDefault())
                {
                    cMetadata->SetPrecision(sqlMetadata->GetPrecision());
                    cMetadata->SetScale(sqlMetadata->GetScale());
                }
            }
        }
        else
        {
            // The application's length is not consulted for these types: a fixed type has a size
            // of its own, and the rest use the bound buffer's length.
            length = cMetadata->IsFixedLength() ? static_cast<SQLLEN>(cMetadata->GetOctetLength())
                                                : static_cast<SQLLEN>(cMetadata->GetBufferLength());
        }
        // SQL_NTS must become a real byte count before the cast below, where -3 would turn into
        // 4294967293.
        if (SQL_NTS == length)
        {
            if ((SQL_C_CHAR == cType) || (SQL_C_BINARY == cType))
            {
                length = static_cast<SQLLEN>(std::strlen(static_cast<const char*>(data)));
            }
            else if (SQL_C_WCHAR == cType)
            {
                length = Support::Platform::s_platform->GetWStringConverter()->GetNulTerminatedStringLength(
                    data, korva_wstring::s_driverManagerEncoding);
            }
            else
            {
                throw ODBCInternalException(korva_wstring(L"DataConvError"));
            }
        }
        io_cValue->SetDataLength(static_cast<korva_uint32>(length));
    }
    const bool isSized = IsSizedSqlType(*sqlMetadata);
    // For wide text the declared size counts code units, and the multiplication turns it into
    // bytes: a size of 50 with two-byte units gives 100.
    korva_uint32 capacity = sqlMetadata->GetLengthOrIntervalPrecision();
    if (sqlMetadata->IsWideCharacterType())
    {
        capacity *= static_cast<korva_uint32>(
            Support::EncodingInfo::GetNumBytesInCodeUnit(sqlMetadata->GetEncoding()));
    }
    if (isSized && !isNull)
    {
        // Room for the whole value, whatever size was declared: a value is sent whole or not at
        // all, never cut to fit.
        capacity = std::max(capacity, RoomForWholeValue(*io_cValue, *sqlMetadata));
    }
    // The length is set before the conversion, as it gives the converter its room; afterwards the
    // value's length is that of the converted data.
    value->SetLength(capacity);
    Support::AutoPtr<Support::ConversionResult> result(in_converter->Convert(*io_cValue, *value));
    if (!result.IsNull())
    {
        // For a sized type a cut value is an error. Left to the general check it would pass as a
        // warning, and the shortened value would be sent.
        if (isSized && (Support::CONV_STRING_RIGHT_TRUNCATION_WARNING == result->GetConversionResult()))
        {
            ThrowTooLong(in_row, in_parameter);
        }
        Support::ConversionUtilities::CheckConversionResultUnsafe(in_diagManager, result.Get());
    }
    // The check runs on the converted value, so characters are counted in the encoding that is
    // sent. A NULL has no size to hold to the limit.
    if (isSized && !value->IsNull())
    {
        CheckDeclaredSize(*value, in_row, in_parameter, io_target->GetRecord()->GetDescribedLength());
    }
}

bool ParamValueConverter::IsSizedSqlType(const Support::SqlTypeMetadata& in_metadata)
{
    return in_metadata.IsCharacterType() || in_metadata.IsWideCharacterType() || in_metadata.IsBinaryType();
}

void ParamValueConverter::CheckDeclaredSize(Support::SqlData& in_value, korva_uint32 in_row,
                                            korva_uint16 in_parameter, korva_uint32 in_describedLength)
{
    const Support::SqlTypeMetadata* metadata = in_value.GetMetadata();
    // A column size of 0 declares no limit (applications give it for long and variable types).
    const korva_uint32 declared = metadata->GetLengthOrIntervalPrecision();
    if (0 == declared)
    {
        return;
    }
    const korva_uint32 length = in_value.GetLength();
    // Binary sizes count bytes, text sizes characters.
    const korva_uint32 size = metadata->IsBinaryType()
                                  ? length
                                  : Support::CharacterBoundaries::CountCharacters(
                                        metadata->GetEncoding(), in_value.GetBuffer(), length);
    // With a declared size of 3, three characters pass even if they take 6 bytes, while 4 bytes of
    // binary data fail.
    if (size > declared)
    {
        ThrowTooLong(in_row, in_parameter, declared, in_describedLength);
    }
}

void ParamValueConverter::ThrowTooLong(korva_uint32 in_row, korva_uint16 in_parameter,
                                       korva_uint32 in_declared, korva_uint32 in_describedLength)
{
    // The text names the parameter and row, as the record's row and column numbers do, for the
    // applications that show only the message.
    const korva_wstring parameter = Support::NumberConverter::ConvertToWString(in_parameter);
    const korva_wstring row = Support::NumberConverter::ConvertToWString(in_row);
    // A declared size of 20 with a described size of 20 picks the longer message, which shows the
    // 20. Sizes of 20 and 0 pick the plain one, as do the default arguments, where no size is
    // known.
    if ((0 != in_declared) && (in_declared == in_describedLength))
    {
        throw Support::ErrorException(
            Support::DIAG_22001, ODBC_COMPONENT_ID, korva_wstring(L"ParamValueTooLongDescribed"),
            {parameter, row, Support::NumberConverter::ConvertToWString(in_declared)},
            static_cast<korva_int32>(in_row), in_parameter);
    }
    throw Support::ErrorException(Support::DIAG_22001, ODBC_COMPONENT_ID, korva_wstring(L"ParamValueTooLong"),
                                  {parameter, row}, static_cast<korva_int32>(in_row), in_parameter);
}
SQLUSMALLINT* ParamValueConverter::GetOperationArray(AppDescriptor* in_apd)
{
    SQLUSMALLINT* operations = nullptr;
    in_apd->GetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, &operations, nullptr);
    return operations;
}

korva_uint32 ParamValueConverter::GetArraySize(AppDescriptor* in_apd)
{
    // Read at the field's full width, since a narrower variable passed by address would be
    // overrun, and narrowed only on return.
    SQLULEN size = 0;
    in_apd->GetHeaderField(SQL_DESC_ARRAY_SIZE, &size, nullptr);
    return static_cast<korva_uint32>(size);
}

korva_uint32 ParamValueConverter::CountUsedRows(AppDescriptor* in_apd, korva_uint32 in_arraySize)
{
    const SQLUSMALLINT* operations = GetOperationArray(in_apd);
    // Without an operation array no row can be marked as ignored, so the whole array counts. With
    // one, 4 rows of which 1 is SQL_PARAM_IGNORE give 3.
    if (nullptr == operations)
    {
        return in_arraySize;
    }
    korva_uint32 count = 0;
    for (korva_uint32 row = 0; row < in_arraySize; ++row)
    {
        if (SQL_PARAM_IGNORE != operations[row])
        {
            ++count;
        }
    }
    return count;
}
} // namespace ODBC
} // namespace Korva
