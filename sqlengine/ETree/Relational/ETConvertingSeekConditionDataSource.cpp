/*
 * Evaluates a seek value, converts it into the index column's type and fills the key segment,
 * translating the converter's outcome into a status. The constructor does the lasting work once:
 * it checks the arguments, sizes an owned result buffer and creates a converter for the two types.
 * UpdateData reuses both whenever the base class marks the value stale, and otherwise repeats the
 * stored status. Segment, status and staleness change together at the end of a successful update.
 */
#include "sqlengine/ETree/Relational/ETConvertingSeekConditionDataSource.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const CONVERTING_SOURCE_SOURCE = "ETree/Relational/ETConvertingSeekConditionDataSource";

// Runs inside the base-class initializer, so bad arguments raise before m_targetType copies from
// in_targetMetadata and before the constructor body reads the column.
Support::SqlTypeMetadata* SeekSourceColumnType(Support::SharedPtr<ETValueExpr> in_valueExpr,
                                               DSI::IColumn* in_column, Support::SqlTypeMetadata* in_target,
                                               Support::IWarningListener* in_listener)
{
    if (in_valueExpr.IsNull() || (nullptr == in_column) || (nullptr == in_target) || (nullptr == in_listener))
    {
        PSThrow::InvalidArgument(CONVERTING_SOURCE_SOURCE, __LINE__);
    }
    if (0 != in_target->GetUserDataType())
    {
        PSThrow::InvalidArgument(CONVERTING_SOURCE_SOURCE, __LINE__);
    }
    switch (in_target->GetSqlType())
    {
    case 101: // YEAR
    case 103: // DAY
    case 104: // HOUR
    case 105: // MINUTE
    case 108: // DAY TO HOUR
    case 109: // DAY TO MINUTE
    case 111: // HOUR TO MINUTE
        PSThrow::InvalidArgument(CONVERTING_SOURCE_SOURCE, __LINE__);
    default:
        break;
    }
    return in_column->GetMetadata();
}

// The target's length in characters or bytes, taken from the value's column.
korva_uint32 SeekTargetLength(const Support::SqlTypeMetadata& in_target,
                              Support::SqlTypeMetadata& in_valueType, korva_uint32 in_columnLength,
                              korva_uint32& out_byteLength)
{
    const korva_uint32 unitBytes =
        static_cast<korva_uint32>(Support::EncodingInfo::GetNumBytesInCodeUnit(in_valueType.GetEncoding()));
    if (in_target.IsCharacterType() || in_target.IsWideCharacterType())
    {
        // The length is that of the value's text, so a number bound for a character column gets
        // room for its printed digits rather than for its binary size.
        const korva_uint32 length = in_valueType.GetDisplaySize(in_columnLength);
        out_byteLength = length * unitBytes;
        return length;
    }
    if (in_target.IsBinaryType())
    {
        korva_uint32 length = in_columnLength;
        // A wide-character column counts characters, so 10 of them in 2-byte units need 20 bytes;
        // a character or binary column's length is taken as it is, and other types use their octet
        // length.
        if (in_valueType.IsWideCharacterType())
        {
            length *= unitBytes;
        }
        else if (!in_valueType.IsCharacterType() && !in_valueType.IsBinaryType())
        {
            length = in_valueType.GetOctetLength();
        }
        out_byteLength = length;
        return length;
    }
    out_byteLength = 0;
    return 0;
}
} // namespace

ETConvertingSeekConditionDataSource::ETConvertingSeekConditionDataSource(
    Support::SharedPtr<ETValueExpr> in_valueExpr, DSI::IColumn* in_sourceColumn,
    Support::SqlTypeMetadata* in_targetMetadata, Support::IWarningListener* in_listener)
    : ETSeekConditionDataSource(
          in_valueExpr, SeekSourceColumnType(in_valueExpr, in_sourceColumn, in_targetMetadata, in_listener)),
      m_targetType(*in_targetMetadata), m_listener(in_listener)
{
    // Works on the copied metadata, so the index column's own description stays unchanged.
    m_targetType.SetBufferOwnership(Support::TDW_BUFFER_OWNED);
    korva_uint32 byteLength = 0;
    const korva_uint32 length =
        SeekTargetLength(m_targetType, *in_sourceColumn->GetMetadata(),
                         in_sourceColumn->GetColumnMetadata()->m_columnLength, byteLength);
    // The setter also carries interval precision, so calling it for an interval target would
    // overwrite that precision with the 0 returned above.
    if (m_targetType.IsCharacterType() || m_targetType.IsWideCharacterType() || m_targetType.IsBinaryType())
    {
        m_targetType.SetLengthOrIntervalPrecision(length);
    }
    m_convertedValue =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(&m_targetType);
    if (0 < byteLength)
    {
        // Sized once for the longest value, so refreshing allocates nothing.
        m_convertedValue->SetLength(byteLength);
        m_convertedValue->SetLength(0);
    }
    m_converter =
        Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
            *GetRequest().GetSqlData(), *m_convertedValue, m_listener);
}

ETConvertingSeekConditionDataSource::~ETConvertingSeekConditionDataSource() {}

bool ETConvertingSeekConditionDataSource::UpdateData(ETSeekConditionDataConversionStatus& out_status)
{
    if (!IsStale())
    {
        out_status = GetStatus();
        return false;
    }
    Support::SqlData* value = EvaluateValue();
    Support::AutoPtr<Support::ConversionResult> result(m_converter->Convert(*value, *m_convertedValue));
    ETSeekConditionDataConversionStatus status = ET_SEEK_DATA_EXACT;
    // A null result means that the value converted exactly.
    if (!result.IsNull())
    {
        switch (result->GetConversionResult())
        {
        case Support::CONV_NUMERIC_OUT_OF_RANGE:
        case Support::CONV_INTERVAL_FIELD_OVERFLOW:
            // 300 sent to a column that ends at 127 and reported as too large becomes
            // ET_SEEK_DATA_ABOVE_TYPE; with no side given, no status fits and the update fails.
            switch (result->GetOverflowSpecifier())
            {
            case Support::CONV_OVERFLOW_TOO_SMALL:
                status = ET_SEEK_DATA_BELOW_TYPE;
                break;
            case Support::CONV_OVERFLOW_TOO_LARGE:
                status = ET_SEEK_DATA_ABOVE_TYPE;
                break;
            case Support::CONV_OVERFLOW_UNSPECIFIED:
                Fail(result.Get(), __LINE__);
            }
            break;
        case Support::CONV_FRACTIONAL_TRUNCATION:
            // The direction matters to a comparison: 2.7 stored as 2 was rounded down, so the key
            // 2 stands for a slightly larger value.
            switch (result->GetFractionalTruncationSpecifier())
            {
            case Support::CONV_FRAC_TRUNC_ROUNDED_UP:
                status = ET_SEEK_DATA_ROUNDED_UP;
                break;
            case Support::CONV_FRAC_TRUNC_ROUNDED_DOWN:
                status = ET_SEEK_DATA_ROUNDED_DOWN;
                break;
            case Support::CONV_FRAC_TRUNC_UNSPECIFIED:
                PSThrow::InvalidOperation("UpdateData", CONVERTING_SOURCE_SOURCE, __LINE__);
            }
            break;
        default:
            Fail(result.Get(), __LINE__);
        }
    }
    // Beyond the type's range there is no usable key, so the segment is emptied and the caller has
    // to act on the status alone.
    if ((ET_SEEK_DATA_BELOW_TYPE == status) || (ET_SEEK_DATA_ABOVE_TYPE == status))
    {
        ClearSegment();
    }
    else
    {
        SetSegmentFrom(m_convertedValue.Get());
    }
    // Reached only when nothing was raised: after a failure the value stays stale, and the next
    // call converts again instead of returning an old status.
    SetStatus(status);
    SetStale(false);
    out_status = status;
    return true;
}

// The check may return after merely posting a warning; the second raise keeps the promise not to
// return.
void ETConvertingSeekConditionDataSource::Fail(const Support::ConversionResult* in_result, int in_line)
{
    Support::ConversionUtilities::CheckConversionResultUnsafe(m_listener, in_result);
    PSThrow::InvalidOperation("UpdateData", CONVERTING_SOURCE_SOURCE, in_line);
}
} // namespace SQLEngine
} // namespace Korva
