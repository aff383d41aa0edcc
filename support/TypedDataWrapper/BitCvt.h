// A one-byte bit (SQL BIT or SQL_C_BIT) into a number. The byte is not tested for 0 or 1: a byte
// of 2 to 255 converts to that number.
#ifndef KORVA_SUPPORT_BITCVT_H
#define KORVA_SUPPORT_BITCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T>
class BitCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    typedef typename ConverterStorage<T>::type Value;

    ~BitCvt() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return IntoSqlValue(in_source, io_target);
    }

    // The only direction that looks at the target's room: the application's buffer may be shorter
    // than T when its C type has no fixed size.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        const korva_uint8 bit = ReadValue<korva_uint8>(in_source);
        io_target.SetConvertedLength(ValueSize<T>());
        if (UsableLength(io_target) < ValueSize<T>())
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        WriteValue<T>(io_target, static_cast<Value>(bit));
        return nullptr;
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return IntoSqlValue(in_source, io_target);
    }

private:
    // A SQL target's converted length is left alone.
    template <typename Source> static ConversionResult* IntoSqlValue(Source& in_source, SqlData& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        WriteValue<T>(io_target, static_cast<Value>(ReadValue<korva_uint8>(in_source)));
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
