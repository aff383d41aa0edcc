// What every Zevo result set shares: the statement's client, the current-row context the client
// fills and reads, the background fetch thread, and a query that runs at most once.
#ifndef KORVA_DRAVO_DRAVORESULTSETBASE_H
#define KORVA_DRAVO_DRAVORESULTSETBASE_H

#include "SQLEngine/DSIExtSimpleResultSet.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <memory>

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace DSI
{
class DSIResultSetColumns;
}

namespace Dravo
{
struct DravoCompactCell;
class DravoFetchThread;
class DravoStatement;
class IDravoZevoClient;
struct DravoSettings;

class DravoResultSetBase : public SQLEngine::DSIExtSimpleResultSet
{
public:
    // The columns (may be null) stay owned by the caller. The result set reads through the
    // statement's client unless it is given one of its own (taken over).
    DravoResultSetBase(
        DravoStatement& in_statement, DravoSettings& in_settings, DSI::DSIResultSetColumns* in_columns,
        Support::AutoPtr<IDravoZevoClient> in_ownClient = Support::AutoPtr<IDravoZevoClient>());

    // Stops and joins the fetch thread, then lets go of an own client.
    ~DravoResultSetBase() override;

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;
    // Integers, doubles and booleans that came as their own kind, decimal text in the form the
    // driver prints decimals, whole strings and timestamps in the form the server writes them
    // (into the structure, or as the driver's text when it fits whole), straight from the compact
    // block; all else is not served here.
    DSI::DSIDirectResult RetrieveDirect(korva_uint16 in_column, DSI::DSIDirectForm in_form,
                                        korva_int16 in_fractionDigits, void* out_buffer,
                                        korva_int64 in_bufferLength, korva_int64& out_length) override;

    // A ZevoServer1 row is text to be split, and a key-value row is parsed too: never served
    // directly.
    bool HasDirectRetrieval() const override { return !AreRowsParsed(); }

    // A text row whose values could not be told apart is refused here, and by every read of it.
    void CheckCurrentRow() override;

    // Whether a decimal's text is the text the driver would print for its value (an optional
    // minus, no leading zeros and none before the point of a value below 1, every fraction digit
    // kept, at most in_maxScale of them; zero as 0), with at most in_maxIntegerDigits digits before
    // the point, so that it may be handed on as it is.
    static bool IsPrintedDecimalText(const char* in_text, korva_uint32 in_length, korva_int32 in_maxScale,
                                     korva_int32 in_maxIntegerDigits = INT32_MAX);

    bool HasRowCount() override;

    // Never known.
    korva_uint32 GetRowCount() override;

    // Sends the query at prepare time (unless FastSQLPrepare) so that its columns are known.
    DSI::IColumns* GetSelectColumns() override;

    // Zevo result sets have no table names: "DravoIllegalOperation".
    void GetCatalogName(Support::korva_wstring& out_name) override;
    void GetSchemaName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_name) override;

    bool IsOffsetSupported() override;

    // Runs the client's query unless it ran, then sets up the column information.
    virtual void ExecuteQueryAtMostOnce();

    // Does nothing; false.
    bool GetData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                 korva_int32 in_maxSize);

    IDravoZevoClient* GetZevoClient() { return m_client; }

protected:
    void DoCloseCursor() override;

    // Rows cannot be read twice from one execution: a table read again (a rewind, or the cursor
    // closed and moved again) runs its query anew at its next move.
    void MoveToBeforeFirstRow() override;

    bool MoveToNextRow() override;

    // Sets m_selectColumns once the columns are known; false while they are not.
    virtual bool InitializeSelectColumns() = 0;

    // True once the query may be sent before execution, so that asking for columns may run it.
    virtual bool MayExecuteBeforeExecution() { return true; }

    // Declared first, so it outlives every use below.
    Support::AutoPtr<IDravoZevoClient> m_ownClient;
    DravoResultSetCurrentRowContext m_currentRowContext;
    DSI::DSIResultSetColumns* m_selectColumns;
    DravoStatement& m_statement;
    IDravoZevoClient* m_client;
    // The client's: how its rows are split and read.
    DravoRowReader& m_rowReader;
    DravoSettings& m_settings;
    Support::ILogger* m_log;
    Support::IWarningListener* m_warningListener;
    bool m_isKeyValueRows;
    DravoFetchThread* m_fetchThread;
    bool m_isColumnInfoInitialized;
    bool m_isRowParsingRequired;

    // The cursor went back before its first row after rows were read.
    bool m_isRestartPending;

    // Stops and deletes the fetch thread and forgets the current block, so that the next move
    // starts afresh.
    void ForgetRows();

    // Sets up the row context's column information once the columns are known.
    void InitializeColumnInfo();

private:
    // Whether every row is parsed after its move (text rows to split, key-value rows); the cells of
    // the others are served as the block holds them.
    bool AreRowsParsed() const { return m_isRowParsingRequired || m_isKeyValueRows; }

    // Finds the current row's cells for RetrieveDirect after a move of a result whose rows are
    // not parsed (compact blocks only), or forgets them.
    void FindDirectCells();
    void ForgetDirectCells()
    {
        m_directCells = nullptr;
        m_directCellCount = 0;
    }

    // Why the current row cannot be read, when it cannot: the rows after it still can.
    std::unique_ptr<Support::ErrorException> m_rowError;

    // The current row's cells when RetrieveDirect may serve them (a compact block read without
    // parsing), found once per move rather than once per value; none otherwise.
    const DravoCompactCell* m_directCells = nullptr;
    std::size_t m_directCellCount = 0;

    // A direct cell's text in the current block, read only by the forms that take text, so that
    // the others do not load the block.
    const char* TextOf(const DravoCompactCell& in_cell) const;

    // Whether the column's values are of the type, as the row context knows them.
    bool IsColumnOfType(korva_uint16 in_column, Support::TDWType in_type) const;

    // RetrieveDirect's decimal text, with the column's shape; kept out of line so that the other
    // forms need no stack frame.
    [[gnu::noinline]] DSI::DSIDirectResult RetrieveDecimalText(korva_uint16 in_column, const char* in_text,
                                                               korva_uint32 in_textLength, void* out_buffer,
                                                               korva_int64 in_bufferLength,
                                                               korva_int64& out_length) const;

    // The fetch thread's next buffer into the context; a raised failure leaves no buffer.
    bool NextBuffer();
};
} // namespace Dravo
} // namespace Korva

#endif
