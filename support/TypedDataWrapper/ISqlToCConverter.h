// Converts a SQL value into an application buffer. Stateless: one converter serves any number of values of
// its pair of types, and its owner deletes it through this interface.
#ifndef KORVA_SUPPORT_ISQLTOCCONVERTER_H
#define KORVA_SUPPORT_ISQLTOCCONVERTER_H

namespace Korva
{
namespace Support
{
class ConversionResult;
class SqlData;
class SqlCData;

class ISqlToCConverter
{
public:
    virtual ~ISqlToCConverter() {}

    // Writes the target; returns null when clean, else a new result the caller owns.
    virtual ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) = 0;
};
} // namespace Support
} // namespace Korva

#endif
