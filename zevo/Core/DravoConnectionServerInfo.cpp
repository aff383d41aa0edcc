// What the connection learns of the server once logged in: its settings (set -v), the version and
// vendor they name, and the types and conversions that version has.
#include "zevo/Core/DravoConnection.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IMessageSource.h"
#include "support/IWarningListener.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/DravoSysEnvTable.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using Support::AttributeData;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoConnection";

struct VersionPattern
{
    const char* m_prefix;
    int m_numbers;
};

struct VendorPattern
{
    const char* m_word;      // upper case
    bool m_refuseFollowingE; // the word counts only when a character other than an e follows
};

// Reads "<digits>(.<digits>){in_numbers - 1}" at in_pos; gives its length, or 0 when it is not there.
size_t DottedNumbersLength(const std::string& in_text, size_t in_pos, int in_numbers)
{
    size_t pos = in_pos;
    for (int i = 0; i < in_numbers; ++i)
    {
        if (i > 0)
        {
            if (pos >= in_text.size() || in_text[pos] != '.')
            {
                return 0;
            }
            ++pos;
        }
        const size_t start = pos;
        while (pos < in_text.size() && std::isdigit(static_cast<unsigned char>(in_text[pos])))
        {
            ++pos;
        }
        if (pos == start)
        {
            return 0;
        }
    }
    return pos - in_pos;
}

bool FindLastVersion(const std::string& in_text, const VersionPattern& in_pattern, std::string& out_version)
{
    const std::string prefix(in_pattern.m_prefix);
    size_t pos = in_text.rfind(prefix);
    while (pos != std::string::npos)
    {
        const size_t start = pos + prefix.size();
        const size_t length = DottedNumbersLength(in_text, start, in_pattern.m_numbers);
        if (length > 0)
        {
            out_version = in_text.substr(start, length);
            return true;
        }
        if (pos == 0)
        {
            break;
        }
        pos = in_text.rfind(prefix, pos - 1);
    }
    return false;
}

bool ContainsVendor(const std::string& in_text, const VendorPattern& in_pattern)
{
    const size_t length = std::strlen(in_pattern.m_word);
    for (size_t pos = 0; pos + length <= in_text.size(); ++pos)
    {
        if (strncasecmp(in_text.c_str() + pos, in_pattern.m_word, length) != 0)
        {
            continue;
        }
        if (!in_pattern.m_refuseFollowingE)
        {
            return true;
        }
        const size_t next = pos + length;
        if (next < in_text.size() && in_text[next] != 'e' && in_text[next] != 'E')
        {
            return true;
        }
    }
    return false;
}
} // namespace

void DravoConnection::SetConnectionPropertiesUsingZevoSysEnvTable()
{
    // A version is the last "<prefix><digits>(.<digits>)..." of a value; the prefixes count in order.
    static const VersionPattern VERSION_PATTERNS[] = {
        {"zevo-exec-", 3}, {"zevo-service-", 3}, {"zevo-common-", 3}, {"zevo-hwi-", 3}, {"zevo-", 2}};
    // A vendor is one of these words, in any letter case, in a key or a value; "takr" only when
    // another letter than an e follows it.
    static const VendorPattern VENDOR_PATTERNS[] = {
        {"NIMBORA", false}, {"TAKR", true}, {"ARBORWORKS", false}, {"DATAMAST", false}};

    bool vendorFound = false;
    if (UsesHostedZevo(m_settings))
    {
        m_settings.m_zevoDistributionVendor = "ARBORWORKS";
        vendorFound = true;
    }
    bool versionFound = false;

    // The server's environment is read through the environment table on a statement client of its
    // own, as any query of that table would; the table absorbs a failing "set -v", which the
    // connect reports as a warning: the settings only inform it. Their whole wait, however the
    // reply comes (a byte at a time too), is bounded by the connection test's time-out or what is
    // left of the login time-out, the smaller.
    DravoStatement statement(this, m_settings, *GetClientFactory(),
                             [this] { return GetTemporaryTableManager(); });
    const DravoConnectDeadline& connect = GetClientFactory()->GetConnectDeadline();
    const korva_int32 testSeconds = connect.GetConnectionTestSeconds();
    korva_uint32 bound = (testSeconds > 0) ? static_cast<korva_uint32>(testSeconds) : 0;
    if (connect.HasLoginTimeout())
    {
        const korva_uint32 loginLeft = connect.GetLoginSecondsLeft(DravoStatement::MAX_QUERY_TIMEOUT);
        bound = (bound > 0) ? std::min(bound, loginLeft) : loginLeft;
    }
    if (bound > 0)
    {
        statement.SetProperty(DSI::DSI_STMT_QUERY_TIMEOUT,
                              AttributeData::MakeNewUIntNativeAttributeData(bound));
    }
    DravoMetadataCache cache(*GetClientFactory()->GetConnectionClient());
    DravoSysEnvTable table(statement, m_settings, cache, DRAVO_ZEVO_CATALOG, SYS_ENV_SCHEMA, SYS_ENV_TABLE);
    table.SetServerRowsOptional(true);
    DSI::IColumns* columns = table.GetSelectColumns();
    Support::SqlDataFactory* values = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance;
    Support::AutoPtr<Support::SqlData> keyData(
        values->CreateNewSqlData(columns->GetColumn(0)->GetMetadata()));
    Support::AutoPtr<Support::SqlData> valueData(
        values->CreateNewSqlData(columns->GetColumn(1)->GetMetadata()));
    std::string key;
    std::string value;
    while (!(versionFound && vendorFound) && table.Move(DSI::DSI_DIR_NEXT, 0))
    {
        RetrieveAllDataFromZevoSysTable(table, keyData.Get(), 0, key);
        RetrieveAllDataFromZevoSysTable(table, valueData.Get(), 1, value);
        for (const VersionPattern& pattern : VERSION_PATTERNS)
        {
            if (versionFound)
            {
                break;
            }
            std::string version;
            if (FindLastVersion(value, pattern, version))
            {
                SetProperty(DSI::DSI_DBMS_VER,
                            AttributeData::MakeNewWStringAttributeData(new korva_wstring(version)));
                versionFound = true;
            }
        }
        for (const VendorPattern& pattern : VENDOR_PATTERNS)
        {
            if (vendorFound)
            {
                break;
            }
            if (ContainsVendor(key, pattern) || ContainsVendor(value, pattern))
            {
                m_settings.m_zevoDistributionVendor = pattern.m_word;
                vendorFound = true;
            }
        }
    }
    if (table.GetServerRowsFailure())
    {
        // The sockets of the connect stop waiting at the login deadline, which the bound rounds up
        // to whole seconds: a read that ran out there failed for want of time, as at the bound.
        WarnOfUnreadServerSettings(table.GetServerRowsFailure(), bound, connect.IsLoginTimeSpent());
    }
}

void DravoConnection::WarnOfUnreadServerSettings(const std::exception_ptr& in_failure, korva_uint32 in_bound,
                                                 bool in_isTimeSpent)
{
    std::string why;
    try
    {
        std::rethrow_exception(in_failure);
    }
    catch (const Support::ErrorException& e)
    {
        // The bound is the connect's, not a query time-out the application set.
        why = (in_isTimeSpent || e.GetStateKey() == Support::DIAG_HYT00)
                  ? "no whole answer came within " + std::to_string(in_bound) + " seconds"
                  : e.GetMessageText(GetMessageSource(), GetLocale()).GetAsUTF8();
    }
    catch (const std::exception& e)
    {
        why = e.what();
    }
    GetLog()->LogWarning(NS, CLS, "Connect", "The server's settings (set -v) were not read: %s", why.c_str());
    Support::IWarningListener* listener = GetWarningListener();
    if (listener != nullptr)
    {
        listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID,
                              korva_wstring("DravoServerSettingsUnread"), {DravoUtils::FromUTF8(why)}, -1,
                              -1);
    }
}

void DravoConnection::RetrieveAllDataFromZevoSysTable(DravoSysEnvTable& in_table, Support::SqlData* io_data,
                                                      korva_uint16 in_column, std::string& out_value)
{
    io_data->SetNull(false);
    in_table.RetrieveData(in_column, io_data, 0, -1);
    out_value.clear();
    if (!io_data->IsNull())
    {
        out_value.assign(static_cast<const char*>(io_data->GetBuffer()), io_data->GetLength());
    }
}

void DravoConnection::ParseZevoVersion()
{
    const std::string version = GetProperty(DSI::DSI_DBMS_VER)->GetWStringValue()->GetAsUTF8();
    if (version.empty())
    {
        return;
    }
    const size_t firstDot = version.find('.');
    if (firstDot == std::string::npos)
    {
        return;
    }
    const size_t secondDot = version.find('.', firstDot + 1);
    const std::string major = version.substr(0, firstDot);
    const std::string minor = version.substr(
        firstDot + 1, (secondDot == std::string::npos) ? std::string::npos : secondDot - firstDot - 1);
    try
    {
        const korva_uint16 majorValue = Support::NumberConverter::ConvertStringToUInt16(major, true);
        const korva_uint16 minorValue = Support::NumberConverter::ConvertStringToUInt16(minor, true);
        m_zevoMajorVersion = majorValue;
        m_zevoMinorVersion = minorValue;
    }
    catch (const Support::ErrorException&)
    {
        // A version text that is not two numbers keeps the version as it was.
    }
}

void DravoConnection::UpdateSQLtoSQLConversionsConnectionProperties()
{
    using namespace DSI;
    const bool binaryAndTimestamp = IsBinaryAndTimestampTypesSupported();
    // The types a Zevo value converts to; VARBINARY and TIMESTAMP only where the server has them.
    constexpr korva_uint32 CAST_TARGETS = SQL_CVT_NUMERIC | SQL_CVT_DECIMAL | SQL_CVT_INTEGER |
                                          SQL_CVT_SMALLINT | SQL_CVT_REAL | SQL_CVT_DOUBLE | SQL_CVT_VARCHAR |
                                          SQL_CVT_BIT | SQL_CVT_TINYINT | SQL_CVT_BIGINT;
    const korva_uint32 mask =
        binaryAndTimestamp ? (CAST_TARGETS | SQL_CVT_VARBINARY | SQL_CVT_TIMESTAMP) : CAST_TARGETS;
    const DSIConnPropertyKey masked[] = {DSI_CONVERT_BIGINT,  DSI_CONVERT_BIT,    DSI_CONVERT_DOUBLE,
                                         DSI_CONVERT_INTEGER, DSI_CONVERT_REAL,   DSI_CONVERT_SMALLINT,
                                         DSI_CONVERT_TINYINT, DSI_CONVERT_VARCHAR};
    for (DSIConnPropertyKey key : masked)
    {
        SetProperty(key, AttributeData::MakeNewUInt32AttributeData(mask));
    }
    SetProperty(DSI_CONVERT_DECIMAL,
                AttributeData::MakeNewUInt32AttributeData(IsDecimalTypeSupported() ? mask : 0));
    SetProperty(DSI_CONVERT_TIMESTAMP,
                AttributeData::MakeNewUInt32AttributeData(binaryAndTimestamp ? mask : 0));
    SetProperty(DSI_CONVERT_VARBINARY,
                AttributeData::MakeNewUInt32AttributeData(binaryAndTimestamp ? mask : 0));
    const DSIConnPropertyKey zero[] = {DSI_CONVERT_BINARY,
                                       DSI_CONVERT_CHAR,
                                       DSI_CONVERT_DATE,
                                       DSI_CONVERT_FLOAT,
                                       DSI_CONVERT_GUID,
                                       DSI_CONVERT_INTERVAL_DAY_TIME,
                                       DSI_CONVERT_INTERVAL_YEAR_MONTH,
                                       DSI_CONVERT_LONGVARBINARY,
                                       DSI_CONVERT_LONGVARCHAR,
                                       DSI_CONVERT_NUMERIC,
                                       DSI_CONVERT_TIME,
                                       DSI_CONVERT_WCHAR,
                                       DSI_CONVERT_WVARCHAR};
    for (DSIConnPropertyKey key : zero)
    {
        SetProperty(key, AttributeData::MakeNewUInt32AttributeData(0));
    }
}

void DravoConnection::AddZevoVersionSpecificDataTypes()
{
    if (IsBinaryAndTimestampTypesSupported())
    {
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_TIMESTAMP);
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_BINARY);
    }
    if (IsDecimalTypeSupported())
    {
        m_settings.m_zevoTypeNames.insert(ZEVO_TYPE_NAME_DECIMAL);
    }
}
} // namespace Dravo
} // namespace Korva
