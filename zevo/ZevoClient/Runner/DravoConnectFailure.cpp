/*
 * Turns an exception caught while connecting into one error with a message key, its parameters and
 * a SQL state. Throw is the way in: Classify reads the exception's class and text, FailedStep and
 * WaitBound supply parameters, and the thrown object keeps the kind, the text and what the hints
 * need of the settings. HasHint and HintTexts later run HintKey on those kept values. The matching
 * rests largely on the wording of library messages, so a library that words a failure differently
 * moves it to another kind.
 */
#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"

#include "support/IMessageSource.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TSSLSocket.h>
#include <thrift/transport/TTransportException.h>

#include <chrono>
#include <cstring>
#include <initializer_list>

namespace Korva
{
namespace Dravo
{
using apache::thrift::transport::TTransportException;
using Support::korva_wstring;

namespace
{
// The search is case-sensitive and finds a mark anywhere in the text, so a short mark such as
// "EOF" also matches inside a longer word.
bool TextHasAny(const std::string& in_text, std::initializer_list<const char*> in_marks)
{
    for (const char* mark : in_marks)
    {
        if (in_text.find(mark) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// "404 Not Found" of "Bad Status: HTTP/1.1 404 Not Found": the status line after its protocol.
std::string HttpStatusOf(const std::string& in_text)
{
    const size_t protocol = in_text.find("HTTP/");
    if (protocol == std::string::npos)
    {
        return std::string();
    }
    const size_t blank = in_text.find(' ', protocol);
    // The search starts at the protocol, so the blank that follows "Bad Status:" is passed over
    // and the one after "HTTP/1.1" is found.
    if (blank == std::string::npos)
    {
        return std::string();
    }
    std::string status = in_text.substr(blank + 1);
    while (!status.empty() && (status.back() == '\r' || status.back() == '\n' || status.back() == ' '))
    {
        status.pop_back();
    }
    return status;
}

// The step of the connect that the failure ended.
std::string FailedStep(const DravoSettings& in_settings, bool in_tlsHandshakeDone)
{
    // The layers are tested from the outside in: until the TLS handshake is done, neither HTTP nor
    // SASL can be the step that failed.
    if (UsesTls(in_settings) && !in_tlsHandshakeDone)
    {
        return "TLS handshake";
    }
    if (!OnZevoServer2(in_settings))
    {
        return "first request";
    }
    if (UsesHttp(in_settings))
    {
        return "HTTP request";
    }
    if (UsesSasl(in_settings))
    {
        return "SASL negotiation";
    }
    return "session request";
}

// The bound of the wait that ran out and the key that sets it: the connect's.
void WaitBound(const DravoConnectDeadline& in_connect, std::string& out_seconds, std::string& out_key)
{
    const korva_int32 testSeconds = in_connect.GetConnectionTestSeconds();
    if (in_connect.HasLoginTimeout())
    {
        const korva_uint32 loginSeconds = in_connect.GetLoginSeconds();
        out_seconds = std::to_string(loginSeconds);
        out_key = in_connect.GetLoginKey();
        // The shorter bound is the one named, and a tie goes to the login time-out. With a login
        // time-out of 30, a test time-out of 10 gives "10" and the test's key, while 0 or 30
        // leaves the login's. The test for above 0 comes before the cast, which would turn a
        // negative value into a huge one.
        if (testSeconds > 0 && static_cast<korva_uint32>(testSeconds) < loginSeconds)
        {
            out_seconds = std::to_string(testSeconds);
            out_key = DRAVO_CONNECTIONTEST_TIMEOUT_KEY;
        }
        return;
    }
    out_seconds = std::to_string(testSeconds);
    out_key = DRAVO_CONNECTIONTEST_TIMEOUT_KEY;
}
} // namespace

// Copies the two settings that the hints depend on instead of keeping a reference, because the
// exception may outlive the settings it was thrown under.
DravoConnectFailure::DravoConnectFailure(const Support::ErrorException& in_error, Kind in_kind,
                                         const DravoSettings& in_settings, bool in_tlsHandshakeDone,
                                         const std::string& in_text)
    : Support::ErrorException(in_error), m_kind(in_kind), m_serverType(in_settings.m_zevoServerType),
      m_authMech(in_settings.m_authMech), m_tlsHandshakeDone(in_tlsHandshakeDone), m_text(in_text)
{
}

bool DravoConnectFailure::HasHint() const
{
    // Rebuilds just enough settings for HintKey. If HintKey came to read any other setting, it
    // would see that setting's default here and not the connection's value; the member would then
    // have to be kept and copied in HintTexts as well.
    DravoSettings settings;
    settings.m_zevoServerType = m_serverType;
    settings.m_authMech = m_authMech;
    // NO_REPLY counts even when HintKey gives null, since HintTexts adds the note about a hung
    // server for it. The two methods must agree on this.
    return m_kind == NO_REPLY || HintKey(m_kind, settings, m_tlsHandshakeDone, m_text) != nullptr;
}

std::vector<korva_wstring> DravoConnectFailure::HintTexts(Support::IMessageSource* in_messages,
                                                          const std::string& in_locale) const
{
    DravoSettings settings;
    settings.m_zevoServerType = m_serverType;
    settings.m_authMech = m_authMech;
    std::vector<korva_wstring> hints;
    const char* key = HintKey(m_kind, settings, m_tlsHandshakeDone, m_text);
    if (key != nullptr)
    {
        // The element is added first so that LoadMessage can write straight into it.
        hints.emplace_back();
        in_messages->LoadMessage(in_locale, korva_wstring(key), DRAVO_COMPONENT_ID, hints.back());
    }
    // Silence fits a mismatch of settings and a server that hangs alike: say both.
    if (m_kind == NO_REPLY)
    {
        hints.emplace_back();
        in_messages->LoadMessage(in_locale, korva_wstring("ConnectHintHung"), DRAVO_COMPONENT_ID,
                                 hints.back());
    }
    return hints;
}

const char* DravoConnectFailure::MessageKeyOf(Kind in_kind)
{
    switch (in_kind)
    {
    case HOST_UNKNOWN:
        return "ConnectHostUnknown";
    case NO_TCP:
        return "ConnectNoTcp";
    case NO_TCP_IN_TIME:
        return "ConnectNoTcpInTime";
    case NO_REPLY:
        return "ConnectNoReply";
    case CLOSED:
        return "ConnectClosed";
    case OTHER_PROTOCOL:
        return "ConnectOtherProtocol";
    case HTTP_NOT_FOUND:
        return "ConnectHttpNotFound";
    case HTTP_STATUS:
        return "ConnectHttpStatus";
    case LOGIN_REFUSED:
        return "ConnectLoginRefused";
    case TLS_REFUSED:
        return "ConnectTlsRefused";
    case OTHER:
        return "ConnectFailed";
    }
    // Each kind has its case above, so only a value outside the enum gets here.
    return "ConnectFailed";
}

std::string DravoConnectFailure::Endpoint(const DravoSettings& in_settings)
{
    std::string host = in_settings.m_host;
    // A colon inside the host marks an IPv6 address: "::1" with port 10000 becomes "[::1]:10000",
    // and a host already in brackets stays as it is. front() is reached only once a colon was
    // found, so the host is not empty there.
    if (host.find(':') != std::string::npos && host.front() != '[')
    {
        host = "[" + host + "]";
    }
    return host + ":" + std::to_string(in_settings.m_port);
}

// The first match wins, so the order of the tests is part of the result: exact classes and marks
// come first, broad words last.
DravoConnectFailure::Kind DravoConnectFailure::Classify(const std::exception& in_error)
{
    const std::string text = in_error.what();
    if (dynamic_cast<const apache::thrift::TApplicationException*>(&in_error) != nullptr ||
        dynamic_cast<const apache::thrift::protocol::TProtocolException*>(&in_error) != nullptr)
    {
        return OTHER_PROTOCOL;
    }
    // Must come before the test for "Bad Status: HTTP/": a text such as "Bad Status: HTTP/1.1 401
    // Unauthorized" carries both marks and would otherwise end as HTTP_STATUS.
    if (TextHasAny(text, {"sasl Peer indicated failure", "HTTP/1.1 401", "HTTP/1.0 401", "HTTP/1.1 403",
                          "HTTP/1.0 403"}))
    {
        return LOGIN_REFUSED;
    }
    // The server answered in HTTP, only not with success: that is no other protocol.
    if (TextHasAny(text, {"Bad Status: HTTP/"}))
    {
        // An empty status, from a text with no blank after the protocol, compares unequal and
        // gives HTTP_STATUS.
        return HttpStatusOf(text).compare(0, 3, "404") == 0 ? HTTP_NOT_FOUND : HTTP_STATUS;
    }
    // The cast also accepts Thrift's TSSLException, which derives from TTransportException; the
    // word in an exception of another class does not count.
    if (TextHasAny(text, {"certificate"}) && dynamic_cast<const TTransportException*>(&in_error) != nullptr)
    {
        return TLS_REFUSED;
    }
    const auto* transport = dynamic_cast<const TTransportException*>(&in_error);
    // NOT_OPEN separates a connection that was never made from one that failed later: "timed out"
    // gives NO_TCP_IN_TIME here and NO_REPLY further down. A NOT_OPEN text without any of these
    // marks falls through to the general tests.
    if (transport != nullptr && transport->getType() == TTransportException::NOT_OPEN)
    {
        if (TextHasAny(text, {"resolve"}))
        {
            return HOST_UNKNOWN;
        }
        if (TextHasAny(text, {"timed out"}))
        {
            return NO_TCP_IN_TIME;
        }
        if (TextHasAny(text, {"connect() failed", "socket open() error", "Could not connect", "socket()"}))
        {
            return NO_TCP;
        }
    }
    if (TextHasAny(text, {"timed out", "EAGAIN"}))
    {
        return NO_REPLY;
    }
    if (TextHasAny(text, {"No more data to read", "reset by peer", "Broken pipe", "EOF", "unexpected eof",
                          "SSL_error_code = 5"}))
    {
        return CLOSED;
    }
    // "Bad Status" without "HTTP/" right after it ends here, as the full form was handled above.
    // "Invalid" is broad, so this test has to stay last.
    if (TextHasAny(text, {"Could not refill buffer", "Bad Status", "wrong version number",
                          "invalid sasl status", "Expected COMPLETE", "sasl negotiation message too long",
                          "packet length too long", "record layer failure", "Invalid", "Bad version"}))
    {
        return OTHER_PROTOCOL;
    }
    return OTHER;
}

const char* DravoConnectFailure::HintKey(Kind in_kind, const DravoSettings& in_settings,
                                         bool in_tlsHandshakeDone, const std::string& in_text)
{
    const bool tlsStep = UsesTls(in_settings) && !in_tlsHandshakeDone;
    // GSSAPI finds no ticket in the credentials cache: the user has not logged in to Kerberos.
    if (UsesKerberos(in_settings) &&
        TextHasAny(in_text, {"No Kerberos credentials available", "No credentials cache found",
                             "No credentials were supplied"}))
    {
        return "ConnectHintKinit";
    }
    // Comes after the Kerberos test, so a missing ticket gets its hint whatever the kind; the
    // other hints need one of these three kinds.
    if (in_kind != NO_REPLY && in_kind != CLOSED && in_kind != OTHER_PROTOCOL)
    {
        return nullptr;
    }
    // Decided before tlsStep is looked at, so these settings get a hint about the server type even
    // when the TLS handshake failed.
    if (!OnZevoServer2(in_settings))
    {
        if (in_kind == OTHER_PROTOCOL && TextHasAny(in_text, {"Unknown function", "Invalid method name"}))
        {
            return "ConnectHintServerType2";
        }
        if (in_kind == CLOSED)
        {
            return "ConnectHintServerType2Secure";
        }
        if (in_kind == NO_REPLY)
        {
            return "ConnectHintServerType2Http";
        }
        return nullptr;
    }
    // A ZevoServer1 does not know the calls of a ZevoServer2 session.
    if (in_kind == OTHER_PROTOCOL && TextHasAny(in_text, {"Unknown function", "Invalid method name"}))
    {
        return "ConnectHintServerType1";
    }
    // Any of the three kinds gets this hint while the handshake is not done, because the HTTP and
    // SASL choices below have not come into play yet.
    if (tlsStep)
    {
        return "ConnectHintNoTls";
    }
    if (UsesHttp(in_settings))
    {
        // A server that takes HTTPS drops a request in the clear, as a binary server does.
        return UsesTls(in_settings) ? "ConnectHintNotHttp" : "ConnectHintNotPlainHttp";
    }
    if (UsesSasl(in_settings))
    {
        if (in_kind == NO_REPLY)
        {
            // Over TLS the handshake went through: no setting of this driver speaks to what the
            // server expects then.
            if (UsesTls(in_settings))
            {
                return nullptr;
            }
            return "ConnectHintPlainServer";
        }
        // A SASL server answers a SASL start, if only to refuse it; a TLS server closes.
        if (UsesTls(in_settings))
        {
            return nullptr;
        }
        return "ConnectHintTlsServer";
    }
    // No SASL: a SASL or TLS server closes at once, an HTTP server waits for the rest of a request.
    if (in_kind == CLOSED)
    {
        return "ConnectHintSaslServer";
    }
    if (in_kind == NO_REPLY)
    {
        return "ConnectHintHttpServer";
    }
    // Only OTHER_PROTOCOL is left here: an unreadable reply without SASL or HTTP points to no
    // particular setting.
    return nullptr;
}

void DravoConnectFailure::Throw(const std::exception& in_error, const DravoSettings& in_settings,
                                const DravoConnectDeadline& in_connect, bool in_tlsHandshakeDone)
{
    const Kind kind = Classify(in_error);
    const std::string text = in_error.what();
    const korva_wstring endpoint(Endpoint(in_settings));
    // The library's words go inside a sentence of ours: without their own full stop.
    std::string quoted = text;
    // Only the quoted copy is trimmed, so "Connection refused. " reads "Connection refused" in the
    // message. The full text still goes to HttpStatusOf and into the exception, where HintKey
    // searches it.
    while (!quoted.empty() && (quoted.back() == '.' || quoted.back() == ' '))
    {
        quoted.pop_back();
    }
    const korva_wstring words = DravoUtils::FromUTF8(quoted);
    const korva_wstring step(FailedStep(in_settings, in_tlsHandshakeDone));
    std::string seconds;
    std::string boundKey;
    WaitBound(in_connect, seconds, boundKey);
    Support::DiagState state = Support::DIAG_08001;
    // These defaults serve CLOSED, OTHER_PROTOCOL and OTHER. The number and order of the
    // parameters in each case belong to the message that MessageKeyOf names for that kind, so the
    // two have to change together.
    std::vector<korva_wstring> params = {endpoint, step, words};
    switch (kind)
    {
    case HOST_UNKNOWN:
    case NO_TCP:
    case TLS_REFUSED:
        params = {endpoint, words};
        break;
    case NO_TCP_IN_TIME:
        params = {endpoint, korva_wstring(seconds), korva_wstring(boundKey)};
        break;
    case NO_REPLY:
        params = {endpoint, step, korva_wstring(seconds), korva_wstring(boundKey)};
        break;
    case LOGIN_REFUSED:
        // The one kind with a state other than 08001: applications can tell refused credentials
        // from a server they could not connect to.
        state = Support::DIAG_28000;
        params = {endpoint, words};
        break;
    case HTTP_NOT_FOUND:
    case HTTP_STATUS:
        params = {endpoint, DravoUtils::FromUTF8(HttpStatusOf(text)),
                  DravoUtils::FromUTF8(in_settings.m_httpPath)};
        break;
    case CLOSED:
    case OTHER_PROTOCOL:
    case OTHER:
        break;
    }
    throw DravoConnectFailure(
        Support::ErrorException(state, DRAVO_COMPONENT_ID, korva_wstring(MessageKeyOf(kind)), params, -1, -1),
        kind, in_settings, in_tlsHandshakeDone, text);
}
} // namespace Dravo
} // namespace Korva
