// A number into a multi-field interval, in every direction: a number has one field, so each
// conversion is an interval field overflow and writes nothing.
#ifndef KORVA_SUPPORT_NUMTOINTERVALCVT_H
#define KORVA_SUPPORT_NUMTOINTERVALCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class NumToIntervalCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~NumToIntervalCvt() override {}

    ConversionResult* Convert(SqlData&, SqlCData&) override { return Refuse(); }
    ConversionResult* Convert(SqlCData&, SqlData&) override { return Refuse(); }
    ConversionResult* Convert(SqlData&, SqlData&) override { return Refuse(); }

private:
    static ConversionResult* Refuse()
    {
        return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
};
} // namespace Support
} // namespace Korva

#endif
