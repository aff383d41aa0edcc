// A reply is read only when it answers the call just written: its name and sequence id, as a
// reply or an exception. Anything else is refused from its header alone, naming the call awaited,
// before a byte of its body is asked for (so a body that never comes cannot hold the client).
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"

#include <gtest/gtest.h>

#include <thrift/transport/TBufferTransports.h>

#include <memory>
#include <string>

namespace ZEVO_UNITY_ID
{
using apache::thrift::protocol::TMessageType;
using apache::thrift::transport::TMemoryBuffer;
using Korva::Dravo::DravoRefusedReply;
using Korva::Dravo::DravoReplyCheckingProtocolT;

TEST(DravoReplyCheckingProtocolTest, OnlyTheReplyToTheCallWrittenIsRead)
{
    struct Case
    {
        const char* m_what;
        const char* m_name;
        TMessageType m_type;
        int32_t m_seqid;
        bool m_read;
    };
    const Case cases[] = {
        {"the reply", "FetchResults", apache::thrift::protocol::T_REPLY, 5, true},
        {"an exception for the call", "FetchResults", apache::thrift::protocol::T_EXCEPTION, 5, true},
        {"a reply to another call", "CloseOperation", apache::thrift::protocol::T_REPLY, 5, false},
        {"a reply of another sequence id", "FetchResults", apache::thrift::protocol::T_REPLY, 6, false},
        {"a call", "FetchResults", apache::thrift::protocol::T_CALL, 5, false},
        {"a one-way call", "FetchResults", apache::thrift::protocol::T_ONEWAY, 5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        // Only the header is there: reading on into a body would find the buffer empty.
        auto replies = std::make_shared<TMemoryBuffer>();
        DravoReplyCheckingProtocolT<TMemoryBuffer> writer(replies, 1 << 20, 1 << 16);
        writer.writeMessageBegin(c.m_name, c.m_type, c.m_seqid);

        DravoReplyCheckingProtocolT<TMemoryBuffer> reader(replies, 1 << 20, 1 << 16);
        reader.NoteCall("FetchResults", 5);
        std::string name;
        TMessageType type = apache::thrift::protocol::T_CALL;
        int32_t seqid = 0;
        try
        {
            static_cast<apache::thrift::protocol::TProtocol&>(reader).readMessageBegin(name, type, seqid);
            EXPECT_TRUE(c.m_read);
        }
        catch (const DravoRefusedReply& e)
        {
            EXPECT_FALSE(c.m_read) << e.what();
            EXPECT_EQ("FetchResults", e.GetCall());
            EXPECT_NE(std::string::npos, std::string(e.what()).find("FetchResults")) << e.what();
        }
    }
}

TEST(DravoReplyCheckingProtocolTest, AMessageBeforeAnyCallIsRefused)
{
    auto replies = std::make_shared<TMemoryBuffer>();
    DravoReplyCheckingProtocolT<TMemoryBuffer> writer(replies, 1 << 20, 1 << 16);
    writer.writeMessageBegin("OpenSession", apache::thrift::protocol::T_REPLY, 0);
    DravoReplyCheckingProtocolT<TMemoryBuffer> reader(replies, 1 << 20, 1 << 16);
    std::string name;
    TMessageType type = apache::thrift::protocol::T_CALL;
    int32_t seqid = 0;
    EXPECT_THROW(
        static_cast<apache::thrift::protocol::TProtocol&>(reader).readMessageBegin(name, type, seqid),
        DravoRefusedReply);
}
} // namespace ZEVO_UNITY_ID
