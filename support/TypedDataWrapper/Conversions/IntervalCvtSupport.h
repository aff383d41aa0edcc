// IntervalCvtSupport: how the interval converters meet their holders. A converter class only names
// its source and target; these steps read the source into IntervalParts, run the field algebra and
// store the value into a SQL interval value, the application's SQL_INTERVAL_STRUCT, a number or
// text. Every interval converter runs through one of the five roads below.
#ifndef KORVA_SUPPORT_INTERVALCVTSUPPORT_H
#define KORVA_SUPPORT_INTERVALCVTSUPPORT_H

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/Conversions/IntervalFieldAlgebra.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TextOfHolder.h"

#include <sqlext.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace Korva
{
namespace Support
{
class IntervalCvtSupport
{
public:
    IntervalCvtSupport() = delete;

    // The precisions a value declares: the leading precision and the seconds precision.
    static korva_uint64 LeadingPrecisionOf(SqlData& in_value)
    {
        return in_value.GetMetadata()->GetLengthOrIntervalPrecision();
    }
    static korva_uint64 LeadingPrecisionOf(SqlCData& in_value)
    {
        return in_value.GetMetadata()->GetLengthOrIntervalPrecision();
    }
    static korva_int32 FractionPrecisionOf(SqlData& in_value)
    {
        return in_value.GetMetadata()->GetPrecision();
    }
    static korva_int32 FractionPrecisionOf(SqlCData& in_value)
    {
        return in_value.GetMetadata()->GetPrecision();
    }

    // The value was delivered: clean, or with the fraction-truncation warning.
    static bool Delivered(const ConversionResult* in_result)
    {
        return (nullptr == in_result) || (CONV_FRACTIONAL_TRUNCATION == in_result->GetConversionResult());
    }

    // Text, a number or an application structure into a SQL interval value or an application
    // structure of in_layout. A null source makes a null target.
    template <typename Tag, typename Source, typename Target>
    static ConversionResult* TextToInterval(Source& in_source, Target& io_target, IntervalLayout in_layout,
                                            IntervalDroppedAs in_dropped)
    {
        if (Begin(in_source, io_target, in_layout))
        {
            return nullptr;
        }
        const char* text = static_cast<const char*>(ValueAddress(in_source));
        korva_uint32 length = TextOfHolder::LengthOf(in_source);
        std::unique_ptr<char[]> narrowed;
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            if (!TextOfHolder::Narrow(in_source, narrowed, length))
            {
                return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
            }
            text = narrowed.get();
        }
        IntervalParts parts;
        ConversionResult* result =
            IntervalFieldAlgebra::ParseText(text, length, in_layout, LeadingPrecisionOf(io_target),
                                            FractionPrecisionOf(io_target), in_dropped, parts);
        return Store(result, parts, in_layout, io_target);
    }

    template <typename T, typename Source, typename Target>
    static ConversionResult* NumberToInterval(Source& in_source, Target& io_target, IntervalLayout in_layout)
    {
        if (Begin(in_source, io_target, in_layout))
        {
            return nullptr;
        }
        IntervalParts parts;
        if (ConversionResult* failure =
                ReadNumber<T>(in_source, in_layout, FractionPrecisionOf(io_target), parts))
        {
            return failure;
        }
        const IntervalOutcome outcome =
            IntervalFieldAlgebra::Finish(parts, in_layout, !in_layout.HasSeconds() && parts.HasFraction(),
                                         LeadingPrecisionOf(io_target), FractionPrecisionOf(io_target));
        return Store(IntervalFieldAlgebra::ResultOf(outcome, parts.m_negative, DROPPED_AS_TRUNCATION), parts,
                     in_layout, io_target);
    }

    // An interval (the application's structure or a SQL value) regrouped into another interval of its
    // kind: a SQL value, or the application's structure, whose union is cleared first.
    template <typename Source, typename Target>
    static ConversionResult* IntervalToInterval(Source& in_source, Target& io_target, IntervalLayout in_from,
                                                IntervalLayout in_to, IntervalDroppedAs in_dropped)
    {
        // A null source leaves the target's converted length as it was.
        if (PassNull(in_source, io_target))
        {
            return nullptr;
        }
        io_target.SetConvertedLength(SizeOf(io_target, in_to));
        if constexpr (std::is_same_v<Target, SqlCData>)
        {
            if (UsableLength(io_target) < sizeof(SQL_INTERVAL_STRUCT))
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
            }
            // The union starts at byte 8; the sign and the padding before it are rewritten too.
            std::memset(static_cast<char*>(ValueAddress(io_target)) + sizeof(SQLINTERVAL), 0,
                        sizeof(SQL_INTERVAL_STRUCT) - sizeof(SQLINTERVAL));
        }
        IntervalParts parts = ReadInterval(in_source, in_from);
        const IntervalOutcome outcome = IntervalFieldAlgebra::Convert(
            parts, in_from, in_to, LeadingPrecisionOf(io_target), FractionPrecisionOf(io_target));
        return Store(IntervalFieldAlgebra::ResultOf(outcome, parts.m_negative, in_dropped), parts, in_to,
                     io_target);
    }

    // An interval as text in a SQL character value, at the source's precisions. Text longer than the
    // character type's declared length is a string right truncation and nothing is written.
    template <typename Tag, typename Source>
    static ConversionResult* IntervalToText(Source& in_source, SqlData& io_target, IntervalLayout in_layout)
    {
        std::string text;
        bool cut = false;
        ConversionResult* failure = nullptr;
        if (!StartText(in_source, io_target, in_layout, text, cut, failure))
        {
            return failure;
        }
        const korva_uint32 declared = io_target.GetMetadata()->GetLengthOrIntervalPrecision();
        if ((0 != declared) && (text.size() > declared))
        {
            return ExactNumScaling::TextTruncatedError();
        }
        WriteText<Tag>(text, io_target);
        return IntervalFieldAlgebra::ResultOf(cut ? IO_FRACTION_CUT : IO_CLEAN, IsNegative(text),
                                              DROPPED_AS_TRUNCATION);
    }

    // A SQL interval as text in the application's buffer. A buffer short of the whole text takes it
    // cut inside the fraction (a truncation warning); any other cut is out of range and writes nothing.
    template <typename Tag>
    static ConversionResult* IntervalToApplicationText(SqlData& in_source, SqlCData& io_target,
                                                       IntervalLayout in_layout)
    {
        std::string text;
        bool cut = false;
        ConversionResult* failure = nullptr;
        if (!StartText(in_source, io_target, in_layout, text, cut, failure))
        {
            return failure;
        }
        const EncodingType encoding = korva_wstring::s_driverManagerEncoding;
        const korva_uint32 unit =
            std::is_same_v<Tag, wchar_t*>
                ? static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding))
                : 1;
        io_target.SetConvertedLength(static_cast<korva_uint32>(text.size()) * unit);
        const korva_uint32 room = UsableLength(io_target) / unit;
        if (room < text.size() + 1)
        {
            // Only fraction digits may go; a point left without digits goes with them.
            const std::size_t point = text.find('.');
            if ((std::string::npos == point) || (room < point + 1))
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
            }
            text.resize((room - 1 > point + 1) ? room - 1 : point);
            cut = true;
        }
        const korva_uint32 count = static_cast<korva_uint32>(text.size());
        io_target.SetDataLength((count + 1) * unit);
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
                text.c_str(), static_cast<korva_int32>(count), ValueAddress(io_target),
                static_cast<korva_int32>((count + 1) * unit), encoding);
        }
        else
        {
            std::memcpy(ValueAddress(io_target), text.c_str(), count + 1);
        }
        return IntervalFieldAlgebra::ResultOf(cut ? IO_FRACTION_CUT : IO_CLEAN, IsNegative(text),
                                              DROPPED_AS_TRUNCATION);
    }

    // A single-field or second interval as a number (a SQL integer or exact decimal, an application
    // integer or SQL_NUMERIC_STRUCT); a multi-field one has no number form and is refused whatever it
    // holds. The fraction of a second is kept in an exact decimal as far as its scale allows; cut
    // from an integer, it is a truncation warning.
    template <typename T, typename Source, typename Target>
    static ConversionResult* IntervalToNumber(Source& in_source, Target& io_target, IntervalLayout in_layout)
    {
        if (!in_layout.IsSingleField())
        {
            // Refused whatever the source holds, null or not.
            io_target.SetConvertedLength(ValueSize<T>());
            return IntervalFieldAlgebra::InvalidMultiFieldConversion();
        }
        // A null source leaves the target's converted length as it was.
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetConvertedLength(ValueSize<T>());
        io_target.SetNull(false);
        IntervalParts parts = ReadInterval(in_source, in_layout);
        const korva_uint64 magnitude = parts.m_fields[in_layout.m_leading];
        if constexpr (std::is_same_v<T, TDWExactNumericType> || std::is_same_v<T, SQL_NUMERIC_STRUCT>)
        {
            return StoreExact(parts, in_layout, io_target);
        }
        else
        {
            typedef typename ConverterStorage<T>::type Stored;
            const bool negative = parts.m_negative && (0 != magnitude);
            if (negative ? (magnitude > MagnitudeBelowZero<Stored>()) : (magnitude > MaxOf<Stored>()))
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(negative ? CONV_OVERFLOW_TOO_SMALL
                                                                                   : CONV_OVERFLOW_TOO_LARGE);
            }
            if (parts.m_negative && std::is_unsigned_v<Stored>)
            {
                // A negative interval, also a negative zero, has no unsigned form.
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
            }
            const Stored value =
                negative ? static_cast<Stored>(0 - static_cast<std::make_unsigned_t<Stored>>(magnitude))
                         : static_cast<Stored>(magnitude);
            WriteValue<T>(io_target, value);
            return IntervalFieldAlgebra::ResultOf(parts.HasFraction() ? IO_FRACTION_CUT : IO_CLEAN,
                                                  parts.m_negative, DROPPED_AS_TRUNCATION);
        }
    }

    // ASCII text into a SQL character value: narrow bytes, or one code unit per character in the
    // target's wide encoding; the data length counts the terminator, the converted length not.
    template <typename Tag> static void WriteText(const std::string& in_text, SqlData& io_target)
    {
        const korva_uint32 count = static_cast<korva_uint32>(in_text.size());
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
            const korva_uint32 unit =
                static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
            io_target.SetLength((count + 1) * unit);
            io_target.SetConvertedLength(count * unit);
            Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
                in_text.c_str(), static_cast<korva_int32>(count), io_target.GetBuffer(),
                static_cast<korva_int32>((count + 1) * unit), encoding);
        }
        else
        {
            io_target.SetLength(count + 1);
            io_target.SetConvertedLength(count);
            std::memcpy(io_target.GetBuffer(), in_text.c_str(), count + 1);
        }
    }

private:
    // An interval source: the application's structure at its precisions, or a SQL value at its type's.
    static IntervalParts ReadInterval(SqlCData& in_source, IntervalLayout in_layout)
    {
        return IntervalFieldAlgebra::ReadStruct(ValueAddress(in_source), in_layout,
                                                FractionPrecisionOf(in_source));
    }
    static IntervalParts ReadInterval(SqlData& in_source, IntervalLayout in_layout)
    {
        return IntervalFieldAlgebra::ReadValue(in_source.GetBuffer(), in_layout,
                                               in_layout.HasSeconds() ? FractionPrecisionOf(in_source) : 0);
    }

    // The text form of an interval source at its own precisions: later fields beyond their range
    // are an interval field overflow, a leading field wider than its precision an invalid leading
    // precision; out_cut tells whether non-zero fraction digits beyond the precision were cut.
    template <typename Source>
    static ConversionResult* TextOf(Source& in_source, IntervalLayout in_layout, std::string& out_text,
                                    bool& out_cut)
    {
        IntervalParts parts = ReadInterval(in_source, in_layout);
        if (!IntervalFieldAlgebra::FieldsInRange(parts, in_layout) ||
            (parts.m_fields[in_layout.m_leading] > IntervalFieldAlgebra::MAX_LEADING))
        {
            return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        const korva_uint64 leadingPrecision = LeadingPrecisionOf(in_source);
        if (!IntervalFieldAlgebra::FitsLeading(parts, in_layout, leadingPrecision))
        {
            return IntervalFieldAlgebra::InvalidLeadingPrecision();
        }
        const korva_int32 fractionPrecision = in_layout.HasSeconds() ? FractionPrecisionOf(in_source) : 0;
        out_cut = in_layout.HasSeconds() && IntervalFieldAlgebra::RescaleFraction(parts, fractionPrecision);
        out_text = IntervalFieldAlgebra::Format(parts, in_layout, leadingPrecision, parts.m_fractionPrecision,
                                                ConversionUtilities::s_padIntervalLeadingField);
        return nullptr;
    }

    // The null path, then the text: false when there is nothing to write (out_failure is what to
    // return, null for a null source).
    template <typename Source, typename Target>
    static bool StartText(Source& in_source, Target& io_target, IntervalLayout in_layout,
                          std::string& out_text, bool& out_cut, ConversionResult*& out_failure)
    {
        if (PassNull(in_source, io_target))
        {
            return false;
        }
        out_failure = TextOf(in_source, in_layout, out_text, out_cut);
        return nullptr == out_failure;
    }

    static bool IsNegative(const std::string& in_text) { return !in_text.empty() && ('-' == in_text[0]); }

    // The prelude: the converted length of the value, then the null path. True when the source is
    // null and nothing is left to do.
    template <typename Source, typename Target>
    static bool Begin(Source& in_source, Target& io_target, IntervalLayout in_layout)
    {
        io_target.SetConvertedLength(SizeOf(io_target, in_layout));
        return PassNull(in_source, io_target);
    }

    static korva_uint32 SizeOf(SqlData&, IntervalLayout in_layout)
    {
        return IntervalFieldAlgebra::ValueSize(in_layout);
    }
    static korva_uint32 SizeOf(SqlCData&, IntervalLayout) { return sizeof(SQL_INTERVAL_STRUCT); }

    // Writes a delivered value; an error leaves the target's value as it was.
    static ConversionResult* Store(ConversionResult* in_result, const IntervalParts& in_parts,
                                   IntervalLayout in_layout, SqlData& io_target)
    {
        if (Delivered(in_result))
        {
            IntervalFieldAlgebra::WriteValue(in_parts, in_layout, io_target.GetBuffer());
        }
        return in_result;
    }
    static ConversionResult* Store(ConversionResult* in_result, const IntervalParts& in_parts,
                                   IntervalLayout in_layout, SqlCData& io_target)
    {
        if (Delivered(in_result))
        {
            IntervalFieldAlgebra::WriteStruct(in_parts, in_layout, ValueAddress(io_target));
        }
        return in_result;
    }

    // A number of type T as parts of in_layout; a number that cannot be one comes back as a result.
    template <typename T, typename Source>
    static ConversionResult* ReadNumber(Source& in_source, IntervalLayout in_layout,
                                        korva_int32 in_fractionPrecision, IntervalParts& out_parts)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            return IntervalFieldAlgebra::FromFloating(static_cast<double>(ReadValue<T>(in_source)),
                                                      std::is_same_v<T, float>, in_layout,
                                                      in_fractionPrecision, out_parts);
        }
        else if constexpr (std::is_same_v<T, TDWExactNumericType> || std::is_same_v<T, SQL_NUMERIC_STRUCT>)
        {
            TDWExactNumericType value;
            if constexpr (std::is_same_v<T, SQL_NUMERIC_STRUCT>)
            {
                SQL_NUMERIC_STRUCT numeric;
                std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
                delete CExactNumToSENExactNumCvt::ConvertNumeric(
                    &numeric, static_cast<signed char>(numeric.scale), &value, nullptr);
            }
            else
            {
                std::memcpy(static_cast<void*>(&value), ValueAddress(in_source), sizeof(value));
            }
            if (!IntervalFieldAlgebra::FromExact(value, in_layout, out_parts))
            {
                return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(
                    ExactNumScaling::IsNegative(value) ? CONV_OVERFLOW_TOO_SMALL : CONV_OVERFLOW_TOO_LARGE);
            }
            return nullptr;
        }
        else
        {
            typedef typename ConverterStorage<T>::type Stored;
            const Stored value = ReadValue<T>(in_source);
            const bool negative = value < 0;
            const korva_uint64 magnitude =
                negative ? 0 - static_cast<korva_uint64>(static_cast<korva_int64>(value))
                         : static_cast<korva_uint64>(value);
            out_parts = IntervalFieldAlgebra::FromWhole(magnitude, negative, in_layout);
            return nullptr;
        }
    }

    // The field, with the fraction of a second, as an exact decimal. The leading field is taken
    // whole, beyond nine digits too (a stored field is below 2^32): the target's precision decides,
    // as it does for an integer target.
    static bool MakeExact(const IntervalParts& in_parts, IntervalLayout in_layout,
                          TDWExactNumericType& out_value)
    {
        IntervalParts parts = in_parts;
        if (!IntervalFieldAlgebra::FieldsInRange(parts, in_layout))
        {
            return false;
        }
        IntervalFieldAlgebra::RescaleFraction(parts, 9);
        out_value = TDWExactNumericType(
            IntervalFieldAlgebra::Format(parts, in_layout, 0, in_layout.HasSeconds() ? 9 : 0, false), true);
        return true;
    }

    // Into a SQL exact decimal at the target's precision and scale: too many integer digits are out
    // of range, cut fraction digits a warning.
    static ConversionResult* StoreExact(const IntervalParts& in_parts, IntervalLayout in_layout,
                                        SqlData& io_target)
    {
        TDWExactNumericType value;
        if (!MakeExact(in_parts, in_layout, value))
        {
            return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        const SqlTypeMetadata* metadata = io_target.GetMetadata();
        bool lost = false;
        if (!ExactNumScaling::Rescale(value, metadata->GetScale(), lost) ||
            !ExactNumScaling::FitsPrecision(value, metadata->GetPrecision(), metadata->GetScale()))
        {
            return ExactNumScaling::OutOfRange(in_parts.m_negative);
        }
        io_target.SetLength(sizeof(TDWExactNumericType));
        std::memcpy(io_target.GetBuffer(), static_cast<const void*>(&value), sizeof(value));
        return lost ? ExactNumScaling::FractionLost(in_parts.m_negative) : nullptr;
    }

    // Into the application's SQL_NUMERIC_STRUCT at its descriptor's precision and scale.
    static ConversionResult* StoreExact(const IntervalParts& in_parts, IntervalLayout in_layout,
                                        SqlCData& io_target)
    {
        TDWExactNumericType value;
        if (!MakeExact(in_parts, in_layout, value))
        {
            return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        SQL_NUMERIC_STRUCT numeric;
        std::memcpy(&numeric, ValueAddress(io_target), sizeof(numeric));
        ConversionResult* result = SENExactNumToCExactNumCvt::ConvertNumeric(
            &value, static_cast<korva_int16>(value.GetPrecision()), &numeric, io_target.GetMetadata());
        std::memcpy(ValueAddress(io_target), &numeric, sizeof(numeric));
        return result;
    }

    template <typename T> static korva_uint64 MaxOf()
    {
        return static_cast<korva_uint64>(std::numeric_limits<T>::max());
    }
    // The largest magnitude of a negative T: 0 for an unsigned T.
    template <typename T> static korva_uint64 MagnitudeBelowZero()
    {
        if constexpr (std::is_unsigned_v<T>)
        {
            return 0;
        }
        else
        {
            return MaxOf<T>() + 1;
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
