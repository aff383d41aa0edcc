// Helpers of the configuration tests: scoped environment variables and scratch folders.
#ifndef KORVA_TESTS_SUPPORT_SCRATCHENVIRONMENT_H
#define KORVA_TESTS_SUPPORT_SCRATCHENVIRONMENT_H

#include "support/ErrorException.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace ScratchEnvironment
{
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

// Gives a test a private environment: variables that hold for one scope, a folder that is deleted
// with its object, and readers that turn an exception's key and parameters into plain strings.
// Files come either from text in the test or from the fixtures under this folder, and both go
// through ScratchFolder::Write.
inline const std::string DATA_DIR = ZEVO_TEST_DATA_DIR;

inline std::string KeyOf(const ErrorException& in_exception)
{
    return in_exception.GetMessageKeyOrText().GetAsUTF8();
}

inline std::vector<std::string> ParamsOf(const ErrorException& in_exception)
{
    std::vector<std::string> params;
    for (const korva_wstring& param : in_exception.GetMessageParams())
    {
        params.push_back(param.GetAsUTF8());
    }
    return params;
}

// Sets or unsets an environment variable for one scope and restores it afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char* in_name, const char* in_value) : m_name(in_name)
    {
        // The old value is copied before the change, since the pointer from getenv may not outlive
        // a setenv or unsetenv of the same name.
        if (const char* old = getenv(in_name))
        {
            m_old = old;
        }
        if (nullptr == in_value)
        {
            unsetenv(in_name);
        }
        else
        {
            setenv(in_name, in_value, 1);
        }
    }

    ~ScopedEnv()
    {
        // An empty optional means the variable was unset, which differs from a variable set to an
        // empty text.
        if (m_old)
        {
            setenv(m_name.c_str(), m_old->c_str(), 1);
        }
        else
        {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// A scratch folder that also serves as the home folder when a test asks.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/korva_ini_XXXXXX";
        if (nullptr != mkdtemp(pattern))
        {
            m_path = pattern;
        }
    }

    ~ScratchFolder()
    {
        std::string command = "rm -rf '" + m_path + "'";
        (void)system(command.c_str());
    }

    std::string Write(const std::string& in_name, const std::string& in_content) const
    {
        std::string path = m_path + "/" + in_name;
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the caller gets the path.
        std::ofstream(path, std::ios::binary) << in_content;
        return path;
    }

    std::string CopyFixture(const std::string& in_fixture, const std::string& in_name) const
    {
        std::ifstream in(DATA_DIR + "/" + in_fixture, std::ios::binary);
        return Write(in_name,
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace ScratchEnvironment

#endif
