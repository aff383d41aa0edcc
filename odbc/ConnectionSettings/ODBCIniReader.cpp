#include "odbc/ConnectionSettings/ODBCIniReader.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const FUNCTION_NAME = "SQLGetPrivateProfileString";
const int INITIAL_BUFFER_SIZE = 4096;
const int MAX_GROWN_BUFFER_SIZE = 32766;

[[noreturn]] void ThrowNoFunction()
{
    throw ODBCInternalException(korva_wstring("NoSQLGetPrivateProfileString"));
}

// Closes a library handle on every path.
class LibraryHandle
{
public:
    explicit LibraryHandle(void* in_handle) : m_handle(in_handle) {}
    ~LibraryHandle()
    {
        if (nullptr != m_handle)
        {
            dlclose(m_handle);
        }
    }
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;

    void* Get() const { return m_handle; }

private:
    void* m_handle;
};

// Calls the function, doubling the buffer while the answer may have been cut.
void ReadValue(ODBCIniReader::GetPrivateProfileStringFn in_function, const char* in_section,
               const char* in_entry, const char* in_fileName, std::vector<char>& io_buffer, int& out_length)
{
    for (;;)
    {
        io_buffer[0] = '\0';
        out_length = in_function(in_section, in_entry, "", io_buffer.data(),
                                 static_cast<int>(io_buffer.size()), in_fileName);
        const int size = static_cast<int>(io_buffer.size());
        if (out_length < size - 1 || size * 2 > MAX_GROWN_BUFFER_SIZE)
        {
            break;
        }
        io_buffer.assign(static_cast<std::size_t>(size) * 2, '\0');
    }
    // The function may fill the buffer to its end; never read past it.
    io_buffer.back() = '\0';
}
} // namespace

void ODBCIniReader::GetKeyValuePairs(bool in_isDataSource, const korva_wstring& in_section,
                                     DSIConnSettingRequestMap& io_settings)
{
    LibraryHandle self(dlopen(nullptr, RTLD_LAZY));
    void* symbol = (nullptr != self.Get()) ? dlsym(self.Get(), FUNCTION_NAME) : nullptr;
    if (nullptr != symbol)
    {
        ReadSection(reinterpret_cast<GetPrivateProfileStringFn>(symbol), in_isDataSource, in_section,
                    io_settings);
        return;
    }

    std::vector<std::string> candidates;
    const std::string configured = KorvaSettingReader::GetODBCInstLib();
    if (!configured.empty())
    {
        candidates.push_back(configured);
    }
    else
    {
        candidates = DefaultInstallerLibraries();
    }
    for (const std::string& libraryName : candidates)
    {
        // Kept in the process once loaded: the installer library caches what it read in its own
        // globals, which an unload would strand on every connect.
        LibraryHandle library(dlopen(libraryName.c_str(), RTLD_LAZY | RTLD_NODELETE));
        symbol = (nullptr != library.Get()) ? dlsym(library.Get(), FUNCTION_NAME) : nullptr;
        if (nullptr != symbol)
        {
            ReadSection(reinterpret_cast<GetPrivateProfileStringFn>(symbol), in_isDataSource, in_section,
                        io_settings);
            return;
        }
    }
    ThrowNoFunction();
}

std::vector<std::string> ODBCIniReader::DefaultInstallerLibraries()
{
    // The installer library of the driver manager that loaded the driver reads that manager's
    // files; when none of the two is loaded (the driver loaded by hand), unixODBC's comes first.
    struct Manager
    {
        const char* m_library;
        const char* m_installer;
    };
    static const Manager MANAGERS[] = {{"libodbc.so.2", "libodbcinst.so.2"},
                                       {"libiodbc.so.2", "libiodbcinst.so.2"}};
    for (const Manager& manager : MANAGERS)
    {
        LibraryHandle loaded(dlopen(manager.m_library, RTLD_LAZY | RTLD_NOLOAD));
        if (nullptr != loaded.Get())
        {
            return {manager.m_installer};
        }
    }
    return {MANAGERS[0].m_installer, MANAGERS[1].m_installer};
}

void ODBCIniReader::ReadSection(GetPrivateProfileStringFn in_function, bool in_isDataSource,
                                const korva_wstring& in_section, DSIConnSettingRequestMap& io_settings)
{
    const std::string section = in_section.GetAsPlatformString();
    const char* const fileName = in_isDataSource ? "odbc.ini" : "odbcinst.ini";

    std::vector<char> keyList(INITIAL_BUFFER_SIZE, '\0');
    int length = 0;
    ReadValue(in_function, section.c_str(), nullptr, fileName, keyList, length);
    if (length <= 0)
    {
        return;
    }

    std::vector<char> valueBuffer(INITIAL_BUFFER_SIZE, '\0');
    std::size_t position = 0;
    while (position < keyList.size() && '\0' != keyList[position])
    {
        const std::size_t nameLength = std::strlen(&keyList[position]);
        std::string name(&keyList[position], nameLength);
        position += nameLength + 1;

        // Only spaces; a trailing tab is part of the name.
        const std::size_t last = name.find_last_not_of(' ');
        name.erase(std::string::npos == last ? 0 : last + 1);

        int valueLength = 0;
        ReadValue(in_function, section.c_str(), name.c_str(), fileName, valueBuffer, valueLength);
        const korva_wstring value(std::string(valueBuffer.data()));

        DSIConnSettingRequestMap::iterator existing = io_settings.find(korva_wstring(name));
        if (existing != io_settings.end())
        {
            existing->second = Variant(value);
        }
        else
        {
            io_settings.insert(std::make_pair(korva_wstring(name), Variant(value)));
        }
    }
}
} // namespace ODBC
} // namespace Korva
