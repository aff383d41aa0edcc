#include "odbc/Statement/StatementAttributes.h"

#include "support/AttributeData.h"

#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
bool StatementAttributes::IsValueSupported(korva_int32 in_attribute, const Support::AttributeData* in_value)
{
    switch (in_attribute)
    {
    case SQL_ATTR_CURSOR_TYPE:
    case SQL_ATTR_USE_BOOKMARKS:
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return 0 == in_value->GetUIntNativeValue();
    case SQL_ATTR_CONCURRENCY:
    case SQL_ATTR_CURSOR_SENSITIVITY:
        return 1 == in_value->GetUIntNativeValue();
    default:
        return true;
    }
}
} // namespace ODBC
} // namespace Korva
