// Starts the test WebHDFS service (a name node and a data node on loopback ports, files in a
// private folder) for one test and reads what it recorded.
#ifndef KORVA_TESTS_ZEVO_WEBHDFSTESTSERVER_H
#define KORVA_TESTS_ZEVO_WEBHDFSTESTSERVER_H

#include "PythonTestPeer.h"

#include <rapidjson/document.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ZevoTest
{
// One request as the service recorded it.
struct WebHdfsRequest
{
    std::string m_node;   // "name" or "data"
    std::string m_method; // GET, PUT, POST, DELETE
    std::string m_path;   // the URL path, still encoded
    std::string m_target; // path and query as sent
    std::string m_op;     // the op parameter, upper-cased
    size_t m_length = 0;  // body bytes
    std::shared_ptr<rapidjson::Document> m_document;

    // A query parameter (names lower-cased); empty when absent.
    std::string Query(const char* in_name) const
    {
        const rapidjson::Value& query = (*m_document)["fields"]["query"];
        return query.HasMember(in_name) ? query[in_name].GetString() : std::string();
    }

    bool HasQuery(const char* in_name) const { return (*m_document)["fields"]["query"].HasMember(in_name); }

    // A request header (name lower-cased); empty when absent.
    std::string Header(const char* in_name) const
    {
        const rapidjson::Value& headers = (*m_document)["fields"]["headers"];
        return headers.HasMember(in_name) ? headers[in_name].GetString() : std::string();
    }

    bool HasHeader(const char* in_name) const
    {
        return (*m_document)["fields"]["headers"].HasMember(in_name);
    }
};

class WebHdfsTestServer
{
public:
    WebHdfsTestServer() = default;
    ~WebHdfsTestServer() { Stop(); }

    WebHdfsTestServer(const WebHdfsTestServer&) = delete;
    WebHdfsTestServer& operator=(const WebHdfsTestServer&) = delete;

    // Starts the service and waits at most a few seconds for its ports; false when it did not come up.
    bool Start()
    {
        std::string pattern = "/tmp/webhdfs-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
        {
            return false;
        }
        m_folder = pattern;
        const std::string portFile = m_folder + "/port";
        std::vector<std::string> arguments = {
            "python3",     std::string(ZEVO_SOURCE_DIR) + "/testing/webhdfs/webhdfs.py",
            "--root",      Root(),
            "--port-file", portFile,
            "--record",    m_folder + "/record.jsonl",
            "--script",    m_folder + "/script.json",
            "--lifetime",  "300"};
        m_pid = StartPythonPeer(arguments);
        const bool started =
            WaitForPythonPeer(m_pid,
                              [&]
                              {
                                  std::ifstream in(portFile);
                                  return in >> m_nameNodePort >> m_dataNodePort && m_nameNodePort > 0;
                              });
        if (!started)
        {
            Stop();
        }
        return started;
    }

    void Stop()
    {
        StopPythonPeer(m_pid);
        if (!m_folder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
            m_folder.clear();
        }
    }

    int NameNodePort() const { return m_nameNodePort; }
    int DataNodePort() const { return m_dataNodePort; }

    // "127.0.0.1:<name node port>", the base the driver is given.
    std::string BaseUrl() const { return "127.0.0.1:" + std::to_string(m_nameNodePort); }

    // The local folder that holds the service's HDFS root.
    std::string Root() const { return m_folder + "/hdfs"; }

    // The local file of an HDFS path.
    std::string LocalPath(const std::string& in_hdfsPath) const { return Root() + "/" + in_hdfsPath; }

    // The content of the file of an HDFS path; empty when missing.
    std::string Content(const std::string& in_hdfsPath) const
    {
        std::ifstream in(LocalPath(in_hdfsPath), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Exists(const std::string& in_hdfsPath) const
    {
        return std::filesystem::exists(LocalPath(in_hdfsPath));
    }

    // Replaces the script the service reads on every request.
    void WriteScript(const std::string& in_json)
    {
        const std::string path = m_folder + "/script.json";
        {
            std::ofstream out(path + ".tmp");
            out << in_json;
        }
        std::rename((path + ".tmp").c_str(), path.c_str());
    }

    void ClearRecords() { std::remove((m_folder + "/record.jsonl").c_str()); }

    std::vector<WebHdfsRequest> Records() const
    {
        std::vector<WebHdfsRequest> records;
        std::ifstream in(m_folder + "/record.jsonl");
        std::string line;
        while (std::getline(in, line))
        {
            WebHdfsRequest request;
            request.m_document = std::make_shared<rapidjson::Document>();
            request.m_document->Parse(line.c_str());
            if (request.m_document->HasParseError() || !request.m_document->IsObject())
            {
                continue;
            }
            const rapidjson::Document& d = *request.m_document;
            request.m_node = d["node"].GetString();
            request.m_method = d["method"].GetString();
            request.m_path = d["fields"]["path"].GetString();
            request.m_target = d["fields"]["target"].GetString();
            request.m_length = d["fields"]["length"].GetUint64();
            request.m_op = request.Query("op");
            for (char& c : request.m_op)
            {
                c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
            }
            records.push_back(request);
        }
        return records;
    }

    // "node METHOD OP" per request, in order.
    std::vector<std::string> Summary() const
    {
        std::vector<std::string> summary;
        for (const WebHdfsRequest& request : Records())
        {
            summary.push_back(request.m_node + " " + request.m_method + " " + request.m_op);
        }
        return summary;
    }

private:
    pid_t m_pid = -1;
    int m_nameNodePort = 0;
    int m_dataNodePort = 0;
    std::string m_folder;
};
} // namespace ZevoTest

#endif
