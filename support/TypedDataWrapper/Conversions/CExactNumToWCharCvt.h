// The application's SQL_NUMERIC_STRUCT sent into a SQL wide character value: the narrow text of
// CExactNumToCharCvt, one code unit per character in the target's encoding.
#ifndef KORVA_SUPPORT_CEXACTNUMTOWCHARCVT_H
#define KORVA_SUPPORT_CEXACTNUMTOWCHARCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"

namespace Korva
{
namespace Support
{
class CExactNumToWCharCvt : public ICToSqlConverter
{
public:
    ~CExactNumToWCharCvt() override;

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
