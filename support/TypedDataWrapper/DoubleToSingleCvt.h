// A double narrowed to a float: SQL FLOAT or DOUBLE into SQL_C_FLOAT or SQL REAL, and an
// application's SQL_C_DOUBLE into SQL REAL. The rounded float is written first and stands even
// when the value lies beyond the largest float.
#ifndef KORVA_SUPPORT_DOUBLETOSINGLECVT_H
#define KORVA_SUPPORT_DOUBLETOSINGLECVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class DoubleToSingleCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~DoubleToSingleCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
