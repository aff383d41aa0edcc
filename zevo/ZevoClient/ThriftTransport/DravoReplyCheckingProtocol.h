// The binary protocol of a ZevoServer1 connection. The generated client reads the body of any
// reply it gets, even one to another call or of another message type, and so waits for bytes that
// may never come, or takes the next reply's bytes for this one's: here a reply must answer the
// call just written before anything of it is read. A reply's list may also be held to fewer
// elements than every reply is (the rows a fetchN asked for), refused before anything is
// allocated for it.
#ifndef KORVA_DRAVO_DRAVOREPLYCHECKINGPROTOCOL_H
#define KORVA_DRAVO_DRAVOREPLYCHECKINGPROTOCOL_H

#include "support/KorvaTypes.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>
#include <string>

namespace Korva
{
namespace Dravo
{
class DravoReplyCheckingProtocol
    : public apache::thrift::protocol::TBinaryProtocolT<apache::thrift::transport::TBufferedTransport>
{
public:
    // Strict reading off and strict writing on, as the protocol's defaults are.
    DravoReplyCheckingProtocol(std::shared_ptr<apache::thrift::transport::TBufferedTransport> in_transport,
                               korva_int32 in_stringLimit, korva_int32 in_containerLimit);

    // The reply to the next call written may hold lists of at most in_count elements (at least 1).
    void LimitListsOfNextReply(korva_int32 in_count);

    // The method of the call written last, whose reply is awaited; empty before the first.
    const std::string& GetAwaited() const { return m_awaited; }

    uint32_t writeMessageBegin_virt(const std::string& in_name,
                                    const apache::thrift::protocol::TMessageType in_type,
                                    const int32_t in_seqid) override;

    // Throws TProtocolException when the message is not a reply (or exception) to the call written.
    uint32_t readMessageBegin_virt(std::string& out_name, apache::thrift::protocol::TMessageType& out_type,
                                   int32_t& out_seqid) override;

    uint32_t readListBegin_virt(apache::thrift::protocol::TType& out_elementType,
                                uint32_t& out_size) override;

private:
    // The method of the call written last, whose reply is awaited.
    std::string m_awaited;

    // 0, or the most elements a list of the awaited reply may hold.
    korva_int32 m_replyListLimit;
    korva_int32 m_nextReplyListLimit;
};
} // namespace Dravo
} // namespace Korva

#endif
