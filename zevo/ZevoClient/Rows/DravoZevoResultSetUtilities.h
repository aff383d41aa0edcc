// Builds the DSI result columns of the Zevo layer from a name and an ODBC SQL type code, with
// sizes from the connection's settings.
#ifndef KORVA_DRAVO_DRAVOZEVORESULTSETUTILITIES_H
#define KORVA_DRAVO_DRAVOZEVORESULTSETUTILITIES_H

#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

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

    // A read-only, nullable column of the given type; character, binary and decimal sizes come
    // from the settings, a decimal's from in_precision and in_scale where the server sent them
    // (above 0 and at least 0).
    static Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateResultSetColumn(const std::string& in_catalog, const std::string& in_schema,
                          const std::string& in_table, const std::string& in_name, korva_int16 in_sqlType,
                          const DravoSettings& in_settings, korva_int32 in_precision = -1,
                          korva_int32 in_scale = -1);
};
} // namespace Dravo
} // namespace Korva

#endif
