#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"

#include <thrift/protocol/TProtocolException.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::protocol::TProtocolException;

DravoReplyCheckingProtocol::DravoReplyCheckingProtocol(
    std::shared_ptr<apache::thrift::transport::TBufferedTransport> in_transport, korva_int32 in_stringLimit,
    korva_int32 in_containerLimit)
    : TBinaryProtocolT(std::move(in_transport), in_stringLimit, in_containerLimit, false, true),
      m_replyListLimit(0), m_nextReplyListLimit(0)
{
}

void DravoReplyCheckingProtocol::LimitListsOfNextReply(korva_int32 in_count)
{
    m_nextReplyListLimit = (in_count > 0) ? in_count : 1;
}

uint32_t DravoReplyCheckingProtocol::writeMessageBegin_virt(
    const std::string& in_name, const apache::thrift::protocol::TMessageType in_type, const int32_t in_seqid)
{
    m_awaited = in_name;
    m_replyListLimit = m_nextReplyListLimit;
    m_nextReplyListLimit = 0;
    return TBinaryProtocolT::writeMessageBegin(in_name, in_type, in_seqid);
}

uint32_t DravoReplyCheckingProtocol::readMessageBegin_virt(std::string& out_name,
                                                           apache::thrift::protocol::TMessageType& out_type,
                                                           int32_t& out_seqid)
{
    const uint32_t size = TBinaryProtocolT::readMessageBegin(out_name, out_type, out_seqid);
    if (out_type != apache::thrift::protocol::T_REPLY && out_type != apache::thrift::protocol::T_EXCEPTION)
    {
        throw TProtocolException(TProtocolException::INVALID_DATA,
                                 "a message of type " + std::to_string(static_cast<int>(out_type)) +
                                     " where the reply to " + m_awaited + " was awaited");
    }
    if (out_name != m_awaited)
    {
        throw TProtocolException(TProtocolException::INVALID_DATA,
                                 "a reply to another call where the reply to " + m_awaited + " was awaited");
    }
    return size;
}

uint32_t DravoReplyCheckingProtocol::readListBegin_virt(apache::thrift::protocol::TType& out_elementType,
                                                        uint32_t& out_size)
{
    const uint32_t size = TBinaryProtocolT::readListBegin(out_elementType, out_size);
    if (m_replyListLimit > 0 && out_size > static_cast<uint32_t>(m_replyListLimit))
    {
        throw TProtocolException(TProtocolException::SIZE_LIMIT,
                                 "a list of " + std::to_string(out_size) + " elements where at most " +
                                     std::to_string(m_replyListLimit) + " were asked for");
    }
    return size;
}
} // namespace Dravo
} // namespace Korva
