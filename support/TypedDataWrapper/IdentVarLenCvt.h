// Copies the bytes of a binary value, or of text whose two sides share one encoding, unchanged and
// without a terminator. An application buffer takes at most its length; text is then cut on a
// character boundary, with "StrRightTrunc" and the converted length of the whole value.
#ifndef KORVA_SUPPORT_IDENTVARLENCVT_H
#define KORVA_SUPPORT_IDENTVARLENCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class IdentVarLenCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~IdentVarLenCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
