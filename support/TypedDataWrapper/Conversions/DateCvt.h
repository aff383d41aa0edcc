// A SQL DATE, or the application's DATE_STRUCT, into another representation named by T: a SQL
// TIMESTAMP (TDWTimestamp), the application's TIMESTAMP_STRUCT (tagTIMESTAMP_STRUCT), or narrow
// (char*) or wide (wchar_t*) text "yyyy-mm-dd". An application date is validated first.
// Each instance serves the directions the converter tables give it; the others throw.
#ifndef KORVA_SUPPORT_DATECVT_H
#define KORVA_SUPPORT_DATECVT_H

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
class DateCvt : public ICToSqlConverter, public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    ~DateCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
};

// The instances are specializations of the three overloads, defined with the family.
template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* DateCvt<char*>::Convert(SqlData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target);
template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target);
template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target);

extern template class DateCvt<TDWTimestamp>;
extern template class DateCvt<tagTIMESTAMP_STRUCT>;
extern template class DateCvt<char*>;
extern template class DateCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
