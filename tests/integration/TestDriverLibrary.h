// Loads the test build of the driver (the ODBC layer over the scripted test store) with dlopen,
// after writing a private driver configuration file for it.
#ifndef ZEVO_TESTS_INTEGRATION_TESTDRIVERLIBRARY_H
#define ZEVO_TESTS_INTEGRATION_TESTDRIVERLIBRARY_H

#include "TestStoreScript.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

// A scratch folder with the configuration file and the driver log.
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
        setenv("KORVAINI", (m_folder + "/korva.ini").c_str(), 1);
    }

    ~TestDriverConfiguration()
    {
        std::string command = "rm -rf '" + m_folder + "'";
        if (0 != system(command.c_str()))
        {
            // A left-over scratch folder in /tmp is harmless.
        }
    }

    const std::string& Folder() const { return m_folder; }

    // Puts in_lines above the file's first section header, where the Zevo layer reads its keys.
    void PrependLayerSettings(const std::string& in_lines) const
    {
        const std::string path = m_folder + "/korva.ini";
        std::ifstream in(path);
        const std::string sections((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(path) << in_lines << sections;
    }

    // Registers the driver at in_path as in_driver with unixODBC through an odbcinst.ini and an
    // odbc.ini (holding in_dataSources) in this folder, never the system's.
    void RegisterDriver(const std::string& in_driver, const char* in_path,
                        const std::string& in_dataSources) const
    {
        std::ofstream(m_folder + "/odbcinst.ini") << "[" << in_driver << "]\nDriver=" << in_path << "\n";
        std::ofstream(m_folder + "/odbc.ini") << in_dataSources;
        setenv("ODBCSYSINI", m_folder.c_str(), 1);
        setenv("ODBCINSTINI", "odbcinst.ini", 1);
        setenv("ODBCINI", (m_folder + "/odbc.ini").c_str(), 1);
    }

    // The whole driver log written so far.
    std::string ReadDriverLog() const
    {
        std::ifstream log(m_folder + "/driver.log");
        return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }

private:
    std::string m_folder;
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
