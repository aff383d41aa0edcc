// A float or double as wide decimal text (SQL WCHAR kinds, SQL_C_WCHAR), one code unit per
// character in the target's encoding, in all three directions. Cutting follows the narrow
// converter; the lengths of a cut text describe the shortened text.
#ifndef KORVA_SUPPORT_APPROXNUMTOWCHARCVT_H
#define KORVA_SUPPORT_APPROXNUMTOWCHARCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
// T is float or double.
template <typename T>
class ApproxNumToWCharCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~ApproxNumToWCharCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class ApproxNumToWCharCvt<float>;
extern template class ApproxNumToWCharCvt<double>;
} // namespace Support
} // namespace Korva

#endif
