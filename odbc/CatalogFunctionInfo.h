// The names of the catalog calls for the logs and the data store's metadata table of each; one
// instance, fixed while the library is loaded.
#ifndef KORVA_ODBC_CATALOGFUNCTIONINFO_H
#define KORVA_ODBC_CATALOGFUNCTIONINFO_H

#include "dsi/Catalog/DSIMetadataTableID.h"
#include "odbc/Statement/CatalogFunctionId.h"

#include <map>

namespace Korva
{
namespace ODBC
{
class CatalogFunctionInfo
{
public:
    static const CatalogFunctionInfo& GetInstance();

    // The printable name of the call; the id must be one of the fourteen.
    const char* GetString(CatalogFunctionId in_function) const;

    // "MetadataTableIDNotFoundForCatalogFunctionId" (HY000) for an id outside the map.
    DSI::DSIMetadataTableID GetDSIMetadataTableIdForCatalogFunctionId(CatalogFunctionId in_function) const;

private:
    CatalogFunctionInfo();

    std::map<CatalogFunctionId, DSI::DSIMetadataTableID> m_tableIds;
    const char* m_names[14];

    static const CatalogFunctionInfo s_instance;
};
} // namespace ODBC
} // namespace Korva

#endif
