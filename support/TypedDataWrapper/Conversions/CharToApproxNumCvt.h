// Character data into a float or double, in all three directions. CharToApproxNumCvt reads narrow
// text as it is; WCharToApproxNumCvt first reduces wide text to one byte per code unit. Both hand
// the text to StringToApproxNum, which owns the grammar, the special words and the range rules.
#ifndef KORVA_SUPPORT_CHARTOAPPROXNUMCVT_H
#define KORVA_SUPPORT_CHARTOAPPROXNUMCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
// Reads in_length bytes (no terminator needed): leading spaces, one decimal number or one of the
// words INFINITY, -INFINITY (any prefix of three letters on) and NaN, trailing spaces. Stores into
// *out_value and returns null, or returns a result and leaves *out_value alone. Magnitudes below
// the smallest normal value become positive zero. Instantiated for float and double.
template <typename T>
ConversionResult* StringToApproxNum(const char* in_text, unsigned int in_length, T* out_value);

extern template ConversionResult* StringToApproxNum<float>(const char*, unsigned int, float*);
extern template ConversionResult* StringToApproxNum<double>(const char*, unsigned int, double*);

template <typename T, bool in_wide>
class TextToApproxNumCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~TextToApproxNumCvt() override {}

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
        io_target.SetConvertedLength(ValueSize<T>());
        SourceText text;
        if (!text.Read(in_source, in_wide))
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
        T value;
        ConversionResult* result = StringToApproxNum<T>(text.Data(), text.Length(), &value);
        if (nullptr == result)
        {
            WriteValue<T>(io_target, value);
        }
        return result;
    }
};

template <typename T> using CharToApproxNumCvt = TextToApproxNumCvt<T, false>;
template <typename T> using WCharToApproxNumCvt = TextToApproxNumCvt<T, true>;
} // namespace Support
} // namespace Korva

#endif
