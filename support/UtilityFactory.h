// Makes the five process-wide objects of the typed-data layer. A data store supplies it
// through its driver object and derives from it to hand out its own subclasses; start-up
// calls each operation once and stores the results as the process-wide instances.
#ifndef KORVA_SUPPORT_UTILITYFACTORY_H
#define KORVA_SUPPORT_UTILITYFACTORY_H

namespace Korva
{
namespace Support
{
class SqlCDataTypeUtilities;
class SqlConverterFactory;
class SqlDataFactory;
class SqlDataTypeUtilities;
class SqlTypeMetadataFactory;

class UtilityFactory
{
public:
    UtilityFactory() = default;

    virtual ~UtilityFactory();

    // Each returns a new object owned by the caller.
    virtual SqlConverterFactory* CreateSqlConverterFactory();

    virtual SqlDataFactory* CreateSqlDataFactory();

    virtual SqlDataTypeUtilities* CreateSqlDataTypeUtilities();

    virtual SqlTypeMetadataFactory* CreateSqlTypeMetadataFactory();

    virtual SqlCDataTypeUtilities* CreateSqlCDataTypeUtilities();

private:
    UtilityFactory(const UtilityFactory&) = delete;
    UtilityFactory& operator=(const UtilityFactory&) = delete;
};
} // namespace Support
} // namespace Korva

#endif
