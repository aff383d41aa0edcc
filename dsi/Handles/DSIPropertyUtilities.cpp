#include "dsi/Handles/DSIPropertyUtilities.h"

#include "dsi/Handles/IConnection.h"
#include "support/AttributeData.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
using Support::AttributeData;
using Support::korva_wstring;

namespace
{
// All five usage bits of ODBC.
constexpr korva_uint32 ALL_USAGE_BITS = 31;

void SetWString(IConnection* in_connection, DSIConnPropertyKey in_key, const char* in_value)
{
    in_connection->SetProperty(in_key,
                               AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_value)));
}

bool IsNonEmptyWString(IConnection* in_connection, DSIConnPropertyKey in_key)
{
    const korva_wstring* value = in_connection->GetProperty(in_key)->GetWStringValue();
    return (nullptr != value) && (0 < value->GetLength());
}

bool IsWString(IConnection* in_connection, DSIConnPropertyKey in_key, const char* in_expected)
{
    const korva_wstring* value = in_connection->GetProperty(in_key)->GetWStringValue();
    return (nullptr != value) && (korva_wstring(in_expected) == *value);
}
} // namespace

void DSIPropertyUtilities::SetCatalogSupport(IConnection* in_connection, bool in_isSupported)
{
    SetWString(in_connection, DSI_CATALOG_NAME, in_isSupported ? "Y" : "N");
    SetWString(in_connection, DSI_CATALOG_TERM, in_isSupported ? "catalog" : "");
    in_connection->SetProperty(
        DSI_CATALOG_USAGE, AttributeData::MakeNewUInt32AttributeData(in_isSupported ? ALL_USAGE_BITS : 0));
}

void DSIPropertyUtilities::SetSchemaSupport(IConnection* in_connection, bool in_isSupported)
{
    SetWString(in_connection, DSI_SCHEMA_TERM, in_isSupported ? "schema" : "");
    in_connection->SetProperty(
        DSI_SCHEMA_USAGE, AttributeData::MakeNewUInt32AttributeData(in_isSupported ? ALL_USAGE_BITS : 0));
    in_connection->SetProperty(DSI_MAX_SCHEMA_NAME_LEN,
                               AttributeData::MakeNewUInt16AttributeData(in_isSupported ? 256 : 0));
}

void DSIPropertyUtilities::SetStoredProcedureSupport(IConnection* in_connection, bool in_isSupported)
{
    SetWString(in_connection, DSI_PROCEDURE_TERM, in_isSupported ? "procedure" : "");
    SetWString(in_connection, DSI_PROCEDURES, in_isSupported ? "Y" : "N");
}

void DSIPropertyUtilities::SetReadOnly(IConnection* in_connection, bool in_isReadOnly)
{
    in_connection->SetProperty(DSI_CONN_ACCESS_MODE,
                               AttributeData::MakeNewUInt32AttributeData(in_isReadOnly ? 1 : 0));
    SetWString(in_connection, DSI_DATA_SOURCE_READ_ONLY, in_isReadOnly ? "Y" : "N");
}

void DSIPropertyUtilities::SetTransactionSupport(IConnection* in_connection, korva_uint16 in_txnCapable)
{
    in_connection->SetProperty(DSI_TXN_CAPABLE, AttributeData::MakeNewUInt16AttributeData(in_txnCapable));
}

bool DSIPropertyUtilities::HasCatalogSupport(IConnection* in_connection)
{
    try
    {
        return IsNonEmptyWString(in_connection, DSI_CATALOG_NAME) &&
               IsNonEmptyWString(in_connection, DSI_CATALOG_TERM) &&
               (0 != in_connection->GetProperty(DSI_CATALOG_USAGE)->GetUInt32Value());
    }
    catch (...)
    {
        return false;
    }
}

bool DSIPropertyUtilities::HasSchemaSupport(IConnection* in_connection)
{
    try
    {
        return IsNonEmptyWString(in_connection, DSI_SCHEMA_TERM) &&
               (0 != in_connection->GetProperty(DSI_SCHEMA_USAGE)->GetUInt32Value());
    }
    catch (...)
    {
        return false;
    }
}

bool DSIPropertyUtilities::HasStoredProcedureSupport(IConnection* in_connection)
{
    try
    {
        return IsNonEmptyWString(in_connection, DSI_PROCEDURE_TERM) &&
               IsWString(in_connection, DSI_PROCEDURES, "Y");
    }
    catch (...)
    {
        return false;
    }
}

bool DSIPropertyUtilities::IsReadOnly(IConnection* in_connection)
{
    try
    {
        return (1 == in_connection->GetProperty(DSI_CONN_ACCESS_MODE)->GetUInt32Value()) &&
               IsWString(in_connection, DSI_DATA_SOURCE_READ_ONLY, "Y");
    }
    catch (...)
    {
        return false;
    }
}

bool DSIPropertyUtilities::HasTransactionSupport(IConnection* in_connection)
{
    try
    {
        return 0 != in_connection->GetProperty(DSI_TXN_CAPABLE)->GetUInt16Value();
    }
    catch (...)
    {
        return false;
    }
}
} // namespace DSI
} // namespace Korva
