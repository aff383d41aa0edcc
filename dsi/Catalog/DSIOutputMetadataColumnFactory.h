// Builds the fixed column shape of every catalog result. Names are the ODBC 3 names whatever
// version the application declared; name lengths come from the connection's SQLGetInfo answers.
#ifndef KORVA_DSI_DSIOUTPUTMETADATACOLUMNFACTORY_H
#define KORVA_DSI_DSIOUTPUTMETADATACOLUMNFACTORY_H

#include "dsi/Catalog/DSIDerivedMetadataColumnID.h"
#include "dsi/Catalog/DSIMetadataTableID.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIOutputMetadataColumn;
class IStatement;

// Every builder appends newly made columns, owned by the caller's vector. A builder that fails
// part-way leaves the columns already appended in the vector.
class DSIOutputMetadataColumnFactory
{
public:
    DSIOutputMetadataColumnFactory() {}

    // The shape of the id; an id above 14 throws "InvalidMetadataTableID".
    static void PopulateDSIOutputMetadataColumnList(IStatement* in_statement, DSIMetadataTableID in_tableId,
                                                    std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void PopulateDSITableMetadataOutputColumnList(
        IStatement* in_statement, DSIDerivedMetadataColumnID in_catalog, DSIDerivedMetadataColumnID in_schema,
        DSIDerivedMetadataColumnID in_tableName, DSIDerivedMetadataColumnID in_tableType,
        DSIDerivedMetadataColumnID in_remarks, std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSITablePrivilegesMetadataOutputColumnList(IStatement* in_statement,
                                                       std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void PopulateDSIColumnsMetadataOutputColumnList(IStatement* in_statement,
                                                           std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIColumnPrivilegesMetadataOutputColumnList(IStatement* in_statement,
                                                        std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIForeignKeysMetadataOutputColumnList(IStatement* in_statement,
                                                   std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIPrimaryKeysMetadataOutputColumnList(IStatement* in_statement,
                                                   std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSISpecialColumnsMetadataOutputColumnList(IStatement* in_statement,
                                                      std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIStatisticsMetadataOutputColumnList(IStatement* in_statement,
                                                  std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIProceduresMetadataOutputColumnList(IStatement* in_statement,
                                                  std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSIProcedureColumnsMetadataOutputColumnList(IStatement* in_statement,
                                                        std::vector<DSIOutputMetadataColumn*>& io_columns);

    static void
    PopulateDSITypeInfoMetadataOutputColumnList(std::vector<DSIOutputMetadataColumn*>& io_columns);
};
} // namespace DSI
} // namespace Korva

#endif
