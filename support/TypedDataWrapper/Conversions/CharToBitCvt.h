// Narrow (T = char*) or wide (T = wchar_t*) text into a bit. The text is "0" or "1", or a number
// that follows the numeric bit rule; empty text, blanks only and the infinity and NaN words are
// "NumericValOutOfRange", anything else "InvalidCharValForCast".
#ifndef KORVA_SUPPORT_CHARTOBITCVT_H
#define KORVA_SUPPORT_CHARTOBITCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
// out_bit is written only with a null or truncation result.
ConversionResult* StringToBit(const char* in_text, unsigned int in_length, unsigned char& out_bit);

template <typename T>
class CharToBitCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~CharToBitCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class CharToBitCvt<char*>;
extern template class CharToBitCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
