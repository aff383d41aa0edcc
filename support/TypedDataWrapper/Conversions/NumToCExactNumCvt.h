// A SQL native number fetched into the application's SQL_NUMERIC_STRUCT: the number becomes an
// exact decimal (a float or double through its exact-decimal form; NaN or an infinity throws) and
// fills the structure as a fetched NUMERIC value does.
#ifndef KORVA_SUPPORT_NUMTOCEXACTNUMCVT_H
#define KORVA_SUPPORT_NUMTOCEXACTNUMCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename T> class NumToCExactNumCvt : public ISqlToCConverter
{
public:
    ~NumToCExactNumCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(sizeof(SQL_NUMERIC_STRUCT));
        TDWExactNumericType value;
        value = ReadValue<T>(in_source);
        SQL_NUMERIC_STRUCT numeric;
        ConversionResult* result = SENExactNumToCExactNumCvt::ConvertNumeric(
            &value, static_cast<korva_int16>(value.GetPrecision()), &numeric, io_target.GetMetadata());
        std::memcpy(ValueAddress(io_target), &numeric, sizeof(numeric));
        return result;
    }
};
} // namespace Support
} // namespace Korva

#endif
