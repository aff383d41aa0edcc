// The application's SQL_NUMERIC_STRUCT sent into a SQL narrow character value. The text is read
// with the structure's own scale byte and keeps that scale: zero with scale 2 is ".00" (or "0.00"
// with the leading-zero switch), a negative scale appends zeros.
#ifndef KORVA_SUPPORT_CEXACTNUMTOCHARCVT_H
#define KORVA_SUPPORT_CEXACTNUMTOCHARCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
class CExactNumToCharCvt : public ICToSqlConverter
{
public:
    // Room for the text of any structure: 39 digits and 128 appended zeros, or 127 fraction
    // digits with a sign, a point and a leading zero, and the terminator.
    static const korva_uint32 TEXT_ROOM = 193;

    ~CExactNumToCharCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;

    // Writes the text and a NUL into in_capacity bytes; out_length receives the whole text's length
    // also when it was cut or did not fit.
    static ConversionResult* CExactNumToCharArray(const SQL_NUMERIC_STRUCT* in_numeric, char* out_text,
                                                  korva_uint32 in_capacity, korva_int32& out_length);
};
} // namespace Support
} // namespace Korva

#endif
