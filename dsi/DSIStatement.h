// Base of a data store's statement: keeps the statement properties with their ODBC defaults and
// limits, and says which values of a limited property it takes.
#ifndef KORVA_DSI_DSISTATEMENT_H
#define KORVA_DSI_DSISTATEMENT_H

#include "dsi/IStatement.h"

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
    // Reads the limits of a key; absent limits leave their flags false.
    void GetLimits(DSIStmtPropertyKey in_key, bool& out_hasUpper, korva_unsigned_native& out_upper,
                   DSIStmtPropertyKey& out_upperKey, bool& out_hasLower, korva_unsigned_native& out_lower,
                   DSIStmtPropertyKey& out_lowerKey);

    DSIStmtPropertyKeyValueMap m_properties;
    Support::IWarningListener* m_warningListener;
    IConnection* m_connection;
};
} // namespace DSI
} // namespace Korva

#endif
