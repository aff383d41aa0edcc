// Checks of catalog-function arguments before the data engine is asked, and the connection's
// current catalog in plain or search-pattern form.
#ifndef KORVA_ODBC_CATALOGFUNCTIONUTILITIES_H
#define KORVA_ODBC_CATALOGFUNCTIONUTILITIES_H

#include "odbc/Statement/CatalogFunctionId.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace ODBC
{
class Statement;

class CatalogFunctionUtilities
{
public:
    // Null arguments where the function needs a value (HY009) and names longer than the
    // connection allows (HY090).
    static void ValidateParametersForCatalogFunction(Statement* in_statement, CatalogFunctionId in_function,
                                                     const std::vector<Support::Variant>& in_arguments,
                                                     bool in_isMetadataId);

    // Catalogs and schemas the data source does not support, and variable bookmarks on a
    // forward-only cursor (HYC00).
    static void
    CheckOptionalFeaturesSupportedForCatalogFunction(Statement* in_statement, CatalogFunctionId in_function,
                                                     const std::vector<Support::Variant>& in_arguments);

    // The connection's current catalog; the null string when none is set. With in_escape the
    // search-pattern escape is written before every escape character, "%" and "_".
    static Support::korva_wstring GetCurrentCatalog(Statement* in_statement, bool in_escape);
};
} // namespace ODBC
} // namespace Korva

#endif
