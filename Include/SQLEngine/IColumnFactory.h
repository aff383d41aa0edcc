// Builds the column descriptions of CREATE TABLE: one call per column definition.
#ifndef KORVA_SQLENGINE_ICOLUMNFACTORY_H
#define KORVA_SQLENGINE_ICOLUMNFACTORY_H

#include "dsi/Data/DSITypes.h"
#include "support/AutoPtr.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumn;
}
namespace SQLEngine
{
class IColumnFactory
{
public:
    virtual ~IColumnFactory() {}

    // The column of a definition: its names, its data-store type name with the type's parameters
    // as written (length, or precision and scale), and its nullability. The caller owns it.
    virtual Support::AutoPtr<DSI::DSIResultSetColumn>
    CreateColumn(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                 const Support::korva_wstring& in_table, const Support::korva_wstring& in_column,
                 const Support::korva_wstring& in_typeName,
                 const std::vector<Support::korva_wstring>& in_typeParameters,
                 DSI::DSINullable in_nullable) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
