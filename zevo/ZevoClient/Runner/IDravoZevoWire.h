// What the statement runner asks of one server protocol: send a statement, wait for its run, fetch
// a block of its rows, read its result columns, close it, and the catalog listings, each over the
// protocol's own transport with its own reconnects. The runner holds what both servers share (the
// stored query and whether it ran, the "use" before it, the at-most-once resend, the bounds of the
// calls); an adapter per server speaks the wire.
#ifndef KORVA_DRAVO_IDRAVOZEVOWIRE_H
#define KORVA_DRAVO_IDRAVOZEVOWIRE_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoColumnDescription.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <memory>
#include <string>
#include <vector>

namespace apache
{
namespace thrift
{
class TException;
}
} // namespace apache

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
}
namespace Dravo
{
class DravoClientWaits;
struct DravoRowSetBuffer;

// An operation the server opened for a statement, in the wire's own terms; the runner keeps it and
// hands it back for the statement's rows, columns and close.
class DravoWireOperation
{
public:
    virtual ~DravoWireOperation() = default;

    // The statement whose operation this is, for messages.
    std::string m_statement;

    // Open on the server: closed at the end of its rows, before another query runs, or with the
    // client.
    bool m_isOpen = true;

    // The result columns as the server described them, kept by the runner once read whole (so
    // that a failed read is not taken for a result without columns); null before.
    std::unique_ptr<const std::vector<DravoColumnDescription>> m_columns;
};

class IDravoZevoWire
{
public:
    // How far one send of a statement got.
    enum SendFate
    {
        SEND_NOT_SENT, // the request was not written whole: the server cannot have run it
        SEND_WRITTEN,  // written, no answer read
        SEND_ANSWERED, // the server answered the request itself
        SEND_POLLED    // the answer is the last status poll's
    };

    virtual ~IDravoZevoWire() = default;

    // A wire for another client of the same statement: the same transport and session, or where
    // the server runs one query per connection, a connection of its own.
    virtual std::unique_ptr<IDravoZevoWire> CreateOperationWire() = 0;

    // The deadline and cancel of this wire's calls and the time-outs they take.
    virtual DravoClientWaits& Waits() = 0;

    // Ends the waits of the call under way and the exchange on the transport (HY008); false when
    // nothing was waiting. Callable from any thread.
    virtual bool InterruptWait() = 0;

    // Ends this wire's own waits, not those of other clients on a shared transport.
    virtual void EndOwnWaits() = 0;

    // A call's bound ended one of its waits: the transport may be out of step.
    virtual void AfterEndedCall() {}

    // What escapes a call of this wire said in its server's terms; never returns.
    [[noreturn]] virtual void ThrowError(const apache::thrift::TException& in_exception) = 0;

    // The server keeps one result per connection: a statement sent for the runner's own needs
    // replaces the stored query's.
    virtual bool HasOneResultPerConnection() const = 0;

    // Reaches the server (the transport and, where the server has them, the session), said in the
    // connect's terms. A wire whose connection is its session tells it the connection's schema
    // too; otherwise the runner's "use" does.
    virtual void Open() = 0;

    // Whether the session is known to be in in_schema, so that no "use" is needed.
    virtual bool IsInSchema(const std::string& in_schema) = 0;

    // A "use" of in_schema ran in the session; empty: a statement may have changed its schema.
    virtual void SetInSchema(const std::string& in_schema) = 0;

    // One send of in_statement: io_fate tells how far it got when a lost connection escapes as a
    // transport exception. in_isStartOnly leaves the run of a statement the server runs
    // asynchronously to WaitForRun. The server's answer is kept in the operation; CheckSent reads
    // it. out_isSessionLost: the server answered that it no longer knows the session, before
    // running the statement.
    virtual std::unique_ptr<DravoWireOperation> Send(const std::string& in_statement, bool in_isStartOnly,
                                                     SendFate& io_fate, bool& out_isSessionLost) = 0;

    // Raises the failure the server answered the sent statement with; true when the statement runs
    // on and WaitForRun is to wait for it.
    virtual bool CheckSent(DravoWireOperation& in_operation, SendFate in_fate) = 0;

    // A new session in place of one the server no longer knows; a wire without sessions has none.
    virtual void RenewSession() {}

    // Waits for the run of a statement sent start-only; an operation whose wait the call's bound
    // ended is cancelled and closed on the server.
    virtual void WaitForRun(DravoWireOperation& io_operation) = 0;

    // What one fetch of a block came to.
    enum FetchOutcome
    {
        FETCH_BLOCK, // a block, or a failure the server or the transport gave, is in the buffer
        FETCH_LAST,  // the operation has no more rows: it is to be closed
        FETCH_ENDED  // the driver's own error ended it (a wait the call's bound ended among them)
    };

    // The next block of the operation's rows into io_buffer; a failure is kept there, never
    // raised.
    virtual FetchOutcome FetchBlock(DravoWireOperation& io_operation, DravoRowSetBuffer& io_buffer,
                                    korva_int32 in_rowCount) = 0;

    // The text of the first column of every row of the operation, which is then closed.
    virtual void FetchFirstColumn(DravoWireOperation& io_operation, std::vector<std::string>& out_values) = 0;

    // The result columns of the operation as the server describes them, unnamed: the runner asks
    // once and names them.
    virtual void ResultColumns(DravoWireOperation& io_operation,
                               std::vector<DravoColumnDescription>& out_columns) = 0;

    // Closes the operation under the bound for tidying up; never raises.
    virtual void CloseQuietly(DravoWireOperation& io_operation) = 0;

    // After a wait of the operation that the call's bound ended: the server is asked to cancel and
    // close it, without holding up the call.
    virtual void TidyUpEnded(DravoWireOperation& io_operation) = 0;

    // The client ends: its open operation, if any, is closed over the transport as it is (never a
    // new connection for that); never raises.
    virtual void CloseAtEnd(DravoWireOperation* io_operation) = 0;

    // The catalog listings, as IDravoZevoClient gives them.
    virtual void SchemaNames(std::vector<std::string>& io_names) = 0;
    virtual void TableNames(std::vector<std::string>& io_names, const std::string& in_schema) = 0;
    virtual void TableColumns(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                              const std::string& in_schema, const std::string& in_table) = 0;
    virtual bool TablesMatching(std::vector<DravoTableName>&, const std::string&, const std::string&)
    {
        return false;
    }
    virtual bool ColumnsMatching(std::vector<DravoTableColumns>&, const std::string&, const std::string&,
                                 const std::string&)
    {
        return false;
    }
};
} // namespace Dravo
} // namespace Korva

#endif
