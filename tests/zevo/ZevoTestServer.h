// Starts a test Zevo server (ZevoServer2 or ZevoServer1) on a free loopback port for one test and
// reads what it recorded.
#ifndef KORVA_TESTS_ZEVO_ZEVOTESTSERVER_H
#define KORVA_TESTS_ZEVO_ZEVOTESTSERVER_H

#include "PythonTestPeer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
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
        Thaw();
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

    // Stops the server's process where it is (SIGSTOP), as a server that froze: its connections stay
    // open and new ones are accepted by the system, but nothing is answered until Thaw.
    // True once the process is seen stopped: the signal takes effect only when the system next
    // schedules the process, which on a loaded machine may be after the test's next request.
    // Waits five seconds at most.
    bool Freeze()
    {
        if (m_pid <= 0 || kill(m_pid, SIGSTOP) != 0)
        {
            return false;
        }
        m_isFrozen = true;
        for (int attempt = 0; attempt < 500; ++attempt)
        {
            if (IsStopped())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void Thaw()
    {
        if (m_isFrozen && m_pid > 0)
        {
            kill(m_pid, SIGCONT);
        }
        m_isFrozen = false;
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

    // Forgets what was recorded so far (StatementsSentTwice still reads it).
    void ClearRecords()
    {
        std::ifstream in(RecordPath());
        std::string line;
        while (std::getline(in, line))
        {
            m_history.push_back(line);
        }
        in.close();
        std::remove(RecordPath().c_str());
    }

    std::vector<RecordedRequest> Records() const { return Parse(ReadLines(RecordPath())); }

    // Every statement the server was asked to run twice for one execution: a text run with NULL
    // where its values go (to learn its columns), then on the same connection, before anything
    // was fetched from it, the same text with the values. Over every request since the server
    // started, cleared ones too; a session's "use" and "set" statements, and a text that
    // describes a query without rows (ending in LIMIT 0), are not counted. The same text sent
    // again is not counted either: an application's execution again and the driver's retry of a
    // request whose session or connection was lost look so.
    std::vector<std::string> StatementsSentTwice() const
    {
        std::vector<std::string> lines = m_history;
        const std::vector<std::string> current = ReadLines(RecordPath());
        lines.insert(lines.end(), current.begin(), current.end());
        struct Last
        {
            std::string m_statement;
            bool m_isFetched = true;
        };
        std::map<int, Last> last;
        std::vector<std::string> twice;
        for (const RecordedRequest& request : Parse(lines))
        {
            Last& previous = last[request.m_connection];
            if ((request.m_method == "FetchResults") || (request.m_method == "fetchOne") ||
                (request.m_method == "fetchN") || (request.m_method == "fetchAll"))
            {
                previous.m_isFetched = true;
                continue;
            }
            if ((request.m_method != "ExecuteStatement") && (request.m_method != "execute"))
            {
                continue;
            }
            const std::string statement = request.Statement();
            if (IsSessionOrDescribing(statement))
            {
                continue;
            }
            if (!previous.m_isFetched && IsNullFilled(previous.m_statement, statement))
            {
                twice.push_back(previous.m_statement + "\n  then: " + statement);
            }
            previous.m_statement = statement;
            previous.m_isFetched = false;
        }
        return twice;
    }

    // Fails the test for each statement StatementsSentTwice finds.
    void ExpectNoStatementSentTwice() const
    {
        for (const std::string& pair : StatementsSentTwice())
        {
            ADD_FAILURE() << "a statement was sent twice:\n  " << pair;
        }
    }

private:
    static std::vector<std::string> ReadLines(const std::string& in_path)
    {
        std::vector<std::string> lines;
        std::ifstream in(in_path);
        std::string line;
        while (std::getline(in, line))
        {
            lines.push_back(line);
        }
        return lines;
    }

    // A session's "use" or "set" statement, or a text ending in "LIMIT 0".
    static bool IsSessionOrDescribing(const std::string& in_statement)
    {
        const size_t first = in_statement.find_first_not_of(" \t\r\n");
        const size_t last = in_statement.find_last_not_of(" \t\r\n;");
        if ((first == std::string::npos) || (last == std::string::npos))
        {
            return false;
        }
        std::string head = in_statement.substr(first, 4);
        std::string tail =
            in_statement.substr(last + 1 >= 8 ? last + 1 - 8 : 0, last + 1 >= 8 ? 8 : last + 1);
        for (std::string* text : {&head, &tail})
        {
            for (char& c : *text)
            {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        return (head == "use ") || (head == "set ") || (head == "use") || (tail == " limit 0") ||
               (tail == "\nlimit 0");
    }

    // Whether in_then is in_first with a value in place of each of its NULLs (at least one).
    static bool IsNullFilled(const std::string& in_first, const std::string& in_then)
    {
        static const std::regex s_null("\\bNULL\\b", std::regex::icase);
        if (in_first == in_then)
        {
            return false;
        }
        std::vector<std::string> parts;
        size_t copied = 0;
        for (std::sregex_iterator match(in_first.begin(), in_first.end(), s_null), end; match != end; ++match)
        {
            const size_t at = static_cast<size_t>(match->position());
            parts.push_back(in_first.substr(copied, at - copied));
            copied = at + 4;
        }
        if (parts.empty())
        {
            return false;
        }
        parts.push_back(in_first.substr(copied));
        // Each part in order, a value of at least one byte between two; the leftmost place of
        // each leaves the most room for the rest.
        if (in_then.compare(0, parts.front().size(), parts.front()) != 0)
        {
            return false;
        }
        size_t at = parts.front().size();
        for (size_t i = 1; i + 1 < parts.size(); ++i)
        {
            const size_t found = in_then.find(parts[i], at + 1);
            if (found == std::string::npos)
            {
                return false;
            }
            at = found + parts[i].size();
        }
        const std::string& last = parts.back();
        return (in_then.size() >= last.size() + at + 1) &&
               (in_then.compare(in_then.size() - last.size(), last.size(), last) == 0);
    }

    static std::vector<RecordedRequest> Parse(const std::vector<std::string>& in_lines)
    {
        std::vector<RecordedRequest> records;
        for (const std::string& line : in_lines)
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

public:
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
    // records after closing a connection by script); waits ten seconds at most. A session's own
    // "use" statement does not count: on ZevoServer1 the driver sends it ahead of the statement
    // it runs, so a wait for the statement's execute must not end there.
    bool WaitForRequest(const std::string& in_method) const
    {
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            for (const RecordedRequest& request : Records())
            {
                if (request.m_method == in_method && request.Statement().rfind("use ", 0) != 0)
                {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

private:
    // The state letter of /proc/<pid>/stat, after the name in parentheses: T when stopped by a signal.
    bool IsStopped() const
    {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
        std::string stat;
        std::getline(in, stat);
        const size_t nameEnd = stat.rfind(')');
        return nameEnd != std::string::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] == 'T';
    }

    std::string RecordPath() const { return m_folder + "/record.jsonl"; }
    std::string ScriptPath() const { return m_folder + "/script.json"; }

    int m_serverType = 2;
    // The request lines of the records cleared so far.
    std::vector<std::string> m_history;
    pid_t m_pid = -1;
    bool m_isFrozen = false;
    int m_port = 0;
    std::string m_folder;
};
} // namespace ZevoTest

#endif
