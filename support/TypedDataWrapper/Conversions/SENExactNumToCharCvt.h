// A SQL NUMERIC or DECIMAL value as narrow text: fetched into a SQL_C_CHAR buffer or cast to a SQL
// character value. The text keeps the value's scale and never has an exponent; fraction digits
// that do not fit are left out with a warning, integer digits that do not fit are an error.
#ifndef KORVA_SUPPORT_SENEXACTNUMTOCHARCVT_H
#define KORVA_SUPPORT_SENEXACTNUMTOCHARCVT_H

#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class SENExactNumToCharCvt : public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~SENExactNumToCharCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    // The SQL target grows to 128 bytes whatever its declared length.
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
