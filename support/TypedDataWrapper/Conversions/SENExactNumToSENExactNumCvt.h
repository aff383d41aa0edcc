// A SQL NUMERIC or DECIMAL value into another of its own precision and scale (SQL to SQL). Cut
// fraction digits are a warning; integer digits beyond the target's precision less its scale are
// "NumericValOutOfRange".
#ifndef KORVA_SUPPORT_SENEXACTNUMTOSENEXACTNUMCVT_H
#define KORVA_SUPPORT_SENEXACTNUMTOSENEXACTNUMCVT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
class TDWExactNumericType;

class SENExactNumToSENExactNumCvt : public ISqlToSqlConverter
{
public:
    ~SENExactNumToSENExactNumCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;

    // Copies in_source into out_target rescaled to in_targetMetadata's scale and checks its
    // precision; the source is not changed. The target keeps the rescaled value also when the
    // result is "NumericValOutOfRange". in_sourcePrecision is what the caller knows of the
    // source's digits; the check counts the rescaled value's own digits.
    static ConversionResult* ConvertNumeric(const TDWExactNumericType* in_source,
                                            korva_int16 in_sourcePrecision, TDWExactNumericType* out_target,
                                            const SqlTypeMetadata* in_targetMetadata);
};
} // namespace Support
} // namespace Korva

#endif
