// What a connect tells the application besides its result: the warnings of the settings it
// refused, ignored or could not use, and a failure fitted, hints included, into the room a record has.
#include "zevo/Core/DravoConnection.h"

#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "support/ErrorException.h"
#include "support/IMessageSource.h"
#include "support/IWarningListener.h"
#include "support/KorvaSettingReader.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Korva
{
namespace Dravo
{
using DSI::DSIConnSettingRequestMap;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoConnection";

// unixODBC keeps SQL_MAX_MESSAGE_LENGTH characters of a connect's record, its terminator
// included, and drops the rest: the end of a longer text, where the fix is, never reaches the
// application. Counted in bytes of UTF-8, never fewer than the characters.
const std::size_t CONNECT_MESSAGE_ROOM = SQL_MAX_MESSAGE_LENGTH - 1;

// The text without the "[vendor][component] (code) " a message source puts before it: a part
// placed inside another record's text goes under that record's.
std::string WithoutMessagePrefix(const std::string& in_text)
{
    if (in_text.empty() || '[' != in_text[0])
    {
        return in_text;
    }
    const std::size_t open = in_text.find("] (");
    const std::size_t close = (std::string::npos == open) ? std::string::npos : in_text.find(") ", open + 3);
    if (std::string::npos == close || close == open + 3 ||
        !std::all_of(in_text.begin() + static_cast<std::ptrdiff_t>(open + 3),
                     in_text.begin() + static_cast<std::ptrdiff_t>(close),
                     [](char in_c) { return 0 != std::isdigit(static_cast<unsigned char>(in_c)); }))
    {
        return in_text;
    }
    return in_text.substr(close + 2);
}

// The first in_room bytes of the text or fewer, ending at a blank where one is near, never inside
// a UTF-8 character.
std::string CutAtBlank(const std::string& in_text, std::size_t in_room)
{
    if (in_text.size() <= in_room)
    {
        return in_text;
    }
    std::size_t end = in_text.rfind(' ', in_room);
    if (std::string::npos == end || end < in_room / 2)
    {
        end = in_room;
        while (end > 0 && 0x80 == (static_cast<unsigned char>(in_text[end]) & 0xC0))
        {
            --end;
        }
    }
    return in_text.substr(0, end);
}

// in_text, then each of in_parts (the hints, the fix first) after a blank, within in_room bytes:
// the parts that do not fit are left out, the last first; when the text and the fix alone do not
// fit, the text is cut at a blank and marked "..." to leave the fix its room.
std::string FitConnectMessage(const std::string& in_text, std::vector<std::string> in_parts,
                              std::size_t in_room)
{
    auto joined = [&]
    {
        std::string all = in_text;
        for (const std::string& part : in_parts)
        {
            all += " " + part;
        }
        return all;
    };
    while (in_parts.size() > 1 && joined().size() > in_room)
    {
        in_parts.pop_back();
    }
    std::string all = joined();
    const std::string mark = "...";
    if (all.size() <= in_room)
    {
        return all;
    }
    const std::size_t fix = in_parts.empty() ? 0 : in_parts.front().size() + 1;
    if (fix + mark.size() >= in_room)
    {
        return CutAtBlank(all, in_room - std::min(in_room, mark.size())) + mark;
    }
    const std::string text = CutAtBlank(in_text, in_room - fix - mark.size()) + mark;
    return in_parts.empty() ? text : text + " " + in_parts.front();
}
} // namespace

void DravoConnection::WarnOfRefusedValues(const DSIConnSettingRequestMap& in_map)
{
    WarnOfRefusedConnectionKeys(in_map, m_settings, *GetLog(), GetWarningListener());
}

void DravoConnection::WarnOfUnopenedLog()
{
    // Told once in the process: every connection's log lies in the same folder, and an
    // application that connects often would otherwise collect the same warning on each.
    static std::atomic<bool> s_told(false);
    if (s_told.load())
    {
        return;
    }
    std::string failure;
    DSI::IDriver* driver = DSI::DSIDriverSingleton::GetDSIDriver();
    const DSI::DSILog* driverLog =
        driver != nullptr ? dynamic_cast<const DSI::DSILog*>(driver->GetDriverLog()) : nullptr;
    if (driverLog != nullptr)
    {
        failure = driverLog->GetOpenFailure();
    }
    GetLog();
    if (failure.empty())
    {
        failure = m_log->GetOpenFailure();
    }
    if (failure.empty() || s_told.exchange(true))
    {
        return;
    }
    Support::IWarningListener* listener = GetWarningListener();
    if (listener != nullptr)
    {
        listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID, korva_wstring("LogFileUnopened"),
                              {DravoUtils::FromUTF8(failure)}, -1, -1);
    }
}

void DravoConnection::WarnOfIgnoredSettings(const DSIConnSettingRequestMap& in_map)
{
    // Connecting goes on as before; the log and a warning record say what was not used.
    Support::IWarningListener* listener = GetWarningListener();
    // One record for them all: a string of thousands of unknown keys gives one warning, naming the
    // first few, instead of thousands.
    const std::size_t NAMED_KEYS = 20;
    std::vector<korva_wstring> unknown;
    std::string namedKeys;
    std::size_t count = 0;
    for (const auto& entry : in_map)
    {
        const std::string key = entry.first.GetAsUTF8();
        if (IsKnownConnectionKey(key))
        {
            continue;
        }
        GetLog()->LogWarning(NS, CLS, "Connect",
                             "The connection setting %s is not known to the driver; it is ignored.",
                             key.c_str());
        if (++count == 1)
        {
            unknown.push_back(entry.first);
        }
        if (count <= NAMED_KEYS)
        {
            namedKeys += (namedKeys.empty() ? "" : ", ") + key;
        }
    }
    if (listener != nullptr && count == 1)
    {
        listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID,
                              korva_wstring("UnknownConnectionSetting"), unknown, -1, -1);
    }
    else if (listener != nullptr && count > 1)
    {
        if (count > NAMED_KEYS)
        {
            namedKeys += " and " + std::to_string(count - NAMED_KEYS) + " more";
        }
        listener->PostWarning(Support::DIAG_01S00, DRAVO_COMPONENT_ID,
                              korva_wstring("UnknownConnectionSettings"), {DravoUtils::FromUTF8(namedKeys)},
                              -1, -1);
    }
    WarnOfUnopenedLog();
    const char* named = std::getenv("KORVAINI");
    struct stat info;
    const bool exists = named != nullptr && *named != '\0' && stat(named, &info) == 0;
    if (named != nullptr && *named != '\0' && !(exists && S_ISREG(info.st_mode)))
    {
        // A file that is missing or no regular file (a folder, a FIFO, a device) was passed over
        // when read, and the defaults hold.
        std::vector<korva_wstring> params = {korva_wstring(std::string(named))};
        std::string text = "does not exist";
        if (exists)
        {
            const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                               : S_ISFIFO(info.st_mode) ? "a FIFO"
                               : S_ISSOCK(info.st_mode) ? "a socket"
                                                        : "a device";
            params.push_back(korva_wstring(kind));
            text = std::string("is ") + kind + ", not a regular file";
        }
        GetLog()->LogWarning(
            NS, CLS, "Connect",
            "The driver-wide file %s named by KORVAINI %s; its name is read as a dot-file in the "
            "home folder or in /etc instead, else the defaults are used.",
            named, text.c_str());
        if (listener != nullptr)
        {
            listener->PostWarning(
                Support::DIAG_01000, DRAVO_COMPONENT_ID,
                korva_wstring(exists ? "DriverWideFileNotRegular" : "DriverWideFileMissing"), params, -1, -1);
        }
    }
    // A driver-wide file left behind by a removed package names a folder that is gone: the
    // message reader falls back to the files installed with the library, and says so here.
    std::string messages = Support::KorvaSettingReader::GetErrorMessagesPath();
    if (messages != "/" && stat(messages.c_str(), &info) != 0)
    {
        messages.pop_back();
        GetLog()->LogWarning(NS, CLS, "Connect",
                             "The folder %s named by ErrorMessagesPath does not exist; the message files "
                             "installed with the driver are used.",
                             messages.c_str());
        if (listener != nullptr)
        {
            listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID,
                                  korva_wstring("ErrorMessagesPathMissing"), {DravoUtils::FromUTF8(messages)},
                                  -1, -1);
        }
    }
}

void DravoConnection::RethrowConnectFailure(const Support::ErrorException& in_error,
                                            const DravoConnectDeadline& in_connect)
{
    const bool loginTimeSpent = in_connect.IsLoginTimeSpent();
    Support::IMessageSource* messages = GetMessageSource();
    const std::string locale = GetLocale();
    // Read from a copy: reading loads the text into the exception, which then would no longer
    // carry its key to the caller.
    const Support::ErrorException probe(in_error);
    const std::string text = probe.GetMessageText(messages, locale).GetAsUTF8();
    const auto* failure = dynamic_cast<const DravoConnectFailure*>(&in_error);
    std::vector<std::string> hints;
    if (failure != nullptr && failure->HasHint())
    {
        for (const korva_wstring& hint : failure->HintTexts(messages, locale))
        {
            hints.push_back(WithoutMessagePrefix(hint.GetAsUTF8()));
        }
    }
    std::string whole = text;
    for (const std::string& hint : hints)
    {
        whole += " " + hint;
    }
    GetLog()->LogWarning(NS, CLS, "Connect", "%s", whole.c_str());
    if (loginTimeSpent)
    {
        const char* key = in_connect.GetLoginKey();
        const korva_wstring seconds(std::to_string(in_connect.GetLoginSeconds()));
        const korva_wstring endpoint(DravoConnectFailure::Endpoint(m_settings));
        // The failure goes into the time-out's own text: what room it leaves.
        const Support::ErrorException frame(
            Support::DIAG_HYT00, DRAVO_COMPONENT_ID, korva_wstring("LoginTimeoutExpired"),
            {seconds, korva_wstring(""), korva_wstring(key), endpoint}, -1, -1);
        const std::size_t used = frame.GetMessageText(messages, locale).GetAsUTF8().size();
        const std::string inner = FitConnectMessage(
            WithoutMessagePrefix(text), hints, CONNECT_MESSAGE_ROOM > used ? CONNECT_MESSAGE_ROOM - used : 0);
        throw Support::ErrorException(
            Support::DIAG_HYT00, DRAVO_COMPONENT_ID, korva_wstring("LoginTimeoutExpired"),
            {seconds, DravoUtils::FromUTF8(inner), korva_wstring(key), endpoint}, -1, -1);
    }
    if (hints.empty() && text.size() <= CONNECT_MESSAGE_ROOM)
    {
        throw in_error;
    }
    // The same error, state and native code, with the hints after its own text, all within the
    // room a record has.
    const korva_wstring fitted = DravoUtils::FromUTF8(FitConnectMessage(text, hints, CONNECT_MESSAGE_ROOM));
    const korva_int32 native = probe.GetNativeErrorCode(messages, locale);
    if (in_error.HasCustomState())
    {
        throw Support::ErrorException(true, in_error.GetCustomState(), native, fitted, -1, -1);
    }
    throw Support::ErrorException(true, in_error.GetStateKey(), native, fitted, -1, -1);
}
} // namespace Dravo
} // namespace Korva
