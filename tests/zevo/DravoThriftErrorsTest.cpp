// What each kind of exception escaping a Thrift call becomes for the application, in the terms of
// each server's client: the SQLSTATE (as the driver's state key), the message key and its text.
// A lost connection must say 08S01 (pools drop the connection on it), a server's refusal must not.
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"

#include "ThriftZevo.h"
#include "support/ErrorException.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"

#include <gtest/gtest.h>
#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <functional>
#include <pthread.h>
#include <stdexcept>
#include <string>

namespace ZEVO_UNITY_ID
{
using apache::thrift::TException;
using Korva::Dravo::DravoThriftErrors;
using Korva::Support::DiagState;
using Korva::Support::ErrorException;

namespace
{
// Which client's terms a Thrift exception is said in.
enum Terms
{
    ZS2_STATEMENT_PHASE, // ZevoServer2 catalog and result-column calls
    ZS2_SERVER_ERROR,    // ZevoServer2 closing an operation, the "use"
    ZS1                  // every ZevoServer1 call
};

// One expected error. Expect holds it against the ErrorException that came out: m_state and m_key
// must match exactly, while m_param is looked at only when it is not empty.
struct Outcome
{
    DiagState m_state;
    const char* m_key;
    std::string m_param; // the first parameter; empty for none
};

// One row of the table: a callable that throws, and the error expected of it under each of the
// Terms. The rows are filled by position and the three outcomes have one type, so two swapped
// outcomes would still compile.
struct TranslationCase
{
    const char* m_name;
    std::function<void()> m_throw;
    Outcome m_zs2StatementPhase;
    Outcome m_zs2ServerError;
    Outcome m_zs1;
};

// Fills in the message after construction and returns the exception by value, so one helper serves
// both to throw it and to ask its what() for the expected text.
Korva::Dravo::ZS1::ZevoServerException ServerException(const std::string& in_message)
{
    Korva::Dravo::ZS1::ZevoServerException e;
    e.message = in_message;
    return e;
}

// What the application gets when in_throw escapes a call run under the terms.
ErrorException Translated(const std::function<void()>& in_throw, Terms in_terms)
{
    // Only the handler for Thrift exceptions differs between the terms; the callable, the
    // operation's key and its parameter stay the same.
    std::function<void(const TException&)> onThrift;
    switch (in_terms)
    {
    case ZS2_STATEMENT_PHASE:
        onThrift = DravoThriftErrors::ThrowStatementPhaseError;
        break;
    case ZS2_SERVER_ERROR:
        onThrift = DravoThriftErrors::ThrowZevoError;
        break;
    case ZS1:
        onThrift = DravoThriftErrors::ThrowZevoServer1Error;
        break;
    }
    try
    {
        // Translate runs in_throw itself. onThrift words a Thrift exception in the client's terms;
        // the key and parameter given here are for what is no Thrift or driver error, as the last
        // two rows of the table show.
        DravoThriftErrors::Translate(in_throw, onThrift, "DravoGetSchemaNamesError",
                                     {Korva::Support::korva_wstring("the parameter")});
    }
    catch (const ErrorException& e)
    {
        return e;
    }
    // ADD_FAILURE records the failure without returning, which a function that must give back a
    // value needs. The filler error then fails Expect's key comparison too, as no row expects
    // "none".
    ADD_FAILURE() << "nothing was raised";
    return ErrorException(Korva::Support::DIAG_HY000, 0, Korva::Support::korva_wstring("none"), -1, -1);
}

void Expect(const Outcome& in_expected, const ErrorException& in_error, const std::string& in_context)
{
    EXPECT_EQ(in_expected.m_state, in_error.GetStateKey()) << in_context;
    EXPECT_EQ(in_expected.m_key, in_error.GetMessageKeyOrText().GetAsUTF8()) << in_context;
    // An empty m_param means that the parameters are not checked, not that there are none. The
    // metastore row uses this for both ZevoServer2 terms.
    if (in_expected.m_param.empty())
    {
        return;
    }
    // A fatal assertion returns from this function alone: an empty list is not indexed below, and
    // the remaining rows of the table still run.
    ASSERT_FALSE(in_error.GetMessageParams().empty()) << in_context;
    EXPECT_EQ(in_expected.m_param, in_error.GetMessageParams()[0].GetAsUTF8()) << in_context;
}
} // namespace

TEST(DravoThriftErrorsTest, EachExceptionKindReachesTheApplicationInEachClientsTerms)
{
    using namespace Korva::Support;
    using apache::thrift::TApplicationException;
    using apache::thrift::protocol::TProtocolException;
    using apache::thrift::transport::TTransportException;
    // The ZevoServer2 terms give the exception's what(), the ZevoServer1 terms its message field.
    // Asking a real exception spares the table from spelling out the wording of what().
    const std::string serverWhat = ServerException("no such table t").what();
    // Read each row as statement phase, server error, ZevoServer1. A reset connection gives 08S01,
    // HY000, 08S01. An unreadable reply gives 08S01, HY000, HY000, so the ZevoServer1 terms tell a
    // transport failure from a protocol one.
    const TranslationCase cases[] = {
        {"the driver's own error passes unchanged",
         [] { throw ErrorException(DIAG_22003, 100, korva_wstring("DravoNumericValueOutOfRange"), -1, -1); },
         {DIAG_22003, "DravoNumericValueOutOfRange", ""},
         {DIAG_22003, "DravoNumericValueOutOfRange", ""},
         {DIAG_22003, "DravoNumericValueOutOfRange", ""}},
        {"a reset connection",
         [] { throw TTransportException(TTransportException::END_OF_FILE, "No more data to read."); },
         {DIAG_08S01, "DravoConnectionLost", "No more data to read."},
         {DIAG_HY000, "DravoZevoError", "No more data to read."},
         {DIAG_08S01, "DravoConnectionLost", "No more data to read."}},
        {"a wait the socket's time-out ended",
         [] { throw TTransportException(TTransportException::TIMED_OUT, "EAGAIN (timed out)"); },
         {DIAG_08S01, "DravoConnectionLost", "EAGAIN (timed out)"},
         {DIAG_HY000, "DravoZevoError", "EAGAIN (timed out)"},
         {DIAG_08S01, "DravoConnectionLost", "EAGAIN (timed out)"}},
        {"a reply that cannot be read",
         [] { throw TProtocolException(TProtocolException::INVALID_DATA, "Invalid data"); },
         {DIAG_08S01, "DravoConnectionLost", "Invalid data"},
         {DIAG_HY000, "DravoZevoError", "Invalid data"},
         {DIAG_HY000, "DravoThriftZevoClientError", "Invalid data"}},
        {"a reply refused for answering another call: the connection is out of step",
         []
         {
             // It carries the same INVALID_DATA type as the row above, yet is 08S01 under the
             // three terms. The first parameter is the name of the call, not the reason.
             throw Korva::Dravo::DravoRefusedReply(TProtocolException::INVALID_DATA, "FetchResults",
                                                   "a reply to another call");
         },
         {DIAG_08S01, "DravoMalformedReply", "FetchResults"},
         {DIAG_08S01, "DravoMalformedReply", "FetchResults"},
         {DIAG_08S01, "DravoMalformedReply", "FetchResults"}},
        {"the server's application exception",
         [] { throw TApplicationException(TApplicationException::INTERNAL_ERROR, "Internal error"); },
         {DIAG_HY000, "DravoZevoError", "Internal error"},
         {DIAG_HY000, "DravoZevoError", "Internal error"},
         {DIAG_HY000, "DravoThriftZevoClientError", "Internal error"}},
        {"an exception the service declares, with the server's message",
         [] { throw ServerException("no such table t"); },
         {DIAG_HY000, "DravoZevoError", serverWhat},
         {DIAG_HY000, "DravoZevoError", serverWhat},
         {DIAG_HY000, "DravoThriftZevoClientError", "no such table t"}},
        {"the metastore's exceptions, with their messages",
         []
         {
             Korva::Dravo::ZS1::UnknownDBException e;
             e.message = "no database d";
             throw e;
         },
         {DIAG_HY000, "DravoZevoError", ""},
         {DIAG_HY000, "DravoZevoError", ""},
         {DIAG_HY000, "DravoThriftZevoClientError", "no database d"}},
        {"anything else raises the operation's own key",
         [] { throw std::runtime_error("out of memory"); },
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"},
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"},
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"}},
        {"even what is no exception class",
         [] { throw 42; },
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"},
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"},
         {DIAG_HY000, "DravoGetSchemaNamesError", "the parameter"}},
    };
    // m_throw is called anew for each of the terms, so the three translations of a row share no
    // exception object.
    for (const TranslationCase& c : cases)
    {
        Expect(c.m_zs2StatementPhase, Translated(c.m_throw, ZS2_STATEMENT_PHASE),
               std::string(c.m_name) + " (ZevoServer2 catalog call)");
        Expect(c.m_zs2ServerError, Translated(c.m_throw, ZS2_SERVER_ERROR),
               std::string(c.m_name) + " (ZevoServer2 close)");
        Expect(c.m_zs1, Translated(c.m_throw, ZS1), std::string(c.m_name) + " (ZevoServer1)");
    }
}

// Calls the raising function directly, without Translate, and also checks the second parameter,
// the reason, which the table does not look at.
TEST(DravoThriftErrorsTest, ARefusedReplyIsALostConnectionNamingTheCall)
{
    try
    {
        DravoThriftErrors::ThrowMalformedReply("FetchResults", "a reply to another call");
    }
    catch (const ErrorException& e)
    {
        Expect({Korva::Support::DIAG_08S01, "DravoMalformedReply", "FetchResults"}, e, "refused reply");
        ASSERT_EQ(2u, e.GetMessageParams().size());
        EXPECT_EQ("a reply to another call", e.GetMessageParams()[1].GetAsUTF8());
        // Leaving here keeps the failure after the handler for the case in which nothing was
        // thrown.
        return;
    }
    ADD_FAILURE() << "nothing was raised";
}

TEST(DravoThriftErrorsTest, AThreadCancelledInsideTheCallUnwindsOn)
{
    // Swallowing the thread's unwinding (or making an error of it) aborts the process.
    auto run = [](void*) -> void*
    {
        // Translate also turns a thrown int into an error, so it has to tell the forced unwinding
        // of a cancelled thread apart from that and let it go on.
        DravoThriftErrors::Translate(
            []
            {
                // With the default deferred cancellation, pthread_cancel merely marks the thread.
                // The unwinding starts at pthread_testcancel, a cancellation point, and so inside
                // the callable that Translate is running.
                pthread_cancel(pthread_self());
                pthread_testcancel();
            },
            DravoThriftErrors::ThrowZevoServer1Error, "DravoGetSchemaNamesError", {});
        // Reached if Translate comes back after all; the null result then differs from
        // PTHREAD_CANCELED and fails the last check.
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(0, pthread_create(&thread, nullptr, run, nullptr));
    void* result = nullptr;
    ASSERT_EQ(0, pthread_join(thread, &result));
    EXPECT_EQ(PTHREAD_CANCELED, result);
}
} // namespace ZEVO_UNITY_ID
