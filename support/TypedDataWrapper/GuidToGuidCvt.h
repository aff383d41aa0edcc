// A GUID between a SQL GUID value and the application's 16-byte SQL_C_GUID structure. The value's
// set flag has no place in the structure: it is dropped on the way out and set on the way in.
#ifndef KORVA_SUPPORT_GUIDTOGUIDCVT_H
#define KORVA_SUPPORT_GUIDTOGUIDCVT_H

#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace Support
{
class GuidToGuidCvt : public ISqlToCConverter, public ICToSqlConverter
{
public:
    ~GuidToGuidCvt() override;

    // Writes the 16 bytes; never fails.
    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override;

    // Reads the 16 bytes into the target's GUID; never fails.
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override;
};
} // namespace Support
} // namespace Korva

#endif
