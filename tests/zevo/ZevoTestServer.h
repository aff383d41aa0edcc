// Starts a test Zevo server (ZevoServer2 or ZevoServer1) on a free loopback port for one test and
// reads what it recorded.
#ifndef KORVA_TESTS_ZEVO_ZEVOTESTSERVER_H
#define KORVA_TESTS_ZEVO_ZEVOTESTSERVER_H

#include "PythonTestPeer.h"

#include <rapidjson/document.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ZevoTest
{
// One request as the server recorded it.
struct RecordedRequest
{
    int m_connection = 0;
    std::string m_method;
    std::shared_ptr<rapidjson::Document> m_document;

    const rapidjson::Value& Fields() const { return (*m_document)["fields"]; }

    // The statement text: ZevoServer2 sends it as "statement", ZevoServer1 as "query".
    std::string Statement() const
    {
        const rapidjson::Value& fields = Fields();
        for (const char* name : {"statement", "query"})
        {
            if (fields.HasMember(name) && fields[name].IsString())
            {
                return fields[name].GetString();
            }
        }
        return std::string();
    }
};

class ZevoTestServer
{
public:
    ZevoTestServer() = default;
    ~ZevoTestServer() { Stop(); }

    ZevoTestServer(const ZevoTestServer&) = delete;
    ZevoTestServer& operator=(const ZevoTestServer&) = delete;

    // Starts the server and waits at most a few seconds for its port; false when it did not come up.
    // in_arguments choose the transport (see the server's options).
    bool Start(const std::vector<std::string>& in_arguments = {})
    {
        const std::string name = "zevoserver" + std::to_string(m_serverType);
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
        {
            return false;
        }
        m_folder = pattern;
        const std::string portFile = m_folder + "/port";
        const std::string genDir = std::string(ZEVO_BINARY_DIR) + "/testing/" + name + "/gen-py";
        const std::string server = std::string(ZEVO_SOURCE_DIR) + "/testing/" + name + "/" + name + ".py";
        const std::string record = RecordPath();
        const std::string script = ScriptPath();
        std::vector<std::string> arguments = {"python3",     server,   "--gen-dir",  genDir,
                                              "--port-file", portFile, "--record",   record,
                                              "--script",    script,   "--lifetime", "300"};
        arguments.insert(arguments.end(), in_arguments.begin(), in_arguments.end());
        m_pid = StartPythonPeer(arguments);
        const bool started = WaitForPythonPeer(m_pid,
                                               [&]
                                               {
                                                   std::ifstream in(portFile);
                                                   int port = 0;
                                                   if (in >> port && port > 0)
                                                   {
                                                       m_port = port;
                                                       return true;
                                                   }
                                                   return false;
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
            std::remove((m_folder + "/port").c_str());
            std::remove(RecordPath().c_str());
            std::remove(ScriptPath().c_str());
            rmdir(m_folder.c_str());
            m_folder.clear();
        }
    }

    // 2 (the default) for the test ZevoServer2, 1 for the test ZevoServer1; chosen before Start.
    void SetServerType(int in_serverType) { m_serverType = in_serverType; }

    int Port() const { return m_port; }

    // Replaces the failure script the server reads on every request.
    void WriteScript(const std::string& in_json)
    {
        const std::string temporary = ScriptPath() + ".tmp";
        {
            std::ofstream out(temporary);
            out << in_json;
        }
        std::rename(temporary.c_str(), ScriptPath().c_str());
    }

    // Forgets what was recorded so far.
    void ClearRecords() { std::remove(RecordPath().c_str()); }

    std::vector<RecordedRequest> Records() const
    {
        std::vector<RecordedRequest> records;
        std::ifstream in(RecordPath());
        std::string line;
        while (std::getline(in, line))
        {
            RecordedRequest request;
            request.m_document = std::make_shared<rapidjson::Document>();
            request.m_document->Parse(line.c_str());
            if (request.m_document->HasParseError() || !request.m_document->IsObject())
            {
                continue;
            }
            request.m_connection = (*request.m_document)["conn"].GetInt();
            request.m_method = (*request.m_document)["method"].GetString();
            records.push_back(request);
        }
        return records;
    }

    // "Method" or "Method:statement" per request, in order.
    std::vector<std::string> Summary() const
    {
        std::vector<std::string> summary;
        for (const RecordedRequest& request : Records())
        {
            const std::string statement = request.Statement();
            summary.push_back(statement.empty() ? request.m_method : request.m_method + ":" + statement);
        }
        return summary;
    }

    // True once the server has recorded a request of in_method (or the "ConnectionDropped" it
    // records after closing a connection by script); waits ten seconds at most.
    bool WaitForRequest(const std::string& in_method) const
    {
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            for (const RecordedRequest& request : Records())
            {
                if (request.m_method == in_method)
                {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

private:
    std::string RecordPath() const { return m_folder + "/record.jsonl"; }
    std::string ScriptPath() const { return m_folder + "/script.json"; }

    int m_serverType = 2;
    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_folder;
};
} // namespace ZevoTest

#endif
