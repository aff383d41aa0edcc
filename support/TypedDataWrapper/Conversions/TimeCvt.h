// A SQL TIME, or the application's TIME_STRUCT, into another representation named by T: a SQL
// TIME (TDWTime) or TIMESTAMP (TDWTimestamp, dated today), the application's TIME_STRUCT or
// TIMESTAMP_STRUCT, or narrow (char*) or wide (wchar_t*) text. Fraction digits beyond the target's
// precision are cut with a warning; an application time is validated first.
// Each instance serves the directions the converter tables give it; the others throw.
#ifndef KORVA_SUPPORT_TIMECVT_H
#define KORVA_SUPPORT_TIMECVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <sqltypes.h>

namespace Korva
{
namespace Support
{
template <typename T>
class TimeCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~TimeCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

// The instances are specializations of the three overloads, defined with the family.
template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<char*>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target);

extern template class TimeCvt<TDWTime>;
extern template class TimeCvt<TDWTimestamp>;
extern template class TimeCvt<tagTIME_STRUCT>;
extern template class TimeCvt<tagTIMESTAMP_STRUCT>;
extern template class TimeCvt<char*>;
extern template class TimeCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
