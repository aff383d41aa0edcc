/*
 * Supplies the default body behind each virtual creator, a plain new, so a data store's subclass
 * overrides just the ones whose product it replaces. The headers included here give the complete
 * types that new needs, as the class header only forward-declares them.
 */
#include "support/UtilityFactory.h"

#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace Support
{
UtilityFactory::~UtilityFactory() {}

SqlConverterFactory* UtilityFactory::CreateSqlConverterFactory()
{
    return new SqlConverterFactory();
}

SqlDataFactory* UtilityFactory::CreateSqlDataFactory()
{
    return new SqlDataFactory();
}

SqlDataTypeUtilities* UtilityFactory::CreateSqlDataTypeUtilities()
{
    return new SqlDataTypeUtilities();
}

SqlTypeMetadataFactory* UtilityFactory::CreateSqlTypeMetadataFactory()
{
    return new SqlTypeMetadataFactory();
}

SqlCDataTypeUtilities* UtilityFactory::CreateSqlCDataTypeUtilities()
{
    return new SqlCDataTypeUtilities();
}
} // namespace Support
} // namespace Korva
