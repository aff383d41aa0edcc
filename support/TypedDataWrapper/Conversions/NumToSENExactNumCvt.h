// A native number into a SQL NUMERIC or DECIMAL value, sent by the application or cast by the
// SQL engine. Integers are stored exactly; a float or double keeps the digits of its exact-decimal
// form up to the target's scale, the rest cut toward zero with a warning. Integer digits beyond
// the target's precision less its scale are "NumericValOutOfRange". A NaN or an infinity throws.
#ifndef KORVA_SUPPORT_NUMTOSENEXACTNUMCVT_H
#define KORVA_SUPPORT_NUMTOSENEXACTNUMCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename T> class NumToSENExactNumCvt : public ICToSqlConverter, public ISqlToSqlConverter
{
public:
    ~NumToSENExactNumCvt() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

private:
    template <typename Source> static ConversionResult* Run(Source& in_source, SqlData& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const typename ConverterStorage<T>::type source = ReadValue<T>(in_source);
        TDWExactNumericType& target = *static_cast<TDWExactNumericType*>(io_target.GetBuffer());
        target = source;
        const SqlTypeMetadata* metadata = io_target.GetMetadata();
        const korva_int16 scale = metadata->GetScale();
        bool negative = false;
        if constexpr (std::is_signed_v<decltype(source)>)
        {
            negative = source < 0;
        }
        bool lost = false;
        if constexpr (std::is_floating_point_v<T>)
        {
            // Only cut: a value with fewer fraction digits than the scale keeps its own.
            if (ExactNumScaling::FractionDigits(target) > scale)
            {
                ExactNumScaling::Rescale(target, scale, lost);
            }
        }
        if (!ExactNumScaling::FitsPrecision(target, metadata->GetPrecision(), scale))
        {
            return ExactNumScaling::OutOfRange(negative);
        }
        return lost ? ExactNumScaling::FractionLost(negative) : nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
