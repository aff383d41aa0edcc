/*
 * Turns the arguments of each catalog function into a list of Variants and has the statement
 * execute it under that function's identifier. The list carries no names, so an argument is known
 * by its position alone and the order must not change. Most functions go through RunWithCatalog,
 * which puts the catalog first and may replace a null one with the current catalog; foreign keys,
 * special columns and type info build their own lists. Callers first read raw text with
 * CatalogArgument or CatalogArgumentW, which keep null and empty names apart, because the choice
 * of catalog depends on that difference.
 */
#include "odbc/CatalogFunctionCalls.h"

#include "odbc/CallFrame.h"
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

#include <initializer_list>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::korva_wstring;
using Support::Variant;

namespace
{
// The single way out to the statement for all the functions below. Its return code goes back
// unchanged, and exceptions are not caught here, so they reach whoever owns the frame.
SQLRETURN Run(CallFrame& io_frame, Statement* in_statement, CatalogFunctionId in_function,
              const std::vector<Variant>& in_arguments)
{
    return in_statement->ExecuteCatalogFunction(io_frame, in_function, in_arguments);
}

// A name argument: a null pointer gives the null string and 0 the empty string; in_convert reads
// any other text.
template <typename Char, typename Convert>
korva_wstring ReadName(const Char* in_text, SQLSMALLINT in_length, Convert&& in_convert)
{
    // A default-constructed korva_wstring is the null string, which AddCatalogParameter later
    // recognises by comparing with another one. Returning korva_wstring("") here would turn an
    // omitted catalog into an explicitly empty one.
    korva_wstring text;
    if (nullptr == in_text)
    {
        return text;
    }
    if (0 == in_length)
    {
        return korva_wstring("");
    }
    // The converter runs only for a non-null pointer and a non-zero length. Negative lengths such
    // as SQL_NTS are passed on for it to interpret.
    in_convert(text);
    return text;
}

// Reads the statement attribute through the getter that matches its stored type. A missing
// attribute or a type not listed here counts as off.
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

// A connection without an environment, or an environment without a version attribute, counts as
// not ODBC 2. The statement must have a parent connection.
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
    return ReadName(
        in_text, in_length,
        [&](korva_wstring& out_text)
        {
            // The false says that in_length counts characters, not bytes. The lambda holds
            // references to the parameters, which is enough because ReadName calls it before
            // returning.
            Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(
                in_text, in_length, false, out_text);
        });
}

korva_wstring CatalogArgument(const SQLCHAR* in_text, SQLSMALLINT in_length)
{
    return ReadName(in_text, in_length,
                    [&](korva_wstring& out_text)
                    {
                        Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLCHARCharsToWString(
                            in_text, in_length, true, out_text);
                    });
}

// Appends exactly one entry on every path, so the arguments added afterwards keep their positions
// whichever catalog is chosen.
void AddCatalogParameter(Statement* in_statement, const korva_wstring& in_catalog, bool in_escape,
                         std::vector<Variant>& io_arguments)
{
    if (!(in_catalog == korva_wstring()))
    {
        io_arguments.push_back(Variant(in_catalog));
        return;
    }
    // The checks run in order: the value must exist and be a wide string before GetWStringValue is
    // called, and that pointer must be non-null before it is dereferenced. Anything other than "Y"
    // means no catalogs.
    AttributeData* catalogName = in_statement->GetParentConnection()->GetInfo(SQL_CATALOG_NAME);
    const bool hasCatalogs = (nullptr != catalogName) && (Support::ATTR_WSTRING == catalogName->GetType()) &&
                             (nullptr != catalogName->GetWStringValue()) &&
                             (korva_wstring("Y") == *catalogName->GetWStringValue());
    if (hasCatalogs && !IsMetadataId(in_statement))
    {
        // in_escape matters only on this path; a name given by the caller is passed on as it is.
        io_arguments.push_back(Variant(CatalogFunctionUtilities::GetCurrentCatalog(in_statement, in_escape)));
        return;
    }
    // The null string still takes the catalog's place; leaving it out would shift the schema into
    // the first position.
    io_arguments.push_back(Variant(korva_wstring()));
}

namespace
{
// Runs in_function with the catalog argument first and in_rest after it.
SQLRETURN RunWithCatalog(CallFrame& io_frame, Statement* in_statement, CatalogFunctionId in_function,
                         const korva_wstring& in_catalog, bool in_escape,
                         std::initializer_list<Variant> in_rest)
{
    std::vector<Variant> arguments;
    arguments.reserve(1 + in_rest.size());
    // The catalog has to go in before in_rest, since both are appended at the end. For DoTablesW
    // the list becomes catalog, schema, table and table type, the four entries reserved above.
    AddCatalogParameter(in_statement, in_catalog, in_escape, arguments);
    arguments.insert(arguments.end(), in_rest);
    return Run(io_frame, in_statement, in_function, arguments);
}
} // namespace

SQLRETURN DoTablesW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                    const korva_wstring& in_schema, const korva_wstring& in_table,
                    const korva_wstring& in_tableType)
{
    // Escaping is wanted only when the current catalog may stand in for a null one and the
    // application is not ODBC 2, because SQLTables then reads the catalog as a search pattern. A
    // null catalog under ODBC 3 gives true; a given name, even an empty one, gives false without
    // looking at the version.
    const bool escape = (in_catalog == korva_wstring()) && !IsODBC2(in_statement);
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_TABLES, in_catalog, escape,
                          {Variant(in_schema), Variant(in_table), Variant(in_tableType)});
}

SQLRETURN DoTablePrivilegesW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                             const korva_wstring& in_schema, const korva_wstring& in_table)
{
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_TABLE_PRIVILEGES, in_catalog, false,
                          {Variant(in_schema), Variant(in_table)});
}

SQLRETURN DoColumnsW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                     const korva_wstring& in_schema, const korva_wstring& in_table,
                     const korva_wstring& in_column)
{
    // The catalog is not a search pattern for SQLColumns, so the current catalog is requested
    // without escaping, whatever the ODBC version.
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_COLUMNS, in_catalog, false,
                          {Variant(in_schema), Variant(in_table), Variant(in_column)});
}

SQLRETURN DoColumnPrivilegesW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                              const korva_wstring& in_schema, const korva_wstring& in_table,
                              const korva_wstring& in_column)
{
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_COLUMN_PRIVILEGES, in_catalog, false,
                          {Variant(in_schema), Variant(in_table), Variant(in_column)});
}

SQLRETURN DoForeignKeysW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_pkCatalog,
                         const korva_wstring& in_pkSchema, const korva_wstring& in_pkTable,
                         const korva_wstring& in_fkCatalog, const korva_wstring& in_fkSchema,
                         const korva_wstring& in_fkTable)
{
    // Neither catalog goes through AddCatalogParameter, so a null one stays null and is not
    // replaced by the current catalog. The three primary key names come before the three foreign
    // key names.
    return Run(io_frame, in_statement, CATALOG_FUNCTION_FOREIGN_KEYS,
               {Variant(in_pkCatalog), Variant(in_pkSchema), Variant(in_pkTable), Variant(in_fkCatalog),
                Variant(in_fkSchema), Variant(in_fkTable)});
}

SQLRETURN DoPrimaryKeysW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                         const korva_wstring& in_schema, const korva_wstring& in_table)
{
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_PRIMARY_KEYS, in_catalog, false,
                          {Variant(in_schema), Variant(in_table)});
}

SQLRETURN DoSpecialColumnsW(CallFrame& io_frame, Statement* in_statement, short in_identifierType,
                            const korva_wstring& in_catalog, const korva_wstring& in_schema,
                            const korva_wstring& in_table, short in_scope, short in_nullable)
{
    // The identifier type comes before the catalog.
    std::vector<Variant> arguments;
    // RunWithCatalog cannot be used because it would put the catalog at index 0. Here the catalog
    // lands at index 1, followed by schema, table, scope and nullable, six entries in all.
    arguments.push_back(Variant(in_identifierType));
    AddCatalogParameter(in_statement, in_catalog, false, arguments);
    arguments.insert(arguments.end(),
                     {Variant(in_schema), Variant(in_table), Variant(in_scope), Variant(in_nullable)});
    return Run(io_frame, in_statement, CATALOG_FUNCTION_SPECIAL_COLUMNS, arguments);
}

SQLRETURN DoStatisticsW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                        const korva_wstring& in_schema, const korva_wstring& in_table,
                        unsigned short in_unique, unsigned short in_reserved)
{
    // The unique and reserved values are passed on without a range check, as the fourth and fifth
    // entries.
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_STATISTICS, in_catalog, false,
                          {Variant(in_schema), Variant(in_table), Variant(in_unique), Variant(in_reserved)});
}

SQLRETURN DoProceduresW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                        const korva_wstring& in_schema, const korva_wstring& in_procedure)
{
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_PROCEDURES, in_catalog, false,
                          {Variant(in_schema), Variant(in_procedure)});
}

SQLRETURN DoProcedureColumnsW(CallFrame& io_frame, Statement* in_statement, const korva_wstring& in_catalog,
                              const korva_wstring& in_schema, const korva_wstring& in_procedure,
                              const korva_wstring& in_column)
{
    return RunWithCatalog(io_frame, in_statement, CATALOG_FUNCTION_PROCEDURE_COLUMNS, in_catalog, false,
                          {Variant(in_schema), Variant(in_procedure), Variant(in_column)});
}

SQLRETURN DoGetTypeInfoW(CallFrame& io_frame, Statement* in_statement, short in_dataType)
{
    // The data type is the whole list. With no catalog argument, neither the connection's catalog
    // support nor the metadata attribute is consulted.
    return Run(io_frame, in_statement, CATALOG_FUNCTION_TYPE_INFO, {Variant(in_dataType)});
}
} // namespace ODBC
} // namespace Korva
