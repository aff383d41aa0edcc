// Character data into a date: a SQL DATE, or the application's DATE_STRUCT when fetched. The text is
// [-]yyyy-mm-dd, plainly or as {d '...'}, with blanks around it; a time of day that is not
// midnight is a warning when fetched or cast and an error when the application sends it.
// T is char* for narrow text and wchar_t* for wide text, which is first reduced to one byte per
// code unit.
#ifndef KORVA_SUPPORT_CHARTODATECVT_H
#define KORVA_SUPPORT_CHARTODATECVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T>
class CharToDateCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~CharToDateCvt() override;

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;
    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override;
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};

extern template class CharToDateCvt<char*>;
extern template class CharToDateCvt<wchar_t*>;
} // namespace Support
} // namespace Korva

#endif
