// A bit into an exact decimal, the application's SQL_NUMERIC_STRUCT, binary, narrow text or wide
// text: the instances of BitCvt beyond the number targets. A text target reads any byte but 0 as
// "1"; binary copies the byte unchanged. Directions that an instance does not serve throw.
#ifndef KORVA_SUPPORT_CONVERSIONS_BITCVT_H
#define KORVA_SUPPORT_CONVERSIONS_BITCVT_H

#include "support/TypedDataWrapper/BitCvt.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
template <>
class BitCvt<TDWExactNumericType>
    : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~BitCvt() override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    // Throws: no application type holds an exact decimal.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

template <>
class BitCvt<SQL_NUMERIC_STRUCT> : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~BitCvt() override;
    // Throws: no SQL type holds the application's structure.
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    // Throws.
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

template <>
class BitCvt<unsigned char*> : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~BitCvt() override;
    // Throws.
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

template <> class BitCvt<char*> : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~BitCvt() override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

template <>
class BitCvt<wchar_t*> : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~BitCvt() override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    // In the driver manager's encoding, whatever the target's metadata says.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
