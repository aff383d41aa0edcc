// The connection's WebHDFS client: creates, opens for appending, lists, reads the status of and
// deletes HDFS files. Every request goes to the name node through one handle under one mutex; the
// data a file receives goes to the data node the name node redirects to.
#ifndef KORVA_DRAVO_HDFSFILEMANAGER_H
#define KORVA_DRAVO_HDFSFILEMANAGER_H

#include "support/CriticalSection.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileStatus.h"
#include "zevo/ZevoClient/WebHDFS/RESTAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class HDFSFile;
struct DravoSettings;

// The permission of every file the driver creates: the session's own data stays its own.
constexpr const char* DRAVO_HDFS_FILE_PERMISSION = "600";

// The permission of the temporary-table folder when the driver creates it.
constexpr const char* DRAVO_HDFS_FOLDER_PERMISSION = "700";

class HDFSFileManager
{
public:
    // in_baseUrl is "WebHDFSHost:WebHDFSPort"; the settings give the HDFS user.
    HDFSFileManager(const std::string& in_baseUrl, const DravoSettings& in_settings);

    ~HDFSFileManager();

    HDFSFileManager(const HDFSFileManager&) = delete;
    HDFSFileManager& operator=(const HDFSFileManager&) = delete;

    // Creates the file empty (overwriting one of that path) through the data node the name node names.
    void CreateHDFSFile(const std::string& in_path);

    // Opens the file for appending; owned by the caller. No data moves yet.
    std::unique_ptr<HDFSFile> OpenHDFSFile(const std::string& in_path);

    // The status of one file.
    HDFSFileStatus GetHDFSFileStatus(const std::string& in_path);

    // Whether the path names a file or folder (a GETFILESTATUS that changes nothing); raises when
    // WebHDFS cannot tell.
    bool Exists(const std::string& in_path);

    // The status of every entry of a folder, in the reply's order.
    void GetStatusOfFilesInDirectory(const std::string& in_path, std::vector<HDFSFileStatus>& out_statuses);

    // Deletes a file (never a folder's contents) as in_user, or as the HDFS user when none is given.
    void Delete(const std::string& in_path, const std::string& in_user = std::string());

    // Creates the folder and its missing parents with the folder permission; an existing folder
    // keeps its own.
    void MakeFolder(const std::string& in_path);

    // From now on, once a request has failed every later one fails at once without contacting
    // WebHDFS: a clean-up that found the service unreachable does not wait for it again.
    void StopAfterFailure();

    // The status of a GETFILESTATUS reply body, and the statuses of a LISTSTATUS reply body;
    // "JSONParseError" for a body that is not JSON or not of the expected shape, however nested.
    static HDFSFileStatus ParseFileStatusReply(const std::string& in_body);
    static void ParseListStatusReply(const std::string& in_body, std::vector<HDFSFileStatus>& out_statuses);

    // Seconds a request may go without progress (tests shorten it).
    void SetStallTimeout(korva_uint32 in_seconds);

private:
    // "/webhdfs/v1", the path and the operation's query with the user name.
    std::string BuildEndpoint(const std::string& in_path, const std::string& in_query,
                              const std::string& in_user);

    // The body of a GET of the operation on the path.
    std::string GetReply(const std::string& in_path, const char* in_query);

    // Runs one request under the mutex, honouring StopAfterFailure.
    template <typename Request> auto Guarded(Request&& in_request) -> decltype(in_request());

    // The data-node URL of a redirect that was just answered; raises unless it is an HTTP(S) URL.
    std::string TakeDataNodeLocation();

    // One status object of a reply.
    static void ParseFileStatus(const void* in_object, HDFSFileStatus& out_status);

    RESTAction m_action;
    Support::CriticalSection m_lock;
    const DravoSettings& m_settings;
    korva_uint32 m_stallTimeoutSeconds;
    bool m_isStopAfterFailure = false;
    bool m_hasFailed = false;
};
} // namespace Dravo
} // namespace Korva

#endif
