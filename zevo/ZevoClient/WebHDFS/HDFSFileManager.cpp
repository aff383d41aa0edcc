/*
 * Turns file operations into WebHDFS REST calls and the JSON replies into HDFSFileStatus values.
 * Name-node requests run inside Guarded, which serialises use of the shared m_action: an operation
 * builds the endpoint, sets whether a redirect is accepted, then sends. Creating and opening a
 * file are two-step: the name node's reply supplies a Location, and TakeDataNodeLocation checks it
 * before it is used. Replies are parsed strictly, so a missing or mistyped member raises
 * JSONParseError instead of leaving a default value.
 */
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include "support/ErrorException.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <strings.h>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
const char* const HDFS_WEBHDFS_PREFIX = "/webhdfs/v1";

[[noreturn]] void HdfsThrowJsonParseError(const std::string& in_text)
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring("JSONParseError"),
                                  {DravoUtils::FromUTF8(in_text)}, -1, -1);
}

// The result refers into in_object, so it is valid only while the document that owns it lives.
const rapidjson::Value& HdfsRequireMember(const rapidjson::Value& in_object, const char* in_name)
{
    // FindMember may only be called on an object; a reply such as [] or 5 has to be refused first.
    if (!in_object.IsObject())
    {
        HdfsThrowJsonParseError(std::string("an object was expected where ") + in_name + " should be.");
    }
    rapidjson::Value::ConstMemberIterator found = in_object.FindMember(in_name);
    if (found == in_object.MemberEnd())
    {
        HdfsThrowJsonParseError(std::string(in_name) + " member not found.");
    }
    return found->value;
}

// Negative numbers, fractions and quoted digits are refused: 128 passes, while -1, 1.5 and "128"
// raise.
korva_uint64 HdfsNumberMember(const rapidjson::Value& in_object, const char* in_name)
{
    const rapidjson::Value& value = HdfsRequireMember(in_object, in_name);
    if (!value.IsUint64())
    {
        HdfsThrowJsonParseError(std::string(in_name) + " member is not an unsigned number.");
    }
    return value.GetUint64();
}

std::string HdfsTextMember(const rapidjson::Value& in_object, const char* in_name)
{
    const rapidjson::Value& value = HdfsRequireMember(in_object, in_name);
    if (!value.IsString())
    {
        HdfsThrowJsonParseError(std::string(in_name) + " member is not a string.");
    }
    return std::string(value.GetString(), value.GetStringLength());
}

void HdfsParseDocument(const std::string& in_body, rapidjson::Document& out_document)
{
    // Iterative: a reply nested however deep cannot exhaust the stack; the shape is checked after.
    out_document.Parse<rapidjson::kParseIterativeFlag>(in_body.c_str(), in_body.size());
    // An empty body is a parse error too, so callers get either a parsed document or an exception.
    if (out_document.HasParseError())
    {
        HdfsThrowJsonParseError(std::string(rapidjson::GetParseError_En(out_document.GetParseError())) +
                                " (at offset " + std::to_string(out_document.GetErrorOffset()) + ")");
    }
}
} // namespace

// The settings are held by reference and must outlive the manager; the HDFS user is read from them
// anew for each endpoint.
HDFSFileManager::HDFSFileManager(const std::string& in_baseUrl, const DravoSettings& in_settings)
    : m_action(in_baseUrl), m_settings(in_settings),
      m_stallTimeoutSeconds(DRAVO_WEBHDFS_STALL_TIMEOUT_SECONDS)
{
}

HDFSFileManager::~HDFSFileManager() = default;

void HDFSFileManager::SetStallTimeout(korva_uint32 in_seconds)
{
    // Takes the mutex directly instead of through Guarded, so the time-out can still be changed
    // after a failure has stopped further requests.
    Support::CriticalSectionGuard guard(m_lock);
    // Kept here as well as in m_action because the data-node action in CreateHDFSFile and the
    // files from OpenHDFSFile need the value too.
    m_stallTimeoutSeconds = in_seconds;
    m_action.SetStallTimeout(in_seconds);
}

// in_query must start with "?", since the user is appended with "&". For example, path "tmp/a",
// query "?op=APPEND" and user "bob" give "/webhdfs/v1/tmp/a?op=APPEND&user.name=bob". Call it with
// the mutex held: Encode works on m_action's handle.
std::string HDFSFileManager::BuildEndpoint(const std::string& in_path, const std::string& in_query,
                                           const std::string& in_user)
{
    std::string endpoint = HDFS_WEBHDFS_PREFIX;
    if (in_path.empty() || in_path[0] != '/')
    {
        endpoint += "/";
    }
    endpoint += in_path;
    endpoint += in_query;
    // Every request names its user; the name is escaped so that it cannot add query parameters.
    const std::string& user = in_user.empty() ? m_settings.m_hdfsUser : in_user;
    // With neither an explicit nor a configured user, the parameter is left out altogether.
    if (!user.empty())
    {
        std::string encoded;
        m_action.Encode(user, encoded);
        endpoint += "&user.name=" + encoded;
    }
    return endpoint;
}

// Must run in the same Guarded call as the request it follows, because the next SetEndpoint on
// m_action clears the location.
std::string HDFSFileManager::TakeDataNodeLocation()
{
    const std::string& location = m_action.GetLocation();
    // Also reached when the name node answers with a 2xx status, which RESTAction accepts as
    // success but which need not carry a location.
    if (location.empty())
    {
        RESTAction::ThrowRequestError(std::to_string(m_action.GetResponseCode()),
                                      "The name node named no data node (no Location header).");
    }
    // The name node may send the data to any data node of the cluster, but only over HTTP(S).
    if (0 != strncasecmp(location.c_str(), "http://", 7) && 0 != strncasecmp(location.c_str(), "https://", 8))
    {
        RESTAction::ThrowRequestError(std::to_string(m_action.GetResponseCode()),
                                      "The name node redirected to a location that is not an HTTP URL.");
    }
    return location;
}

// Runs in_request under the mutex and passes on its result, void included. The request must not
// call another Guarded operation, which would take the mutex again.
template <typename Request> auto HDFSFileManager::Guarded(Request&& in_request) -> decltype(in_request())
{
    Support::CriticalSectionGuard guard(m_lock);
    if (m_hasFailed)
    {
        RESTAction::ThrowRequestError("not sent:", "an earlier WebHDFS request of this clean-up failed.");
    }
    try
    {
        return in_request();
    }
    catch (...)
    {
        // Failures count only once StopAfterFailure was called; from then on the first one sets
        // the flag for good, as later calls raise before reaching this point. An exception from
        // parsing inside the request counts as well.
        m_hasFailed = m_isStopAfterFailure;
        throw;
    }
}

void HDFSFileManager::StopAfterFailure()
{
    Support::CriticalSectionGuard guard(m_lock);
    m_isStopAfterFailure = true;
}

void HDFSFileManager::MakeFolder(const std::string& in_path)
{
    Guarded(
        [&]
        {
            std::string query("?op=MKDIRS&permission=");
            query += DRAVO_HDFS_FOLDER_PERMISSION;
            m_action.SetEndpoint(BuildEndpoint(in_path, query, ""));
            // With redirects disallowed, a 307 raises like other unexpected statuses instead of
            // passing as success.
            m_action.SetRedirectAllowed(false);
            m_action.Put("", "");
        });
}

void HDFSFileManager::CreateHDFSFile(const std::string& in_path)
{
    Guarded(
        [&]
        {
            std::string query("?op=CREATE&overwrite=true&permission=");
            query += DRAVO_HDFS_FILE_PERMISSION;
            m_action.SetEndpoint(BuildEndpoint(in_path, query, ""));
            m_action.SetRedirectAllowed(true);
            m_action.Put("", "");
            // The location is a complete URL, so it serves as the base URL and no endpoint is set.
            // A separate action leaves m_action's own base URL pointing at the name node.
            RESTAction dataNode(TakeDataNodeLocation());
            dataNode.SetStallTimeout(m_stallTimeoutSeconds);
            dataNode.SetRedirectAllowed(false);
            dataNode.Put("", "");
        });
}

std::unique_ptr<HDFSFile> HDFSFileManager::OpenHDFSFile(const std::string& in_path)
{
    return Guarded(
        [&]
        {
            m_action.SetEndpoint(BuildEndpoint(in_path, "?op=APPEND", ""));
            m_action.SetRedirectAllowed(true);
            m_action.Post("", "");
            // The callback captures this, so it must not run after the manager is destroyed. It
            // takes the mutex through GetHDFSFileStatus, so it must not run inside a Guarded
            // request either.
            return std::make_unique<HDFSFile>(in_path, TakeDataNodeLocation(), m_stallTimeoutSeconds,
                                              [this, in_path] { return GetHDFSFileStatus(in_path).length; });
        });
}

// Since parsing happens outside Guarded, a malformed reply raises but does not set m_hasFailed.
std::string HDFSFileManager::GetReply(const std::string& in_path, const char* in_query)
{
    // Only the request holds the mutex; the reply is read after it is let go.
    return Guarded(
        [&]
        {
            std::string body;
            m_action.SetEndpoint(BuildEndpoint(in_path, in_query, ""));
            m_action.SetRedirectAllowed(false);
            m_action.Get(body);
            return body;
        });
}

HDFSFileStatus HDFSFileManager::GetHDFSFileStatus(const std::string& in_path)
{
    return ParseFileStatusReply(GetReply(in_path, "?op=GETFILESTATUS"));
}

bool HDFSFileManager::Exists(const std::string& in_path)
{
    return Guarded(
        [&]
        {
            std::string body;
            m_action.SetEndpoint(BuildEndpoint(in_path, "?op=GETFILESTATUS", ""));
            m_action.SetRedirectAllowed(false);
            // Passing false lets a 404 return normally; other error statuses still raise, so an
            // unreachable or refusing server is never reported as a missing file.
            m_action.Get(body, false);
            if (404 == m_action.GetResponseCode())
            {
                return false;
            }
            // A reply that is no file status cannot tell.
            ParseFileStatusReply(body);
            return true;
        });
}

void HDFSFileManager::GetStatusOfFilesInDirectory(const std::string& in_path,
                                                  std::vector<HDFSFileStatus>& out_statuses)
{
    ParseListStatusReply(GetReply(in_path, "?op=LISTSTATUS"), out_statuses);
}

HDFSFileStatus HDFSFileManager::ParseFileStatusReply(const std::string& in_body)
{
    rapidjson::Document document;
    HdfsParseDocument(in_body, document);
    HDFSFileStatus status;
    ParseFileStatus(&HdfsRequireMember(document, "FileStatus"), status);
    return status;
}

// Expects {"FileStatuses":{"FileStatus":[...]}}; an empty array gives an empty result.
void HDFSFileManager::ParseListStatusReply(const std::string& in_body,
                                           std::vector<HDFSFileStatus>& out_statuses)
{
    rapidjson::Document document;
    HdfsParseDocument(in_body, document);
    const rapidjson::Value& list =
        HdfsRequireMember(HdfsRequireMember(document, "FileStatuses"), "FileStatus");
    if (!list.IsArray())
    {
        HdfsThrowJsonParseError("FileStatus member is not an array.");
    }
    std::vector<HDFSFileStatus> statuses(list.Size());
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
    {
        ParseFileStatus(&list[i], statuses[i]);
    }
    // Swapped in only after every entry has parsed, so a bad entry leaves the caller's vector
    // untouched; on success its earlier contents are replaced.
    out_statuses.swap(statuses);
}

// A path that does not exist raises, as RESTAction::Delete treats 404 as a failure.
void HDFSFileManager::Delete(const std::string& in_path, const std::string& in_user)
{
    Guarded(
        [&]
        {
            // Never recursive: the driver deletes only files it made, never what a folder may hold.
            m_action.SetEndpoint(BuildEndpoint(in_path, "?OP=DELETE&recursive=false", in_user));
            m_action.SetRedirectAllowed(false);
            m_action.Delete();
        });
}

// in_object must point to a rapidjson::Value; the void pointer keeps rapidjson out of the header.
// All the members read here are required, and others in the reply are ignored. If one raises,
// out_status is left partly filled, so callers parse into a local.
void HDFSFileManager::ParseFileStatus(const void* in_object, HDFSFileStatus& out_status)
{
    const rapidjson::Value& object = *static_cast<const rapidjson::Value*>(in_object);
    out_status.accessTime = HdfsNumberMember(object, "accessTime");
    out_status.blockSize = HdfsNumberMember(object, "blockSize");
    out_status.group = HdfsTextMember(object, "group");
    out_status.length = HdfsNumberMember(object, "length");
    out_status.modificationTime = HdfsNumberMember(object, "modificationTime");
    out_status.owner = HdfsTextMember(object, "owner");
    out_status.pathSuffix = HdfsTextMember(object, "pathSuffix");
    out_status.permission = HdfsTextMember(object, "permission");
    out_status.replication = HdfsNumberMember(object, "replication");
    out_status.type = HdfsTextMember(object, "type");
}
} // namespace Dravo
} // namespace Korva
