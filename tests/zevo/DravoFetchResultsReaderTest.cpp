// Reading FetchResults replies into a compact block: what each value becomes, the reply around the
// rows, and replies that are malformed or declare more than they hold.
#include "zevo/ZevoClient/Rows/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/Rows/DravoCompactBlock.h"

#include <gtest/gtest.h>
#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <functional>
#include <memory>
#include <string>

namespace ZEVO_UNITY_ID
{
using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;
using Korva::Dravo::DravoCellKind;
using Korva::Dravo::DravoCompactBlock;
using Korva::Dravo::DravoCompactCell;
using Korva::Dravo::DravoFetchResultsReader;
namespace CLI = Korva::Dravo::CLI;

namespace
{
// Builds a successful reply with one inner vector per row, so rows may differ in width and an
// empty vector gives a row without values.
CLI::TFetchResultsResp Reply(const std::vector<std::vector<CLI::TColumnValue>>& in_rows)
{
    CLI::TFetchResultsResp reply;
    reply.status.statusCode = CLI::TStatusCode::SUCCESS_STATUS;
    reply.__set_hasMoreRows(true);
    // The row set is filled in place rather than through its setter, so its presence flag has to
    // be raised by hand. Without it the writer leaves the optional field out and the bytes carry
    // no rows.
    reply.__isset.results = true;
    reply.results.startRowOffset = 20000;
    for (const auto& values : in_rows)
    {
        reply.results.rows.emplace_back();
        reply.results.rows.back().colVals = values;
    }
    return reply;
}

// The bytes a server writes with in_write.
std::string Bytes(const std::function<void(TBinaryProtocol&)>& in_write)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    in_write(protocol);
    return buffer->getBufferAsString();
}

// COPY gives the buffer its own bytes. Callers pass temporaries such as the result of message(),
// which are gone after the full expression while the protocol still reads from the buffer.
std::shared_ptr<TMemoryBuffer> Over(const std::string& in_bytes)
{
    return std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(in_bytes.data())),
                                           static_cast<uint32_t>(in_bytes.size()), TMemoryBuffer::COPY);
}

// Reads a bare response struct with no message around it. The message form goes through ReadReply
// and has its own test.
void ReadResponseBytes(const std::string& in_bytes, CLI::TFetchResultsResp& out_reply,
                       DravoCompactBlock& out_block)
{
    TBinaryProtocol protocol(Over(in_bytes));
    DravoFetchResultsReader::ReadResponse(protocol, out_reply, out_block);
}

// The cell carries only a length and the characters stay in the block, so the text is copied out
// by length before another read refills the block.
std::string Text(const DravoCompactBlock& in_block, const DravoCompactCell& in_cell)
{
    return std::string(in_block.GetText(in_cell), in_cell.m_textLength);
}

// A reply of one row of one string value whose declared length is in_length.
std::string StringOfDeclaredLength(int32_t in_length)
{
    CLI::TColumnValue value;
    value.__set_stringVal(CLI::TStringValue());
    value.stringVal.__set_value("abcd");
    // The binary protocol writes a string as a four-byte length, high byte first, followed by its
    // characters. The reply is written correctly first and only those four bytes are changed
    // afterwards.
    std::string bytes = Bytes([&](TBinaryProtocol& p) { Reply({{value}}).write(&p); });
    // The explicit size of 8 is needed because the pattern starts with zero bytes, where a plain C
    // string would end. Searching for length and text together finds the value's own prefix and
    // not some other run of zeros.
    const std::string length("\0\0\0\4abcd", 8);
    const size_t at = bytes.find(length);
    // The bytes go from high to low: 5 becomes 00 00 00 05, 1 << 20 becomes 00 10 00 00 and -1
    // becomes FF FF FF FF. The four characters after them stay as they were.
    const std::string declared{static_cast<char>(in_length >> 24), static_cast<char>(in_length >> 16),
                               static_cast<char>(in_length >> 8), static_cast<char>(in_length)};
    return bytes.replace(at, 4, declared);
}
} // namespace

// Each integer is too wide for the next smaller type where there is one, as with -300 for a byte
// or 70000 for 16 bits, so a value read at the wrong width shows up. The negative ones also check
// that the sign survives in the shared integer member.
TEST(DravoFetchResultsReaderTest, EachMemberBecomesACell)
{
    CLI::TColumnValue boolValue, byteValue, i16Value, i32Value, i64Value, doubleValue, text, nullText, none;
    boolValue.__set_boolVal(CLI::TBoolValue());
    boolValue.boolVal.__set_value(true);
    byteValue.__set_byteVal(CLI::TByteValue());
    byteValue.byteVal.__set_value(-5);
    i16Value.__set_i16Val(CLI::TI16Value());
    i16Value.i16Val.__set_value(-300);
    i32Value.__set_i32Val(CLI::TI32Value());
    i32Value.i32Val.__set_value(70000);
    i64Value.__set_i64Val(CLI::TI64Value());
    i64Value.i64Val.__set_value(-(1LL << 40));
    doubleValue.__set_doubleVal(CLI::TDoubleValue());
    doubleValue.doubleVal.__set_value(2.5);
    text.__set_stringVal(CLI::TStringValue());
    text.stringVal.__set_value("hello");
    // A string member that is set but holds no value is a typed NULL: its cell keeps the kind
    // STRING with m_hasValue false. The value called none sets no member at all and becomes kind
    // NONE.
    nullText.__set_stringVal(CLI::TStringValue());
    const std::string bytes = Bytes(
        [&](TBinaryProtocol& p)
        {
            // Rows of four, five and zero values: each row keeps its own cell count, which GetRow
            // hands back through its second argument.
            Reply({{boolValue, byteValue, i16Value, i32Value},
                   {i64Value, doubleValue, text, nullText, none},
                   {}})
                .write(&p);
        });
    CLI::TFetchResultsResp reply;
    DravoCompactBlock block;
    ReadResponseBytes(bytes, reply, block);

    EXPECT_EQ(CLI::TStatusCode::SUCCESS_STATUS, reply.status.statusCode);
    EXPECT_TRUE(reply.hasMoreRows);
    EXPECT_EQ(20000, reply.results.startRowOffset);
    // The rows go into the block only. The reply keeps the status, the flag and the offset, while
    // its own row list stays empty.
    EXPECT_TRUE(reply.results.rows.empty());
    ASSERT_EQ(3u, block.GetRowCount());
    size_t count = 0;
    const DravoCompactCell* row = block.GetRow(0, count);
    ASSERT_EQ(4u, count);
    EXPECT_EQ(DravoCellKind::BOOLEAN, row[0].m_kind);
    EXPECT_EQ(1, row[0].m_integer);
    EXPECT_EQ(DravoCellKind::BYTE, row[1].m_kind);
    EXPECT_EQ(-5, row[1].m_integer);
    EXPECT_EQ(DravoCellKind::I16, row[2].m_kind);
    EXPECT_EQ(-300, row[2].m_integer);
    EXPECT_EQ(DravoCellKind::I32, row[3].m_kind);
    EXPECT_EQ(70000, row[3].m_integer);
    row = block.GetRow(1, count);
    ASSERT_EQ(5u, count);
    EXPECT_EQ(DravoCellKind::I64, row[0].m_kind);
    EXPECT_EQ(-(1LL << 40), row[0].m_integer);
    EXPECT_EQ(DravoCellKind::DOUBLE, row[1].m_kind);
    EXPECT_EQ(2.5, row[1].m_double);
    EXPECT_EQ(DravoCellKind::STRING, row[2].m_kind);
    EXPECT_TRUE(row[2].m_hasValue);
    EXPECT_EQ("hello", Text(block, row[2]));
    EXPECT_EQ(DravoCellKind::STRING, row[3].m_kind);
    EXPECT_FALSE(row[3].m_hasValue);
    EXPECT_EQ(DravoCellKind::NONE, row[4].m_kind);
    EXPECT_FALSE(row[4].m_hasValue);
    block.GetRow(2, count);
    EXPECT_EQ(0u, count);

    // The next block replaces the rows and reuses the memory.
    ReadResponseBytes(Bytes([&](TBinaryProtocol& p) { Reply({{text}}).write(&p); }), reply, block);
    ASSERT_EQ(1u, block.GetRowCount());
    // The row has to be fetched again, since the pointer from before belongs to the block's
    // earlier content.
    row = block.GetRow(0, count);
    ASSERT_EQ(1u, count);
    EXPECT_EQ("hello", Text(block, row[0]));
    // The text end counts from the start again: had the second hello been added behind the first,
    // it would be at least 10.
    EXPECT_EQ(5u, block.TextEnd());
}

// The reply message around the rows: a reply, an exception, or a message of another method.
TEST(DravoFetchResultsReaderTest, ReadsTheReplyMessage)
{
    CLI::TColumnValue text;
    text.__set_stringVal(CLI::TStringValue());
    text.stringVal.__set_value("x");
    // Wraps any body in a message header with the given name and type, so the cases below can
    // change one of the three and keep the others valid.
    const auto message = [](const std::string& in_name, apache::thrift::protocol::TMessageType in_type,
                            const std::function<void(TBinaryProtocol&)>& in_body)
    {
        return Bytes(
            [&](TBinaryProtocol& p)
            {
                p.writeMessageBegin(in_name, in_type, 0);
                in_body(p);
                p.writeMessageEnd();
            });
    };
    const auto result = [&](TBinaryProtocol& p)
    {
        p.writeStructBegin("FetchResults_result");
        // Thrift carries a call's return value as field 0 of a result struct, so the response sits
        // one level deeper here than in ReadResponseBytes.
        p.writeFieldBegin("success", apache::thrift::protocol::T_STRUCT, 0);
        Reply({{text}, {text}}).write(&p);
        p.writeFieldEnd();
        p.writeFieldStop();
        p.writeStructEnd();
    };
    CLI::TFetchResultsResp reply;
    DravoCompactBlock block;
    {
        TBinaryProtocol protocol(Over(message("FetchResults", apache::thrift::protocol::T_REPLY, result)));
        DravoFetchResultsReader::ReadReply(protocol, reply, block);
        EXPECT_EQ(2u, block.GetRowCount());
    }
    {
        TBinaryProtocol protocol(
            Over(message("FetchResults", apache::thrift::protocol::T_EXCEPTION,
                         [](TBinaryProtocol& p) { TApplicationException("server failed").write(&p); })));
        EXPECT_THROW(DravoFetchResultsReader::ReadReply(protocol, reply, block), TApplicationException);
    }
    {
        // The body is the same valid result as in the first case, so the method name alone causes
        // the refusal.
        TBinaryProtocol protocol(Over(message("GetTables", apache::thrift::protocol::T_REPLY, result)));
        EXPECT_THROW(DravoFetchResultsReader::ReadReply(protocol, reply, block), TApplicationException);
    }
    {
        // A result without its reply.
        TBinaryProtocol protocol(Over(message("FetchResults", apache::thrift::protocol::T_REPLY,
                                              [](TBinaryProtocol& p)
                                              {
                                                  // A result struct with nothing but its stop byte is
                                                  // well formed, yet it answers the call with neither
                                                  // a value nor an error.
                                                  p.writeStructBegin("FetchResults_result");
                                                  p.writeFieldStop();
                                                  p.writeStructEnd();
                                              })));
        EXPECT_THROW(DravoFetchResultsReader::ReadReply(protocol, reply, block), TApplicationException);
    }
}

// Replies a fuzzer or a broken server may send: refused with a Thrift exception, never read past,
// and a declared length never allocated before its bytes arrive.
TEST(DravoFetchResultsReaderTest, MalformedRepliesAreRefused)
{
    // One reply and one block serve all the reads, so the last read also shows that the block can
    // be filled again after refused ones.
    CLI::TFetchResultsResp reply;
    DravoCompactBlock block;
    // A well-formed reply, then the same with lengths that promise more than is there.
    EXPECT_NO_THROW(ReadResponseBytes(StringOfDeclaredLength(4), reply, block));
    // A length of 5 takes the byte behind abcd into the text and leaves the rest of the reply one
    // byte short. The next two reach far past the end, and -1 is no length at all.
    for (int32_t length : {5, 1 << 20, 0x7fffffff, -1})
    {
        SCOPED_TRACE(length);
        // TException is the base of both the transport's and the protocol's exceptions, so running
        // out of bytes and rejecting a length both count as a refusal.
        EXPECT_THROW(ReadResponseBytes(StringOfDeclaredLength(length), reply, block), TException);
        // Only a few bytes of text were sent. Growing the block to the declared 1 << 20, which is
        // 1048576, would already break this bound.
        EXPECT_LT(block.TextEnd(), 70000u);
    }

    // A row list that declares a billion rows.
    const std::string rows = Bytes(
        [](TBinaryProtocol& p)
        {
            p.writeStructBegin("TFetchResultsResp");
            p.writeFieldBegin("status", apache::thrift::protocol::T_STRUCT, 1);
            CLI::TStatus().write(&p);
            p.writeFieldEnd();
            p.writeFieldBegin("results", apache::thrift::protocol::T_STRUCT, 3);
            p.writeStructBegin("TRowSet");
            p.writeFieldBegin("startRowOffset", apache::thrift::protocol::T_I64, 1);
            p.writeI64(0);
            p.writeFieldEnd();
            p.writeFieldBegin("rows", apache::thrift::protocol::T_LIST, 2);
            // The bytes end right behind the list header, so the count stands alone with no row
            // after it. A reader that reserved space by the count would ask for a billion rows
            // before noticing.
            p.writeListBegin(apache::thrift::protocol::T_STRUCT, 1000000000);
        });
    EXPECT_THROW(ReadResponseBytes(rows, reply, block), TException);

    // Required fields missing: the status, the row set's offset and rows.
    const std::string noStatus = Bytes(
        [](TBinaryProtocol& p)
        {
            // The binary protocol writes nothing for the begin and end of a struct, so this whole
            // response is a single stop byte.
            p.writeStructBegin("TFetchResultsResp");
            p.writeFieldStop();
            p.writeStructEnd();
        });
    // Here the bytes are complete and only a required field is absent, so the narrower protocol
    // exception is expected instead of any TException.
    EXPECT_THROW(ReadResponseBytes(noStatus, reply, block), apache::thrift::protocol::TProtocolException);
    const std::string noRows = Bytes(
        [](TBinaryProtocol& p)
        {
            p.writeStructBegin("TFetchResultsResp");
            p.writeFieldBegin("status", apache::thrift::protocol::T_STRUCT, 1);
            CLI::TStatus().write(&p);
            p.writeFieldEnd();
            p.writeFieldBegin("results", apache::thrift::protocol::T_STRUCT, 3);
            p.writeStructBegin("TRowSet");
            p.writeFieldBegin("startRowOffset", apache::thrift::protocol::T_I64, 1);
            p.writeI64(0);
            p.writeFieldEnd();
            // The offset is already written, so the row set closes properly with just its row list
            // missing.
            p.writeFieldStop();
            p.writeStructEnd();
            p.writeFieldEnd();
            p.writeFieldStop();
            p.writeStructEnd();
        });
    EXPECT_THROW(ReadResponseBytes(noRows, reply, block), apache::thrift::protocol::TProtocolException);

    // A value union that sets two members keeps the first; a member of the wrong type is skipped
    // and leaves the value NULL.
    CLI::TColumnValue two;
    // Each setter marks its own member as set and leaves the other alone, so the writer puts both
    // into the bytes. A reader that let the later one win would return a STRING cell with seven
    // instead of I32 with 7.
    two.__set_i32Val(CLI::TI32Value());
    two.i32Val.__set_value(7);
    two.__set_stringVal(CLI::TStringValue());
    two.stringVal.__set_value("seven");
    ReadResponseBytes(Bytes([&](TBinaryProtocol& p) { Reply({{two}}).write(&p); }), reply, block);
    size_t count = 0;
    const DravoCompactCell* row = block.GetRow(0, count);
    // Two members in one value must still give one cell, or the values behind it in a row would
    // move to the wrong columns.
    ASSERT_EQ(1u, count);
    EXPECT_EQ(DravoCellKind::I32, row[0].m_kind);
    EXPECT_EQ(7, row[0].m_integer);
}
} // namespace ZEVO_UNITY_ID
