// One HTTP client of the WebHDFS interface, bound to one base URL, running one request at a time,
// each on a libcurl easy handle of its own. Redirects come back to the caller, who decides whether
// and where to follow them. libcurl is loaded by the first request: a connection makes its client
// whether or not it ever uses a temporary table.
#ifndef KORVA_DRAVO_RESTACTION_H
#define KORVA_DRAVO_RESTACTION_H

#include "support/KorvaTypes.h"

#include <atomic>
#include <string>

typedef void CURL;

namespace Korva
{
namespace Dravo
{
class DravoCurlLibrary;

// Seconds a request may take as a whole, its connection, upload and reply, however slowly the
// server's bytes come, so that a dead, stalled or trickling WebHDFS server never hangs the
// application.
constexpr korva_uint32 DRAVO_WEBHDFS_STALL_TIMEOUT_SECONDS = 60;

// The most bytes of one reply body read: a folder listing of some 100,000 entries. A longer body
// fails the request rather than filling memory.
constexpr size_t DRAVO_WEBHDFS_REPLY_BYTE_LIMIT = 32 * 1024 * 1024;

class RESTAction
{
public:
    enum RequestType
    {
        REQUEST_DELETE = 0,
        REQUEST_GET = 1,
        REQUEST_POST = 2,
        REQUEST_PUT = 3
    };

    // The media type of a request that takes any type.
    static const char* const ALL;

    // in_baseUrl is "host:port" (HTTP) or a whole URL taken from a redirect. The first request or
    // Encode raises "DravoHttpLibraryError" when libcurl cannot be loaded.
    explicit RESTAction(const std::string& in_baseUrl);

    ~RESTAction();

    RESTAction(const RESTAction&) = delete;
    RESTAction& operator=(const RESTAction&) = delete;

    // Starts a new request: forgets the previous one's options, location, code and parameter.
    void SetEndpoint(const std::string& in_endpoint);

    // The query of a GET, the body of a POST or PUT; kept until the request succeeds.
    void SetParameter(std::string in_parameter);

    // Hands the parameter back (a failed upload's bytes) and leaves it empty.
    std::string TakeParameter();

    // Percent-encodes every byte except letters, digits and "-._~".
    void Encode(const std::string& in_text, std::string& out_encoded);

    // GET; out_body receives the reply body. With in_notFoundFails false a 404 succeeds too
    // (GetResponseCode tells it).
    void Get(std::string& out_body, bool in_notFoundFails = true);

    // DELETE; the reply body is dropped.
    void Delete();

    // PUT of the parameter; the reply body is dropped.
    void Put(const std::string& in_contentType, const std::string& in_acceptType);

    // POST of the parameter; the reply body is dropped.
    void Post(const std::string& in_contentType, const std::string& in_acceptType);

    // Makes a running GET or DELETE stop taking its body and fail; may be called from another thread.
    void InterruptResponse();

    // Runs one request; 2xx and 307 (unless turned off) succeed, and 404 too when in_notFoundFails is false.
    void DoAction(korva_int32 in_type, const std::string& in_contentType, const std::string& in_acceptType,
                  bool in_notFoundFails);

    // The "Location" header of the last reply; empty when it had none.
    const std::string& GetLocation() const { return m_location; }

    // The HTTP status of the last request; 0 when none was read.
    long GetResponseCode() const { return m_responseCode; }

    const std::string& GetBaseUrl() const { return m_baseUrl; }

    // "exception: message" of a WebHDFS RemoteException reply body, or empty for any other body.
    static std::string RemoteExceptionText(const std::string& in_body);

    // Raises "DravoWebHFDSErr": in_what is the HTTP status or libcurl's text, in_detail what the
    // server or libcurl said more (may be empty).
    [[noreturn]] static void ThrowRequestError(const std::string& in_what, const std::string& in_detail);

    // Whether a 307 reply counts as success (true, the default): a request that must not be
    // redirected (to a data node, or one that carries no redirect) turns it off.
    void SetRedirectAllowed(bool in_allowed) { m_redirectAllowed = in_allowed; }

    // Seconds a request may take from its start to its reply's last byte; 0 keeps libcurl's own
    // (no limit).
    void SetStallTimeout(korva_uint32 in_seconds) { m_stallTimeoutSeconds = in_seconds; }

private:
    // Loads libcurl and makes the handle, the first time.
    void MakeHandle();

    // Lets the handle and its connection go after a failed request: a connection left in an
    // unknown state is never used again, and no socket is kept for it.
    void CloseConnection();

    // Runs the request with in_body receiving the reply body.
    void Perform(korva_int32 in_type, const std::string& in_contentType, const std::string& in_acceptType,
                 bool in_notFoundFails, std::string& io_body, size_t in_bodyLimit);

    std::string m_baseUrl;
    std::string m_endpoint;
    std::string m_location;
    std::string m_parameter;
    // Both null until the first request.
    const DravoCurlLibrary* m_curl;
    CURL* m_handle;
    long m_responseCode;
    std::atomic<bool> m_interrupted;
    korva_uint32 m_stallTimeoutSeconds;
    bool m_redirectAllowed;
};
} // namespace Dravo
} // namespace Korva

#endif
