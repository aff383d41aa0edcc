// Base of a data store's statement: keeps the statement properties with their ODBC defaults and
// limits, and says which values of a limited property it takes.
#ifndef KORVA_DSI_DSISTATEMENT_H
#define KORVA_DSI_DSISTATEMENT_H

#include "dsi/Handles/IStatement.h"

namespace Korva
{
namespace DSI
{
class DSIStatement : public IStatement
{
public:
    ~DSIStatement() override;

    DSIStatement(const DSIStatement&) = delete;
    DSIStatement& operator=(const DSIStatement&) = delete;

    void ClonePropertyMap(DSIStmtPropertyKeyValueMap& io_map) override;

    // Throw "CustomPropNotFound" with the id: the base has no custom properties.
    Support::AttributeData* GetCustomProperty(korva_int32 in_key) override;
    Support::AttributeType GetCustomPropertyType(korva_int32 in_key) override;
    void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) override;

    // False for every id.
    bool IsCustomProperty(korva_int32 in_key) override;

    // The parent connection's.
    Support::ILogger* GetLog() override;
    Support::IMessageSource* GetMessageSource() override;

    // The nearest limit when in_value lies beyond it; null when there is none or the value is
    // fixed. A key without limits throws "DSIStmtPropLimitNotFound".
    Support::AttributeData* GetNewSimilarValue(DSIStmtPropertyKey in_key,
                                               const Support::AttributeData* in_value) override;

    IConnection* GetParentConnection() override;

    // "DSIStmtPropNotFound" with the key for an absent key.
    Support::AttributeData* GetProperty(DSIStmtPropertyKey in_key) override;

    Support::IWarningListener* GetWarningListener() override;

    // Any retrieve-data value; otherwise within the key's limits (an upper limit of 0 is none).
    bool IsValueSupported(DSIStmtPropertyKey in_key, const Support::AttributeData* in_value) override;

    void RegisterWarningListener(Support::IWarningListener* in_listener) override;

    void NotifyCursorNameChange(const Support::korva_wstring& in_cursorName) override;

    // Takes ownership; no test against the limits.
    void SetProperty(DSIStmtPropertyKey in_key, Support::AttributeData* in_value) override;

protected:
    // in_connection is not owned.
    DSIStatement(IConnection* in_connection, bool in_setDefaults);

    void SetDefaultPropertyValuesAndLimitations();

    void ClearPropertyValues();

private:
    // The limits of a key and the keys they are kept under; an absent limit leaves its flag false.
    struct Limits
    {
        bool m_hasUpper = false;
        korva_unsigned_native m_upper = 0;
        DSIStmtPropertyKey m_upperKey;
        bool m_hasLower = false;
        korva_unsigned_native m_lower = 0;
        DSIStmtPropertyKey m_lowerKey;
    };

    Limits GetLimits(DSIStmtPropertyKey in_key);

    DSIStmtPropertyKeyValueMap m_properties;
    Support::IWarningListener* m_warningListener;
    IConnection* m_connection;
};
} // namespace DSI
} // namespace Korva

#endif
