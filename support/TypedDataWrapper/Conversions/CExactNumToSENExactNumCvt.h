// The application's SQL_NUMERIC_STRUCT sent into a SQL NUMERIC or DECIMAL value. The structure's
// val is read with the descriptor's scale; losing fraction digits to the target's scale, or integer
// digits to its precision, refuses the parameter with "NumericValOutOfRange".
#ifndef KORVA_SUPPORT_CEXACTNUMTOSENEXACTNUMCVT_H
#define KORVA_SUPPORT_CEXACTNUMTOSENEXACTNUMCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
class TDWExactNumericType;

class CExactNumToSENExactNumCvt : public ICToSqlConverter
{
public:
    ~CExactNumToSENExactNumCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;

    // out_value becomes val x 10^-in_scale, negative when the sign byte is 0; the structure's own
    // precision and scale bytes are not read. With target metadata the value is then rescaled to
    // it; without, nothing is reported.
    static ConversionResult* ConvertNumeric(const SQL_NUMERIC_STRUCT* in_numeric, korva_int16 in_scale,
                                            TDWExactNumericType* out_value,
                                            const SqlTypeMetadata* in_metadata);
};
} // namespace Support
} // namespace Korva

#endif
