#include "zevo/ZevoClient/WebHDFS/RESTAction.h"

#include "support/ErrorException.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Waits/DravoThreadWaitBound.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"
#include "zevo/ZevoClient/WebHDFS/DravoCurlLibrary.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

const char* const RESTAction::ALL = "*/*";

void RESTAction::ThrowRequestError(const std::string& in_what, const std::string& in_detail)
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring("DravoWebHFDSErr"),
                                  {DravoUtils::FromUTF8(in_what), DravoUtils::FromUTF8(in_detail)}, -1, -1);
}

namespace
{
const char* const s_headerContentType = "Content-Type: ";
const char* const s_headerAccept = "Accept: ";

// How much of a reply that nobody reads is kept: enough for the server's error description.
constexpr size_t REST_ACTION_DROPPED_BODY_LIMIT = 64 * 1024;

struct RestActionResponseSink
{
    std::string* m_text;
    const std::atomic<bool>* m_interrupted;
    size_t m_limit;
    // Bytes of the body received so far, kept or not; past DRAVO_WEBHDFS_REPLY_BYTE_LIMIT the
    // request fails.
    size_t m_received;
    bool m_isTooLarge;
};

size_t RestActionWriteResponseToString(char* in_data, size_t in_size, size_t in_count, void* in_sink)
{
    RestActionResponseSink* sink = static_cast<RestActionResponseSink*>(in_sink);
    const size_t length = in_size * in_count;
    if (sink->m_interrupted->load())
    {
        return 0;
    }
    sink->m_received += length;
    if (sink->m_received > DRAVO_WEBHDFS_REPLY_BYTE_LIMIT)
    {
        sink->m_isTooLarge = true;
        return 0;
    }
    if (sink->m_text->size() < sink->m_limit)
    {
        sink->m_text->append(in_data, std::min(length, sink->m_limit - sink->m_text->size()));
    }
    return length;
}

// Keeps the value of a "Location:" header line; header names are case-insensitive in HTTP.
size_t RestActionWriteHeaderToString(char* in_data, size_t in_size, size_t in_count, void* in_location)
{
    const size_t length = in_size * in_count;
    static const char NAME[] = "location:";
    const size_t nameLength = sizeof(NAME) - 1;
    if (length <= nameLength || 0 != strncasecmp(in_data, NAME, nameLength))
    {
        return length;
    }
    size_t begin = nameLength;
    while (begin < length && (in_data[begin] == ' ' || in_data[begin] == '\t'))
    {
        ++begin;
    }
    size_t end = length;
    while (end > begin && (in_data[end - 1] == '\r' || in_data[end - 1] == '\n' || in_data[end - 1] == ' '))
    {
        --end;
    }
    static_cast<std::string*>(in_location)->assign(in_data + begin, end - begin);
    return length;
}

// The watch of a request under way: the statement's bound, whose end (a cancel, its time-out)
// ends any request at once, also one that waits for a reply that never comes, and whether the
// reply's body had begun when the request's own time ran out.
struct RestActionReplyClock
{
    bool m_isStarted;
    DravoWaitBound* m_bound;
    bool m_isEnded;
};

int RestActionWatchReply(void* in_clock, curl_off_t, curl_off_t in_downloaded, curl_off_t, curl_off_t)
{
    RestActionReplyClock* clock = static_cast<RestActionReplyClock*>(in_clock);
    if ((nullptr != clock->m_bound) && (DravoWaitBound::NOT_ENDED != clock->m_bound->GetEnd()))
    {
        clock->m_isEnded = true;
        return 1;
    }
    clock->m_isStarted = clock->m_isStarted || (in_downloaded > 0);
    return 0;
}

size_t RestActionReadParameter(char* out_buffer, size_t in_size, size_t in_count, void* in_source)
{
    // The source is the parameter and the offset already sent, so that a failed upload keeps
    // every byte for the next try.
    std::pair<const std::string*, size_t>* source =
        static_cast<std::pair<const std::string*, size_t>*>(in_source);
    const size_t left = source->first->size() - source->second;
    const size_t copied = std::min(in_size * in_count, left);
    memcpy(out_buffer, source->first->data() + source->second, copied);
    source->second += copied;
    return copied;
}

} // namespace

std::string RESTAction::RemoteExceptionText(const std::string& in_body)
{
    rapidjson::Document document;
    // Iterative: an error body nested however deep cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(in_body.c_str(), in_body.size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("RemoteException") ||
        !document["RemoteException"].IsObject())
    {
        return std::string();
    }
    const rapidjson::Value& remote = document["RemoteException"];
    std::string text;
    if (remote.HasMember("exception") && remote["exception"].IsString())
    {
        text = remote["exception"].GetString();
    }
    if (remote.HasMember("message") && remote["message"].IsString())
    {
        text += text.empty() ? "" : ": ";
        text += remote["message"].GetString();
    }
    return text;
}

namespace
{
// The error of a request the statement's bound ended: HY008 for a cancel, HYT00 for its time-out,
// naming the request.
[[noreturn]] void RestActionThrowEnded(DravoWaitBound& in_bound, korva_int32 in_type)
{
    static const char* const METHODS[] = {"DELETE", "GET", "POST", "PUT"};
    const korva_wstring method((in_type >= 0 && in_type < 4) ? METHODS[in_type] : "request");
    if (DravoWaitBound::CANCELED == in_bound.GetEnd())
    {
        throw Support::ErrorException(Support::DIAG_HY008, DRAVO_COMPONENT_ID,
                                      korva_wstring("DravoWebHdfsWaitCanceled"), {method}, -1, -1);
    }
    throw Support::ErrorException(Support::DIAG_HYT00, DRAVO_COMPONENT_ID,
                                  korva_wstring("DravoWebHdfsQueryTimeoutExpired"),
                                  {korva_wstring(std::to_string(in_bound.GetSeconds())), method}, -1, -1);
}

void RestActionCheck(const DravoCurlLibrary& in_curl, CURLcode in_code, const char* in_detail = "")
{
    if (CURLE_OK != in_code)
    {
        RESTAction::ThrowRequestError(in_curl.m_easyStrerror(in_code), in_detail);
    }
}
} // namespace

RESTAction::RESTAction(const std::string& in_baseUrl)
    : m_baseUrl(in_baseUrl), m_curl(nullptr), m_handle(nullptr), m_responseCode(0), m_interrupted(false),
      m_stallTimeoutSeconds(DRAVO_WEBHDFS_STALL_TIMEOUT_SECONDS), m_redirectAllowed(true)
{
}

RESTAction::~RESTAction()
{
    if (nullptr != m_handle)
    {
        m_curl->m_easyCleanup(m_handle);
    }
}

void RESTAction::MakeHandle()
{
    if (nullptr != m_handle)
    {
        return;
    }
    m_curl = &DravoCurlLibrary::Get();
    m_handle = m_curl->m_easyInit();
    if (nullptr == m_handle)
    {
        RESTAction::ThrowRequestError(m_curl->m_easyStrerror(CURLE_FAILED_INIT), "");
    }
}

void RESTAction::SetEndpoint(const std::string& in_endpoint)
{
    m_parameter.clear();
    if (nullptr != m_handle)
    {
        m_curl->m_easyReset(m_handle);
    }
    m_location.clear();
    m_responseCode = 0;
    m_interrupted = false;
    m_endpoint = in_endpoint;
}

void RESTAction::SetParameter(std::string in_parameter)
{
    m_parameter = std::move(in_parameter);
}

std::string RESTAction::TakeParameter()
{
    std::string parameter;
    parameter.swap(m_parameter);
    return parameter;
}

void RESTAction::Encode(const std::string& in_text, std::string& out_encoded)
{
    MakeHandle();
    char* escaped = m_curl->m_easyEscape(m_handle, in_text.data(), static_cast<int>(in_text.size()));
    if (nullptr == escaped)
    {
        RESTAction::ThrowRequestError(m_curl->m_easyStrerror(CURLE_OUT_OF_MEMORY), "");
    }
    out_encoded.clear();
    for (const char* c = escaped; *c != '\0'; ++c)
    {
        if (*c == '=')
        {
            out_encoded += "%3D";
        }
        else
        {
            out_encoded += *c;
        }
    }
    m_curl->m_free(escaped);
}

void RESTAction::Get(std::string& out_body, bool in_notFoundFails)
{
    out_body.clear();
    Perform(REQUEST_GET, ALL, "", in_notFoundFails, out_body, std::string::npos);
}

void RESTAction::Delete()
{
    std::string dropped;
    Perform(REQUEST_DELETE, ALL, ALL, true, dropped, REST_ACTION_DROPPED_BODY_LIMIT);
}

void RESTAction::Put(const std::string& in_contentType, const std::string& in_acceptType)
{
    DoAction(REQUEST_PUT, in_contentType, in_acceptType, true);
}

void RESTAction::Post(const std::string& in_contentType, const std::string& in_acceptType)
{
    DoAction(REQUEST_POST, in_contentType, in_acceptType, true);
}

void RESTAction::InterruptResponse()
{
    m_interrupted = true;
}

void RESTAction::DoAction(korva_int32 in_type, const std::string& in_contentType,
                          const std::string& in_acceptType, bool in_notFoundFails)
{
    // A reply nobody reads still goes to a sink of ours: without one libcurl would write it to the
    // application's standard output.
    std::string dropped;
    Perform(in_type, in_contentType, in_acceptType, in_notFoundFails, dropped,
            REST_ACTION_DROPPED_BODY_LIMIT);
}

void RESTAction::Perform(korva_int32 in_type, const std::string& in_contentType,
                         const std::string& in_acceptType, bool in_notFoundFails, std::string& io_body,
                         size_t in_bodyLimit)
{
    // Every request on a handle of its own: libcurl 7.88 reads the headers it kept from an earlier
    // reply, freed by then, when a reply's first header line continues a line (starts with a
    // blank), and the process crashes; a new handle refuses that reply instead.
    CloseConnection();
    MakeHandle();
    m_interrupted = false;
    m_location.clear();
    m_responseCode = 0;
    DravoWaitBound* bound = DravoThreadWaitBound::Current();
    if ((nullptr != bound) && (DravoWaitBound::NOT_ENDED != bound->GetEnd()))
    {
        // Cancelled or out of time already: nothing is sent.
        RestActionThrowEnded(*bound, in_type);
    }

    RestActionResponseSink sink = {&io_body, &m_interrupted, in_bodyLimit, 0, false};
    RestActionReplyClock clock = {false, bound, false};
    std::pair<const std::string*, size_t> uploadSource(&m_parameter, 0);
    char errorText[CURL_ERROR_SIZE] = {0};

    RestActionCheck(*m_curl,
                    m_curl->m_easySetopt(m_handle, CURLOPT_HEADERFUNCTION, RestActionWriteHeaderToString));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_HEADERDATA, &m_location));
    RestActionCheck(*m_curl,
                    m_curl->m_easySetopt(m_handle, CURLOPT_WRITEFUNCTION, RestActionWriteResponseToString));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_WRITEDATA, &sink));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_ERRORBUFFER, errorText));
    // Redirects come back to the caller; only HTTP(S) is spoken, so that no reply can point a
    // request at a local file or another protocol.
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_FOLLOWLOCATION, 0L));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https"));
    // The driver runs on the application's threads: no signals for time-outs.
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_NOSIGNAL, 1L));
    // The whole request, its upload and every byte of the reply (status line and headers too,
    // however slowly they come), ends within the stall time-out of its start, and within what is
    // left of the statement's bound: a total deadline, not one without progress, which a peer
    // trickling its bytes would never reach.
    long totalMilliseconds = static_cast<long>(m_stallTimeoutSeconds) * 1000;
    const int boundLeft = (nullptr != bound) ? bound->RemainingMilliseconds() : -1;
    if (boundLeft >= 0)
    {
        // One millisecond more: libcurl's time-out must not come before the bound's own end.
        const long left = static_cast<long>(boundLeft) + 1;
        totalMilliseconds = (totalMilliseconds > 0) ? std::min(totalMilliseconds, left) : left;
    }
    if (totalMilliseconds > 0)
    {
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_TIMEOUT_MS, totalMilliseconds));
    }
    if (m_stallTimeoutSeconds > 0)
    {
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_CONNECTTIMEOUT,
                                                      static_cast<long>(m_stallTimeoutSeconds)));
    }
    // A watch ends the request on a cancel; libcurl calls it about once a second while it waits.
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_XFERINFOFUNCTION, RestActionWatchReply));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_XFERINFODATA, &clock));
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_NOPROGRESS, 0L));

    // Data sent on a fresh connection that is closed after it: libcurl sends a request again by
    // itself when a reused connection dies before the reply, and a write that may have landed must
    // never go twice.
    if ((REQUEST_POST == in_type || REQUEST_PUT == in_type) && !m_parameter.empty())
    {
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_FRESH_CONNECT, 1L));
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_FORBID_REUSE, 1L));
    }

    std::string url = m_baseUrl + m_endpoint;
    if (REQUEST_GET == in_type && !m_parameter.empty())
    {
        url += "?" + m_parameter;
    }
    RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_URL, url.c_str()));

    switch (in_type)
    {
    case REQUEST_DELETE:
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_CUSTOMREQUEST, "DELETE"));
        break;
    case REQUEST_GET:
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_HTTPGET, 1L));
        break;
    case REQUEST_POST:
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_POST, 1L));
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_POSTFIELDS, m_parameter.data()));
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                                                      static_cast<curl_off_t>(m_parameter.size())));
        break;
    case REQUEST_PUT:
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_UPLOAD, 1L));
        RestActionCheck(*m_curl,
                        m_curl->m_easySetopt(m_handle, CURLOPT_READFUNCTION, RestActionReadParameter));
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_READDATA, &uploadSource));
        RestActionCheck(*m_curl, m_curl->m_easySetopt(m_handle, CURLOPT_INFILESIZE_LARGE,
                                                      static_cast<curl_off_t>(m_parameter.size())));
        break;
    default:
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      korva_wstring("DravoUnknownHttpRequestType"),
                                      {korva_wstring(std::to_string(in_type).c_str())}, -1, -1);
    }

    // libcurl sends no line for a header without a value and then leaves out its own default of that
    // name too. The empty "Expect:" keeps libcurl from waiting for a 100 reply before each upload.
    curl_slist* headers = nullptr;
    const std::string contentType = s_headerContentType + in_contentType;
    const std::string accept = s_headerAccept + in_acceptType;
    for (const char* line : {contentType.c_str(), accept.c_str(), "Expect:"})
    {
        curl_slist* appended = m_curl->m_slistAppend(headers, line);
        if (nullptr == appended)
        {
            m_curl->m_slistFreeAll(headers);
            RESTAction::ThrowRequestError(m_curl->m_easyStrerror(CURLE_OUT_OF_MEMORY), "");
        }
        headers = appended;
    }
    CURLcode code = m_curl->m_easySetopt(m_handle, CURLOPT_HTTPHEADER, headers);
    if (CURLE_OK == code)
    {
        code = m_curl->m_easyPerform(m_handle);
    }
    // The list must outlive the request only; the handle must not keep pointing at it.
    m_curl->m_easySetopt(m_handle, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    m_curl->m_slistFreeAll(headers);
    m_curl->m_easySetopt(m_handle, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    if (CURLE_OK != code)
    {
        m_curl->m_easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_responseCode);
        CloseConnection();
        if ((clock.m_isEnded || CURLE_OPERATION_TIMEDOUT == code) && (nullptr != bound) &&
            (DravoWaitBound::NOT_ENDED != bound->GetEnd()))
        {
            RestActionThrowEnded(*bound, in_type);
        }
        if (sink.m_isTooLarge)
        {
            RESTAction::ThrowRequestError("reply too large:",
                                          "The server sent more than " +
                                              std::to_string(DRAVO_WEBHDFS_REPLY_BYTE_LIMIT) + " bytes.");
        }
        if (CURLE_OPERATION_TIMEDOUT == code && clock.m_isStarted)
        {
            RESTAction::ThrowRequestError("reply too long:", "The server's reply did not end within " +
                                                                 std::to_string(m_stallTimeoutSeconds) +
                                                                 " seconds.");
        }
        RestActionCheck(*m_curl, code, errorText);
    }
    code = m_curl->m_easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_responseCode);
    if (CURLE_OK != code)
    {
        CloseConnection();
        RestActionCheck(*m_curl, code);
    }

    if ((m_responseCode >= 200 && m_responseCode <= 299) || (307 == m_responseCode && m_redirectAllowed) ||
        (404 == m_responseCode && !in_notFoundFails))
    {
        m_parameter.clear();
        return;
    }
    CloseConnection();
    RESTAction::ThrowRequestError(std::to_string(m_responseCode), RemoteExceptionText(io_body));
}

void RESTAction::CloseConnection()
{
    // The handle's connection cache goes with it; the next request makes a new handle.
    if (nullptr != m_handle)
    {
        m_curl->m_easyCleanup(m_handle);
        m_handle = nullptr;
    }
}
} // namespace Dravo
} // namespace Korva
