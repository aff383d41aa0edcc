// Character data into a time: a SQL TIME, or the application's TIME_STRUCT when fetched. The text
// is hh:mm:ss[.fffffffff], plainly or as {t '...'}, or a whole timestamp whose date is ignored;
// fraction digits beyond the target's precision are cut with a warning, or refused when the
// application sends them.
// T is char* for narrow text and wchar_t* for wide text, which is first reduced to one byte per
// code unit.
#ifndef KORVA_SUPPORT_CHARTOTIMECVT_H
#define KORVA_SUPPORT_CHARTOTIMECVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T>
class CharToTimeCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~CharToTimeCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class CharToTimeCvt<char*>;
extern template class CharToTimeCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
