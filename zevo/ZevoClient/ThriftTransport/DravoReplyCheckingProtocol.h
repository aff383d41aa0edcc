// The binary protocol of a client's connection. The generated clients read the body of any reply
// they get, even one to another call or of another message type, and so wait for bytes that may
// never come, or take the next reply's bytes for this one's: here a reply must answer the call
// just written (its name and sequence id) before anything of it is read. A reply's list may also
// be held to fewer elements than every reply is (the rows a fetchN asked for), refused before
// anything is allocated for it.
#ifndef KORVA_DRAVO_DRAVOREPLYCHECKINGPROTOCOL_H
#define KORVA_DRAVO_DRAVOREPLYCHECKINGPROTOCOL_H

#include "support/KorvaTypes.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>
#include <string>

namespace Korva
{
namespace Dravo
{
// A reply the check refused: it names the call whose reply was awaited.
class DravoRefusedReply : public apache::thrift::protocol::TProtocolException
{
public:
    DravoRefusedReply(TProtocolExceptionType in_type, const std::string& in_call, const std::string& in_what)
        : TProtocolException(in_type, in_what), m_call(in_call)
    {
    }

    const std::string& GetCall() const { return m_call; }

private:
    std::string m_call;
};

// A value whose length passes the protocol's limit for one value: no reply of the awaited call is
// malformed by that, it is too large to read.
class DravoValueTooLarge : public apache::thrift::protocol::TProtocolException
{
public:
    explicit DravoValueTooLarge(const std::string& in_what) : TProtocolException(SIZE_LIMIT, in_what) {}
};

// The checks, apart from the transport the protocol reads.
class DravoReplyCheck
{
public:
    DravoReplyCheck() = default;
    virtual ~DravoReplyCheck() = default;
    DravoReplyCheck(const DravoReplyCheck&) = delete;
    DravoReplyCheck& operator=(const DravoReplyCheck&) = delete;

    // The reply to the next call written may hold lists of at most in_count elements (at least 1).
    void LimitListsOfNextReply(korva_int32 in_count);

    // The method of the call written last, whose reply is awaited; empty before the first.
    const std::string& GetAwaited() const { return m_awaited; }

    // Notes the call being written.
    void NoteCall(const std::string& in_name, int32_t in_seqid);

    // Throws DravoRefusedReply when the message begun is not a reply (or exception) to the call
    // written.
    void CheckReply(const std::string& in_name, apache::thrift::protocol::TMessageType in_type,
                    int32_t in_seqid) const;

    // Throws DravoRefusedReply when a list of the awaited reply holds more than it may.
    void CheckList(uint32_t in_size) const;

private:
    // The awaited call's name for a refusal's message, "no call" before the first.
    std::string AwaitedName() const;

    std::string m_awaited;
    int32_t m_awaitedSeqid = 0;
    bool m_hasCall = false;

    // 0, or the most elements a list of the awaited reply may hold.
    korva_int32 m_replyListLimit = 0;
    korva_int32 m_nextReplyListLimit = 0;
};

template <class Transport>
class DravoReplyCheckingProtocolT : public apache::thrift::protocol::TBinaryProtocolT<Transport>,
                                    public DravoReplyCheck
{
    using Base = apache::thrift::protocol::TBinaryProtocolT<Transport>;

public:
    // Strict reading off and strict writing on, as the protocol's defaults are.
    DravoReplyCheckingProtocolT(std::shared_ptr<Transport> in_transport, korva_int32 in_stringLimit,
                                korva_int32 in_containerLimit)
        : Base(std::move(in_transport), in_stringLimit, in_containerLimit, false, true)
    {
    }

    uint32_t writeMessageBegin_virt(const std::string& in_name,
                                    const apache::thrift::protocol::TMessageType in_type,
                                    const int32_t in_seqid) override
    {
        NoteCall(in_name, in_seqid);
        return Base::writeMessageBegin(in_name, in_type, in_seqid);
    }

    uint32_t readMessageBegin_virt(std::string& out_name, apache::thrift::protocol::TMessageType& out_type,
                                   int32_t& out_seqid) override
    {
        const uint32_t size = Base::readMessageBegin(out_name, out_type, out_seqid);
        CheckReply(out_name, out_type, out_seqid);
        return size;
    }

    uint32_t readListBegin_virt(apache::thrift::protocol::TType& out_elementType, uint32_t& out_size) override
    {
        const uint32_t size = Base::readListBegin(out_elementType, out_size);
        CheckList(out_size);
        return size;
    }

    uint32_t readString_virt(std::string& out_text) override
    {
        try
        {
            return Base::readString(out_text);
        }
        catch (const apache::thrift::protocol::TProtocolException& e)
        {
            // A list's count past the limit is malformed; a text's length past it, too large.
            if (apache::thrift::protocol::TProtocolException::SIZE_LIMIT != e.getType())
            {
                throw;
            }
            throw DravoValueTooLarge(e.what());
        }
    }
};
} // namespace Dravo
} // namespace Korva

#endif
