// Converts a SQL value into another SQL value. Stateless: one converter serves any number of values of its
// pair of types, and its owner deletes it through this interface.
#ifndef KORVA_SUPPORT_ISQLTOSQLCONVERTER_H
#define KORVA_SUPPORT_ISQLTOSQLCONVERTER_H

namespace Korva
{
namespace Support
{
class ConversionResult;
class SqlData;

class ISqlToSqlConverter
{
public:
    virtual ~ISqlToSqlConverter() {}

    // Writes the target; returns null when clean, else a new result the caller owns.
    virtual ConversionResult* Convert(SqlData& in_source, SqlData& io_target) = 0;
};
} // namespace Support
} // namespace Korva

#endif
