// Converts an application buffer into a SQL value. Stateless: one converter serves any number of values of
// its pair of types, and its owner deletes it through this interface.
#ifndef KORVA_SUPPORT_ICTOSQLCONVERTER_H
#define KORVA_SUPPORT_ICTOSQLCONVERTER_H

namespace Korva
{
namespace Support
{
class ConversionResult;
class SqlCData;
class SqlData;

class ICToSqlConverter
{
public:
    virtual ~ICToSqlConverter() {}

    // Writes the target; returns null when clean, else a new result the caller owns.
    virtual ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) = 0;
};
} // namespace Support
} // namespace Korva

#endif
