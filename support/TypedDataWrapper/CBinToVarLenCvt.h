// The bytes of an application SQL_C_BINARY buffer copied unchanged into a SQL character value: no
// hexadecimal text, no transcoding, no terminator. The target's data length on entry is its room;
// longer data is cut there with "StrRightTrunc", and the converted length keeps the whole length.
#ifndef KORVA_SUPPORT_CBINTOVARLENCVT_H
#define KORVA_SUPPORT_CBINTOVARLENCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"

namespace Korva
{
namespace Support
{
class CBinToVarLenCvt : public ICToSqlConverter
{
public:
    ~CBinToVarLenCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
