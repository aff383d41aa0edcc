// The engine's column factory: a data store's own column first, else the engine's standard column
// for a type name the data store lists in its type information.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNFACTORY_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNFACTORY_H

#include "SQLEngine/IColumnFactory.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class DSIExtColumnFactory : public IColumnFactory
{
public:
    // The data engine answers the type names through its current prepare context; not owned.
    explicit DSIExtColumnFactory(DSIExtSqlDataEngine* in_dataEngine);
    ~DSIExtColumnFactory() override;

    // The custom column when there is one; else "InvalidSqlDataTypeSpecified" for an unknown type
    // name and "InvalidNumberTypeParameters" for parameters the type does not take.
    Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateColumn(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                 const Support::korva_wstring& in_table, const Support::korva_wstring& in_column,
                 const Support::korva_wstring& in_typeName,
                 const std::vector<Support::korva_wstring>& in_typeParameters,
                 DSI::DSINullable in_nullable) override;

    // A data store's own column for the definition; empty by default.
    virtual Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateCustomColumn(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                       const Support::korva_wstring& in_table, const Support::korva_wstring& in_column,
                       const Support::korva_wstring& in_typeName,
                       const std::vector<Support::korva_wstring>& in_typeParameters,
                       DSI::DSINullable in_nullable);

protected:
    // The engine's standard column of the SQL type, its parameters checked as for a listed type name
    // (in_typeName only names the type in errors).
    Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateColumnOfSqlType(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                          const Support::korva_wstring& in_table, const Support::korva_wstring& in_column,
                          const Support::korva_wstring& in_typeName, korva_int16 in_sqlType,
                          const std::vector<Support::korva_wstring>& in_typeParameters,
                          DSI::DSINullable in_nullable);

    DSIExtSqlDataEngine* m_dataEngine;
};
} // namespace SQLEngine
} // namespace Korva

#endif
