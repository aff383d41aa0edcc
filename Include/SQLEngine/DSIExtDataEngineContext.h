// What the engine needs while it prepares one statement: frozen copies of the properties it
// reads, and the data store's type names. One context per prepare, shared through a non-atomic
// reference count by the data engine and the executors built from it.
#ifndef KORVA_SQLENGINE_DSIEXTDATAENGINECONTEXT_H
#define KORVA_SQLENGINE_DSIEXTDATAENGINECONTEXT_H

#include "SQLEngine/DSIExtDataEnginePropertyKey.h"
#include "dsi/DSIConnPropertyKey.h"
#include "dsi/DSIStmtPropertyKey.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

#include <map>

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

private:
    DSIExtDataEngineContext(const DSIExtDataEngineContext&) = delete;
    DSIExtDataEngineContext& operator=(const DSIExtDataEngineContext&) = delete;

    void Clear();

    std::map<DSI::DSIConnPropertyKey, Support::AttributeData*> m_connProperties;
    std::map<DSI::DSIStmtPropertyKey, Support::AttributeData*> m_stmtProperties;
    std::map<DSIExtDataEnginePropertyKey, Support::AttributeData*> m_engineProperties;
    std::map<Support::korva_wstring, korva_int16, Support::korva_wstring::CaseInsensitiveComparator>
        m_typeNames;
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
