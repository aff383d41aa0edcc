// Certificates made with the openssl command for the TLS tests, in a folder of their own that
// goes with the object.
#ifndef KORVA_TESTS_ZEVO_TESTCERTIFICATES_H
#define KORVA_TESTS_ZEVO_TESTCERTIFICATES_H

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ZevoTest
{

// The certificates: a test CA, server certificates it signed (for this host by DNS and IP name,
// for another name, by common name only, by a common name beside another DNS name, by a bare
// wildcard, by other IP addresses only, by forty other names, for this host but expired) and a
// self-signed one.
class TestCertificates
{
public:
    TestCertificates()
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("zevo-tls-" + std::to_string(getpid()) + "-" + std::to_string(s_count++));
        std::filesystem::create_directories(m_folder);
        const std::string dir = m_folder.string();
        const std::string script =
            "set -e; cd '" + dir +
            "'; "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out "
            "ca.pem -days 2 -subj '/CN=Zevo "
            "Test CA' "
            "2>/dev/null; "
            "issue() { openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout $1.key "
            "-out $1.csr -subj \"$2\" "
            "2>/dev/null; "
            "  if [ -n \"$3\" ]; then printf 'subjectAltName=%s\\n' \"$3\" > $1.ext; else : > $1.ext; fi; "
            "  openssl x509 -req -in $1.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out $1.pem -days 2 "
            "  -extfile $1.ext 2>/dev/null; }; "
            "issue right '/CN=ignored.example' 'DNS:localhost,IP:127.0.0.1'; "
            "issue other '/CN=other.example' 'DNS:other.example'; "
            "issue cnonly '/CN=LOCALHOST' ''; "
            // The common name is this host's, but the DNS name, which alone counts, another's.
            "issue cnhost '/CN=localhost' 'DNS:other.example'; "
            // A wildcard alone, which would cover any one-label host.
            "issue star '/CN=star.example' 'DNS:*'; "
            // IP addresses only, neither of them this host's.
            "issue iponly '/O=Zevo Test' 'IP:127.0.0.2,IP:::2'; "
            // Forty other names.
            "issue many '/CN=many.example' \"$(seq -f 'DNS:host%02g.other.example' -s , 1 40)\"; "
            // Signed by the CA for this host, but its validity ended before it began.
            "openssl x509 -req -in right.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out expired.pem -days "
            "-1 "
            "-extfile right.ext 2>/dev/null; cp right.key expired.key; "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout self.key -out "
            "self.pem -days 2 -subj "
            "'/CN=localhost' "
            "2>/dev/null";
        m_ok = 0 == std::system(("bash -c \"" + Escape(script) + "\"").c_str());
    }

    ~TestCertificates() { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& in_name) const { return (m_folder / in_name).string(); }

    bool m_ok = false;

private:
    static std::string Escape(const std::string& in_text)
    {
        std::string out;
        for (char c : in_text)
        {
            if ('"' == c || '\\' == c || '$' == c)
            {
                out += '\\';
            }
            out += c;
        }
        return out;
    }

    std::filesystem::path m_folder;
    static inline int s_count = 0;
};

} // namespace ZevoTest

#endif
