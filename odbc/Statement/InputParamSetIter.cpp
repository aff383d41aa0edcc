/*
 * Walks the application's array of parameter sets and brings each set that is not ignored into the
 * parameter sources as SQL values. Next moves the set forward and PullInput fills it, sending text
 * bound to character parameters through ConvertText and everything else through a general C-to-SQL
 * converter. Both kinds of converter are kept per parameter and reused from row to row. Values
 * listed as pushed are marked and left unread. The single parameter set is refilled in place, so
 * its values belong to the row Next last stopped on.
 */
#include "odbc/Statement/InputParamSetIter.h"

#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/ParamValueConverter.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/IWStreamConverterFactory.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <cstring>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

// Rows and parameters in in_pushed both count from 1. The list is flattened into one flag per row
// and parameter, so PullInput can test a value without searching.
InputParamSetIter::InputParamSetIter(DiagManager* in_diagManager, Support::ILogger* in_log,
                                     AppDescriptor* in_apd, ImplParamDescriptor* in_ipd,
                                     korva_uint16 in_count, const PushedValues& in_pushed)
    : m_apd(in_apd), m_set(in_ipd, in_count), m_diagManager(in_diagManager), m_log(in_log),
      m_arraySize(ParamValueConverter::GetArraySize(in_apd)), m_setCount(0), m_paramCount(in_count)
{
    m_setCount = ParamValueConverter::CountUsedRows(in_apd, m_arraySize);
    m_pushedFlags.assign(static_cast<std::size_t>(m_arraySize) * in_count, 0);
    for (const std::pair<korva_uint32, korva_uint16>& pushed : in_pushed)
    {
        // Pairs outside the array or the parameter count are dropped, as they would index past the
        // flags or, for a 0, before them.
        if ((pushed.first >= 1) && (pushed.first <= m_arraySize) && (pushed.second >= 1) &&
            (pushed.second <= in_count))
        {
            // Row by row layout: with 3 parameters, row 2 parameter 1 lands at (2 - 1) * 3 + 0 =
            // 3. PullInput uses the same formula.
            m_pushedFlags[static_cast<std::size_t>(pushed.first - 1) * in_count + (pushed.second - 1)] = 1;
        }
    }
    // One slot more than the count, because the converters are indexed by parameter number, which
    // starts at 1.
    m_converters.resize(static_cast<std::size_t>(in_count) + 1);
    m_streamConverters.resize(static_cast<std::size_t>(in_count) + 1);
}

InputParamSetIter::~InputParamSetIter() {}

bool InputParamSetIter::Next()
{
    const SQLUSMALLINT* operations = ParamValueConverter::GetOperationArray(m_apd);
    // With an array of 3 whose second row is SQL_PARAM_IGNORE, successive calls stop on row 1,
    // then row 3, then return false. Ignored rows still use up their index.
    while (m_set.GetParameterSetIndex() < m_arraySize)
    {
        m_set.Next();
        const korva_uint32 row = m_set.GetParameterSetIndex();
        if ((nullptr != operations) && (SQL_PARAM_IGNORE == operations[row - 1]))
        {
            continue;
        }
        PullInput(row);
        return true;
    }
    return false;
}

void InputParamSetIter::PullInput(korva_uint32 in_row)
{
    for (const std::unique_ptr<ExecuteParamSource>& source : m_set.GetParamSourcesAsExecuteParamSources())
    {
        const korva_uint16 parameter = source->GetParameterNumber();
        // Marks from an earlier row are cleared first, or a null, default or pushed value there
        // would carry over into this one.
        source->GetSqlData()->SetNull(false);
        source->SetInputDefault(false);
        source->SetPushed(false);
        AppDescriptorRecord* record = m_apd->GetRecordOrDefault(parameter);
        // Has to come before the data, length and indicator addresses are taken from the record
        // below, since those calls are not told the row.
        m_apd->SetRowOffsets(record, in_row);
        korva_int16 cType = record->GetSqlCData()->GetMetadata()->GetSqlCType();
        if (SQL_C_DEFAULT == cType)
        {
            // SQL_C_DEFAULT is resolved from the parameter's SQL type, so the source and the text
            // test below see a concrete C type.
            cType = DescriptorHelper::GetDefaultCType(source->GetSqlData()->GetMetadata());
        }
        source->SetCType(cType);
        if (0 != m_pushedFlags[static_cast<std::size_t>(in_row - 1) * m_paramCount + (parameter - 1)])
        {
            // The data store already has this value.
            source->SetPushed(true);
            continue;
        }
        Support::SqlData* value = source->GetInputSqlData();
        Support::SqlTypeMetadata* metadata = value->GetMetadata();
        const SQLLEN* length = ParamValueConverter::GetLengthAddress(record);
        const SQLLEN* indicator = ParamValueConverter::GetIndicatorAddress(record);
        // Both sides must be text: a number parameter bound as SQL_C_CHAR goes through the general
        // converter.
        const bool isText = ((SQL_C_CHAR == cType) || (SQL_C_WCHAR == cType)) &&
                            (metadata->IsCharacterType() || metadata->IsWideCharacterType());
        // Null and default markers carry no text to measure, so those rows fall through to
        // ConvertInputParamValue even for a text binding.
        if (isText && !((nullptr != indicator) && (SQL_NULL_DATA == ReadAppLength(indicator))) &&
            !((nullptr != length) && (SQL_DEFAULT_PARAM == ReadAppLength(length))))
        {
            ConvertText(source.get(), record, cType, in_row);
            continue;
        }
        std::unique_ptr<Support::ICToSqlConverter>& converter = m_converters[parameter];
        // Made on the first row that gets this far and then kept, so it relies on the C and SQL
        // types of the parameter staying the same for the whole array.
        if (!converter)
        {
            converter.reset(Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance
                                ->CreateNewCToSqlConverter(*record->GetSqlCData(), *value, m_diagManager)
                                .Detach());
        }
        ParamValueConverter::ConvertInputParamValue(
            ParamValueConverter::GetLengthAddress(record), ParamValueConverter::GetIndicatorAddress(record),
            record->GetSqlCData(), in_row, parameter, source.get(), m_diagManager, converter.get());
    }
}

// Measures the source, sizes the value's buffer for the worst case, converts into it, then trims
// the value to what was written and checks it against the described length.
void InputParamSetIter::ConvertText(ExecuteParamSource* io_source, AppDescriptorRecord* in_record,
                                    korva_int16 in_cType, korva_uint32 in_row)
{
    const korva_uint16 parameter = io_source->GetParameterNumber();
    Support::SqlData* value = io_source->GetSqlData();
    const Support::EncodingType targetEncoding = value->GetMetadata()->GetEncoding();
    const Support::EncodingType sourceEncoding =
        (SQL_C_CHAR == in_cType) ? korva_wstring::s_appCharEncoding : korva_wstring::s_driverManagerEncoding;
    void* data = ParamValueConverter::GetDataAddress(in_record->GetSqlCData());
    SQLLEN sourceLength = ParamValueConverter::GetLengthOfSourceData(
        data, ParamValueConverter::GetLengthAddress(in_record), in_row, parameter);
    // A null-terminated value has no stated length, so it is counted here; the wide count depends
    // on the driver manager's encoding.
    if (SQL_NTS == sourceLength)
    {
        sourceLength =
            (SQL_C_CHAR == in_cType)
                ? static_cast<SQLLEN>(std::strlen(static_cast<const char*>(data)))
                : static_cast<SQLLEN>(
                      Support::Platform::s_platform->GetWStringConverter()->GetNulTerminatedStringLength(
                          data, sourceEncoding));
    }
    // Room for the whole text in the parameter's encoding (a character of one byte may take four
    // there); the declared size, in characters, is checked on the converted text, so a longer
    // value is refused rather than cut.
    const korva_uint64 room = static_cast<korva_uint64>(sourceLength) * 4 + 4;
    // The capacity is passed on as a signed 32-bit number. A source length of 536870910 needs
    // 2147483644 and fits; one more needs 2147483648 and is refused. The sum is done in 64 bits so
    // it cannot wrap before this test.
    if (room > 0x7FFFFFFFu)
    {
        ParamValueConverter::ThrowTooLong(in_row, parameter);
    }
    const korva_uint32 capacity = static_cast<korva_uint32>(room);
    // The buffer must have its full size before GetBuffer is handed to the converter as the
    // target.
    value->SetLength(capacity);
    std::unique_ptr<Support::IWStreamConverter>& converter = m_streamConverters[parameter];
    // A kept converter is reused only for the same pair of encodings, and is reset so that no
    // state from the previous row's text remains.
    if (converter && converter->CanConvert(sourceEncoding, targetEncoding))
    {
        converter->ReInitialize();
    }
    else
    {
        converter.reset(Support::Platform::s_platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(
            sourceEncoding, targetEncoding, false));
    }
    converter->SetSource(data, static_cast<korva_int32>(sourceLength));
    converter->SetTarget(value->GetBuffer(), static_cast<korva_int32>(capacity));
    const korva_int32 written = converter->Convert(true);
    if (written < 0)
    {
        throw Support::ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID,
                                      korva_wstring(L"InvalidConvResult"), -1, -1);
    }
    // Cuts the value back from the worst-case room to the converted text, which is what
    // CheckDeclaredSize must measure.
    value->SetLength(static_cast<korva_uint32>(written));
    if (converter->HasTargetDataLeft())
    {
        ParamValueConverter::ThrowTooLong(in_row, parameter);
    }
    ParamValueConverter::CheckDeclaredSize(*value, in_row, parameter,
                                           io_source->GetRecord()->GetDescribedLength());
}

// Reads the count from the application's descriptor, not the count given to the constructor; zero
// or a negative count gives 0.
korva_uint16 InputParamSetIter::GetBoundParameterCount()
{
    SQLSMALLINT count = 0;
    m_apd->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
    return (count > 0) ? static_cast<korva_uint16>(count) : 0;
}

// The set is a member of this iterator, so the pointer is good only as long as the iterator lives.
DSI::IParameterSet* InputParamSetIter::GetParameterSet()
{
    return &m_set;
}

korva_uint32 InputParamSetIter::GetParameterSetIndex()
{
    return m_set.GetParameterSetIndex();
}

// Counted once at construction. Next does not use it; its loop is bounded by the array size.
korva_uint32 InputParamSetIter::GetParameterSetCount()
{
    return m_setCount;
}

bool InputParamSetIter::IsEmpty()
{
    return m_set.IsEmpty();
}
} // namespace ODBC
} // namespace Korva
