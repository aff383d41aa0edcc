// Character data into a timestamp: a SQL TIMESTAMP, or the application's TIMESTAMP_STRUCT when
// fetched. The text is a date, a date and a time, or a time alone (dated today), plainly or as
// {ts '...'}; fraction digits beyond the target's precision are cut with a warning, or refused when
// the application sends them.
// T is char* for narrow text and wchar_t* for wide text, which is first reduced to one byte per
// code unit.
#ifndef KORVA_SUPPORT_CHARTOTIMESTAMPCVT_H
#define KORVA_SUPPORT_CHARTOTIMESTAMPCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T>
class CharToTimestampCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~CharToTimestampCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class CharToTimestampCvt<char*>;
extern template class CharToTimestampCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
