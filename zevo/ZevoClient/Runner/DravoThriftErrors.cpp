#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"

#include "ThriftZevo.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"

#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
// A reply the reply check refused, whatever the call: the connection is out of step.
void ThrowIfRefusedReply(const TException& in_exception)
{
    if (const auto* refused = dynamic_cast<const DravoRefusedReply*>(&in_exception))
    {
        DravoThriftErrors::ThrowMalformedReply(refused->GetCall(), refused->what());
    }
}
} // namespace

void DravoThriftErrors::ThrowMalformedReply(const std::string& in_call, const std::string& in_text)
{
    throw ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID, korva_wstring("DravoMalformedReply"),
                         {DravoUtils::FromUTF8(in_call), DravoUtils::FromUTF8(in_text)}, -1, -1);
}

void DravoThriftErrors::ThrowReplyFieldMissing(const char* in_reply, const char* in_field)
{
    ThrowDravoError("DravoReplyFieldMissing", {korva_wstring(in_reply), korva_wstring(in_field)});
}

bool DravoThriftErrors::IsReplyTooLarge(const TException& in_exception)
{
    // A text's length past the limit; a list's count past it is malformed, not large.
    if (dynamic_cast<const DravoValueTooLarge*>(&in_exception) != nullptr)
    {
        return true;
    }
    // The transports say it only in words.
    const auto* transport =
        dynamic_cast<const apache::thrift::transport::TTransportException*>(&in_exception);
    return (transport != nullptr) && (std::string(transport->what()) == "MaxMessageSize reached");
}

void DravoThriftErrors::ThrowReplyTooLarge(const std::string& in_call)
{
    throw ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID, korva_wstring("DravoReplyTooLarge"),
                         {DravoUtils::FromUTF8(in_call), korva_wstring(std::to_string(MAX_REPLY_SIZE)),
                          korva_wstring(std::to_string(MAX_VALUE_SIZE))},
                         -1, -1);
}

bool DravoThriftErrors::IsBrokenExchange(const TException& in_exception)
{
    return dynamic_cast<const apache::thrift::transport::TTransportException*>(&in_exception) != nullptr ||
           dynamic_cast<const apache::thrift::protocol::TProtocolException*>(&in_exception) != nullptr;
}

void DravoThriftErrors::ThrowZevoError(const TException& in_exception)
{
    ThrowIfRefusedReply(in_exception);
    ThrowDravoError("DravoZevoError", {DravoUtils::FromUTF8(in_exception.what())});
}

void DravoThriftErrors::ThrowStatementPhaseError(const TException& in_exception)
{
    ThrowIfRefusedReply(in_exception);
    if (IsBrokenExchange(in_exception))
    {
        DravoUtils::ThrowConnectionLost(in_exception.what());
    }
    ThrowZevoError(in_exception);
}

void DravoThriftErrors::ThrowZevoServer1Error(const TException& in_exception)
{
    ThrowIfRefusedReply(in_exception);
    if (dynamic_cast<const apache::thrift::transport::TTransportException*>(&in_exception) != nullptr)
    {
        DravoUtils::ThrowConnectionLost(in_exception.what());
    }
    ThrowDravoError("DravoThriftZevoClientError", {DravoUtils::FromUTF8(ZevoServer1Text(in_exception))});
}

std::string DravoThriftErrors::ZevoServer1Text(const TException& in_exception)
{
    if (const auto* e = dynamic_cast<const ZS1::ZevoServerException*>(&in_exception))
    {
        return e->message;
    }
    if (const auto* e = dynamic_cast<const ZS1::MetaException*>(&in_exception))
    {
        return e->message;
    }
    if (const auto* e = dynamic_cast<const ZS1::UnknownTableException*>(&in_exception))
    {
        return e->message;
    }
    if (const auto* e = dynamic_cast<const ZS1::UnknownDBException*>(&in_exception))
    {
        return e->message;
    }
    return in_exception.what();
}
} // namespace Dravo
} // namespace Korva
