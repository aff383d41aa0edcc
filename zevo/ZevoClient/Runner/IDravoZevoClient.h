// The one seam through which the Zevo layer talks to a Zevo server.
#ifndef KORVA_DRAVO_IDRAVOZEVOCLIENT_H
#define KORVA_DRAVO_IDRAVOZEVOCLIENT_H

#include "dsi/Data/DSIResultSetColumns.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoRowReader;
struct DravoRowSetBuffer;

// A table as the server names it.
struct DravoTableName
{
    std::string m_schema;
    std::string m_table;
};

// A table and its columns, owned here.
struct DravoTableColumns
{
    std::string m_schema;
    std::string m_table;
    std::unique_ptr<DSI::DSIResultSetColumns> m_columns;
};

class IDravoZevoClient
{
public:
    virtual ~IDravoZevoClient() {}

    // Another client over this one's session and transport, with a query and an operation of
    // its own, owned by the caller; where the server runs one query per connection, a client
    // with a connection of its own. Null when this client's one query must serve.
    virtual Support::AutoPtr<IDravoZevoClient> CreateOperationClient()
    {
        return Support::AutoPtr<IDravoZevoClient>();
    }

    // Ends the waits of the call under way on this client and the exchange on its transport, so
    // that the call ends as cancelled (HY008); false when nothing was waiting. Callable from any
    // thread.
    virtual bool InterruptWait() { return false; }

    // Ends this client's own waits (not those of other clients on a shared transport), from any
    // thread: a reader that no longer wants the block its fetch thread waits for.
    virtual void EndOwnWaits() {}

    // Where the statement keeps its query time-out (seconds, 0 for none), which bounds the
    // client's statement work; not owned. A client without one bounds all its work by the
    // connection's time-out.
    virtual void SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds) { (void)in_seconds; }

    // Executes the stored query unless it already ran, or waits for the run StartAtMostOnce left.
    virtual void ExecuteAtMostOnce() = 0;

    // Sends the stored query unless it was sent, so that its columns can be read: a client whose
    // server runs statements asynchronously leaves the wait for the run to ExecuteAtMostOnce,
    // under the time-out in force then; any other runs it now.
    virtual void StartAtMostOnce() { ExecuteAtMostOnce(); }

    // Ends the server's operation of an executed statement whose rows nobody reads (a CREATE,
    // LOAD DATA or DROP the driver sends itself); never raises. A client without operations has
    // nothing to end.
    virtual void CloseExecutedOperation() {}

    // Fetches the next block into io_buffer; a failure is recorded there as the driver's error
    // (DravoRowSetBuffer::ThrowFailure raises it to the reader), never raised.
    virtual void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount) = 0;

    // On the fetch thread, once the reader has been handed the end of the rows: what is left to
    // tidy up (the operation's close) runs here, beside the reader, which has its answer already.
    // Never raises.
    virtual void AfterLastBlock() {}

    // The server's function names, sorted; asked for once.
    virtual const std::vector<std::string>& GetFunctions() = 0;

    // Replaces io_names with the names of all Zevo databases.
    virtual void GetSchemaNames(std::vector<std::string>& io_names) = 0;

    // Appends the result columns of the executed query.
    virtual void GetResultSetSchema(DSI::DSIResultSetColumns& io_columns) = 0;

    // Replaces io_names with the table names of the schema.
    virtual void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema) = 0;

    // Appends the columns of a table.
    virtual void GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                                const std::string& in_schema, const std::string& in_table) = 0;

    // Appends the schema and name of every table whose schema and name match the patterns ('%'
    // any run, '_' one character, '\' before either or itself for that character), asked of the
    // server in one request; false, with nothing asked, when the server takes no patterns (the
    // caller then walks the schemas).
    virtual bool GetTablesMatching(std::vector<DravoTableName>&, const std::string&, const std::string&)
    {
        return false;
    }

    // Appends every table matching the patterns with its columns in server order (the catalog
    // in_catalog in their descriptions), asked in one request; false when the server takes no
    // patterns. A table the server lists without columns is left out.
    virtual bool GetColumnsMatching(std::vector<DravoTableColumns>&, const std::string&, const std::string&,
                                    const std::string&)
    {
        return false;
    }

    // True from a successful execution of the stored query until SetQuery or the end of its data.
    virtual bool IsExecuted() = 0;

    // The reader has taken the end of the data: the query is over. Called on the reader's thread,
    // never by the fetch thread, so that the reader alone decides whether the query runs.
    virtual void OnEndOfData() = 0;

    // How the rows this client fetches are read: split, and each cell converted on request.
    virtual DravoRowReader& GetRowReader() = 0;

    // Stores the query and forgets the previous execution.
    virtual void SetQuery(const std::string& in_query) = 0;

    // Reaches the server and runs the "use" statement for the schema.
    virtual void TestConnection() = 0;

protected:
    // Sorted function names, filled by GetFunctions.
    std::vector<std::string> m_functionNames;
};
} // namespace Dravo
} // namespace Korva

#endif
