// How the Zevo clients turn what escapes a Thrift call into the driver's errors. Both servers'
// clients run a call through one ladder: the driver's own errors pass unchanged, a thread
// cancelled inside the call unwinds on, a Thrift exception is said in the client's own terms, and
// anything else raises the operation's own message key. The terms of each server's client are
// here too, side by side.
#ifndef KORVA_DRAVO_DRAVOTHRIFTERRORS_H
#define KORVA_DRAVO_DRAVOTHRIFTERRORS_H

#include "support/ErrorException.h"
#include "support/korva_wstring.h"
#include "zevo/Utils/DravoUtils.h"

#include <cxxabi.h>
#include <thrift/Thrift.h>

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoThriftErrors
{
public:
    // Runs in_action; a Thrift exception escaping it goes to in_onThrift, which raises the
    // client's error for it, and anything but the driver's own error or a thread's unwinding
    // raises in_key with in_params (HY000).
    template <typename Action, typename OnThrift>
    static void Translate(Action&& in_action, OnThrift&& in_onThrift, const char* in_key,
                          const std::vector<Support::korva_wstring>& in_params);

    // A reply the client refused (it could not be decoded, or answers another call or none): the
    // connection is out of step, 08S01 "DravoMalformedReply" naming the call whose reply it was.
    [[noreturn]] static void ThrowMalformedReply(const std::string& in_call, const std::string& in_text);

    // A reply read whole whose status says success but which lacks a field the protocol requires.
    [[noreturn]] static void ThrowReplyFieldMissing(const char* in_reply, const char* in_field);

    // The most bytes a reply may hold, and one value of it: Thrift refuses more.
    static constexpr int MAX_REPLY_SIZE = 2147483647;
    static constexpr int MAX_VALUE_SIZE = 100 * 1024 * 1024;

    // Whether Thrift refused a reply for its size (the whole reply past MAX_REPLY_SIZE, or one
    // text value past MAX_VALUE_SIZE on a checking protocol), which leaves the connection in the
    // middle of it.
    static bool IsReplyTooLarge(const apache::thrift::TException& in_exception);

    // 08S01 "DravoReplyTooLarge" naming the call, both limits and the key that makes a block of rows
    // smaller.
    [[noreturn]] static void ThrowReplyTooLarge(const std::string& in_call);

    // Whether the exchange itself failed, not the server: the transport, or a reply that could not
    // be read.
    static bool IsBrokenExchange(const apache::thrift::TException& in_exception);

    // In each client's terms below, a reply the reply check refused is ThrowMalformedReply naming
    // the call it refused the reply to.

    // ZevoServer2, an exception that is no lost connection: "DravoZevoError" with its text.
    [[noreturn]] static void ThrowZevoError(const apache::thrift::TException& in_exception);

    // ZevoServer2 after the connect: a failed transport or an unreadable reply is a broken
    // connection (08S01 "DravoConnectionLost" with the transport's words), not an error the server
    // reported; anything else as ThrowZevoError.
    [[noreturn]] static void ThrowStatementPhaseError(const apache::thrift::TException& in_exception);

    // ZevoServer1: a failed transport is a lost connection (08S01), whatever the call; anything
    // else "DravoThriftZevoClientError" with the exception's text.
    [[noreturn]] static void ThrowZevoServer1Error(const apache::thrift::TException& in_exception);

    // The text of a ZevoServer1 exception: the server's own message where the exception carries
    // one.
    static std::string ZevoServer1Text(const apache::thrift::TException& in_exception);
};
template <typename Action, typename OnThrift>
void DravoThriftErrors::Translate(Action&& in_action, OnThrift&& in_onThrift, const char* in_key,
                                  const std::vector<Support::korva_wstring>& in_params)
{
    try
    {
        in_action();
    }
    catch (const Support::ErrorException&)
    {
        throw;
    }
    catch (const apache::thrift::TException& e)
    {
        in_onThrift(e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError(in_key, in_params);
    }
}
} // namespace Dravo
} // namespace Korva

#endif
