/*
 * Turns one server value into a small cell that borrows its text, then converts that cell to what
 * a column asks for. The two Of functions fill the cell from either reply form, and the
 * conversions branch on its kind. Text goes through the number converter as a 64-bit integer first
 * and as a double only when that fails, so whole numbers keep their exact digits until the target
 * needs a double. ToInteger cuts a fraction without a warning, while ConvertInto goes through the
 * SQL converters and can report to a listener; HasFraction tells the two cases apart. The row and
 * column arguments serve only to place errors.
 */
#include "zevo/ZevoClient/Rows/DravoRetrievalCell.h"

#include "zevo/ZevoClient/Rows/DravoServerTimestamp.h"

#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <sql.h>
#include <sqlext.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Korva
{
namespace Dravo
{
using Support::ErrorException;
using Support::NumberConverter;

namespace
{
// The range of an integer column, by its type id.
void RetrievalIntegerRange(Support::TDWType in_type, korva_int64& out_min, korva_uint64& out_max)
{
    // The bounds are wide enough for both checks that use them: the double truncation and the
    // final comparison in ToInteger. The minimum is signed and the maximum unsigned, so a
    // comparison with the maximum has to deal with negative values first.
    switch (in_type)
    {
    case Support::TDW_SQL_STINYINT:
        out_min = INT8_MIN;
        out_max = INT8_MAX;
        return;
    case Support::TDW_SQL_UTINYINT:
        out_min = 0;
        out_max = UINT8_MAX;
        return;
    case Support::TDW_SQL_SSMALLINT:
        out_min = INT16_MIN;
        out_max = INT16_MAX;
        return;
    case Support::TDW_SQL_USMALLINT:
        out_min = 0;
        out_max = UINT16_MAX;
        return;
    case Support::TDW_SQL_SINTEGER:
        out_min = INT32_MIN;
        out_max = INT32_MAX;
        return;
    case Support::TDW_SQL_UINTEGER:
        out_min = 0;
        out_max = UINT32_MAX;
        return;
    // The maximum stops at INT64_MAX because the value is handed on in a signed korva_int64, which
    // can hold nothing larger.
    case Support::TDW_SQL_UBIGINT:
        out_min = 0;
        out_max = INT64_MAX;
        return;
    // Signed 64-bit columns and every type id not listed above get the full signed range, so this
    // function never refuses a type.
    default:
        out_min = INT64_MIN;
        out_max = INT64_MAX;
        return;
    }
}

// A double truncated toward zero when it fits the range; NaN and values outside do not.
bool RetrievalTruncateDouble(double in_value, korva_int64 in_min, korva_uint64 in_max, korva_int64& out_value)
{
    // Truncation comes before the range test, so a fraction beyond the limit is still accepted:
    // for a maximum of 127, 127.9 becomes 127 and passes, while 128.0 fails.
    const double truncated = std::trunc(in_value);
    // Both tests are written negated because any comparison with NaN is false, which makes NaN
    // fail here. The upper test is a strict "less than maximum plus one": INT64_MAX has no exact
    // double and rounds to 2^63, so "not above the maximum" would let 2^63 through and the cast
    // below would overflow.
    if (!(truncated >= static_cast<double>(in_min)) || !(truncated < static_cast<double>(in_max) + 1.0))
    {
        return false;
    }
    out_value = static_cast<korva_int64>(truncated);
    return true;
}

// Copies the raw bytes of T into the value's buffer. Nothing checks the size, so T must have the
// width of the SQL type the data was created with; callers name T explicitly to keep the
// argument's own type from deciding it.
template <typename T> void WriteRetrievalValue(Support::SqlData& io_data, T in_value)
{
    std::memcpy(io_data.GetBuffer(), &in_value, sizeof(T));
}

// Builds a cell for the boolean and integer kinds. The integer is kept at zero when there is no
// value, so a leftover number in an unset member never reaches the cell.
DravoRetrievalCell RetrievalNumber(DravoCellKind in_kind, bool in_hasValue, korva_int64 in_integer)
{
    DravoRetrievalCell cell;
    cell.m_kind = in_kind;
    cell.m_hasValue = in_hasValue;
    cell.m_integer = in_hasValue ? in_integer : 0;
    return cell;
}
} // namespace

DravoRetrievalCell DravoRetrievalCell::Of(const CLI::TColumnValue& in_value)
{
    // Two flags are at work for each member: the outer one says which member the server chose, the
    // inner one whether it carries a value. A NULL therefore keeps its kind, with m_hasValue
    // false.
    if (in_value.__isset.boolVal)
    {
        return RetrievalNumber(DravoCellKind::BOOLEAN, in_value.boolVal.__isset.value,
                               in_value.boolVal.value ? 1 : 0);
    }
    if (in_value.__isset.byteVal)
    {
        return RetrievalNumber(DravoCellKind::BYTE, in_value.byteVal.__isset.value, in_value.byteVal.value);
    }
    if (in_value.__isset.doubleVal)
    {
        DravoRetrievalCell cell;
        cell.m_kind = DravoCellKind::DOUBLE;
        cell.m_hasValue = in_value.doubleVal.__isset.value;
        cell.m_double = in_value.doubleVal.value;
        return cell;
    }
    if (in_value.__isset.i16Val)
    {
        return RetrievalNumber(DravoCellKind::I16, in_value.i16Val.__isset.value, in_value.i16Val.value);
    }
    if (in_value.__isset.i32Val)
    {
        return RetrievalNumber(DravoCellKind::I32, in_value.i32Val.__isset.value, in_value.i32Val.value);
    }
    if (in_value.__isset.i64Val)
    {
        return RetrievalNumber(DravoCellKind::I64, in_value.i64Val.__isset.value, in_value.i64Val.value);
    }
    // With no member set at all, the cell goes back with its defaults: kind NONE and no value.
    DravoRetrievalCell cell;
    if (in_value.__isset.stringVal)
    {
        cell.m_kind = DravoCellKind::STRING;
        cell.m_hasValue = in_value.stringVal.__isset.value;
        // Only the pointer and length are taken, so the cell is usable only while in_value lives
        // and its string is unchanged.
        cell.m_text = in_value.stringVal.value.data();
        cell.m_textLength = static_cast<korva_uint32>(in_value.stringVal.value.size());
    }
    return cell;
}

DravoRetrievalCell DravoRetrievalCell::Of(const DravoCompactBlock& in_block, const DravoCompactCell& in_cell)
{
    DravoRetrievalCell cell;
    cell.m_kind = in_cell.m_kind;
    cell.m_hasValue = in_cell.m_hasValue;
    // A NULL cell keeps its kind, but its payload fields stay at their defaults.
    if (!in_cell.m_hasValue)
    {
        return cell;
    }
    switch (in_cell.m_kind)
    {
    case DravoCellKind::DOUBLE:
        cell.m_double = in_cell.m_double;
        break;
    case DravoCellKind::STRING:
        cell.m_text = in_block.GetText(in_cell);
        cell.m_textLength = in_cell.m_textLength;
        break;
    case DravoCellKind::NONE:
        break;
    case DravoCellKind::BOOLEAN:
    case DravoCellKind::BYTE:
    case DravoCellKind::I16:
    case DravoCellKind::I32:
    case DravoCellKind::I64:
        cell.m_integer = in_cell.m_integer;
        break;
    }
    return cell;
}

// Leaves out_value untouched when there is no number, so callers must look at out_isSet first.
// Text such as "12" succeeds as an integer, "1.5" fails there and is read as a double, and text
// that fails both ways is reported as unset rather than raised. Integers beyond 2^53 may be
// rounded.
void DravoRetrievalCell::ToNumber(double& out_value, bool& out_isSet) const
{
    out_isSet = false;
    if (!m_hasValue)
    {
        return;
    }
    switch (m_kind)
    {
    case DravoCellKind::NONE:
        return;
    case DravoCellKind::DOUBLE:
        out_value = m_double;
        out_isSet = true;
        return;
    case DravoCellKind::STRING:
        try
        {
            out_value =
                static_cast<double>(NumberConverter::ConvertStringToInt64(m_text, m_textLength, true));
            out_isSet = true;
        }
        catch (const ErrorException&)
        {
            try
            {
                out_value = NumberConverter::ConvertStringToDouble(m_text, m_textLength, true);
                out_isSet = true;
            }
            catch (const ErrorException&)
            {
            }
        }
        return;
    case DravoCellKind::BOOLEAN:
    case DravoCellKind::BYTE:
    case DravoCellKind::I16:
    case DravoCellKind::I32:
    case DravoCellKind::I64:
        out_value = static_cast<double>(m_integer);
        out_isSet = true;
        return;
    }
}

bool DravoRetrievalCell::ToText(std::string& out_text) const
{
    if (!m_hasValue)
    {
        return false;
    }
    switch (m_kind)
    {
    case DravoCellKind::NONE:
    // Text is refused because the caller already has it in m_text; ConvertInto relies on this to
    // choose its fallback.
    case DravoCellKind::STRING:
        return false;
    case DravoCellKind::BOOLEAN:
        out_text.assign(1, (m_integer != 0) ? '1' : '0');
        return true;
    case DravoCellKind::BYTE:
        out_text = NumberConverter::ConvertInt8ToString(static_cast<char>(m_integer));
        return true;
    case DravoCellKind::DOUBLE:
        out_text = NumberConverter::ConvertDouble64ToString(m_double);
        return true;
    case DravoCellKind::I16:
    case DravoCellKind::I32:
    case DravoCellKind::I64:
        out_text = NumberConverter::ConvertInt64ToString(m_integer);
        return true;
    }
    return false;
}

bool DravoRetrievalCell::ToInteger(Support::TDWType in_type, korva_int64& out_value, korva_int32 in_row,
                                   korva_int16 in_column) const
{
    if (!m_hasValue)
    {
        return false;
    }
    korva_int64 minimum = 0;
    korva_uint64 maximum = 0;
    RetrievalIntegerRange(in_type, minimum, maximum);
    switch (m_kind)
    {
    case DravoCellKind::NONE:
        return false;
    case DravoCellKind::DOUBLE:
        // The truncation has already applied the column's range, so this case returns directly and
        // skips the shared check at the end.
        if (!RetrievalTruncateDouble(m_double, minimum, maximum, out_value))
        {
            DravoUtils::ThrowNumericValueOutOfRange(NumberConverter::ConvertDouble64ToString(m_double),
                                                    in_row, in_column);
        }
        return true;
    case DravoCellKind::STRING:
    {
        try
        {
            out_value = NumberConverter::ConvertStringToInt64(m_text, m_textLength, true);
            // Leaves the switch for the shared range check: "300" for a signed tiny integer parses
            // well but is then refused, being above 127.
            break;
        }
        catch (const ErrorException& e)
        {
            const std::string text(m_text, m_textLength);
            // A whole number too large for 64 bits is out of range, not unreadable.
            const std::string key = e.GetMessageKeyOrText().GetAsUTF8();
            // This must be decided before the double is tried. As a double, -9223372036854775809
            // rounds to -2^63, which passes the signed 64-bit range and would be returned as a
            // different number.
            if (key == "StrToNumConvFailedOverflow" || key == "StrToNumConvFailedUnderflow")
            {
                DravoUtils::ThrowNumericValueOutOfRange(text, in_row, in_column);
            }
            double number = 0;
            try
            {
                // Reached by text that is no plain integer: "12.7" is read as 12.7 and cut to 12,
                // while "abc" fails here too and yields false.
                number = NumberConverter::ConvertStringToDouble(text, true);
            }
            catch (const ErrorException&)
            {
                return false;
            }
            if (!RetrievalTruncateDouble(number, minimum, maximum, out_value))
            {
                DravoUtils::ThrowNumericValueOutOfRange(text, in_row, in_column);
            }
            return true;
        }
    }
    case DravoCellKind::BOOLEAN:
    case DravoCellKind::BYTE:
    case DravoCellKind::I16:
    case DravoCellKind::I32:
    case DravoCellKind::I64:
        out_value = m_integer;
        break;
    }
    // Negative values are settled by the minimum alone. The test for a positive value keeps them
    // from the unsigned cast, where -1 would turn into a huge number and exceed every maximum.
    if (out_value < minimum || (out_value > 0 && static_cast<korva_uint64>(out_value) > maximum))
    {
        DravoUtils::ThrowNumericValueOutOfRange(std::to_string(out_value), in_row, in_column);
    }
    return true;
}

bool DravoRetrievalCell::HasFraction() const
{
    if (!m_hasValue)
    {
        return false;
    }
    double number = m_double;
    if (m_kind == DravoCellKind::STRING)
    {
        try
        {
            // Only success or failure matters here: text that parses as an integer has no
            // fraction.
            NumberConverter::ConvertStringToInt64(m_text, m_textLength, true);
            return false;
        }
        catch (const ErrorException&)
        {
        }
        try
        {
            number = NumberConverter::ConvertStringToDouble(m_text, m_textLength, true);
        }
        catch (const ErrorException&)
        {
            return false;
        }
    }
    else if (m_kind != DravoCellKind::DOUBLE)
    {
        return false;
    }
    // NaN compares unequal to itself, so without the finite test it would count as having a
    // fraction. 2.5 gives true, "2.0" gives false.
    return std::isfinite(number) && (number != std::trunc(number));
}

void DravoRetrievalCell::ConvertInto(Support::SqlData& io_target, Support::IWarningListener* in_listener,
                                     korva_int32 in_row, korva_int16 in_column) const
{
    korva_int16 sqlType = SQL_VARCHAR;
    switch (m_kind)
    {
    case DravoCellKind::NONE:
        // in_column counts from 0, and this error is given the number counted from 1.
        throw ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                             Support::korva_wstring("DravoUnknownType"), in_row, in_column + 1);
    case DravoCellKind::BOOLEAN:
        sqlType = SQL_BIT;
        break;
    case DravoCellKind::BYTE:
        sqlType = SQL_TINYINT;
        break;
    case DravoCellKind::I16:
        sqlType = SQL_SMALLINT;
        break;
    case DravoCellKind::I32:
        sqlType = SQL_INTEGER;
        break;
    case DravoCellKind::I64:
        sqlType = SQL_BIGINT;
        break;
    case DravoCellKind::DOUBLE:
        sqlType = SQL_DOUBLE;
        break;
    case DravoCellKind::STRING:
        sqlType = SQL_VARCHAR;
        break;
    }
    // The metadata outlives the value that refers to it.
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            sqlType, false, Support::TDW_BUFFER_OWNED));
    // The lengths must be in the metadata before the value is created, since the factory below is
    // handed nothing else to learn the text's size from.
    if (sqlType == SQL_VARCHAR)
    {
        type->SetLengthOrIntervalPrecision(m_textLength);
        type->SetOctetLength(m_textLength);
    }
    Support::AutoPtr<Support::SqlData> source(
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get()));
    source->SetNull(false);
    // This switch has to stay in step with the one above: each width written must match the SQL
    // type chosen there, such as two bytes for SQL_SMALLINT.
    switch (m_kind)
    {
    // Cannot be reached, as this kind has already raised its error above.
    case DravoCellKind::NONE:
        break;
    case DravoCellKind::BOOLEAN:
        WriteRetrievalValue<korva_uint8>(*source, (m_integer != 0) ? 1 : 0);
        break;
    case DravoCellKind::BYTE:
        WriteRetrievalValue<korva_int8>(*source, static_cast<korva_int8>(m_integer));
        break;
    case DravoCellKind::I16:
        WriteRetrievalValue<korva_int16>(*source, static_cast<korva_int16>(m_integer));
        break;
    case DravoCellKind::I32:
        WriteRetrievalValue<korva_int32>(*source, static_cast<korva_int32>(m_integer));
        break;
    case DravoCellKind::I64:
        WriteRetrievalValue<korva_int64>(*source, m_integer);
        break;
    case DravoCellKind::DOUBLE:
        WriteRetrievalValue<double>(*source, m_double);
        break;
    case DravoCellKind::STRING:
        source->SetLength(m_textLength);
        // An empty text may come with a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (m_textLength > 0)
        {
            std::memcpy(source->GetBuffer(), m_text, m_textLength);
        }
        break;
    }
    Support::AutoPtr<Support::ISqlToSqlConverter> converter(
        Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToSqlConverter(
            *source, io_target, in_listener));
    io_target.SetNull(false);
    Support::AutoPtr<Support::ConversionResult> result(converter->Convert(*source, io_target));
    // A null result means the converter had nothing to report, so the conversion is complete.
    if (result.IsNull())
    {
        return;
    }
    // Taken out before the general check so that the error can carry the value itself; other
    // results go on to that check, together with the listener.
    if (result->GetConversionResult() == Support::CONV_NUMERIC_OUT_OF_RANGE)
    {
        // Named by the value and the column, as the other readings of this client name them.
        std::string text;
        // False here means a text cell, whose own characters are then used in the message.
        if (!ToText(text))
        {
            text.assign(m_text, m_textLength);
        }
        DravoUtils::ThrowNumericValueOutOfRange(text, in_row, in_column);
    }
    Support::ConversionUtilities::CheckConversionResultUnsafe(in_listener, result.Get());
}

void ReadDravoTimestampText(const char* in_text, korva_uint32 in_length, Support::TDWTimestamp& out_value,
                            korva_int32 in_row, korva_int16 in_column)
{
    if (!ReadDravoServerTimestamp(in_text, in_length, out_value))
    {
        out_value.Set(in_text, in_length, true);
    }
    // Applied after either way of reading, so both are held to the same field ranges. out_value
    // has already been written when this raises.
    if (!Support::TDWTimestamp::Validate(out_value))
    {
        DravoUtils::ThrowInvalidTimestampValue(std::string(in_text, in_length), in_row, in_column);
    }
}
} // namespace Dravo
} // namespace Korva
