// A SQL TIMESTAMP, or the application's TIMESTAMP_STRUCT, into another representation named by T:
// a SQL TIMESTAMP, TIME or DATE, the application's TIMESTAMP_STRUCT, TIME_STRUCT or DATE_STRUCT, or
// narrow (char*) or wide (wchar_t*) text. Parts the target cannot hold are a warning when a SQL
// value is converted and an error when an application value is sent, which is validated first.
// Each instance serves the directions the converter tables give it; the others throw.
#ifndef KORVA_SUPPORT_TIMESTAMPCVT_H
#define KORVA_SUPPORT_TIMESTAMPCVT_H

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
class TimestampCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~TimestampCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

// The instances are specializations of the three overloads, defined with the family.
template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlData& in_source, SqlData& io_target);
template <>
ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <>
ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <>
ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<char*>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target);

extern template class TimestampCvt<TDWTimestamp>;
extern template class TimestampCvt<TDWTime>;
extern template class TimestampCvt<TDWDate>;
extern template class TimestampCvt<tagTIMESTAMP_STRUCT>;
extern template class TimestampCvt<tagTIME_STRUCT>;
extern template class TimestampCvt<tagDATE_STRUCT>;
extern template class TimestampCvt<char*>;
extern template class TimestampCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
