// Builds the DSI result columns of the Zevo layer from a name and an ODBC SQL type code, with
// sizes from the connection's settings.
#ifndef KORVA_DRAVO_DRAVOZEVORESULTSETUTILITIES_H
#define KORVA_DRAVO_DRAVOZEVORESULTSETUTILITIES_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoColumnDescription.h"

#include <string>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumn;
class DSIResultSetColumns;
class IColumns;
} // namespace DSI

namespace Dravo
{
struct DravoSettings;

class DravoZevoResultSetUtilities
{
public:
    // The type code the connected server can deliver for a SQL type.
    static korva_int16 MapSqlType(korva_int16 in_sqlType, const DravoSettings& in_settings);

    // One Zevo column per engine column, the types mapped onto what the server delivers.
    static Support::AutoPtr<DSI::DSIResultSetColumns>
    CreateResultSetColumns(DSI::IColumns* in_columns, const DravoSettings& in_settings);

    // A read-only, nullable column of the catalog, schema and table given, as the server described
    // it; character, binary and decimal sizes come from the settings, a decimal's from the
    // precision and scale the server sent (above 0 and at least 0).
    static Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateResultSetColumn(const std::string& in_catalog, const std::string& in_schema,
                          const std::string& in_table, const DravoColumnDescription& in_column,
                          const DravoSettings& in_settings);
};
} // namespace Dravo
} // namespace Korva

#endif
