// An application SQL_C_BINARY buffer holding exactly one binary form (FixedBinaryForm) into a SQL
// value held as a T. Data of another length is "NumericValOutOfRange"; a form that holds no valid
// value of the type is "InvalidCharValForCast". Either way the SQL value keeps its old content.
#ifndef KORVA_SUPPORT_CBINTOFIXEDLENCVT_H
#define KORVA_SUPPORT_CBINTOFIXEDLENCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/FixedBinaryForm.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace Support
{
template <typename T> class CBinToFixedLenCvt : public ICToSqlConverter
{
public:
    ~CBinToFixedLenCvt() override {}

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetConvertedLength(sizeof(T));
        io_target.SetNull(false);
        if (in_source.GetDataLength() != FixedBinaryForm<T>::SIZE)
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        T value;
        if (!FixedBinaryForm<T>::Read(static_cast<const unsigned char*>(ValueAddress(in_source)),
                                      io_target.GetMetadata()->GetTDWType(), value))
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
        io_target.SetLength(sizeof(T));
        std::memcpy(io_target.GetBuffer(), static_cast<const void*>(&value), sizeof(T));
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
