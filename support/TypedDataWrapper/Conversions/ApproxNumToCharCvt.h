// A float or double as narrow decimal text (SQL CHAR kinds, SQL_C_CHAR), in all three
// directions. A text that does not fit loses fraction digits with a warning; an integer part, an
// exponent form or a fixed text that does not fit is "NumericValOutOfRange".
#ifndef KORVA_SUPPORT_APPROXNUMTOCHARCVT_H
#define KORVA_SUPPORT_APPROXNUMTOCHARCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
// T is float or double.
template <typename T>
class ApproxNumToCharCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~ApproxNumToCharCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class ApproxNumToCharCvt<float>;
extern template class ApproxNumToCharCvt<double>;
} // namespace Support
} // namespace Korva

#endif
