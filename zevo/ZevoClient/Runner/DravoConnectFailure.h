// What a connect that failed tells the user: the server's host:port, which step got no answer or
// a wrong one, the key that bounds the wait, a hint where the first reply shows a server type or
// transport other than the settings', and the state pools and applications act on (08001 for a
// connection that could not be made, 28000 for credentials the server refused).
#ifndef KORVA_DRAVO_DRAVOCONNECTFAILURE_H
#define KORVA_DRAVO_DRAVOCONNECTFAILURE_H

#include "support/ErrorException.h"
#include "support/KorvaTypes.h"
#include "zevo/Settings/DravoAuthMech.h"

#include <exception>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class IMessageSource;
}
namespace Dravo
{
class DravoConnectDeadline;
struct DravoSettings;

// The error of a failed connection test; it knows its hint, which the connection appends to the
// text.
class DravoConnectFailure : public Support::ErrorException
{
public:
    // What went wrong, as the transport's exception shows it.
    enum Kind
    {
        HOST_UNKNOWN,   // the name did not resolve
        NO_TCP,         // refused or unreachable
        NO_TCP_IN_TIME, // no TCP connection within the bound
        NO_REPLY,       // connected, nothing came back within the bound
        CLOSED,         // connected, the server closed without a reply
        OTHER_PROTOCOL, // a reply this transport cannot read
        HTTP_NOT_FOUND, // an HTTP server that has nothing at the path posted to
        HTTP_STATUS,    // an HTTP server that answered with another status
        LOGIN_REFUSED,  // the server refused the credentials
        TLS_REFUSED,    // the server's certificate was refused
        OTHER
    };

    DravoConnectFailure(const Support::ErrorException& in_error, Kind in_kind,
                        const DravoSettings& in_settings, bool in_tlsHandshakeDone,
                        const std::string& in_text);

    Kind GetKind() const { return m_kind; }

    // Whether the failure has a hint, and its texts in the locale, the fix first. A server that
    // never answered also gets the note that it may be hung, whatever the settings, after it.
    bool HasHint() const;
    std::vector<Support::korva_wstring> HintTexts(Support::IMessageSource* in_messages,
                                                  const std::string& in_locale) const;

    // Throws the failure for an exception of the transport or the protocol caught while the
    // connection test opened the transport and the session; in_connect gives the bound of its
    // waits. in_tlsHandshakeDone tells whether a TLS socket got through its handshake (so that a
    // later failure is the SASL step's).
    [[noreturn]] static void Throw(const std::exception& in_error, const DravoSettings& in_settings,
                                   const DravoConnectDeadline& in_connect, bool in_tlsHandshakeDone);

    // How the text of a transport's failure reads: the kind a connect failure gets.
    static Kind Classify(const std::exception& in_error);

    // The hint for a kind of failure under these settings, or null.
    static const char* HintKey(Kind in_kind, const DravoSettings& in_settings, bool in_tlsHandshakeDone,
                               const std::string& in_text);

    // "host:port", with an IPv6 address in brackets.
    static std::string Endpoint(const DravoSettings& in_settings);

private:
    // The message key of a kind of failure.
    static const char* MessageKeyOf(Kind in_kind);

    Kind m_kind;
    DravoServerType m_serverType;
    DravoAuthMech m_authMech;
    bool m_tlsHandshakeDone;
    std::string m_text;
};
} // namespace Dravo
} // namespace Korva

#endif
