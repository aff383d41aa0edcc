// Fetches every row of a query from a ZevoServer2 with nothing but the Thrift client: one
// session, one statement, FetchResults in blocks until an empty one, each value decoded once.
// This is the floor the driver's own fetching is compared with. Usage:
//   ZevoThriftFetchBench <port> [rows per fetch] [query]
#include "TCLIService.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Korva::Dravo::CLI;

namespace
{
// Reads each value the way a reader must: the set member, its flag and its value.
double Decode(const TRow& in_row, size_t& io_textBytes)
{
    double sum = 0;
    for (const TColumnValue& value : in_row.colVals)
    {
        if (value.__isset.i32Val && value.i32Val.__isset.value)
        {
            sum += value.i32Val.value;
        }
        else if (value.__isset.i64Val && value.i64Val.__isset.value)
        {
            sum += static_cast<double>(value.i64Val.value);
        }
        else if (value.__isset.doubleVal && value.doubleVal.__isset.value)
        {
            sum += value.doubleVal.value;
        }
        else if (value.__isset.stringVal && value.stringVal.__isset.value)
        {
            io_textBytes += value.stringVal.value.size();
        }
        else if (value.__isset.boolVal && value.boolVal.__isset.value)
        {
            sum += value.boolVal.value ? 1 : 0;
        }
    }
    return sum;
}

void Check(const TStatus& in_status, const char* in_operation)
{
    if (in_status.statusCode != TStatusCode::SUCCESS_STATUS)
    {
        std::fprintf(stderr, "%s failed: %s\n", in_operation, in_status.errorMessage.c_str());
        std::exit(1);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <port> [rows per fetch] [query]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int64_t rowsPerFetch = (argc > 2) ? std::atoll(argv[2]) : 1000;
    const std::string query = (argc > 3) ? argv[3] : "select * from bench";

    auto socket = std::make_shared<apache::thrift::transport::TSocket>("127.0.0.1", port);
    auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket);
    auto protocol = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport);
    TCLIServiceClient client(protocol);
    transport->open();

    const auto start = std::chrono::steady_clock::now();
    TOpenSessionReq open;
    TOpenSessionResp session;
    client.OpenSession(session, open);
    Check(session.status, "OpenSession");

    TExecuteStatementReq execute;
    execute.sessionHandle = session.sessionHandle;
    execute.statement = query;
    TExecuteStatementResp executed;
    client.ExecuteStatement(executed, execute);
    Check(executed.status, "ExecuteStatement");

    TFetchResultsReq fetch;
    fetch.operationHandle = executed.operationHandle;
    fetch.orientation = TFetchOrientation::FETCH_NEXT;
    fetch.maxRows = rowsPerFetch;
    size_t rows = 0;
    size_t textBytes = 0;
    double sum = 0;
    while (true)
    {
        TFetchResultsResp block;
        client.FetchResults(block, fetch);
        Check(block.status, "FetchResults");
        if (block.results.rows.empty())
        {
            break;
        }
        for (const TRow& row : block.results.rows)
        {
            sum += Decode(row, textBytes);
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
    transport->close();

    std::printf("bare Thrift: %zu rows in %.3f s: %.0f rows/s (checksum %.0f, %zu text bytes)\n", rows,
                seconds, (seconds > 0) ? static_cast<double>(rows) / seconds : 0.0, sum, textBytes);
    return 0;
}
