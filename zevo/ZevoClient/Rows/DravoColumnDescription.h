// A result or table column as a server describes it, before the driver names it: what each wire
// reads from its server's reply. The statement runner adds the catalog, schema and table it
// belongs to, and the result-set utilities build the ODBC description from the two.
#ifndef KORVA_DRAVO_DRAVOCOLUMNDESCRIPTION_H
#define KORVA_DRAVO_DRAVOCOLUMNDESCRIPTION_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <string>

namespace Korva
{
namespace Dravo
{
struct DravoColumnDescription
{
    std::string m_name;

    // The ODBC SQL type code the server's type maps onto; VARCHAR for a type the driver has none
    // for.
    korva_int16 m_sqlType = SQL_VARCHAR;

    // A decimal's precision and scale as the server sent them; -1 where it sent none.
    korva_int32 m_precision = -1;
    korva_int32 m_scale = -1;
};
} // namespace Dravo
} // namespace Korva

#endif
