#include "SQLEngine/DSIExtDataEngineContext.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/Variant.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using namespace Support;

namespace
{
template <typename Map> void DeleteValues(Map& io_map)
{
    for (auto& entry : io_map)
    {
        delete entry.second;
    }
    io_map.clear();
}

// The snapshot's clone of a property; the first read takes it from in_read.
template <typename Map, typename Key, typename Read>
const AttributeData* Snapshot(Map& io_map, Key in_key, Read in_read)
{
    auto found = io_map.find(in_key);
    if (io_map.end() != found)
    {
        return found->second;
    }
    AttributeData* value = in_read(in_key);
    std::unique_ptr<AttributeData> clone(value->Clone());
    io_map.emplace(in_key, clone.get());
    clone.release();
    return value;
}
} // namespace

DSIExtDataEngineContext::DSIExtDataEngineContext(IStatement* in_statement, DSIExtSqlDataEngine* in_dataEngine)
    : m_provider(nullptr), m_dataEngine(in_dataEngine), m_warningListener(nullptr), m_statement(in_statement),
      m_isDriverUnicode(false), m_isEmptyStringNull(false), m_isTypeMapReady(false)
{
    if (nullptr == in_statement)
    {
        throw SEInvalidArgumentException(
            korva_wstring("InvalidArgument"),
            {korva_wstring("DSIExtDataEngineContext"), NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    ScopeGuard undo([this]() { Clear(); });
    const AttributeData* catalogName = GetProperty(DSI_CATALOG_NAME);
    const korva_wstring* text = catalogName->GetWStringValue();
    if ((nullptr != text) && (korva_wstring("Y") == *text))
    {
        GetProperty(DSI_CONN_CURRENT_CATALOG);
    }
    // The engine's values as they are now: read in place, and copied by the engine's call
    // before it changes or deletes one of them.
    const DSIExtDataEnginePropertyMap& engineProperties = m_dataEngine->LendProperties(this);
    m_engineProperties.assign(engineProperties.begin(), engineProperties.end());
    m_warningListener = in_statement->GetWarningListener();
    m_isDriverUnicode = (0 == GetProperty(DSI_CONN_ANSI_APP)->GetInt32Value());
    if (const AttributeData* emptyIsNull = FindEngineProperty(DSIEXT_PROP_EMPTY_STRING_IS_NULL))
    {
        const korva_wstring* flag = emptyIsNull->GetWStringValue();
        m_isEmptyStringNull = (nullptr != flag) && flag->IsEqual(korva_wstring("Y"), false);
    }
    m_provider = m_dataEngine->CreateCustomBehaviorProvider().Detach();
    if (nullptr == m_provider)
    {
        throw SEInvalidArgumentException(
            korva_wstring("InvalidArgument"),
            {korva_wstring("DSIExtDataEngineContext"), NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    m_provider->InitializeCoercionHandler();
    m_provider->InitializeCellComparatorFactory();
    m_provider->InitializeFunctorFactory();
    m_provider->InitializeCollatorFactory();
    m_provider->InitializeColumnFactory(m_dataEngine);
    undo.Dismiss();
}

DSIExtDataEngineContext::~DSIExtDataEngineContext()
{
    Clear();
}

void DSIExtDataEngineContext::Clear()
{
    DeleteValues(m_connProperties);
    DeleteValues(m_stmtProperties);
    if (m_ownsEngineProperties)
    {
        for (auto& entry : m_engineProperties)
        {
            delete entry.second;
        }
    }
    else if (nullptr != m_dataEngine)
    {
        m_dataEngine->EndLoan(this);
    }
    m_engineProperties.clear();
    m_ownsEngineProperties = true;
    delete m_provider;
    m_provider = nullptr;
}

void DSIExtDataEngineContext::AddParameter(AEParameter* in_parameter)
{
    if (nullptr == in_parameter)
    {
        throw SEInvalidArgumentException(
            SI_EK_INVALID_ARG,
            {korva_wstring("DSIExtDataEngineContext"), NumberConverter::ConvertIntNativeToWString(__LINE__)});
    }
    SharedPtr<AEParameter> parameter(in_parameter);
    m_parameters.push_back(parameter);
    if (in_parameter->UseDefaultValue())
    {
        m_defaultParameters.push_back(parameter);
    }
    else
    {
        m_nonDefaultParameters.push_back(parameter);
    }
}

const AttributeData* DSIExtDataEngineContext::GetProperty(DSIConnPropertyKey in_key)
{
    IConnection* connection = m_statement->GetParentConnection();
    return Snapshot(m_connProperties, in_key,
                    [connection](DSIConnPropertyKey in_read) { return connection->GetProperty(in_read); });
}

const AttributeData* DSIExtDataEngineContext::GetProperty(DSIStmtPropertyKey in_key)
{
    IStatement* statement = m_statement;
    return Snapshot(m_stmtProperties, in_key,
                    [statement](DSIStmtPropertyKey in_read) { return statement->GetProperty(in_read); });
}

void DSIExtDataEngineContext::CopyEngineProperties()
{
    if (m_ownsEngineProperties)
    {
        return;
    }
    // Each value is replaced by its copy as it is made, so that a failure leaves the list
    // holding the engine's values from where it stopped, none of them deleted here.
    std::vector<std::pair<DSIExtDataEnginePropertyKey, AttributeData*>> copies;
    copies.reserve(m_engineProperties.size());
    ScopeGuard undo(
        [&copies]()
        {
            for (auto& entry : copies)
            {
                delete entry.second;
            }
        });
    for (const auto& entry : m_engineProperties)
    {
        std::unique_ptr<AttributeData> clone(entry.second->Clone());
        copies.emplace_back(entry.first, clone.get());
        clone.release();
    }
    undo.Dismiss();
    m_engineProperties.swap(copies);
    m_ownsEngineProperties = true;
}

const AttributeData* DSIExtDataEngineContext::FindEngineProperty(DSIExtDataEnginePropertyKey in_key) const
{
    const auto found =
        std::lower_bound(m_engineProperties.begin(), m_engineProperties.end(), in_key,
                         [](const std::pair<DSIExtDataEnginePropertyKey, AttributeData*>& in_entry,
                            DSIExtDataEnginePropertyKey in_wanted) { return in_entry.first < in_wanted; });
    return ((m_engineProperties.end() == found) || (in_key != found->first)) ? nullptr : found->second;
}

const AttributeData* DSIExtDataEngineContext::GetProperty(DSIExtDataEnginePropertyKey in_key)
{
    const AttributeData* value = FindEngineProperty(in_key);
    if (nullptr == value)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_DATA_ENGINE_PROP),
                                  {NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_key))});
    }
    return value;
}

korva_int16 DSIExtDataEngineContext::GetSqlTypeForTypeName(const korva_wstring& in_typeName)
{
    if (!m_isTypeMapReady)
    {
        InitializeStringToDataTypeMap();
    }
    auto found = m_typeNames.find(in_typeName);
    return (m_typeNames.end() == found) ? 0 : found->second;
}

void DSIExtDataEngineContext::InitializeStringToDataTypeMap()
{
    std::unique_ptr<IResult> result(
        m_dataEngine->MakeNewMetadataResult(DSI_TYPE_INFO_METADATA, {Variant(static_cast<short>(0))},
                                            korva_wstring(""), korva_wstring(""), false));
    IColumns* columns = result->GetSelectColumns();
    SqlTypeMetadata* nameType = columns->GetColumn(0)->GetMetadata();
    AutoPtr<SqlData> name = SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(nameType);
    AutoPtr<SqlData> dataType =
        SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(columns->GetColumn(1)->GetMetadata());
    const korva_uint16 count = columns->GetColumnCount();
    for (korva_uint16 column = 0; column < count; ++column)
    {
        result->SetDataNeeded(column, column < 2);
    }
    while (result->Move(DSI_DIR_NEXT, 0))
    {
        // A retrieval marks NULL but does not unmark it.
        name->SetNull(false);
        dataType->SetNull(false);
        result->RetrieveData(0, name.Get(), 0, -1);
        result->RetrieveData(1, dataType.Get(), 0, -1);
        if (name->IsNull() || dataType->IsNull())
        {
            continue;
        }
        korva_wstring typeName(static_cast<const unsigned char*>(name->GetBuffer()),
                               static_cast<korva_int32>(name->GetLength()), nameType->GetEncoding());
        korva_int16 code = 0;
        std::memcpy(&code, dataType->GetBuffer(), sizeof(code));
        // The first row of a name wins.
        m_typeNames.emplace(typeName, code);
    }
    m_isTypeMapReady = true;
}
} // namespace SQLEngine
} // namespace Korva
