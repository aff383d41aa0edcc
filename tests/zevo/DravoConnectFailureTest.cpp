// How a connect's failure is read from the transport's exception: the kind, the state, the key
// that bounds the wait and the hint for each setting that does not match the server's.
#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TSSLSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using apache::thrift::transport::TTransportException;
using Korva::Dravo::DravoConnectDeadline;
using Korva::Dravo::DravoConnectFailure;
using Korva::Dravo::DravoSettings;

namespace
{
// Takes plain numbers, so the case tables below can give server type and mechanism as the
// connection keys do. Host and port are fixed here, which is why messages are expected to name
// db.example:10000.
DravoSettings Settings(korva_uint32 in_serverType, korva_uint32 in_authMech)
{
    DravoSettings settings;
    settings.m_host = "db.example";
    settings.m_port = 10000;
    settings.m_zevoServerType = static_cast<Korva::Dravo::DravoServerType>(in_serverType);
    settings.m_authMech = static_cast<Korva::Dravo::DravoAuthMech>(in_authMech);
    settings.m_connectionTestTimeout = 7;
    return settings;
}

// Throws and catches, so that the failure is read as the connection reads it: inside a connect
// under in_settings, with in_loginSeconds of SQL_ATTR_LOGIN_TIMEOUT.
DravoConnectFailure Caught(const std::exception& in_error, const DravoSettings& in_settings,
                           bool in_handshakeDone = false, korva_uint32 in_loginSeconds = 0)
{
    DravoConnectDeadline connect;
    // Has to come before Throw, which takes from connect the bound that the wait ran into: with 0
    // login seconds and the 7 set above, that is 7 from ConnectionTestTimeout.
    connect.BeginConnect(in_settings, in_loginSeconds);
    try
    {
        DravoConnectFailure::Throw(in_error, in_settings, connect, in_handshakeDone);
    }
    catch (const DravoConnectFailure& e)
    {
        // Returned by value, so the caller's copy outlives both the exception and connect, which
        // end with this function.
        return e;
    }
    // Reached when Throw comes back without throwing. An exception of another type isn't caught
    // above and leaves Caught as it is, so the calling test fails in both cases.
    throw std::logic_error("no failure thrown");
}
} // namespace

// Raises each case's exception and hands it to Caught as a std::exception, so the kind has to be
// worked out from the exception's real type and its words, not from the type of the reference.
TEST(DravoConnectFailure, TheTransportsWordsGiveTheKindAndTheState)
{
    struct Case
    {
        const char* m_name;
        // A function that throws, not a stored exception: the cases mix several Thrift types, and
        // copying them into one base-class member would slice off the type and the error code.
        std::function<void()> m_throw;
        DravoConnectFailure::Kind m_kind;
        Korva::Support::DiagState m_state;
        const char* m_key;
    };
    // The type alone does not decide. NOT_OPEN leads to three kinds here: "connect() failed" is
    // NO_TCP, "Could not resolve host" is HOST_UNKNOWN and "open() timed out" is NO_TCP_IN_TIME.
    // The "Bad Status" texts likewise part by their number: 401 is a refused login with state
    // 28000, 404 and 503 are kinds of their own with 08001.
    const std::vector<Case> cases = {
        {"refused", [] { throw TTransportException(TTransportException::NOT_OPEN, "connect() failed", 111); },
         DravoConnectFailure::NO_TCP, Korva::Support::DIAG_08001, "ConnectNoTcp"},
        {"unresolvable",
         [] {
             throw TTransportException(TTransportException::NOT_OPEN,
                                       "Could not resolve host for client socket.");
         },
         DravoConnectFailure::HOST_UNKNOWN, Korva::Support::DIAG_08001, "ConnectHostUnknown"},
        {"no TCP in time",
         [] { throw TTransportException(TTransportException::NOT_OPEN, "open() timed out"); },
         DravoConnectFailure::NO_TCP_IN_TIME, Korva::Support::DIAG_08001, "ConnectNoTcpInTime"},
        {"no reply",
         [] { throw TTransportException(TTransportException::TIMED_OUT, "THRIFT_EAGAIN (timed out)"); },
         DravoConnectFailure::NO_REPLY, Korva::Support::DIAG_08001, "ConnectNoReply"},
        {"closed",
         [] { throw TTransportException(TTransportException::END_OF_FILE, "No more data to read."); },
         DravoConnectFailure::CLOSED, Korva::Support::DIAG_08001, "ConnectClosed"},
        {"another protocol",
         []
         {
             throw apache::thrift::protocol::TProtocolException(
                 apache::thrift::protocol::TProtocolException::BAD_VERSION);
         },
         DravoConnectFailure::OTHER_PROTOCOL, Korva::Support::DIAG_08001, "ConnectOtherProtocol"},
        {"unknown method",
         []
         {
             throw apache::thrift::TApplicationException(
                 apache::thrift::TApplicationException::UNKNOWN_METHOD, "Invalid method name: 'execute'");
         },
         DravoConnectFailure::OTHER_PROTOCOL, Korva::Support::DIAG_08001, "ConnectOtherProtocol"},
        {"SASL refusal",
         [] { throw TTransportException("sasl Peer indicated failure: Error validating the login"); },
         DravoConnectFailure::LOGIN_REFUSED, Korva::Support::DIAG_28000, "ConnectLoginRefused"},
        {"HTTP refusal", [] { throw TTransportException("Bad Status: HTTP/1.1 401 Unauthorized"); },
         DravoConnectFailure::LOGIN_REFUSED, Korva::Support::DIAG_28000, "ConnectLoginRefused"},
        {"HTTP path not found", [] { throw TTransportException("Bad Status: HTTP/1.1 404 Not Found"); },
         DravoConnectFailure::HTTP_NOT_FOUND, Korva::Support::DIAG_08001, "ConnectHttpNotFound"},
        {"HTTP other status",
         [] { throw TTransportException("Bad Status: HTTP/1.1 503 Service Unavailable"); },
         DravoConnectFailure::HTTP_STATUS, Korva::Support::DIAG_08001, "ConnectHttpStatus"},
        {"certificate",
         []
         {
             throw apache::thrift::transport::TSSLException(
                 "the server's certificate has expired (certificate has expired)");
         },
         DravoConnectFailure::TLS_REFUSED, Korva::Support::DIAG_08001, "ConnectTlsRefused"},
    };
    const DravoSettings settings = Settings(2, 0);
    for (const Case& c : cases)
    {
        try
        {
            c.m_throw();
            // A case whose function does not throw ends the whole test here, since FAIL returns
            // from it; the cases after it are not run.
            FAIL() << c.m_name;
        }
        catch (const std::exception& e)
        {
            const DravoConnectFailure failure = Caught(e, settings);
            EXPECT_EQ(c.m_kind, failure.GetKind()) << c.m_name;
            EXPECT_EQ(c.m_state, failure.GetStateKey()) << c.m_name;
            EXPECT_EQ(c.m_key, failure.GetMessageKeyOrText().GetAsUTF8()) << c.m_name;
            ASSERT_FALSE(failure.GetMessageParams().empty()) << c.m_name;
            EXPECT_EQ("db.example:10000", failure.GetMessageParams()[0].GetAsUTF8()) << c.m_name;
        }
    }
}

// The bound named is the one that ran out: the login time-out, unless the connection test's is
// shorter, and ConnectionTestTimeout without a login time-out.
TEST(DravoConnectFailure, ANoReplyNamesTheBoundThatRanOut)
{
    // m_login and m_test are seconds, where 0 means no bound rather than a bound of zero.
    // m_fromKey says whether the login time-out comes from the LoginTimeout key or from the
    // application's attribute, as the message names the two differently.
    struct Case
    {
        korva_uint32 m_login;
        bool m_fromKey;
        korva_int32 m_test;
        const char* m_seconds;
        const char* m_key;
    };
    // With a login time-out of 5 and a test bound of 30 the login's 5 is named; with 30 and 5 it
    // is the test's 5. In the second row the test bound of 0 does not count as the shorter one, so
    // the login's 5 stands.
    const std::vector<Case> cases = {{0, false, 7, "7", "ConnectionTestTimeout"},
                                     {5, false, 0, "5", "SQL_ATTR_LOGIN_TIMEOUT"},
                                     {5, true, 30, "5", "LoginTimeout"},
                                     {30, false, 5, "5", "ConnectionTestTimeout"}};
    for (const Case& c : cases)
    {
        DravoSettings settings = Settings(2, 0);
        // The login time-out goes to one source at a time, the setting here or Caught's last
        // argument below; the other gets 0.
        settings.m_loginTimeout = c.m_fromKey ? c.m_login : 0;
        settings.m_connectionTestTimeout = c.m_test;
        const DravoConnectFailure failure =
            Caught(TTransportException(TTransportException::TIMED_OUT, "THRIFT_EAGAIN (timed out)"), settings,
                   false, c.m_fromKey ? 0 : c.m_login);
        // The parameters go by position: endpoint, what was being waited for, seconds, name of the
        // bound. The count is checked first so that the indexing below stays within the list.
        ASSERT_EQ(4u, failure.GetMessageParams().size());
        EXPECT_EQ("session request", failure.GetMessageParams()[1].GetAsUTF8());
        EXPECT_EQ(c.m_seconds, failure.GetMessageParams()[2].GetAsUTF8()) << c.m_key;
        EXPECT_EQ(c.m_key, failure.GetMessageParams()[3].GetAsUTF8());
    }
}

// What the first reply shows under each setting, and the hint that fixes it; none where the
// settings match what the failure shows or nothing the driver offers would.
TEST(DravoConnectFailure, EachMismatchGetsTheHintThatFixesIt)
{
    struct Case
    {
        korva_uint32 m_serverType;
        korva_uint32 m_authMech;
        DravoConnectFailure::Kind m_kind;
        // A finished handshake rules a mismatch out: under AuthMech 4, silence before it hints
        // that the server has no TLS, while silence after it gives no hint.
        bool m_handshakeDone;
        const char* m_text;
        const char* m_hint; // null: none
    };
    // The same kind means something else under other settings: with server type 2, CLOSED gives
    // ConnectHintSaslServer for AuthMech 0, ConnectHintTlsServer for 3 and ConnectHintNoTls for 4.
    // For OTHER_PROTOCOL the words can name the method that the server did not know: 'execute'
    // under type 1 points to type 2, and OpenSession under type 2 points to type 1.
    const std::vector<Case> cases = {
        {1, 0, DravoConnectFailure::OTHER_PROTOCOL, false, "Invalid method name: 'execute'",
         "ConnectHintServerType2"},
        {1, 0, DravoConnectFailure::CLOSED, false, "No more data to read.", "ConnectHintServerType2Secure"},
        {1, 0, DravoConnectFailure::NO_REPLY, false, "timed out", "ConnectHintServerType2Http"},
        {2, 0, DravoConnectFailure::CLOSED, false, "No more data to read.", "ConnectHintSaslServer"},
        {2, 0, DravoConnectFailure::NO_REPLY, false, "timed out", "ConnectHintHttpServer"},
        {2, 3, DravoConnectFailure::NO_REPLY, false, "timed out", "ConnectHintPlainServer"},
        {2, 3, DravoConnectFailure::CLOSED, false, "No more data to read.", "ConnectHintTlsServer"},
        {2, 4, DravoConnectFailure::NO_REPLY, false, "THRIFT_POLL (timed out)", "ConnectHintNoTls"},
        {2, 4, DravoConnectFailure::CLOSED, false, "Connection reset by peer", "ConnectHintNoTls"},
        {2, 4, DravoConnectFailure::NO_REPLY, true, "timed out", nullptr},
        {2, 7, DravoConnectFailure::OTHER_PROTOCOL, false, "Could not refill buffer",
         "ConnectHintNotPlainHttp"},
        {2, 8, DravoConnectFailure::OTHER_PROTOCOL, true, "Could not refill buffer", "ConnectHintNotHttp"},
        {2, 0, DravoConnectFailure::OTHER_PROTOCOL, false, "Unknown function OpenSession",
         "ConnectHintServerType1"},
        {2, 0, DravoConnectFailure::OTHER_PROTOCOL, false, "Invalid method name: 'OpenSession'",
         "ConnectHintServerType1"},
        {2, 1, DravoConnectFailure::OTHER, false,
         "GSSAPI Error: No credentials were supplied (No Kerberos credentials available)",
         "ConnectHintKinit"},
        {2, 7, DravoConnectFailure::HTTP_NOT_FOUND, false, "Bad Status: HTTP/1.1 404 Not Found", nullptr},
        {2, 8, DravoConnectFailure::NO_REPLY, false, "timed out", "ConnectHintNoTls"},
        {2, 0, DravoConnectFailure::NO_TCP, false, "Connection refused", nullptr},
        {2, 3, DravoConnectFailure::LOGIN_REFUSED, false, "sasl Peer indicated failure", nullptr},
    };
    for (const Case& c : cases)
    {
        const char* hint = DravoConnectFailure::HintKey(c.m_kind, Settings(c.m_serverType, c.m_authMech),
                                                        c.m_handshakeDone, c.m_text);
        // EXPECT_STREQ compares the characters and takes two null pointers as equal, which the
        // rows without a hint rely on; EXPECT_EQ would compare the addresses.
        EXPECT_STREQ(c.m_hint, hint) << "ZevoServerType=" << c.m_serverType << " AuthMech=" << c.m_authMech
                                     << " " << c.m_text;
    }
}

// An HTTP status names the status and the path posted to; the path is the one the settings give.
TEST(DravoConnectFailure, AnHttpStatusNamesTheStatusAndThePath)
{
    DravoSettings settings = Settings(2, 7);
    settings.m_httpPath = "/cliservice";
    const DravoConnectFailure failure =
        Caught(TTransportException("Bad Status: HTTP/1.1 404 Not Found"), settings);
    ASSERT_EQ(3u, failure.GetMessageParams().size());
    // The status is what follows the protocol version in the exception's text: "Bad Status:
    // HTTP/1.1 404 Not Found" leaves "404 Not Found".
    EXPECT_EQ("404 Not Found", failure.GetMessageParams()[1].GetAsUTF8());
    EXPECT_EQ("/cliservice", failure.GetMessageParams()[2].GetAsUTF8());
    EXPECT_FALSE(failure.HasHint());
}

// Silence has a hint whatever the settings: the server may be hung, also where the settings match.
TEST(DravoConnectFailure, NoReplyAlwaysHasAHint)
{
    DravoSettings settings = Settings(2, 4);
    // The handshake is given as done, which with AuthMech 4 is the row of the table above where
    // HintKey finds no mismatch.
    const DravoConnectFailure failure = Caught(
        TTransportException(TTransportException::TIMED_OUT, "THRIFT_EAGAIN (timed out)"), settings, true);
    EXPECT_EQ(nullptr, DravoConnectFailure::HintKey(failure.GetKind(), settings, true, "timed out"));
    // HasHint is true although HintKey gave null, so a no-reply failure has a hint that does not
    // come from HintKey. Reducing the one to the other would lose it.
    EXPECT_TRUE(failure.HasHint());
}

// An IPv6 address has colons of its own: without the brackets, "::1" and port 10000 would run
// together as "::1:10000", where the port can't be told from the address. Endpoint works from the
// settings alone, so no failure is raised for it.
TEST(DravoConnectFailure, AnIpv6AddressIsBracketedInTheEndpoint)
{
    DravoSettings settings = Settings(2, 0);
    settings.m_host = "::1";
    EXPECT_EQ("[::1]:10000", DravoConnectFailure::Endpoint(settings));
}
} // namespace ZEVO_UNITY_ID
