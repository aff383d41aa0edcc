// Loads the built driver as a driver manager would and checks what it exports.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The names of the dynamic symbols the library defines, read from `nm -D --defined-only`.
std::vector<std::string> DefinedDynamicSymbols(const std::string& in_path)
{
    std::vector<std::string> names;
    std::string command = "nm -D --defined-only '" + in_path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
    {
        return names;
    }
    char line[1024];
    while (fgets(line, sizeof(line), pipe.get()))
    {
        // "<address> <type> <name>"
        std::string text(line);
        size_t last = text.find_last_of(' ');
        if (last == std::string::npos)
        {
            continue;
        }
        std::string name = text.substr(last + 1);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        {
            name.pop_back();
        }
        names.push_back(name);
    }
    return names;
}
} // namespace

TEST(LibraryLoad, LoadsWithEveryDependencyResolved)
{
    void* handle = dlopen(ZEVO_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_EQ(dlclose(handle), 0);
}

TEST(LibraryLoad, ExportsOnlyTheOdbcApi)
{
    for (const std::string& name : DefinedDynamicSymbols(ZEVO_DRIVER_PATH))
    {
        // The version node itself is listed as an absolute symbol by some linkers.
        if (name.empty() || name.rfind("SQL", 0) == 0)
        {
            continue;
        }
        ADD_FAILURE() << "unexpected export: " << name;
    }
}
