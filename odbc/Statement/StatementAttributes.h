// The statement attribute store. For now it answers only which values the statement layer
// accepts, so that the connection can refuse statement attributes set on it as a statement would.
#ifndef KORVA_ODBC_STATEMENTATTRIBUTES_H
#define KORVA_ODBC_STATEMENTATTRIBUTES_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class AttributeData;
}

namespace ODBC
{
class StatementAttributes
{
public:
    // SQL_ATTR_CURSOR_TYPE only forward-only; SQL_ATTR_CONCURRENCY and SQL_ATTR_CURSOR_SENSITIVITY
    // only 1; SQL_ATTR_USE_BOOKMARKS and SQL_ATTR_CURSOR_SCROLLABLE only 0; anything else.
    static bool IsValueSupported(korva_int32 in_attribute, const Support::AttributeData* in_value);
};
} // namespace ODBC
} // namespace Korva

#endif
