// Loads the test build of the driver (the ODBC layer over the scripted test store) with dlopen,
// after writing a private driver configuration file for it.
#ifndef ZEVO_TESTS_INTEGRATION_TESTDRIVERLIBRARY_H
#define ZEVO_TESTS_INTEGRATION_TESTDRIVERLIBRARY_H

#include "TestStoreScript.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <odbcinst.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

// A scratch folder with the configuration file and the driver log. The environment variables it
// sets (KORVAINI, and the driver manager's ODBCSYSINI, ODBCINSTINI and ODBCINI) have their earlier
// values back when it goes, so that a later test in the same process starts from the same place.
class TestDriverConfiguration
{
public:
    explicit TestDriverConfiguration(const std::map<std::string, std::string>& in_settings)
    {
        char pattern[] = "/tmp/zevo-entry-XXXXXX";
        m_folder = mkdtemp(pattern);
        std::ofstream ini(m_folder + "/korva.ini");
        ini << "[Driver]\n";
        ini << "ErrorMessagesPath=" << ZEVO_SOURCE_DIR << "/resources/messages\n";
        ini << "LogPath=" << m_folder << "\n";
        for (const auto& setting : in_settings)
        {
            ini << setting.first << "=" << setting.second << "\n";
        }
        ini.close();
        SetEnvironment("KORVAINI", m_folder + "/korva.ini");
    }

    ~TestDriverConfiguration()
    {
        for (const auto& saved : m_savedEnvironment)
        {
            if (saved.second)
            {
                setenv(saved.first.c_str(), saved.second->c_str(), 1);
            }
            else
            {
                unsetenv(saved.first.c_str());
            }
        }
        std::string command = "rm -rf '" + m_folder + "'";
        if (0 != system(command.c_str()))
        {
            // A left-over scratch folder in /tmp is harmless.
        }
    }

    const std::string& Folder() const { return m_folder; }

    // Sets an environment variable while the configuration lives; its value from before the first
    // change comes back when the configuration goes.
    void SetEnvironment(const std::string& in_name, const std::string& in_value)
    {
        if (0 == m_savedEnvironment.count(in_name))
        {
            const char* before = getenv(in_name.c_str());
            m_savedEnvironment[in_name] =
                (nullptr == before) ? std::nullopt : std::optional<std::string>(before);
        }
        setenv(in_name.c_str(), in_value.c_str(), 1);
    }

    // Unsets an environment variable while the configuration lives (see SetEnvironment).
    void UnsetEnvironment(const std::string& in_name)
    {
        SetEnvironment(in_name, "");
        unsetenv(in_name.c_str());
    }

    // Puts in_lines above the file's first section header, where the Zevo layer reads its keys.
    void PrependLayerSettings(const std::string& in_lines) const
    {
        const std::string path = m_folder + "/korva.ini";
        std::ifstream in(path);
        const std::string sections((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(path) << in_lines << sections;
    }

    // Registers the driver at in_path as in_driver with unixODBC, never in the system's files: the
    // data sources (in_dataSources) in an odbc.ini in this folder, the driver in the process's
    // odbcinst.ini (see DriverManagerFolder).
    void RegisterDriver(const std::string& in_driver, const char* in_path, const std::string& in_dataSources)
    {
        const std::string& system = DriverManagerFolder();
        std::ifstream drivers(system + "/odbcinst.ini");
        const std::string registered((std::istreambuf_iterator<char>(drivers)),
                                     std::istreambuf_iterator<char>());
        EXPECT_NE(std::string::npos, registered.find("[" + in_driver + "]\nDriver=" + in_path + "\n"))
            << in_driver << " at " << in_path << " is not among the drivers of " << system;
        std::ofstream(m_folder + "/odbc.ini") << in_dataSources;
        SetEnvironment("ODBCSYSINI", system);
        SetEnvironment("ODBCINSTINI", "odbcinst.ini");
        SetEnvironment("ODBCINI", m_folder + "/odbc.ini");
        // The installer library (through which the driver reads a data source's settings) keeps
        // what it read of the files until something is written: removing a section that is not
        // there writes nothing and makes it read this odbc.ini.
        SQLWritePrivateProfileString("ZevoTestNoSuchSection", nullptr, nullptr, "odbc.ini");
    }

    // The folder of the driver-manager files shared by every configuration of the process, removed
    // at its end: unixODBC reads ODBCSYSINI once per process and keeps to that folder, so the
    // drivers are registered there once, both of them; odbc.ini there is empty, and each
    // configuration names its own data sources through ODBCINI, which is read at every connect.
    static const std::string& DriverManagerFolder()
    {
        struct Folder
        {
            Folder()
            {
                char pattern[] = "/tmp/zevo-dm-XXXXXX";
                m_path = mkdtemp(pattern);
                std::ofstream(m_path + "/odbcinst.ini")
                    << "[Zevo]\nDriver=" << ZEVO_DRIVER_PATH << "\n"
                    << "[ZevoTest]\nDriver=" << ZEVO_TEST_DRIVER_PATH << "\n";
                std::ofstream(m_path + "/odbc.ini") << "\n";
            }
            ~Folder()
            {
                const std::string command = "rm -rf '" + m_path + "'";
                if (0 != system(command.c_str()))
                {
                    // A left-over scratch folder in /tmp is harmless.
                }
            }
            std::string m_path;
        };
        static const Folder folder;
        return folder.m_path;
    }

    // The whole driver log written so far.
    std::string ReadDriverLog() const
    {
        std::ifstream log(m_folder + "/driver.log");
        return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }

private:
    std::string m_folder;
    // The variables set, each with its value from before (none when it was not set).
    std::map<std::string, std::optional<std::string>> m_savedEnvironment;
};

// The loaded test driver; each test needs a process of its own, as ctest runs them, because the
// driver starts once per process.
class TestDriverLibrary
{
public:
    TestDriverLibrary() : m_handle(dlopen(ZEVO_TEST_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~TestDriverLibrary()
    {
        if (nullptr != m_handle)
        {
            dlclose(m_handle);
        }
    }

    bool IsLoaded() const { return nullptr != m_handle; }

    template <typename F> F* Function(const char* in_name)
    {
        F* function = reinterpret_cast<F*>(dlsym(m_handle, in_name));
        EXPECT_NE(nullptr, function) << in_name;
        return function;
    }

    Korva::TestStore::TestStoreScript& Script()
    {
        auto* get = Function<Korva::TestStore::TestStoreScript*()>("KorvaTestStoreScript");
        return *get();
    }

private:
    void* m_handle;
};

#endif
