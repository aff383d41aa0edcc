// The application's SQL_NUMERIC_STRUCT sent into a SQL native number. val is read with the
// descriptor's scale; the fraction is dropped toward zero without a warning; a value outside T's
// range (for an unsigned T any negative value) is "NumericValOutOfRange".
#ifndef KORVA_SUPPORT_CEXACTNUMTONUMCVT_H
#define KORVA_SUPPORT_CEXACTNUMTONUMCVT_H

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename T> class CExactNumToNumCvt : public ICToSqlConverter
{
public:
    typedef typename ConverterStorage<T>::type Value;

    ~CExactNumToNumCvt() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(ValueSize<T>());
        SQL_NUMERIC_STRUCT numeric;
        std::memcpy(&numeric, ValueAddress(in_source), sizeof(numeric));
        TDWExactNumericType number;
        CExactNumToSENExactNumCvt::ConvertNumeric(&numeric, in_source.GetMetadata()->GetScale(), &number,
                                                  nullptr);
        bool outOfRange = false;
        Value value;
        if constexpr (std::is_same_v<Value, double>)
        {
            value = number.GetDouble(outOfRange);
        }
        else if constexpr (std::is_same_v<Value, float>)
        {
            value = number.GetSingle(outOfRange);
        }
        else
        {
            value = CharToNumDetail::GetInteger<Value>(number, outOfRange);
        }
        if (outOfRange)
        {
            return ExactNumScaling::OutOfRange(ExactNumScaling::IsNegative(number));
        }
        WriteValue<T>(io_target, value);
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
