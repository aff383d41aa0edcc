// A throwaway Kerberos realm for the tests: a KDC of its own on a loopback port, a service principal
// with a keytab for the test server, and a client ticket from kinit, all in a temporary folder.
// KRB5_CONFIG and KRB5CCNAME point this process (and the servers it starts) at the realm while it
// runs.
#ifndef KORVA_TESTS_ZEVO_KERBEROSREALM_H
#define KORVA_TESTS_ZEVO_KERBEROSREALM_H

#include "PythonTestPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace ZevoTest
{

// Start() writes the realm's configuration into a new folder, points the process environment at
// it, creates the database, principals and keytabs, then forks the KDC and retries kinit until a
// ticket arrives. Stop() takes this down in reverse order: the KDC, the environment, the folder.
// Each part has its own member that tells whether it exists, so Stop() also cleans up after a
// Start() that failed halfway and does nothing when called again. The environment belongs to the
// whole process, so two realms running at once would overwrite each other's variables.
class KerberosRealm
{
public:
    static constexpr const char* REALM = "ZEVO.TEST";
    static constexpr const char* SERVICE = "zevo";
    static constexpr const char* HOST = "localhost";
    static constexpr const char* CLIENT = "alice";

    KerberosRealm() = default;
    ~KerberosRealm() { Stop(); }

    // A copy would hold the same process id and folder, and its destructor would stop the KDC and
    // delete the files under the original.
    KerberosRealm(const KerberosRealm&) = delete;
    KerberosRealm& operator=(const KerberosRealm&) = delete;

    // Creates the realm, starts its KDC and gets the client's ticket; false with the reason when
    // any step fails.
    bool Start(std::string& out_why)
    {
        // Checked before anything is created, so a missing tool is reported by name and leaves
        // nothing to clean up.
        for (const char* tool :
             {"/usr/sbin/krb5kdc", "/usr/sbin/kdb5_util", "/usr/sbin/kadmin.local", "/usr/bin/kinit"})
        {
            if (access(tool, X_OK) != 0)
            {
                out_why =
                    std::string(tool) + " is not installed (scripts/deps installs the Kerberos packages)";
                return false;
            }
        }
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zevo-kdc-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
        {
            out_why = "no temporary folder";
            return false;
        }
        m_folder = pattern;
        // The port is needed before the KDC starts, because both configuration files name it.
        const int port = FreeLoopbackPort();
        if (port <= 0)
        {
            out_why = "no free loopback port";
            return false;
        }
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a tool reads it. With the DNS lookups off, the realm and KDC address come from this file
        // alone.
        std::ofstream(Path("krb5.conf")) << "[libdefaults]\n"
                                         << " default_realm = " << REALM << "\n"
                                         << " dns_lookup_kdc = false\n dns_lookup_realm = false\n"
                                         << " dns_canonicalize_hostname = false\n rdns = false\n"
                                         << "[realms]\n " << REALM << " = {\n  kdc = " << listen << "\n }\n"
                                         << "[domain_realm]\n " << HOST << " = " << REALM << "\n";
        std::ofstream(Path("kdc.conf"))
            << "[kdcdefaults]\n kdc_listen = " << listen << "\n kdc_tcp_listen = " << listen
            << "\n[realms]\n " << REALM << " = {\n"
            << "  database_name = " << Path("principal") << "\n"
            << "  key_stash_file = " << Path("stash") << "\n"
            << "  acl_file = " << Path("kadm5.acl") << "\n"
            << "  kdc_listen = " << listen << "\n  kdc_tcp_listen = " << listen << "\n }\n"
            << "[logging]\n kdc = FILE:" << Path("kdc.log") << "\n";
        std::ofstream(Path("kadm5.acl")) << "";
        // This must come before the first tool runs: the tools and the KDC find their
        // configuration through the environment they inherit.
        setenv("KRB5_CONFIG", Path("krb5.conf").c_str(), 1);
        setenv("KRB5_KDC_PROFILE", Path("kdc.conf").c_str(), 1);
        setenv("KRB5CCNAME", ("FILE:" + Path("ccache")).c_str(), 1);
        m_environmentSet = true;

        const std::string service = ServicePrincipal();
        const std::string client = std::string(CLIENT) + "@" + REALM;
        // The chain stops at the first command that fails. The -s option stashes the master key,
        // so the KDC can start without asking for it; the single quotes keep each query one
        // argument through the shell.
        if (!Run("/usr/sbin/kdb5_util -r " + std::string(REALM) + " create -s -P zevo-master-key") ||
            !Run("/usr/sbin/kadmin.local -r " + std::string(REALM) + " -q 'addprinc -randkey " + service +
                 "'") ||
            !Run("/usr/sbin/kadmin.local -r " + std::string(REALM) + " -q 'addprinc -randkey " + client +
                 "'") ||
            !Run("/usr/sbin/kadmin.local -r " + std::string(REALM) + " -q 'ktadd -k " + ServiceKeytab() +
                 " " + service + "'") ||
            !Run("/usr/sbin/kadmin.local -r " + std::string(REALM) + " -q 'ktadd -k " +
                 Path("client.keytab") + " " + client + "'"))
        {
            out_why = "the realm could not be created (see " + Path("setup.log") + ")";
            return false;
        }

        // Read before the fork, so that EndWithParent() in the child can tell whether this process
        // has already gone.
        const pid_t parent = getpid();
        // The id is that of timeout, which runs the KDC as its own child. With -n the KDC stays in
        // the foreground, so timeout ends when it does and passes on the SIGTERM of Stop().
        m_kdc = fork();
        if (m_kdc == 0)
        {
            ZevoTest::EndWithParent(parent);
            const int log = open(Path("kdc.out").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (log >= 0)
            {
                dup2(log, 1);
                dup2(log, 2);
            }
            // Like the test server, the KDC never outlives a test run that forgot it.
            execl("/usr/bin/timeout", "timeout", "600", "/usr/sbin/krb5kdc", "-n", "-r", REALM,
                  static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the exit handlers and stream buffers
            // copied from the test program.
            _exit(127);
        }
        if (m_kdc < 0)
        {
            out_why = "fork failed";
            return false;
        }
        // The KDC is up once kinit gets a ticket from it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (Run("/usr/bin/kinit -k -t " + Path("client.keytab") + " " + client))
            {
                return true;
            }
            int status = 0;
            // WNOHANG returns 0 while the child runs. Once it is reaped its id may be reused, so
            // m_kdc is reset to keep Stop() from signalling a stranger.
            if (waitpid(m_kdc, &status, WNOHANG) == m_kdc)
            {
                m_kdc = -1;
                out_why = "the KDC exited at start (see " + Path("kdc.log") + ")";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        out_why = "kinit got no ticket from the KDC";
        return false;
    }

    void Stop()
    {
        if (m_kdc > 0)
        {
            kill(m_kdc, SIGTERM);
            int status = 0;
            // Waits without a time limit, so the KDC's process is gone before its folder is
            // removed.
            waitpid(m_kdc, &status, 0);
            m_kdc = -1;
        }
        if (m_environmentSet)
        {
            unsetenv("KRB5_CONFIG");
            unsetenv("KRB5_KDC_PROFILE");
            unsetenv("KRB5CCNAME");
            m_environmentSet = false;
        }
        if (!m_folder.empty())
        {
            // The overload with an error code reports failure without throwing, which matters
            // because the destructor runs this.
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
            m_folder.clear();
        }
    }

    std::string ServicePrincipal() const { return std::string(SERVICE) + "/" + HOST + "@" + REALM; }

    std::string ServiceKeytab() const { return Path("server.keytab"); }

private:
    std::string Path(const std::string& in_name) const { return m_folder + "/" + in_name; }

    // The command goes through the shell, so callers quote for it. True means exit status 0; the
    // output is appended to setup.log.
    bool Run(const std::string& in_command) const
    {
        return std::system((in_command + " >>" + Path("setup.log") + " 2>&1").c_str()) == 0;
    }

    // Binding to port 0 lets the kernel pick a free port, which getsockname reads back; closing
    // the probe frees it for the KDC. Returns -1 when a call fails.
    static int FreeLoopbackPort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        int port = -1;
        if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        {
            port = ntohs(address.sin_port);
        }
        if (probe >= 0)
        {
            close(probe);
        }
        return port;
    }

    std::string m_folder;
    // Positive only while there is a child that has not been reaped.
    pid_t m_kdc = -1;
    bool m_environmentSet = false;
};

} // namespace ZevoTest

#endif
