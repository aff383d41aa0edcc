// A fixed-size SQL value, held as a T, as its binary form (FixedBinaryForm) in an application
// SQL_C_BINARY buffer or a SQL binary value. An application buffer shorter than the form gets
// "NumericValOutOfRange" and nothing written; a SQL binary value takes the form's length.
#ifndef KORVA_SUPPORT_FIXEDTOBINARYCVT_H
#define KORVA_SUPPORT_FIXEDTOBINARYCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/FixedBinaryForm.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T> class FixedToBinaryCvt : public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~FixedToBinaryCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(FixedBinaryForm<T>::SIZE);
        if (UsableLength(io_target) < FixedBinaryForm<T>::SIZE)
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        io_target.SetDataLength(FixedBinaryForm<T>::SIZE);
        FixedBinaryForm<T>::Write(*static_cast<const T*>(in_source.GetBuffer()),
                                  static_cast<unsigned char*>(ValueAddress(io_target)));
        return nullptr;
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(FixedBinaryForm<T>::SIZE);
        io_target.SetLength(FixedBinaryForm<T>::SIZE);
        FixedBinaryForm<T>::Write(*static_cast<const T*>(in_source.GetBuffer()),
                                  static_cast<unsigned char*>(io_target.GetBuffer()));
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
