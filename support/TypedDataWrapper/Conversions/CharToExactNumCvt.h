// Character data into an exact decimal: sent into a SQL NUMERIC or DECIMAL value, cast by the SQL
// engine, or fetched into the application's SQL_NUMERIC_STRUCT. T is char* for narrow text and
// wchar_t* for wide text, which is first reduced to one byte per code unit.
#ifndef KORVA_SUPPORT_CHARTOEXACTNUMCVT_H
#define KORVA_SUPPORT_CHARTOEXACTNUMCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

// Parses in_length bytes: leading spaces, a number with an optional sign, point and exponent,
// trailing spaces or NULs. out_digits receives the digits written before the point or exponent
// part ends (leading zeros included, exponent digits not). The infinity and NaN words are
// "NumericValOutOfRange"; anything else that is not a number "InvalidCharValForCast".
ConversionResult* StringToExactNumeric(const char* in_text, korva_uint32 in_length,
                                       TDWExactNumericType& out_value, korva_int16& out_digits);

template <typename T>
class CharToExactNumCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~CharToExactNumCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;

    // An application's text that loses fraction digits is refused with "StrRightTruncErr"; one
    // whose integer digits do not fit with "NumericValOutOfRange".
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class CharToExactNumCvt<char*>;
extern template class CharToExactNumCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
