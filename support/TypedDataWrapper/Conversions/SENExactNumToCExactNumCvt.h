// A SQL NUMERIC or DECIMAL value fetched into the application's SQL_NUMERIC_STRUCT, with the
// precision and scale of the application's descriptor. Cut fraction digits are a warning; a value
// whose integer digits exceed the descriptor's precision less its scale is "NumericValOutOfRange".
#ifndef KORVA_SUPPORT_SENEXACTNUMTOCEXACTNUMCVT_H
#define KORVA_SUPPORT_SENEXACTNUMTOCEXACTNUMCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
class SqlCTypeMetadata;
class TDWExactNumericType;

class SENExactNumToCExactNumCvt : public ISqlToCConverter
{
public:
    ~SENExactNumToCExactNumCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    // Fills the whole structure from in_value (which is not changed). On "NumericValOutOfRange"
    // the precision, scale and sign are written and val is zero. in_sourcePrecision is what the
    // caller knows of the source's digits; the check counts the rescaled value's own digits.
    static ConversionResult* ConvertNumeric(const TDWExactNumericType* in_value,
                                            korva_int16 in_sourcePrecision, SQL_NUMERIC_STRUCT* out_target,
                                            const SqlCTypeMetadata* in_metadata);
};
} // namespace Support
} // namespace Korva

#endif
