#include "support/Product/DSDirectoryUtils.h"

#include "support/CriticalSection.h"

#include <dlfcn.h>

#include <string>

using namespace Korva::Support;

namespace Korva
{
namespace DriverSupport
{
namespace
{
struct DirectoryState
{
    CriticalSection m_lock;
    korva_wstring m_directory;
};

DirectoryState& State()
{
    static DirectoryState s_state;
    return s_state;
}
} // namespace

korva_wstring DSDirectoryUtils::GetDirectoryPath()
{
    DirectoryState& state = State();
    CriticalSectionGuard guard(state.m_lock);
    Dl_info info;
    if ((0 != dladdr(reinterpret_cast<void*>(&DSDirectoryUtils::GetDirectoryPath), &info)) &&
        (nullptr != info.dli_fname))
    {
        const std::string fileName(info.dli_fname);
        const std::string::size_type lastSeparator = fileName.rfind(DS_PATH_SEPARATOR);
        if (std::string::npos != lastSeparator)
        {
            state.m_directory = korva_wstring(fileName.substr(0, lastSeparator + 1));
        }
    }
    return state.m_directory;
}
} // namespace DriverSupport
} // namespace Korva
