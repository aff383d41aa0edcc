#include "zevo/ZevoClient/Rows/DravoFetchResultsReader.h"

#include "zevo/ZevoClient/Rows/DravoCompactBlock.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslTransport.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocolT;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;

namespace
{
// Text is stored in pieces of at most this size, each only once its bytes are there, so that a
// declared length never decides an allocation by itself.
constexpr korva_uint32 FETCH_READER_TEXT_PIECE = 64 * 1024;
// The most cells (and rows) a block reserves ahead from a reply's declared row count.
constexpr std::size_t FETCH_READER_MOST_CELLS_RESERVED = 1024 * 1024;

template <class Transport> class FetchReplyReader
{
public:
    using Protocol = TBinaryProtocolT<Transport>;

    FetchReplyReader(Protocol& in_protocol, DravoCompactBlock& io_block)
        : m_protocol(in_protocol), m_transport(static_cast<Transport*>(in_protocol.getTransport().get())),
          m_block(io_block)
    {
    }

    void ReadMessage(CLI::TFetchResultsResp& out_reply)
    {
        std::string name;
        apache::thrift::protocol::TMessageType type;
        int32_t sequence = 0;
        m_protocol.readMessageBegin(name, type, sequence);
        // Refused before its body is skipped: a message that answers no call written may be
        // followed by anything, or by nothing at all.
        if (const auto* check = dynamic_cast<const DravoReplyCheck*>(&m_protocol))
        {
            check->CheckReply(name, type, sequence);
        }
        if (type == apache::thrift::protocol::T_EXCEPTION)
        {
            TApplicationException error;
            error.read(&m_protocol);
            EndMessage();
            throw error;
        }
        if (type != apache::thrift::protocol::T_REPLY || name != "FetchResults")
        {
            m_protocol.skip(apache::thrift::protocol::T_STRUCT);
            EndMessage();
            throw TApplicationException(type != apache::thrift::protocol::T_REPLY
                                            ? TApplicationException::INVALID_MESSAGE_TYPE
                                            : TApplicationException::WRONG_METHOD_NAME);
        }
        // The result structure: field 0 is the reply.
        bool hasReply = false;
        ReadStruct(
            [&](int16_t in_id, TType in_type)
            {
                if (in_id == 0 && in_type == apache::thrift::protocol::T_STRUCT)
                {
                    ReadResponse(out_reply);
                    hasReply = true;
                    return true;
                }
                return false;
            });
        EndMessage();
        if (!hasReply)
        {
            throw TApplicationException(TApplicationException::MISSING_RESULT,
                                        "FetchResults failed: unknown result");
        }
    }

    void ReadResponse(CLI::TFetchResultsResp& out_reply)
    {
        m_block.Clear();
        out_reply.results.rows.clear();
        // The reply is reused: what an earlier one carried must not count for this one.
        out_reply.__isset.results = false;
        out_reply.__isset.hasMoreRows = false;
        bool hasStatus = false;
        ReadStruct(
            [&](int16_t in_id, TType in_type)
            {
                switch (in_id)
                {
                case 1:
                    if (in_type != apache::thrift::protocol::T_STRUCT)
                    {
                        return false;
                    }
                    out_reply.status.read(&m_protocol);
                    hasStatus = true;
                    return true;
                case 2:
                    if (in_type != apache::thrift::protocol::T_BOOL)
                    {
                        return false;
                    }
                    m_protocol.readBool(out_reply.hasMoreRows);
                    out_reply.__isset.hasMoreRows = true;
                    return true;
                case 3:
                    if (in_type != apache::thrift::protocol::T_STRUCT)
                    {
                        return false;
                    }
                    ReadRowSet(out_reply.results);
                    out_reply.__isset.results = true;
                    return true;
                default:
                    return false;
                }
            });
        if (!hasStatus)
        {
            throw TProtocolException(TProtocolException::INVALID_DATA);
        }
    }

private:
    // Reads the fields of a structure; in_field reads the field it knows and returns true, or
    // returns false for one to skip.
    // The binary protocol writes no structure or field names, so the headers are read here: the
    // protocol's own calls clear a name string for every structure and field (most of a row's cost).
    template <typename Field> void ReadStruct(Field in_field)
    {
        for (;;)
        {
            int8_t type = 0;
            m_protocol.readByte(type);
            if (type == apache::thrift::protocol::T_STOP)
            {
                break;
            }
            int16_t id = 0;
            m_protocol.readI16(id);
            if (!in_field(id, static_cast<TType>(type)))
            {
                m_protocol.skip(static_cast<TType>(type));
            }
        }
    }

    void EndMessage()
    {
        m_protocol.readMessageEnd();
        m_transport->readEnd();
    }

    void ReadRowSet(CLI::TRowSet& out_rowSet)
    {
        bool hasOffset = false;
        bool hasRows = false;
        ReadStruct(
            [&](int16_t in_id, TType in_type)
            {
                if (in_id == 1 && in_type == apache::thrift::protocol::T_I64)
                {
                    m_protocol.readI64(out_rowSet.startRowOffset);
                    hasOffset = true;
                    return true;
                }
                if (in_id == 2 && in_type == apache::thrift::protocol::T_LIST)
                {
                    ReadList(
                        [this](uint32_t in_index, uint32_t in_count)
                        {
                            m_block.BeginRow();
                            ReadRow();
                            if (0 == in_index)
                            {
                                ReserveLikeFirstRow(in_count);
                            }
                        });
                    hasRows = true;
                    return true;
                }
                // The column-wise members are not the V1 form of rows: skipped.
                return false;
            });
        if (!hasOffset || !hasRows)
        {
            throw TProtocolException(TProtocolException::INVALID_DATA);
        }
    }

    // A list of structures, each read by in_element; a list of anything else is skipped. The
    // protocol checks the declared count against what the message can still hold.
    template <typename Element> void ReadList(Element in_element)
    {
        TType type;
        uint32_t count = 0;
        m_protocol.readListBegin(type, count);
        for (uint32_t i = 0; i < count; ++i)
        {
            if (type == apache::thrift::protocol::T_STRUCT)
            {
                if constexpr (std::is_invocable_v<Element, uint32_t, uint32_t>)
                {
                    in_element(i, count);
                }
                else
                {
                    in_element();
                }
            }
            else
            {
                m_protocol.skip(type);
            }
        }
        m_protocol.readListEnd();
    }

    // Once the first of in_count rows is in, room for all of them if they are as wide: the block
    // then fills without growing. The declared count is the wire's, so the room is capped; what
    // is reserved and never filled costs address space, not memory.
    void ReserveLikeFirstRow(uint32_t in_count)
    {
        std::size_t width = 0;
        m_block.GetRow(0, width);
        const std::size_t cells = std::min<std::size_t>(static_cast<std::size_t>(in_count) * width,
                                                        FETCH_READER_MOST_CELLS_RESERVED);
        m_block.Reserve(std::min<std::size_t>(in_count, FETCH_READER_MOST_CELLS_RESERVED), cells);
    }

    void ReadRow()
    {
        bool hasValues = false;
        ReadStruct(
            [&](int16_t in_id, TType in_type)
            {
                if (in_id == 1 && in_type == apache::thrift::protocol::T_LIST)
                {
                    ReadList([this] { ReadValue(m_block.AddCell()); });
                    hasValues = true;
                    return true;
                }
                return false;
            });
        if (!hasValues)
        {
            throw TProtocolException(TProtocolException::INVALID_DATA);
        }
    }

    // One value union: the first member read is the cell's.
    void ReadValue(DravoCompactCell& io_cell)
    {
        ReadStruct(
            [&](int16_t in_id, TType in_type)
            {
                if (in_type != apache::thrift::protocol::T_STRUCT || in_id < 1 || in_id > 7 ||
                    io_cell.m_kind != DravoCellKind::NONE)
                {
                    return false;
                }
                io_cell.m_kind = static_cast<DravoCellKind>(in_id);
                ReadStruct([&](int16_t in_memberId, TType in_memberType)
                           { return in_memberId == 1 && ReadMemberValue(io_cell, in_memberType); });
                return true;
            });
    }

    bool ReadMemberValue(DravoCompactCell& io_cell, TType in_type)
    {
        switch (io_cell.m_kind)
        {
        case DravoCellKind::BOOLEAN:
        {
            if (in_type != apache::thrift::protocol::T_BOOL)
            {
                return false;
            }
            bool value = false;
            m_protocol.readBool(value);
            io_cell.m_integer = value ? 1 : 0;
            break;
        }
        case DravoCellKind::BYTE:
        {
            if (in_type != apache::thrift::protocol::T_BYTE)
            {
                return false;
            }
            int8_t value = 0;
            m_protocol.readByte(value);
            io_cell.m_integer = value;
            break;
        }
        case DravoCellKind::I16:
        {
            if (in_type != apache::thrift::protocol::T_I16)
            {
                return false;
            }
            int16_t value = 0;
            m_protocol.readI16(value);
            io_cell.m_integer = value;
            break;
        }
        case DravoCellKind::I32:
        {
            if (in_type != apache::thrift::protocol::T_I32)
            {
                return false;
            }
            int32_t value = 0;
            m_protocol.readI32(value);
            io_cell.m_integer = value;
            break;
        }
        case DravoCellKind::I64:
        {
            if (in_type != apache::thrift::protocol::T_I64)
            {
                return false;
            }
            int64_t value = 0;
            m_protocol.readI64(value);
            io_cell.m_integer = value;
            break;
        }
        case DravoCellKind::DOUBLE:
            if (in_type != apache::thrift::protocol::T_DOUBLE)
            {
                return false;
            }
            m_protocol.readDouble(io_cell.m_double);
            break;
        case DravoCellKind::STRING:
            if (in_type != apache::thrift::protocol::T_STRING)
            {
                return false;
            }
            ReadText(io_cell);
            break;
        case DravoCellKind::NONE:
            return false;
        }
        io_cell.m_hasValue = true;
        return true;
    }

    void ReadText(DravoCompactCell& io_cell)
    {
        int32_t size = 0;
        m_protocol.readI32(size);
        if (size < 0)
        {
            throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
        }
        m_transport->checkReadBytesAvailable(size);
        io_cell.m_textOffset = m_block.TextEnd();
        io_cell.m_textLength = static_cast<korva_uint32>(size);
        korva_uint32 left = static_cast<korva_uint32>(size);
        while (left > 0)
        {
            const korva_uint32 piece = std::min(left, FETCH_READER_TEXT_PIECE);
            char* room = m_block.AppendText(piece);
            m_transport->readAll(reinterpret_cast<uint8_t*>(room), piece);
            left -= piece;
        }
    }

    Protocol& m_protocol;
    Transport* m_transport;
    DravoCompactBlock& m_block;
};

// Runs in_read with the reader of the protocol's concrete type: the stacks the client factory
// builds (buffered, SASL and HTTP), else the binary protocol over any transport.
template <typename Read>
void WithFetchReplyReader(apache::thrift::protocol::TProtocol& in_protocol, DravoCompactBlock& io_block,
                          Read in_read)
{
    using apache::thrift::transport::TBufferedTransport;
    using apache::thrift::transport::TSaslTransport;
    using apache::thrift::transport::TTransport;
    if (auto* buffered = dynamic_cast<TBinaryProtocolT<TBufferedTransport>*>(&in_protocol))
    {
        FetchReplyReader<TBufferedTransport> reader(*buffered, io_block);
        in_read(reader);
        return;
    }
    if (auto* sasl = dynamic_cast<TBinaryProtocolT<TSaslTransport>*>(&in_protocol))
    {
        FetchReplyReader<TSaslTransport> reader(*sasl, io_block);
        in_read(reader);
        return;
    }
    if (auto* http = dynamic_cast<TBinaryProtocolT<DravoTHttpClient>*>(&in_protocol))
    {
        FetchReplyReader<DravoTHttpClient> reader(*http, io_block);
        in_read(reader);
        return;
    }
    if (auto* binary = dynamic_cast<TBinaryProtocolT<TTransport>*>(&in_protocol))
    {
        FetchReplyReader<TTransport> reader(*binary, io_block);
        in_read(reader);
        return;
    }
    throw TProtocolException(TProtocolException::NOT_IMPLEMENTED, "FetchResults needs the binary protocol");
}
} // namespace

void DravoFetchResultsReader::ReadReply(apache::thrift::protocol::TProtocol& in_protocol,
                                        CLI::TFetchResultsResp& out_reply, DravoCompactBlock& out_block)
{
    WithFetchReplyReader(in_protocol, out_block, [&](auto& in_reader) { in_reader.ReadMessage(out_reply); });
}

void DravoFetchResultsReader::ReadResponse(apache::thrift::protocol::TProtocol& in_protocol,
                                           CLI::TFetchResultsResp& out_reply, DravoCompactBlock& out_block)
{
    WithFetchReplyReader(in_protocol, out_block, [&](auto& in_reader) { in_reader.ReadResponse(out_reply); });
}
} // namespace Dravo
} // namespace Korva
