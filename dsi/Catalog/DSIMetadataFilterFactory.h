// Turns a catalog call's arguments into its filters: which kind of filter guards which output
// column, per catalog function, metadata-id setting and ODBC version.
#ifndef KORVA_DSI_DSIMETADATAFILTERFACTORY_H
#define KORVA_DSI_DSIMETADATAFILTERFACTORY_H

#include "dsi/Catalog/DSIMetadataTableID.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// A declaration is enough, since the lists below hold pointers only.
class DSIMetadataFilter;

// Every operation appends each filter right after making it; the list's holder owns them.
class DSIMetadataFilterFactory
{
public:
    // The class has no state and its operations are static, so they can be called without an
    // instance.
    DSIMetadataFilterFactory() {}

    // An id above 14 throws "InvalidMetadataTableID"; ids 1, 2 and 3 make no filters.
    static void PopulateDSIMetadataFilterList(const std::vector<Support::Variant>& in_arguments,
                                              DSIMetadataTableID in_tableId,
                                              const Support::korva_wstring& in_escape,
                                              const Support::korva_wstring& in_quote, bool in_isMetadataId,
                                              bool in_isODBCV3, std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 3: catalog, schema, table and table type. Appends four filters, the
    // last a VL filter in both metadata-id settings; in_isODBCV3 matters only for the catalog, and
    // only while in_isMetadataId is false.
    static void MakeFiltersForTablesMetadata(const std::vector<Support::Variant>& in_arguments,
                                             const Support::korva_wstring& in_escape,
                                             const Support::korva_wstring& in_quote, bool in_isMetadataId,
                                             bool in_isODBCV3, std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 2 as catalog, schema and table, and appends three filters. With
    // in_isMetadataId false, the catalog is OA and the others are PV.
    static void MakeFiltersForTablePrivilegesMetadata(const std::vector<Support::Variant>& in_arguments,
                                                      const Support::korva_wstring& in_escape,
                                                      const Support::korva_wstring& in_quote,
                                                      bool in_isMetadataId,
                                                      std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 3 as catalog, schema, table and column, and appends four filters. All
    // but the catalog are PV while in_isMetadataId is false.
    static void MakeFiltersForColumnsMetadata(const std::vector<Support::Variant>& in_arguments,
                                              const Support::korva_wstring& in_escape,
                                              const Support::korva_wstring& in_quote, bool in_isMetadataId,
                                              std::vector<DSIMetadataFilter*>& io_filters);

    // Expects the same four arguments as the columns call, but with in_isMetadataId false only the
    // column is PV; the catalog, schema and table are OA.
    static void MakeFiltersForColumnPrivilegesMetadata(const std::vector<Support::Variant>& in_arguments,
                                                       const Support::korva_wstring& in_escape,
                                                       const Support::korva_wstring& in_quote,
                                                       bool in_isMetadataId,
                                                       std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 2 as catalog, schema and procedure, and appends three filters. The
    // escape string serves the schema and the procedure.
    static void MakeFiltersForProceduresMetadata(const std::vector<Support::Variant>& in_arguments,
                                                 const Support::korva_wstring& in_escape,
                                                 const Support::korva_wstring& in_quote, bool in_isMetadataId,
                                                 std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 3 as catalog, schema, procedure and column, and appends four filters,
    // of which the last three can use the escape string.
    static void MakeFiltersForProcedureColumnsMetadata(const std::vector<Support::Variant>& in_arguments,
                                                       const Support::korva_wstring& in_escape,
                                                       const Support::korva_wstring& in_quote,
                                                       bool in_isMetadataId,
                                                       std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 and 1 as catalog and schema and appends two filters, both PV unless
    // in_isMetadataId is set.
    static void MakeFiltersForCatalogSchemaOnlyMetadata(const std::vector<Support::Variant>& in_arguments,
                                                        const Support::korva_wstring& in_escape,
                                                        const Support::korva_wstring& in_quote,
                                                        bool in_isMetadataId,
                                                        std::vector<DSIMetadataFilter*>& io_filters);

    // Reads six arguments: the catalog, schema and table of the PK side, then the same three of
    // the FK side. Takes no escape string because its filters are either OA or ID.
    static void MakeFiltersForForeignKeysMetadata(const std::vector<Support::Variant>& in_arguments,
                                                  const Support::korva_wstring& in_quote,
                                                  bool in_isMetadataId,
                                                  std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 2 as catalog, schema and table, and appends three filters bound to the
    // PK output columns.
    static void MakeFiltersForPrimaryKeysMetadata(const std::vector<Support::Variant>& in_arguments,
                                                  const Support::korva_wstring& in_quote,
                                                  bool in_isMetadataId,
                                                  std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 1 to 3 as catalog, schema and table, and argument 4 as a 16-bit scope, so
    // the vector needs at least five entries. Appends three text filters and then the scope
    // filter.
    static void MakeFiltersForSpecialColumnsMetadata(const std::vector<Support::Variant>& in_arguments,
                                                     const Support::korva_wstring& in_quote,
                                                     bool in_isMetadataId,
                                                     std::vector<DSIMetadataFilter*>& io_filters);

    // Reads arguments 0 to 2 as catalog, schema and table, and appends three filters, OA or ID
    // according to in_isMetadataId.
    static void MakeFiltersForStatisticsMetadata(const std::vector<Support::Variant>& in_arguments,
                                                 const Support::korva_wstring& in_quote, bool in_isMetadataId,
                                                 std::vector<DSIMetadataFilter*>& io_filters);

    // Reads argument 0 as a 16-bit data type, and appends nothing when it is 0. It has no text
    // argument, so it needs neither the quote string nor the metadata id.
    static void MakeFiltersForTypeInfoMetadata(const std::vector<Support::Variant>& in_arguments,
                                               std::vector<DSIMetadataFilter*>& io_filters);
};
} // namespace DSI
} // namespace Korva

#endif
