// The data-store side of one ODBC statement handle.
#ifndef KORVA_DSI_ISTATEMENT_H
#define KORVA_DSI_ISTATEMENT_H

#include "dsi/Handles/DSIStmtPropertyKey.h"
#include "support/AttributeData.h"
#include "support/korva_wstring.h"

#include <map>

namespace Korva
{
namespace Support
{
class ILogger;
class IMessageSource;
class IWarningListener;
} // namespace Support

namespace DSI
{
class IConnection;
class IDataEngine;

// Statement properties by key; whoever holds the map owns its values.
typedef std::map<DSIStmtPropertyKey, Support::AttributeData*> DSIStmtPropertyKeyValueMap;

class IStatement
{
public:
    virtual ~IStatement() {}

    // Empties io_map (deleting its values), then fills it with copies of every property.
    virtual void ClonePropertyMap(DSIStmtPropertyKeyValueMap& io_map) = 0;

    // A new data engine, owned by the caller.
    virtual IDataEngine* CreateDataEngine() = 0;

    virtual Support::AttributeData* GetCustomProperty(korva_int32 in_key) = 0;

    virtual Support::AttributeType GetCustomPropertyType(korva_int32 in_key) = 0;

    virtual Support::ILogger* GetLog() = 0;

    virtual Support::IMessageSource* GetMessageSource() = 0;

    // A new value the statement would take instead of in_value (caller owns), or null.
    virtual Support::AttributeData* GetNewSimilarValue(DSIStmtPropertyKey in_key,
                                                       const Support::AttributeData* in_value) = 0;

    virtual IConnection* GetParentConnection() = 0;

    // The stored value, still owned by the statement; an absent key throws.
    virtual Support::AttributeData* GetProperty(DSIStmtPropertyKey in_key) = 0;

    virtual Support::IWarningListener* GetWarningListener() = 0;

    virtual bool IsCustomProperty(korva_int32 in_key) = 0;

    // Whether the statement takes in_value for the key (in_value is not taken).
    virtual bool IsValueSupported(DSIStmtPropertyKey in_key, const Support::AttributeData* in_value) = 0;

    virtual void RegisterWarningListener(Support::IWarningListener* in_listener) = 0;

    // Called after the application has set a cursor name.
    virtual void NotifyCursorNameChange(const Support::korva_wstring& in_cursorName) = 0;

    virtual void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) = 0;

    // Takes ownership of in_value.
    virtual void SetProperty(DSIStmtPropertyKey in_key, Support::AttributeData* in_value) = 0;

    // From another thread, while a call of the statement runs that has no query executor to
    // cancel (a catalog function, a prepare): ends what that call waits for in the data store,
    // which then fails with HY008. A store whose calls do not wait has nothing to end.
    virtual void CancelWaits() {}
};
} // namespace DSI
} // namespace Korva

#endif
