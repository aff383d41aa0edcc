// libcurl, loaded when the first WebHDFS request needs it rather than with the driver: libcurl brings
// some 25 libraries of its own (its TLS, LDAP, SSH and HTTP/2 back ends, Kerberos), which a
// connection that makes no temporary table never uses. The driver calls libcurl only through the
// table of functions resolved here.
#ifndef KORVA_DRAVO_DRAVOCURLLIBRARY_H
#define KORVA_DRAVO_DRAVOCURLLIBRARY_H

#include <curl/curl.h>

#include <string>

namespace Korva
{
namespace Dravo
{
class DravoCurlLibrary
{
public:
    // libcurl's ABI 4, which the driver's package depends on.
    static const char* const LIBRARY_NAME;

    // Opens in_libraryName and resolves every function of the table; raises "DravoHttpLibraryError"
    // naming the library and what the loader said when it cannot be opened or lacks a function.
    explicit DravoCurlLibrary(const std::string& in_libraryName);

    // Gives the handle back; the library itself stays mapped (see the constructor).
    ~DravoCurlLibrary();

    DravoCurlLibrary(const DravoCurlLibrary&) = delete;
    DravoCurlLibrary& operator=(const DravoCurlLibrary&) = delete;

    // The process's libcurl (LIBRARY_NAME), loaded and globally initialised on the first call, from
    // any thread. A failed load raises as the constructor does, and the next call tries again.
    static const DravoCurlLibrary& Get();

    // libcurl's global clean-up, at driver unload, when Get() initialised it; a later Get()
    // initialises it again.
    static void CleanUp();

    CURL* (*m_easyInit)();
    void (*m_easyCleanup)(CURL*);
    void (*m_easyReset)(CURL*);
    CURLcode (*m_easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*m_easyPerform)(CURL*);
    CURLcode (*m_easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*m_easyStrerror)(CURLcode);
    char* (*m_easyEscape)(CURL*, const char*, int);
    void (*m_free)(void*);
    curl_slist* (*m_slistAppend)(curl_slist*, const char*);
    void (*m_slistFreeAll)(curl_slist*);
    CURLcode (*m_globalInit)(long);
    void (*m_globalCleanup)();

private:
    void* m_library;
};
} // namespace Dravo
} // namespace Korva

#endif
