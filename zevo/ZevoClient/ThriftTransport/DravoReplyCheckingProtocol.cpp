/*
 * Refuses a Thrift reply that does not answer the noted call, or a list longer than that call
 * asked for. LimitListsOfNextReply comes before NoteCall, which puts the limit in force for the
 * reply; CheckReply and CheckList then test against what NoteCall kept and throw DravoRefusedReply
 * naming the awaited call.
 */
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"

namespace Korva
{
namespace Dravo
{
using apache::thrift::protocol::TProtocolException;

void DravoReplyCheck::LimitListsOfNextReply(korva_int32 in_count)
{
    // Zero means no limit in CheckList, so a count of 0 or less becomes 1 to keep the check on.
    m_nextReplyListLimit = (in_count > 0) ? in_count : 1;
}

void DravoReplyCheck::NoteCall(const std::string& in_name, int32_t in_seqid)
{
    m_awaited = in_name;
    m_awaitedSeqid = in_seqid;
    m_hasCall = true;
    m_replyListLimit = m_nextReplyListLimit;
    // The limit serves one call: without this reset, a later call that set none would inherit it.
    m_nextReplyListLimit = 0;
}

void DravoReplyCheck::CheckReply(const std::string& in_name, apache::thrift::protocol::TMessageType in_type,
                                 int32_t in_seqid) const
{
    // T_EXCEPTION passes too, since it also answers a call; its name and sequence id are still
    // checked below.
    if (in_type != apache::thrift::protocol::T_REPLY && in_type != apache::thrift::protocol::T_EXCEPTION)
    {
        const std::string awaited = AwaitedName();
        throw DravoRefusedReply(TProtocolException::INVALID_DATA, awaited,
                                "a message of type " + std::to_string(static_cast<int>(in_type)) +
                                    " where the reply to " + awaited + " was awaited");
    }
    if (!m_hasCall || in_name != m_awaited)
    {
        const std::string awaited = AwaitedName();
        throw DravoRefusedReply(TProtocolException::INVALID_DATA, awaited,
                                "a reply to another call where the reply to " + awaited + " was awaited");
    }
    if (in_seqid != m_awaitedSeqid)
    {
        const std::string awaited = AwaitedName();
        throw DravoRefusedReply(TProtocolException::INVALID_DATA, awaited,
                                "a reply of sequence id " + std::to_string(in_seqid) +
                                    " where the reply to " + awaited + " of sequence id " +
                                    std::to_string(m_awaitedSeqid) + " was awaited");
    }
}

std::string DravoReplyCheck::AwaitedName() const
{
    return m_hasCall ? m_awaited : std::string("no call");
}

void DravoReplyCheck::CheckList(uint32_t in_size) const
{
    // The limit is inclusive: with 1000, a list of 1000 passes and 1001 is refused. Testing for a
    // positive limit first keeps the unsigned cast exact.
    if (m_replyListLimit > 0 && in_size > static_cast<uint32_t>(m_replyListLimit))
    {
        throw DravoRefusedReply(TProtocolException::SIZE_LIMIT, m_awaited,
                                "a list of " + std::to_string(in_size) + " elements where at most " +
                                    std::to_string(m_replyListLimit) + " were asked for");
    }
}
} // namespace Dravo
} // namespace Korva
