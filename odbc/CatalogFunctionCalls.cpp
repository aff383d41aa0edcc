#include "odbc/CatalogFunctionCalls.h"

#include "odbc/CatalogFunctionUtilities.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/HandleObjects.h"
#include "odbc/Statement/CatalogFunctionId.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "support/AttributeData.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"

#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::korva_wstring;
using Support::Variant;

namespace
{
SQLRETURN Run(Statement* in_statement, CatalogFunctionId in_function,
              const std::vector<Variant>& in_arguments)
{
    return HandleObjects::GetParentConnection(in_statement)
        ->ExecuteCatalogFunction(in_statement, in_function, in_arguments);
}

bool IsMetadataId(Statement* in_statement)
{
    AttributeData* value = in_statement->GetAttributes()->GetAttribute(SQL_ATTR_METADATA_ID);
    if (nullptr == value)
    {
        return false;
    }
    switch (value->GetType())
    {
    case Support::ATTR_UINT_NATIVE:
        return SQL_TRUE == value->GetUIntNativeValue();
    case Support::ATTR_UINT32:
        return SQL_TRUE == value->GetUInt32Value();
    case Support::ATTR_INT32:
        return SQL_TRUE == value->GetInt32Value();
    default:
        return false;
    }
}

bool IsODBC2(Statement* in_statement)
{
    Environment* environment = in_statement->GetParentConnection()->GetParentEnvironment();
    if (nullptr == environment)
    {
        return false;
    }
    AttributeData* version = environment->GetAttributes()->GetAttribute(SQL_ATTR_ODBC_VERSION);
    return (nullptr != version) && (SQL_OV_ODBC2 == version->GetInt32Value());
}
} // namespace

korva_wstring CatalogArgumentW(const SQLWCHAR* in_text, SQLSMALLINT in_length)
{
    korva_wstring text;
    if (nullptr == in_text)
    {
        return text;
    }
    if (0 == in_length)
    {
        return korva_wstring("");
    }
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(in_text, in_length,
                                                                                           false, text);
    return text;
}

korva_wstring CatalogArgument(const SQLCHAR* in_text, SQLSMALLINT in_length)
{
    korva_wstring text;
    if (nullptr == in_text)
    {
        return text;
    }
    if (0 == in_length)
    {
        return korva_wstring("");
    }
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLCHARCharsToWString(in_text, in_length,
                                                                                          true, text);
    return text;
}

void AddCatalogParameter(Statement* in_statement, const korva_wstring& in_catalog, bool in_escape,
                         std::vector<Variant>& io_arguments)
{
    if (!(in_catalog == korva_wstring()))
    {
        io_arguments.push_back(Variant(in_catalog));
        return;
    }
    AttributeData* catalogName = in_statement->GetParentConnection()->GetInfo(SQL_CATALOG_NAME);
    const bool hasCatalogs = (nullptr != catalogName) && (Support::ATTR_WSTRING == catalogName->GetType()) &&
                             (nullptr != catalogName->GetWStringValue()) &&
                             (korva_wstring("Y") == *catalogName->GetWStringValue());
    if (hasCatalogs && !IsMetadataId(in_statement))
    {
        io_arguments.push_back(Variant(CatalogFunctionUtilities::GetCurrentCatalog(in_statement, in_escape)));
        return;
    }
    io_arguments.push_back(Variant(korva_wstring()));
}

SQLRETURN DoTablesW(Statement* in_statement, const korva_wstring& in_catalog, const korva_wstring& in_schema,
                    const korva_wstring& in_table, const korva_wstring& in_tableType)
{
    std::vector<Variant> arguments;
    arguments.reserve(4);
    const bool escape = (in_catalog == korva_wstring()) && !IsODBC2(in_statement);
    AddCatalogParameter(in_statement, in_catalog, escape, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    arguments.push_back(Variant(in_tableType));
    return Run(in_statement, CATALOG_FUNCTION_TABLES, arguments);
}

SQLRETURN DoTablePrivilegesW(Statement* in_statement, const korva_wstring& in_catalog,
                             const korva_wstring& in_schema, const korva_wstring& in_table)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    return Run(in_statement, CATALOG_FUNCTION_TABLE_PRIVILEGES, arguments);
}

SQLRETURN DoColumnsW(Statement* in_statement, const korva_wstring& in_catalog, const korva_wstring& in_schema,
                     const korva_wstring& in_table, const korva_wstring& in_column)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    arguments.push_back(Variant(in_column));
    return Run(in_statement, CATALOG_FUNCTION_COLUMNS, arguments);
}

SQLRETURN DoColumnPrivilegesW(Statement* in_statement, const korva_wstring& in_catalog,
                              const korva_wstring& in_schema, const korva_wstring& in_table,
                              const korva_wstring& in_column)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    arguments.push_back(Variant(in_column));
    return Run(in_statement, CATALOG_FUNCTION_COLUMN_PRIVILEGES, arguments);
}

SQLRETURN DoForeignKeysW(Statement* in_statement, const korva_wstring& in_pkCatalog,
                         const korva_wstring& in_pkSchema, const korva_wstring& in_pkTable,
                         const korva_wstring& in_fkCatalog, const korva_wstring& in_fkSchema,
                         const korva_wstring& in_fkTable)
{
    std::vector<Variant> arguments;
    arguments.push_back(Variant(in_pkCatalog));
    arguments.push_back(Variant(in_pkSchema));
    arguments.push_back(Variant(in_pkTable));
    arguments.push_back(Variant(in_fkCatalog));
    arguments.push_back(Variant(in_fkSchema));
    arguments.push_back(Variant(in_fkTable));
    return Run(in_statement, CATALOG_FUNCTION_FOREIGN_KEYS, arguments);
}

SQLRETURN DoPrimaryKeysW(Statement* in_statement, const korva_wstring& in_catalog,
                         const korva_wstring& in_schema, const korva_wstring& in_table)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    return Run(in_statement, CATALOG_FUNCTION_PRIMARY_KEYS, arguments);
}

SQLRETURN DoSpecialColumnsW(Statement* in_statement, short in_identifierType, const korva_wstring& in_catalog,
                            const korva_wstring& in_schema, const korva_wstring& in_table, short in_scope,
                            short in_nullable)
{
    std::vector<Variant> arguments;
    arguments.push_back(Variant(in_identifierType));
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    arguments.push_back(Variant(in_scope));
    arguments.push_back(Variant(in_nullable));
    return Run(in_statement, CATALOG_FUNCTION_SPECIAL_COLUMNS, arguments);
}

SQLRETURN DoStatisticsW(Statement* in_statement, const korva_wstring& in_catalog,
                        const korva_wstring& in_schema, const korva_wstring& in_table,
                        unsigned short in_unique, unsigned short in_reserved)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_table));
    arguments.push_back(Variant(in_unique));
    arguments.push_back(Variant(in_reserved));
    return Run(in_statement, CATALOG_FUNCTION_STATISTICS, arguments);
}

SQLRETURN DoProceduresW(Statement* in_statement, const korva_wstring& in_catalog,
                        const korva_wstring& in_schema, const korva_wstring& in_procedure)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_procedure));
    return Run(in_statement, CATALOG_FUNCTION_PROCEDURES, arguments);
}

SQLRETURN DoProcedureColumnsW(Statement* in_statement, const korva_wstring& in_catalog,
                              const korva_wstring& in_schema, const korva_wstring& in_procedure,
                              const korva_wstring& in_column)
{
    std::vector<Variant> arguments;
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.push_back(Variant(in_schema));
    arguments.push_back(Variant(in_procedure));
    arguments.push_back(Variant(in_column));
    return Run(in_statement, CATALOG_FUNCTION_PROCEDURE_COLUMNS, arguments);
}

SQLRETURN DoGetTypeInfoW(Statement* in_statement, short in_dataType)
{
    std::vector<Variant> arguments;
    arguments.push_back(Variant(in_dataType));
    return Run(in_statement, CATALOG_FUNCTION_TYPE_INFO, arguments);
}
} // namespace ODBC
} // namespace Korva
