// A SQL NUMERIC or DECIMAL value as wide text, one code unit per character: fetched into a
// SQL_C_WCHAR buffer or cast to a SQL wide character value. The text and its cutting are those of
// the narrow converter, counted in characters.
#ifndef KORVA_SUPPORT_SENEXACTNUMTOWCHARCVT_H
#define KORVA_SUPPORT_SENEXACTNUMTOWCHARCVT_H

#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class SENExactNumToWCharCvt : public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~SENExactNumToWCharCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    // The SQL target's room is its declared length in characters.
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
