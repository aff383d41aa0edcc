// Picks the value holder for a SQL type description. One process-wide instance; a data
// store may derive from it and hand out its own holders through the hook.
#ifndef KORVA_SUPPORT_SQLDATAFACTORY_H
#define KORVA_SUPPORT_SQLDATAFACTORY_H

#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;

class SqlDataFactory
{
public:
    SqlDataFactory() = default;

    virtual ~SqlDataFactory();

    // A data store's own holder for the metadata; the base answers nothing.
    virtual AutoPtr<SqlData> CreateNewCustomSqlData(SqlTypeMetadata* in_metadata);

    // A new holder for the metadata, owned by the caller; the metadata is not owned and must
    // outlive it. Throws "SQLTDWTypeNotSupported" for a type id that is not a SQL type.
    AutoPtr<SqlData> CreateNewSqlData(SqlTypeMetadata* in_metadata);

private:
    SqlDataFactory(const SqlDataFactory&) = delete;
    SqlDataFactory& operator=(const SqlDataFactory&) = delete;
};
} // namespace Support
} // namespace Korva

#endif
