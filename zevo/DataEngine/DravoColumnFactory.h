// The columns of CREATE TABLE of a temporary table: the ODBC SQL type names that Zevo's own type
// names do not cover (INTEGER, VARCHAR, CHAR, DATE, NUMERIC, REAL, BIT, VARBINARY ...) give the SQL
// type the driver writes as a Zevo column type; a type Zevo has no column for is refused by name.
#ifndef KORVA_DRAVO_DRAVOCOLUMNFACTORY_H
#define KORVA_DRAVO_DRAVOCOLUMNFACTORY_H

#include "SQLEngine/DSIExtColumnFactory.h"

namespace Korva
{
namespace Dravo
{
class DravoColumnFactory : public SQLEngine::DSIExtColumnFactory
{
public:
    explicit DravoColumnFactory(SQLEngine::DSIExtSqlDataEngine* in_dataEngine);

    // The column of an ODBC SQL type name in a temporary table; empty for a Zevo type name (the
    // engine's own look-up answers those) and for any other table; "DravoCreateTableTypeNotSupported"
    // for a type Zevo cannot store.
    Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateCustomColumn(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                       const Support::korva_wstring& in_table, const Support::korva_wstring& in_column,
                       const Support::korva_wstring& in_typeName,
                       const std::vector<Support::korva_wstring>& in_typeParameters,
                       DSI::DSINullable in_nullable) override;
};
} // namespace Dravo
} // namespace Korva

#endif
