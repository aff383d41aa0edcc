// Fetches every row of a query from a ZevoServer2 with nothing but the Thrift client generated with
// templates (the binary protocol over the concrete transport, no virtual calls per value): one
// session, one statement, FetchResults in blocks until an empty one, every cell decoded to a native
// value by its column's type (decimal text to a scaled integer, timestamp text to its fields). This
// is the reference the driver's own fetching is compared with. Usage:
//   ZevoThriftFetchBench <port> <rows per fetch> <query> [sasl user] [sasl password]
// With a user, the SASL PLAIN negotiation runs first and the data travels in SASL frames.
#include "TCLIService.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Korva::Dravo::CLI;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TFramedTransport;
using apache::thrift::transport::TSocket;

namespace
{
// Calendar fields as read from the text, with no range check; the fraction is in nanoseconds, so
// ".5" is held as 500000000.
struct Timestamp
{
    int m_year, m_month, m_day, m_hour, m_minute, m_second;
    uint32_t m_fraction;
};

// What the decoded cells add up to, so that no decoding is optimised away.
struct Totals
{
    // Mixes numbers, decimals and timestamps, so it has meaning just as a checksum between runs
    // over the same rows.
    double m_sum = 0;
    uint64_t m_textBytes = 0;
    uint64_t m_nulls = 0;
};

// Reads a run of digits and leaves the cursor on the first character that is not one. Without a
// digit it returns 0 and does not move, which lets ParseTimestamp go on over missing parts.
int Digits(const char*& io_text, const char* in_end)
{
    int value = 0;
    while (io_text < in_end && *io_text >= '0' && *io_text <= '9')
    {
        value = value * 10 + (*io_text++ - '0');
    }
    return value;
}

// Fills every field and returns true if the whole text was consumed. Separators are optional, so
// "2024-03-05" is accepted with a time of 0:0:0, while an unexpected character stops the cursor,
// leaves the later fields 0 and gives false.
bool ParseTimestamp(const std::string& in_text, Timestamp& out_value)
{
    const char* p = in_text.data();
    const char* end = p + in_text.size();
    out_value.m_year = Digits(p, end);
    if (p < end && *p == '-')
    {
        ++p;
    }
    out_value.m_month = Digits(p, end);
    if (p < end && *p == '-')
    {
        ++p;
    }
    out_value.m_day = Digits(p, end);
    if (p < end && *p == ' ')
    {
        ++p;
    }
    out_value.m_hour = Digits(p, end);
    if (p < end && *p == ':')
    {
        ++p;
    }
    out_value.m_minute = Digits(p, end);
    if (p < end && *p == ':')
    {
        ++p;
    }
    out_value.m_second = Digits(p, end);
    out_value.m_fraction = 0;
    if (p < end && *p == '.')
    {
        ++p;
        // The first fraction digit is worth 100000000 ns and each further one a tenth of that:
        // ".123" gives 123000000. After nine digits the scale is 0, so more digits are consumed
        // but add nothing.
        uint32_t scale = 100000000;
        while (p < end && *p >= '0' && *p <= '9')
        {
            out_value.m_fraction += static_cast<uint32_t>(*p++ - '0') * scale;
            scale /= 10;
        }
    }
    return p == end;
}

// Decimal text to an unscaled integer and its scale.
bool ParseDecimal(const std::string& in_text, int64_t& out_unscaled, int& out_scale)
{
    const char* p = in_text.data();
    const char* end = p + in_text.size();
    // The sign is remembered here and applied after the loop, so the digits accumulate as a
    // positive number: "-12.50" becomes 1250 with scale 2, then -1250.
    const bool negative = (p < end && *p == '-');
    p += negative ? 1 : 0;
    out_unscaled = 0;
    out_scale = 0;
    bool fraction = false;
    for (; p < end; ++p)
    {
        // A second point fails this test, falls through to the digit check and is rejected there.
        if (*p == '.' && !fraction)
        {
            fraction = true;
            continue;
        }
        if (*p < '0' || *p > '9')
        {
            // On rejection the outputs keep what was read so far, without the sign.
            return false;
        }
        out_unscaled = out_unscaled * 10 + (*p - '0');
        out_scale += fraction ? 1 : 0;
    }
    out_unscaled = negative ? -out_unscaled : out_unscaled;
    return true;
}

// A case that finds its value adds it and returns; one whose value is not set breaks out of the
// switch to the NULL count at the end. The type comes from the result's metadata and decides which
// member of the cell is looked at.
void DecodeCell(const TColumnValue& in_value, int in_type, Totals& io_totals)
{
    switch (in_type)
    {
    case TTypeId::BIGINT_TYPE:
        if (in_value.i64Val.__isset.value)
        {
            io_totals.m_sum += static_cast<double>(in_value.i64Val.value);
            return;
        }
        break;
    case TTypeId::INT_TYPE:
        if (in_value.i32Val.__isset.value)
        {
            io_totals.m_sum += in_value.i32Val.value;
            return;
        }
        break;
    case TTypeId::DOUBLE_TYPE:
        if (in_value.doubleVal.__isset.value)
        {
            io_totals.m_sum += in_value.doubleVal.value;
            return;
        }
        break;
    case TTypeId::BOOLEAN_TYPE:
        if (in_value.boolVal.__isset.value)
        {
            io_totals.m_sum += in_value.boolVal.value ? 1 : 0;
            return;
        }
        break;
    case TTypeId::DECIMAL_TYPE:
        if (in_value.stringVal.__isset.value)
        {
            int64_t unscaled = 0;
            int scale = 0;
            ParseDecimal(in_value.stringVal.value, unscaled, scale);
            // The scale is added as well, so that its computation has a visible use: "12.50"
            // contributes 1250 + 2 = 1252.
            io_totals.m_sum += static_cast<double>(unscaled) + scale;
            return;
        }
        break;
    case TTypeId::TIMESTAMP_TYPE:
        if (in_value.stringVal.__isset.value)
        {
            Timestamp timestamp;
            ParseTimestamp(in_value.stringVal.value, timestamp);
            // Seconds and nanoseconds are simply summed: a time ending in ":05.5" contributes
            // 500000005.
            io_totals.m_sum += timestamp.m_second + timestamp.m_fraction;
            return;
        }
        break;
    // Types without a case of their own are taken as text, and their length is counted rather than
    // their content.
    default:
        if (in_value.stringVal.__isset.value)
        {
            io_totals.m_textBytes += in_value.stringVal.value.size();
            return;
        }
        break;
    }
    ++io_totals.m_nulls;
}

// Ends the process on any status code but SUCCESS_STATUS, so the calls in Run can use their
// responses without a further test.
void Check(const TStatus& in_status, const char* in_operation)
{
    if (in_status.statusCode != TStatusCode::SUCCESS_STATUS)
    {
        std::fprintf(stderr, "%s failed: %s\n", in_operation, in_status.errorMessage.c_str());
        std::exit(1);
    }
}

// The SASL PLAIN negotiation of a Thrift SASL transport, on the open socket.
void NegotiatePlain(TSocket& io_socket, const std::string& in_user, const std::string& in_password)
{
    // One negotiation message: a status byte, the payload length as four bytes with the highest
    // first, then the payload. A length of 300 is sent as 0, 0, 1, 44.
    auto send = [&io_socket](uint8_t in_status, const std::string& in_payload)
    {
        uint8_t header[5] = {in_status, 0, 0, 0, 0};
        const uint32_t length = static_cast<uint32_t>(in_payload.size());
        for (int i = 0; i < 4; ++i)
        {
            header[1 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
        }
        io_socket.write(header, 5);
        io_socket.write(reinterpret_cast<const uint8_t*>(in_payload.data()), length);
        io_socket.flush();
    };
    send(1, "PLAIN");
    // The PLAIN message is an empty authorization identity, a NUL, the user, a NUL and the
    // password. The NULs are built by count because a "\0" literal would convert to an empty
    // string; user "ab" with password "cd" makes 6 bytes.
    send(2, std::string(1, '\0') + in_user + std::string(1, '\0') + in_password);
    uint8_t header[5];
    io_socket.readAll(header, 5);
    // The bytes are widened to unsigned before the shift; as plain uint8_t they would promote to
    // int, and 128 or more shifted by 24 does not fit there.
    const uint32_t length = (uint32_t(header[1]) << 24) | (uint32_t(header[2]) << 16) |
                            (uint32_t(header[3]) << 8) | uint32_t(header[4]);
    std::vector<uint8_t> payload(length);
    if (length > 0)
    {
        io_socket.readAll(payload.data(), length);
    }
    // Tested after the payload is read, because on a refusal the payload is printed as the reason.
    if (header[0] != 5)
    {
        std::fprintf(stderr, "SASL negotiation refused: %s\n",
                     std::string(payload.begin(), payload.end()).c_str());
        std::exit(1);
    }
}

// Expects a transport whose socket is already open, and closes it at the end. The concrete
// transport type is passed on to the protocol and client templates, so main can choose framed or
// buffered without a virtual call here.
template <typename Transport>
int Run(std::shared_ptr<Transport> in_transport, int64_t in_rowsPerFetch, const std::string& in_query)
{
    using Protocol = apache::thrift::protocol::TBinaryProtocolT<Transport>;
    TCLIServiceClientT<Protocol> client(std::make_shared<Protocol>(in_transport));

    // The measured time runs from opening the session to closing the operation; closing the
    // session is outside it.
    const auto start = std::chrono::steady_clock::now();
    TOpenSessionReq open;
    TOpenSessionResp session;
    client.OpenSession(session, open);
    Check(session.status, "OpenSession");

    TExecuteStatementReq execute;
    execute.sessionHandle = session.sessionHandle;
    execute.statement = in_query;
    TExecuteStatementResp executed;
    client.ExecuteStatement(executed, execute);
    Check(executed.status, "ExecuteStatement");

    TGetResultSetMetadataReq metadataRequest;
    metadataRequest.operationHandle = executed.operationHandle;
    TGetResultSetMetadataResp metadata;
    client.GetResultSetMetadata(metadata, metadataRequest);
    Check(metadata.status, "GetResultSetMetadata");
    std::vector<int> types;
    for (const TColumnDesc& column : metadata.schema.columns)
    {
        // A column described without a type entry is decoded as text; otherwise its first entry
        // decides.
        types.push_back(column.typeDesc.types.empty() ? TTypeId::STRING_TYPE
                                                      : column.typeDesc.types[0].primitiveEntry.type);
    }

    TFetchResultsReq fetch;
    fetch.operationHandle = executed.operationHandle;
    fetch.orientation = TFetchOrientation::FETCH_NEXT;
    fetch.maxRows = in_rowsPerFetch;
    uint64_t rows = 0;
    Totals totals;
    TFetchResultsResp block;
    while (true)
    {
        client.FetchResults(block, fetch);
        Check(block.status, "FetchResults");
        // An empty block is the end mark, not a short one, so the last call brings no row: 2500
        // rows in full blocks of 1000 take four calls.
        if (block.results.rows.empty())
        {
            break;
        }
        for (const TRow& row : block.results.rows)
        {
            // Bounded by both lists, so a row with more or fewer cells than the metadata has
            // columns is not read past either end.
            const size_t count = std::min(row.colVals.size(), types.size());
            for (size_t c = 0; c < count; ++c)
            {
                DecodeCell(row.colVals[c], types[c], totals);
            }
        }
        rows += block.results.rows.size();
    }
    TCloseOperationReq close;
    close.operationHandle = executed.operationHandle;
    TCloseOperationResp closed;
    client.CloseOperation(closed, close);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    TCloseSessionReq closeSession;
    closeSession.sessionHandle = session.sessionHandle;
    TCloseSessionResp sessionClosed;
    client.CloseSession(sessionClosed, closeSession);
    in_transport->close();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system time of the whole process, so connecting and any SASL negotiation count
    // here though not in the elapsed seconds.
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("bare Thrift: %llu rows in %.3f s: %.0f rows/s, peak RSS %ld KiB, CPU %.3f s (checksum %.0f, "
                "%llu text bytes, %llu NULLs)\n",
                static_cast<unsigned long long>(rows), seconds,
                (seconds > 0) ? static_cast<double>(rows) / seconds : 0.0, usage.ru_maxrss, cpu, totals.m_sum,
                static_cast<unsigned long long>(totals.m_textBytes),
                static_cast<unsigned long long>(totals.m_nulls));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s <port> <rows per fetch> <query> [sasl user] [sasl password]\n",
                     argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int64_t rowsPerFetch = std::atoll(argv[2]);
    const std::string query = argv[3];

    auto socket = std::make_shared<TSocket>("127.0.0.1", port);
    socket->open();
    if (argc > 4)
    {
        // Runs on the bare socket before a transport wraps it, since the negotiation messages
        // carry a status byte that the later data frames lack.
        NegotiatePlain(*socket, argv[4], (argc > 5) ? argv[5] : "");
        // After the negotiation, SASL data frames are a 4-byte length and the payload.
        return Run(std::make_shared<TFramedTransport>(socket), rowsPerFetch, query);
    }
    // 64 KiB to read and 4 KiB to write: result blocks are large, requests small.
    return Run(std::make_shared<TBufferedTransport>(socket, 65536, 4096), rowsPerFetch, query);
}
