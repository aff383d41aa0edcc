// An integer, an exact decimal or the application's SQL_NUMERIC_STRUCT into a bit. 0 and 1 are
// clean; a value strictly between 0 and 2 other than 1 is cut toward zero with a warning;
// anything below 0 or from 2 up is "NumericValOutOfRange" and leaves the bit alone.
#ifndef KORVA_SUPPORT_NUMTOBITCVT_H
#define KORVA_SUPPORT_NUMTOBITCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <sqltypes.h>
#include <type_traits>

namespace Korva
{
namespace Support
{
// The exact decimals 0, 1 and 2 that the bit rule compares with.
extern const TDWExactNumericType s_zeroNumeric;
extern const TDWExactNumericType s_oneNumeric;
extern const TDWExactNumericType s_twoNumeric;

// The bit rule of an exact decimal; out_bit is written only with a null or truncation result.
ConversionResult* ConvertNumToBit(const TDWExactNumericType& in_value, unsigned char& out_bit);

template <typename T>
class NumToBitCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~NumToBitCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Run(Source& in_source, Target& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(1);
        unsigned char bit = 0;
        ConversionResult* result = ToBit(in_source, bit);
        if ((nullptr == result) || (CONV_FRACTIONAL_TRUNCATION == result->GetConversionResult()))
        {
            WriteValue<unsigned char>(io_target, bit);
        }
        return result;
    }

    template <typename Source> static ConversionResult* ToBit(Source& in_source, unsigned char& out_bit)
    {
        if constexpr (std::is_same_v<T, TDWExactNumericType>)
        {
            TDWExactNumericType value;
            std::memcpy(static_cast<void*>(&value), ValueAddress(in_source), sizeof(value));
            return ConvertNumToBit(value, out_bit);
        }
        else if constexpr (std::is_same_v<T, SQL_NUMERIC_STRUCT>)
        {
            SQL_NUMERIC_STRUCT numeric;
            std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
            TDWExactNumericType value;
            CExactNumToSENExactNumCvt::ConvertNumeric(&numeric, numeric.scale, &value, nullptr);
            return ConvertNumToBit(value, out_bit);
        }
        else
        {
            // Tested in full: 2 to the power 32 is out of range whatever its low bits.
            const typename ConverterStorage<T>::type value = ReadValue<T>(in_source);
            if constexpr (std::is_signed_v<typename ConverterStorage<T>::type>)
            {
                if (value < 0)
                {
                    return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
                }
            }
            if (value > 1)
            {
                return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
            }
            out_bit = static_cast<unsigned char>(value);
            return nullptr;
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
