// Requests and time of each user call through the driver (unixODBC), beside a bare Thrift client
// that makes the requests answering the same call, against one test ZevoServer2 in one run. The
// requests are counted in the server's request log (exact); the times are medians of the repeats,
// driver and bare client in turn, and only their ratio means anything on a shared machine. Usage:
//   ZevoRoundTripsBench <port> <request log> <repeats>
// bench/round_trips.sh starts the server (with and without extra schemas) and runs it.
#include "TCLIService.h"

#include "OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Korva::Dravo::CLI;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;

namespace
{
// Both sides send this same text, so the ratio compares equal work. The filter on one id keeps the
// result small, and the time is then mostly that of the requests.
const char* const QUERY = "SELECT id, name FROM sample WHERE id = 1";

using OdbcBench::Check;
using OdbcBench::Drain;
using OdbcBench::DriverConnection;
using OdbcBench::NewOdbc3Environment;
using OdbcBench::ZevoServer2Keys;

// Overloads the ODBC Check by its argument types, for the statuses in Thrift replies. A status
// other than the two successes ends the process with code 1. std::exit does not unwind main, so
// the sessions open there are not closed by their destructors.
void Check(const TStatus& in_status, const char* in_what)
{
    if (in_status.statusCode != TStatusCode::SUCCESS_STATUS &&
        in_status.statusCode != TStatusCode::SUCCESS_WITH_INFO_STATUS)
    {
        std::fprintf(stderr, "%s failed: %s\n", in_what, in_status.errorMessage.c_str());
        std::exit(1);
    }
}

// The bare client: one socket, one session, each request as a careful client sends it.
class BareClient
{
public:
    using Protocol = apache::thrift::protocol::TBinaryProtocolT<TBufferedTransport>;

    // Each member is built from the one before it: the buffer wraps the socket, and the client's
    // protocol wraps the buffer. Reads are buffered in 65536 bytes and writes in 4096, as requests
    // are small and result blocks can be large.
    explicit BareClient(int in_port)
        : m_socket(std::make_shared<TSocket>("127.0.0.1", in_port)),
          m_transport(std::make_shared<TBufferedTransport>(m_socket, 65536, 4096)),
          m_client(std::make_shared<Protocol>(m_transport))
    {
        // Building the objects connects nothing. The socket has to be open before OpenSession, the
        // first request written to it.
        m_socket->open();
        TOpenSessionReq open;
        TOpenSessionResp session;
        m_client.OpenSession(session, open);
        Check(session.status, "OpenSession");
        // Statement and catalog requests carry this handle, so it is kept only once the status has
        // passed the check.
        m_session = session.sessionHandle;
    }

    ~BareClient()
    {
        // The session is closed while the transport is still open, because CloseSession is itself
        // a request. A client made inside a measured call therefore adds two requests of its own,
        // OpenSession and CloseSession.
        TCloseSessionReq close;
        close.sessionHandle = m_session;
        TCloseSessionResp closed;
        m_client.CloseSession(closed, close);
        m_transport->close();
    }

    // A statement's rows: execute, describe, fetch until an empty block, close.
    size_t Query(const std::string& in_statement)
    {
        // A one-row result that arrives in the first block costs five requests: execute, metadata,
        // the fetch with the row, the empty fetch and the close. With a session opened and closed
        // around it, as in the first call of the table, that makes seven.
        TExecuteStatementReq execute;
        execute.sessionHandle = m_session;
        execute.statement = in_statement;
        TExecuteStatementResp executed;
        m_client.ExecuteStatement(executed, execute);
        Check(executed.status, "ExecuteStatement");
        TGetResultSetMetadataReq describe;
        describe.operationHandle = executed.operationHandle;
        TGetResultSetMetadataResp described;
        m_client.GetResultSetMetadata(described, describe);
        Check(described.status, "GetResultSetMetadata");
        return FetchAndClose(executed.operationHandle);
    }

    size_t Tables(const std::string& in_schema, const std::string& in_table)
    {
        TGetTablesReq request;
        request.sessionHandle = m_session;
        // The schema and table names are optional fields in Thrift. The __set_ methods also mark
        // them as present; a plain assignment would leave them out of the request.
        request.__set_schemaName(in_schema);
        request.__set_tableName(in_table);
        TGetTablesResp reply;
        m_client.GetTables(reply, request);
        Check(reply.status, "GetTables");
        return FetchAndClose(reply.operationHandle);
    }

    size_t Columns(const std::string& in_schema, const std::string& in_table)
    {
        TGetColumnsReq request;
        request.sessionHandle = m_session;
        request.__set_schemaName(in_schema);
        request.__set_tableName(in_table);
        TGetColumnsResp reply;
        m_client.GetColumns(reply, request);
        Check(reply.status, "GetColumns");
        return FetchAndClose(reply.operationHandle);
    }

private:
    // Shared end of the statement and catalog calls: reads what is left of an operation, closes it
    // and returns the number of rows. The handle must come from a reply whose status was already
    // checked.
    size_t FetchAndClose(const TOperationHandle& in_operation)
    {
        TFetchResultsReq fetch;
        fetch.operationHandle = in_operation;
        fetch.orientation = TFetchOrientation::FETCH_NEXT;
        // A limit for each block, not for the result. With full blocks, 25000 rows take four
        // fetches: 10000, 10000, 5000 and the empty one that ends the loop.
        fetch.maxRows = 10000;
        size_t rows = 0;
        for (;;)
        {
            TFetchResultsResp block;
            m_client.FetchResults(block, fetch);
            Check(block.status, "FetchResults");
            if (block.results.rows.empty())
            {
                break;
            }
            rows += block.results.rows.size();
        }
        TCloseOperationReq close;
        close.operationHandle = in_operation;
        TCloseOperationResp closed;
        m_client.CloseOperation(closed, close);
        return rows;
    }

    // Declaration order matters: members are initialised in this order, and the transport needs
    // the socket just as the client needs the transport.
    std::shared_ptr<TSocket> m_socket;
    std::shared_ptr<TBufferedTransport> m_transport;
    TCLIServiceClientT<Protocol> m_client;
    TSessionHandle m_session;
};

// ODBC declares its input strings as non-const SQLCHAR pointers, hence the casts. The callers pass
// SQL_NTS as the length, so the text must end in a null character.
SQLCHAR* Text(const char* in_text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(in_text));
}

// The requests the server logged since in_from lines, and over how many TCP connections.
struct Logged
{
    // Counts the whole log, skipped lines included, so the value from one reading can serve as
    // in_from of the next. The other two fields cover only the lines after in_from.
    size_t m_lines = 0;
    size_t m_requests = 0;
    size_t m_connections = 0;
};

// Takes each log line as one request. Whatever reaches the log between two readings is charged to
// the measured call, so nothing else may use the server meanwhile. A log that can't be opened
// reads as empty and gives zeros.
Logged CountSince(const std::string& in_path, size_t in_from)
{
    std::ifstream log(in_path);
    std::string line;
    Logged logged;
    std::set<std::string> connections;
    while (std::getline(log, line))
    {
        // Compares before it increments: with in_from = 3 the lines numbered 0, 1 and 2 are
        // skipped and the fourth is the first one counted.
        if (logged.m_lines++ < in_from)
        {
            continue;
        }
        ++logged.m_requests;
        const size_t at = line.find("\"conn\": ");
        if (std::string::npos != at)
        {
            // The 8 is the length of the searched key with its quotes, colon and space; the value
            // runs from there to the next comma. The set drops repeats, so lines with connections
            // 7, 7 and 9 give three requests over two connections. A line without the key still
            // counts as a request.
            connections.insert(line.substr(at + 8, line.find(',', at) - at - 8));
        }
    }
    logged.m_connections = connections.size();
    return logged;
}

// What one side of a call, driver or bare client, has gathered: the counts of its counted run and
// the seconds of its timed runs.
struct Side
{
    Logged m_logged;
    std::vector<double> m_seconds;

    // Sorts the samples in place, so their run order is lost. An even number of samples gives the
    // upper of the middle two: 1, 2, 3, 4 gives 3. No samples give 0.
    double Median()
    {
        std::sort(m_seconds.begin(), m_seconds.end());
        return m_seconds.empty() ? 0.0 : m_seconds[m_seconds.size() / 2];
    }
};

// Runs the call once, timed, and with in_isCounted counts the requests it made.
void Measure(const std::string& in_log, const std::function<void()>& in_call, Side& io_side,
             bool in_isCounted)
{
    // The log is read before the clock starts and again after it stops, so the cost of reading a
    // growing log stays out of the time.
    const size_t before = in_isCounted ? CountSince(in_log, 0).m_lines : 0;
    const auto start = std::chrono::steady_clock::now();
    in_call();
    io_side.m_seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (in_isCounted)
    {
        // Replaces the counts instead of adding to them. Uncounted runs leave them alone, so the
        // figures of the counted run last until they are printed.
        io_side.m_logged = CountSince(in_log, before);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s <port> <request log> <repeats>\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const std::string log = argv[2];
    // atoi gives 0 for text that is not a number, and the lower bound of 1 turns that or a
    // negative value into one repeat, so the medians have at least one sample.
    const int repeats = std::max(1, std::atoi(argv[3]));
    const std::string keys = ZevoServer2Keys("Zevo", std::to_string(port));

    const SQLHENV environment = NewOdbc3Environment();
    // These connections are opened before the first log reading, so their opening is charged to no
    // call. The lambdas below hold them by reference and reuse them for each run.
    DriverConnection native(environment, keys + "UseNativeQuery=1;");
    DriverConnection translated(environment, keys);
    BareClient bare(port);

    // One row of the printed table: the same user call made through the driver and by the bare
    // client. Both take no arguments, so Measure can run either.
    struct Call
    {
        const char* m_name;
        std::function<void()> m_driver;
        std::function<void()> m_bare;
    };
    const Call calls[] = {
        {"connect, query, disconnect",
         [&]
         {
             // A local object, so connecting and disconnecting both happen inside the call: its
             // destructor has run before Measure stops the clock and reads the log again.
             DriverConnection connection(environment, keys + "UseNativeQuery=1;");
             Check(SQLExecDirect(connection.m_statement, Text(QUERY), SQL_NTS), SQL_HANDLE_STMT,
                   connection.m_statement, "SQLExecDirect");
             Drain(connection.m_statement);
         },
         [&]
         {
             BareClient connection(port);
             connection.Query(QUERY);
         }},
        {"one-row query, native road",
         [&]
         {
             Check(SQLExecDirect(native.m_statement, Text(QUERY), SQL_NTS), SQL_HANDLE_STMT,
                   native.m_statement, "SQLExecDirect");
             Drain(native.m_statement);
         },
         [&] { bare.Query(QUERY); }},
        {"one-row query, translated road",
         [&]
         {
             Check(SQLExecDirect(translated.m_statement, Text(QUERY), SQL_NTS), SQL_HANDLE_STMT,
                   translated.m_statement, "SQLExecDirect");
             Drain(translated.m_statement);
         },
         [&] { bare.Query(QUERY); }},
        {"prepare + execute, translated",
         [&]
         {
             Check(SQLPrepare(translated.m_statement, Text(QUERY), SQL_NTS), SQL_HANDLE_STMT,
                   translated.m_statement, "SQLPrepare");
             Check(SQLExecute(translated.m_statement), SQL_HANDLE_STMT, translated.m_statement, "SQLExecute");
             Drain(translated.m_statement);
         },
         [&] { bare.Query(QUERY); }},
        {"SQLTables(default, %, TABLE)",
         [&]
         {
             Check(SQLTables(translated.m_statement, nullptr, 0, Text("default"), SQL_NTS, Text("%"), SQL_NTS,
                             Text("TABLE"), SQL_NTS),
                   SQL_HANDLE_STMT, translated.m_statement, "SQLTables");
             Drain(translated.m_statement);
         },
         [&] { bare.Tables("default", "%"); }},
        {"SQLColumns(default, alltypes)",
         [&]
         {
             Check(SQLColumns(translated.m_statement, nullptr, 0, Text("default"), SQL_NTS, Text("alltypes"),
                              SQL_NTS, nullptr, 0),
                   SQL_HANDLE_STMT, translated.m_statement, "SQLColumns");
             Drain(translated.m_statement);
         },
         [&] { bare.Columns("default", "alltypes"); }},
        {"SQLGetTypeInfo(ALL)",
         [&]
         {
             Check(SQLGetTypeInfo(translated.m_statement, SQL_ALL_TYPES), SQL_HANDLE_STMT,
                   translated.m_statement, "SQLGetTypeInfo");
             Drain(translated.m_statement);
         },
         // The types are the driver's own knowledge: a bare client asks nothing.
         [] {}},
        {"SQLPrimaryKeys(default, sample)",
         [&]
         {
             Check(SQLPrimaryKeys(translated.m_statement, nullptr, 0, Text("default"), SQL_NTS,
                                  Text("sample"), SQL_NTS),
                   SQL_HANDLE_STMT, translated.m_statement, "SQLPrimaryKeys");
             Drain(translated.m_statement);
         },
         // Zevo tables have no keys; the bare client asks whether the table is there.
         [&] { bare.Columns("default", "sample"); }},
    };

    // The column widths here match those of the row format below; change both together or the
    // table loses its alignment.
    std::printf("%-32s %9s %6s %10s   %9s %6s %10s %7s\n", "call", "requests", "conns", "driver ms",
                "requests", "conns", "bare ms", "ratio");
    for (const Call& call : calls)
    {
        Side driver;
        Side bareSide;
        // The first run of each is counted (and warms nothing that a user's first call would not
        // find warm: the connections are open already); then each in turn for the time.
        Measure(log, call.m_driver, driver, true);
        Measure(log, call.m_bare, bareSide, true);
        // Drops the time of the counted run, while the counts in m_logged stay. The medians then
        // rest on the repeats alone.
        driver.m_seconds.clear();
        bareSide.m_seconds.clear();
        for (int r = 0; r < repeats; ++r)
        {
            // The two sides alternate within each repeat, so a slow spell of the machine falls on
            // both and disturbs their ratio less.
            Measure(log, call.m_driver, driver, false);
            Measure(log, call.m_bare, bareSide, false);
        }
        const double driverMs = driver.Median() * 1000.0;
        const double bareMs = bareSide.Median() * 1000.0;
        // The dash stays where the bare client made no request, as for SQLGetTypeInfo, since
        // timing an empty function gives nothing to compare with. Otherwise 3 ms for the driver
        // against 2 ms for the bare client prints 1.50.
        char ratio[16] = "-";
        if ((0 != bareSide.m_logged.m_requests) && (bareMs > 0))
        {
            std::snprintf(ratio, sizeof(ratio), "%.2f", driverMs / bareMs);
        }
        std::printf("%-32s %9zu %6zu %10.3f   %9zu %6zu %10.3f %7s\n", call.m_name,
                    driver.m_logged.m_requests, driver.m_logged.m_connections, driverMs,
                    bareSide.m_logged.m_requests, bareSide.m_logged.m_connections, bareMs, ratio);
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return 0;
}
