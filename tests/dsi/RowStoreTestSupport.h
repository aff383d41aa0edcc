// Shared pieces of the row-store tests: a private memory budget and strategy for one test,
// column lists built from SQL type codes, and a driver that answers the memory properties.
#ifndef KORVA_TESTS_DSI_ROWSTORETESTSUPPORT_H
#define KORVA_TESTS_DSI_ROWSTORETESTSUPPORT_H

#include "dsi/Data/DSIColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/RowStore/MemoryManager.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include "support/KorvaSettingReader.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace RowStoreTest
{
// Installs a fresh memory manager with the budget and strategy for the test's lifetime; the
// process-wide instance is dropped afterwards so that the next test starts clean.
class MemoryScope
{
public:
    explicit MemoryScope(korva_uint32 in_limit, korva_uint16 in_strategy = DSI::MEMORY_STRATEGY_DEFAULT)
    {
        DSI::MemoryManager::SetMemoryStrategy(in_strategy);
        DSI::MemoryManager::SetInstance(new DSI::MemoryManager(in_limit));
    }
    ~MemoryScope()
    {
        DSI::MemoryManager::SetInstance(nullptr);
        DSI::MemoryManager::SetMemoryStrategy(DSI::MEMORY_STRATEGY_DEFAULT);
    }
    DSI::MemoryManager* operator->() const { return DSI::MemoryManager::GetInstance(); }

    MemoryScope(const MemoryScope&) = delete;
    MemoryScope& operator=(const MemoryScope&) = delete;
};

// A column description: SQL type code and, for character and binary types, the length.
struct ColumnSpec
{
    korva_int16 m_sqlType;
    korva_uint32 m_length;
};

// The typed-data singletons and the value-holder factory, as driver start-up installs them.
inline void InstallRowStoreSingletons()
{
    InstallTypeSingletons();
    if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
    {
        Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
    }
}

inline DSI::IColumn* MakeColumn(const ColumnSpec& in_spec)
{
    InstallRowStoreSingletons();
    Support::SqlTypeMetadata* type =
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_spec.m_sqlType, false, Support::TDW_BUFFER_OWNED);
    if (0 != in_spec.m_length)
    {
        type->SetLengthOrIntervalPrecision(in_spec.m_length);
    }
    return new DSI::DSIColumn(type, new DSI::DSIColumnMetadata());
}

inline std::unique_ptr<DSI::DSIResultSetColumns> MakeColumns(const std::vector<ColumnSpec>& in_specs)
{
    std::unique_ptr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    for (const ColumnSpec& spec : in_specs)
    {
        columns->AddColumn(MakeColumn(spec));
    }
    return columns;
}

// The message key of a thrown ErrorException, or "" when the call returned.
template <typename Call> std::string KeyOf(Call in_call)
{
    try
    {
        in_call();
    }
    catch (const Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "";
}

// A driver that answers the properties it was given and throws for the others, registered for
// the test's lifetime.
class PropertyDriver : public DSI::IDriver
{
public:
    PropertyDriver()
    {
        Set(DSI::DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE, Support::AttributeData::MakeNewInt32AttributeData(65532));
        Set(DSI::DSI_MAX_PUSH_PARAM_DATA_CHUNK_SIZE,
            Support::AttributeData::MakeNewInt32AttributeData(65532));
        Set(DSI::DSI_MAX_EXTRA_RETRIEVE_DATA_CHUNK_SIZE,
            Support::AttributeData::MakeNewInt32AttributeData(0));
    }
    ~PropertyDriver() override { DSI::DSIDriverSingleton::SetInstance(nullptr); }

    void Set(DSI::DSIDriverPropertyKey in_key, Support::AttributeData* in_value)
    {
        m_properties[in_key].reset(in_value);
    }
    void Register() { DSI::DSIDriverSingleton::SetInstance(this); }

    Support::ILogger* GetDriverLog() override { return nullptr; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    DSI::IEnvironment* CreateEnvironment() override { return nullptr; }
    DSI::DSIEventHandler GetEventHandler() override { return nullptr; }
    korva_uint32 GetInstanceID() override { return 0; }
    Support::AttributeData* GetProperty(DSI::DSIDriverPropertyKey in_key) override
    {
        auto found = m_properties.find(in_key);
        if (m_properties.end() == found)
        {
            throw DSI::DSIException(Support::korva_wstring("DSIDriverPropNotFound"), -1, -1);
        }
        return found->second.get();
    }
    bool IsDriverUnloading() override { return false; }
    void SetDriverUnloadingFlag() override {}
    void SetInstanceID(korva_uint32) override {}
    Support::UtilityFactory* CreateUtilityFactory() override { return nullptr; }

private:
    std::map<DSI::DSIDriverPropertyKey, std::unique_ptr<Support::AttributeData>> m_properties;
};
// A private swap folder for one test: a fresh settings reader whose swap-file path names a new
// folder under the system's temporary folder; both are gone afterwards.
class SwapScope
{
public:
    SwapScope()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rowstore_test_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        m_folder = (nullptr == made) ? std::string() : std::string(made);
        Support::KorvaSettingReader::Finalize();
        Support::KorvaSettingReader::InitializeInstance(
            Support::korva_wstring("zevo-rowstore-absent.ini"),
            Support::korva_wstring("ZEVO_ROWSTORE_NO_SUCH_VARIABLE"), Support::korva_wstring("Driver"));
        Support::KorvaSettingReader::SetSwapFilePath(m_folder);
    }
    ~SwapScope()
    {
        Support::KorvaSettingReader::Finalize();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The number of files now in the folder.
    size_t FileCount() const
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        {
            (void)entry;
            ++count;
        }
        return count;
    }

    // The permission bits of every file in the folder.
    std::vector<std::filesystem::perms> Permissions() const
    {
        std::vector<std::filesystem::perms> result;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        {
            result.push_back(entry.status().permissions());
        }
        return result;
    }

    SwapScope(const SwapScope&) = delete;
    SwapScope& operator=(const SwapScope&) = delete;

private:
    std::string m_folder;
};
} // namespace RowStoreTest
} // namespace Korva

#endif
