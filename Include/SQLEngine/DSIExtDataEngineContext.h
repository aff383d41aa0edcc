// What the engine needs while it prepares one statement: frozen copies of the properties it
// reads (the engine's own values are read in place until the engine would change or delete them),
// the data store's type names, the parameter markers met while the tree is built and the data
// store's customisation hooks. One context per prepare, shared through a non-atomic
// reference count by the data engine and the executors built from it.
#ifndef KORVA_SQLENGINE_DSIEXTDATAENGINECONTEXT_H
#define KORVA_SQLENGINE_DSIEXTDATAENGINECONTEXT_H

#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "SQLEngine/DSIExtDataEnginePropertyKey.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "dsi/Handles/DSIStmtPropertyKey.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

#include <map>
#include <utility>
#include <vector>

namespace Korva
{
namespace Support
{
class AttributeData;
class IWarningListener;
} // namespace Support

namespace DSI
{
class IStatement;
}

namespace SQLEngine
{
class AEParameter;
class ICoercionHandler;
class DSIExtSqlDataEngine;

class DSIExtDataEngineContext : public Support::UnsafeSharedObject
{
public:
    // Freezes the catalog-name properties and the engine's properties; a null statement is an
    // invalid argument.
    DSIExtDataEngineContext(DSI::IStatement* in_statement, DSIExtSqlDataEngine* in_dataEngine);

    ~DSIExtDataEngineContext() override;

    // The connection's value as it was on the first read within this prepare.
    const Support::AttributeData* GetProperty(DSI::DSIConnPropertyKey in_key);

    // The statement's value as it was on the first read within this prepare.
    const Support::AttributeData* GetProperty(DSI::DSIStmtPropertyKey in_key);

    // The engine's value at prepare time; an unknown key is "InvalidDataEngineProp".
    const Support::AttributeData* GetProperty(DSIExtDataEnginePropertyKey in_key);

    DSIExtSqlDataEngine* GetDataEngine() { return m_dataEngine; }

    Support::IWarningListener* GetWarningListener() { return m_warningListener; }

    // The application is not an ANSI application.
    bool IsDriverUnicode() const { return m_isDriverUnicode; }

    bool IsEmptyStringNull() const { return m_isEmptyStringNull; }

    // The SQL type code of a data-store type name (without regard to case), 0 when unknown.
    korva_int16 GetSqlTypeForTypeName(const Support::korva_wstring& in_typeName);

    // Reads the type names from the data store's type-information catalog result.
    void InitializeStringToDataTypeMap();

    // The data store's hooks, made by the data engine for this prepare; still owned here.
    virtual DSIExtCustomBehaviorProvider* GetCustomBehaviorProvider() { return m_provider; }

    // The provider's type-coercion hook, which the tree builder hands to the nodes it makes.
    ICoercionHandler* GetCoercionHandler() { return GetCustomBehaviorProvider()->GetCoercionHandler(); }

    // Registers a parameter marker of the statement being prepared, in the list of all markers
    // and in the list of those that use their default value or of the others.
    void AddParameter(AEParameter* in_parameter);

    // The registered markers, in registration order; the context keeps each alive.
    const std::vector<Support::SharedPtr<AEParameter>>& GetParameters() const { return m_parameters; }
    const std::vector<Support::SharedPtr<AEParameter>>& GetDefaultParameters() const
    {
        return m_defaultParameters;
    }
    const std::vector<Support::SharedPtr<AEParameter>>& GetNonDefaultParameters() const
    {
        return m_nonDefaultParameters;
    }

private:
    friend class DSIExtSqlDataEngine;

    DSIExtDataEngineContext(const DSIExtDataEngineContext&) = delete;
    DSIExtDataEngineContext& operator=(const DSIExtDataEngineContext&) = delete;

    void Clear();

    // Called by the engine before the values read in place change or go.
    void CopyEngineProperties();

    // The engine value of the key, or null when the engine has none.
    const Support::AttributeData* FindEngineProperty(DSIExtDataEnginePropertyKey in_key) const;

    std::map<DSI::DSIConnPropertyKey, Support::AttributeData*> m_connProperties;
    std::map<DSI::DSIStmtPropertyKey, Support::AttributeData*> m_stmtProperties;
    // The engine's values, in key order: its own while m_ownsEngineProperties is false.
    std::vector<std::pair<DSIExtDataEnginePropertyKey, Support::AttributeData*>> m_engineProperties;
    bool m_ownsEngineProperties = false;
    std::map<Support::korva_wstring, korva_int16, Support::korva_wstring::CaseInsensitiveComparator>
        m_typeNames;
    std::vector<Support::SharedPtr<AEParameter>> m_parameters;
    std::vector<Support::SharedPtr<AEParameter>> m_defaultParameters;
    std::vector<Support::SharedPtr<AEParameter>> m_nonDefaultParameters;
    DSIExtCustomBehaviorProvider* m_provider;
    DSIExtSqlDataEngine* m_dataEngine;
    Support::IWarningListener* m_warningListener;
    DSI::IStatement* m_statement;
    bool m_isDriverUnicode;
    bool m_isEmptyStringNull;
    bool m_isTypeMapReady;
};
} // namespace SQLEngine
} // namespace Korva

#endif
