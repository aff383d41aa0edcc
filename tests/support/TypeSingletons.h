// Installs the process-wide typed-data singletons that the type metadata and
// its factories reach, as driver start-up would.
#ifndef ZEVO_TESTS_SUPPORT_TYPESINGLETONS_H
#define ZEVO_TESTS_SUPPORT_TYPESINGLETONS_H

#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

// Fills each of three process-wide singleton slots only when it is still empty, so every fixture
// can call this in its SetUp() and the first instances stay in use for later tests.
inline void InstallTypeSingletons()
{
    using namespace Korva::Support;
    if (nullptr == SingletonWrapperT<SqlDataTypeUtilities>::s_instance)
    {
        // Ownership passes to the wrapper's slot; nothing in this function deletes or replaces an
        // instance.
        SingletonWrapperT<SqlDataTypeUtilities>::SetInstance(new SqlDataTypeUtilities());
    }
    if (nullptr == SingletonWrapperT<SqlTypeMetadataFactory>::s_instance)
    {
        SingletonWrapperT<SqlTypeMetadataFactory>::SetInstance(new SqlTypeMetadataFactory());
    }
    if (nullptr == SingletonWrapperT<SqlCDataTypeUtilities>::s_instance)
    {
        SingletonWrapperT<SqlCDataTypeUtilities>::SetInstance(new SqlCDataTypeUtilities());
    }
}

#endif
