// Setting and reading groups of connection properties that must agree with each other.
#ifndef KORVA_DSI_DSIPROPERTYUTILITIES_H
#define KORVA_DSI_DSIPROPERTYUTILITIES_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IConnection;

// The readers never throw: a missing property or one of another kind answers false.
class DSIPropertyUtilities
{
public:
    static void SetCatalogSupport(IConnection* in_connection, bool in_isSupported);
    static void SetSchemaSupport(IConnection* in_connection, bool in_isSupported);
    static void SetStoredProcedureSupport(IConnection* in_connection, bool in_isSupported);
    static void SetReadOnly(IConnection* in_connection, bool in_isReadOnly);
    static void SetTransactionSupport(IConnection* in_connection, korva_uint16 in_txnCapable);

    static bool HasCatalogSupport(IConnection* in_connection);
    static bool HasSchemaSupport(IConnection* in_connection);
    static bool HasStoredProcedureSupport(IConnection* in_connection);
    static bool IsReadOnly(IConnection* in_connection);
    static bool HasTransactionSupport(IConnection* in_connection);
};
} // namespace DSI
} // namespace Korva

#endif
