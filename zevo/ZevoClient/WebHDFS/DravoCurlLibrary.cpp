#include "zevo/ZevoClient/WebHDFS/DravoCurlLibrary.h"

#include "support/ErrorException.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <type_traits>

namespace Korva
{
namespace Dravo
{
const char* const DravoCurlLibrary::LIBRARY_NAME = "libcurl.so.4";

namespace
{
// The process's library, loaded by the first Get() and released by CleanUp() at driver unload. The
// lock needs no destruction, so that a clean-up run from another static's destructor finds it whole.
static_assert(std::is_trivially_destructible_v<std::mutex>);
std::mutex s_processLock;
DravoCurlLibrary* s_process = nullptr;

[[noreturn]] void ThrowNotLoaded(const std::string& in_libraryName, const char* in_reason)
{
    throw Support::ErrorException(
        Support::DIAG_HY000, DRAVO_COMPONENT_ID, Support::korva_wstring("DravoHttpLibraryError"),
        {DravoUtils::FromUTF8(in_libraryName), DravoUtils::FromUTF8(in_reason ? in_reason : "unknown")}, -1,
        -1);
}

template <typename Function>
void Resolve(void* in_library, const std::string& in_libraryName, const char* in_name, Function& out_function)
{
    dlerror();
    void* symbol = dlsym(in_library, in_name);
    if (nullptr == symbol)
    {
        // Copied first: closing the library may reuse the loader's text.
        const char* error = dlerror();
        const std::string reason = error ? error : in_name;
        dlclose(in_library);
        ThrowNotLoaded(in_libraryName, reason.c_str());
    }
    out_function = reinterpret_cast<Function>(symbol);
}
} // namespace

DravoCurlLibrary::DravoCurlLibrary(const std::string& in_libraryName)
{
    // Resolved now, so that a missing dependency is reported here rather than in the middle of a
    // request. Its symbols stay out of the process's global scope. It is never unmapped: the libraries
    // beneath it may leave thread-exit handlers behind in the application's threads.
    m_library = dlopen(in_libraryName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (nullptr == m_library)
    {
        ThrowNotLoaded(in_libraryName, dlerror());
    }
    Resolve(m_library, in_libraryName, "curl_easy_init", m_easyInit);
    Resolve(m_library, in_libraryName, "curl_easy_cleanup", m_easyCleanup);
    Resolve(m_library, in_libraryName, "curl_easy_reset", m_easyReset);
    Resolve(m_library, in_libraryName, "curl_easy_setopt", m_easySetopt);
    Resolve(m_library, in_libraryName, "curl_easy_perform", m_easyPerform);
    Resolve(m_library, in_libraryName, "curl_easy_getinfo", m_easyGetinfo);
    Resolve(m_library, in_libraryName, "curl_easy_strerror", m_easyStrerror);
    Resolve(m_library, in_libraryName, "curl_easy_escape", m_easyEscape);
    Resolve(m_library, in_libraryName, "curl_free", m_free);
    Resolve(m_library, in_libraryName, "curl_slist_append", m_slistAppend);
    Resolve(m_library, in_libraryName, "curl_slist_free_all", m_slistFreeAll);
    Resolve(m_library, in_libraryName, "curl_global_init", m_globalInit);
    Resolve(m_library, in_libraryName, "curl_global_cleanup", m_globalCleanup);
}

DravoCurlLibrary::~DravoCurlLibrary()
{
    dlclose(m_library);
}

const DravoCurlLibrary& DravoCurlLibrary::Get()
{
    std::lock_guard<std::mutex> guard(s_processLock);
    if (nullptr == s_process)
    {
        std::unique_ptr<DravoCurlLibrary> library(new DravoCurlLibrary(LIBRARY_NAME));
        // Its result is not examined: a failure shows when the first handle cannot be made.
        library->m_globalInit(CURL_GLOBAL_ALL);
        s_process = library.release();
    }
    return *s_process;
}

void DravoCurlLibrary::CleanUp()
{
    std::lock_guard<std::mutex> guard(s_processLock);
    if (nullptr != s_process)
    {
        s_process->m_globalCleanup();
        delete s_process;
        s_process = nullptr;
    }
}
} // namespace Dravo
} // namespace Korva
