// The connection's WebHDFS client: creates, opens for appending, lists, reads the status of and
// deletes HDFS files. Every request goes to the name node through one handle under one mutex; the
// data a file receives goes to the data node the name node redirects to.
#ifndef KORVA_DRAVO_HDFSFILEMANAGER_H
#define KORVA_DRAVO_HDFSFILEMANAGER_H

#include "support/CriticalSection.h"
#include "zevo/ZevoClient/HDFSFileStatus.h"
#include "zevo/ZevoClient/RESTAction.h"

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

    // The status of every entry of a folder, in the reply's order.
    void GetStatusOfFilesInDirectory(const std::string& in_path, std::vector<HDFSFileStatus>& out_statuses);

    // Deletes a file (never a folder's contents) as in_user, or as the HDFS user when none is given.
    void Delete(const std::string& in_path, const std::string& in_user = std::string());

    // Percent-encodes every piece of the path between "/"; an empty path leaves out_encoded as it was.
    static void UrlEncodeHdfsPath(const std::string& in_path, std::string& out_encoded);

    // Seconds a request may go without progress (tests shorten it).
    void SetStallTimeout(korva_uint32 in_seconds);

private:
    // "/webhdfs/v1", the path and the operation's query with the user name.
    std::string BuildEndpoint(const std::string& in_path, const std::string& in_query,
                              const std::string& in_user);

    // The body of a GET of the operation on the path.
    std::string GetReply(const std::string& in_path, const char* in_query);

    // The data-node URL of a redirect that was just answered; raises unless it is an HTTP(S) URL.
    std::string TakeDataNodeLocation();

    // One status object of a reply.
    static void ParseFileStatus(const void* in_object, HDFSFileStatus& out_status);

    RESTAction m_action;
    Support::CriticalSection m_lock;
    const DravoSettings& m_settings;
    korva_uint32 m_stallTimeoutSeconds;
};
} // namespace Dravo
} // namespace Korva

#endif
