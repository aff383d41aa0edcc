// The catalog functions between the exports and the connection: each packs its arguments into
// one ordered list and runs the catalog call through the statement's connection.
#ifndef KORVA_ODBC_CATALOGFUNCTIONCALLS_H
#define KORVA_ODBC_CATALOGFUNCTIONCALLS_H

#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <sql.h>

#include <vector>

namespace Korva
{
namespace ODBC
{
class CallFrame;
class Statement;

// A catalog name argument: a null pointer gives the null string, SQL_NTS reads to the
// terminator, 0 gives the empty string.
Support::korva_wstring CatalogArgumentW(const SQLWCHAR* in_text, SQLSMALLINT in_length);
Support::korva_wstring CatalogArgument(const SQLCHAR* in_text, SQLSMALLINT in_length);

// Appends the catalog argument: the name when given (empty included), else the current catalog
// where the data source has catalogs and SQL_ATTR_METADATA_ID is off, else the null string.
void AddCatalogParameter(Statement* in_statement, const Support::korva_wstring& in_catalog, bool in_escape,
                         std::vector<Support::Variant>& io_arguments);

SQLRETURN DoTablesW(CallFrame& io_frame, Statement* in_statement, const Support::korva_wstring& in_catalog,
                    const Support::korva_wstring& in_schema, const Support::korva_wstring& in_table,
                    const Support::korva_wstring& in_tableType);
SQLRETURN DoTablePrivilegesW(CallFrame& io_frame, Statement* in_statement,
                             const Support::korva_wstring& in_catalog,
                             const Support::korva_wstring& in_schema, const Support::korva_wstring& in_table);
SQLRETURN DoColumnsW(CallFrame& io_frame, Statement* in_statement, const Support::korva_wstring& in_catalog,
                     const Support::korva_wstring& in_schema, const Support::korva_wstring& in_table,
                     const Support::korva_wstring& in_column);
SQLRETURN DoColumnPrivilegesW(CallFrame& io_frame, Statement* in_statement,
                              const Support::korva_wstring& in_catalog,
                              const Support::korva_wstring& in_schema, const Support::korva_wstring& in_table,
                              const Support::korva_wstring& in_column);
SQLRETURN DoForeignKeysW(CallFrame& io_frame, Statement* in_statement,
                         const Support::korva_wstring& in_pkCatalog,
                         const Support::korva_wstring& in_pkSchema, const Support::korva_wstring& in_pkTable,
                         const Support::korva_wstring& in_fkCatalog,
                         const Support::korva_wstring& in_fkSchema, const Support::korva_wstring& in_fkTable);
SQLRETURN DoPrimaryKeysW(CallFrame& io_frame, Statement* in_statement,
                         const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                         const Support::korva_wstring& in_table);
SQLRETURN DoSpecialColumnsW(CallFrame& io_frame, Statement* in_statement, short in_identifierType,
                            const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                            const Support::korva_wstring& in_table, short in_scope, short in_nullable);
SQLRETURN DoStatisticsW(CallFrame& io_frame, Statement* in_statement,
                        const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                        const Support::korva_wstring& in_table, unsigned short in_unique,
                        unsigned short in_reserved);
SQLRETURN DoProceduresW(CallFrame& io_frame, Statement* in_statement,
                        const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                        const Support::korva_wstring& in_procedure);
SQLRETURN DoProcedureColumnsW(CallFrame& io_frame, Statement* in_statement,
                              const Support::korva_wstring& in_catalog,
                              const Support::korva_wstring& in_schema,
                              const Support::korva_wstring& in_procedure,
                              const Support::korva_wstring& in_column);
SQLRETURN DoGetTypeInfoW(CallFrame& io_frame, Statement* in_statement, short in_dataType);
} // namespace ODBC
} // namespace Korva

#endif
