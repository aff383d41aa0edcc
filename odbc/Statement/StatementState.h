// Base of the statement's state objects (ODBC states S1 to S12): one virtual operation per
// statement call, the behaviour most states share (binding, description, attributes, cursor
// names, refusals), and the procedures the states use to prepare and execute.
#ifndef KORVA_ODBC_STATEMENTSTATE_H
#define KORVA_ODBC_STATEMENTSTATE_H

#include "odbc/Statement/CatalogFunctionId.h"
#include "odbc/Statement/NeedDataSource.h"
#include "support/DiagState.h"
#include "support/Variant.h"

#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <vector>

namespace Korva
{
namespace Support
{
class ErrorException;
}

namespace ODBC
{
class QueryManager;
class Statement;
class StatementState;

// What a state operation hands back: the state to install next (owned by the caller; null to
// stay) and the call's return code.
struct StatementTransition
{
    StatementState* m_nextState = nullptr;
    SQLRETURN m_returnCode = SQL_SUCCESS;
};

// The catalog function an SQLTables call really asks for: catalogs, schemas or table types only
// for its special argument patterns (never under SQL_ATTR_METADATA_ID), else the call itself.
CatalogFunctionId CheckForSQLTablesSpecialCases(CatalogFunctionId in_function,
                                                const std::vector<Support::Variant>& in_arguments,
                                                bool in_isMetadataId);

class StatementState
{
public:
    explicit StatementState(Statement* in_statement, bool in_hasCurrentRow = false)
        : m_statement(in_statement), m_hasCurrentRow(in_hasCurrentRow)
    {
    }
    virtual ~StatementState() {}

    StatementState(const StatementState&) = delete;
    StatementState& operator=(const StatementState&) = delete;

    // Binds a column in the current ARD; a null target unbinds it.
    virtual void SQLBindCol(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER in_target,
                            SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator);

    // Binds a parameter in the current APD and the IPD.
    virtual void SQLBindParameter(SQLUSMALLINT in_parameter, SQLSMALLINT in_ioType, SQLSMALLINT in_cType,
                                  SQLSMALLINT in_sqlType, SQLULEN in_columnSize, SQLSMALLINT in_decimalDigits,
                                  SQLPOINTER in_value, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator);

    // Asks the query manager to cancel while a cancelable call runs. The caller tells whether
    // a call was running when the cancel arrived: that one reading decides what the cancel
    // does, as the call may end while the cancel runs.
    virtual StatementState* SQLCancel(bool in_isCallRunning);

    // Refuses with 24000.
    virtual StatementState* SQLCloseCursor();

    virtual StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                                 SQLPOINTER out_characterAttribute,
                                                 SQLSMALLINT in_bufferLength, SQLSMALLINT* out_stringLength,
                                                 SQLLEN* out_numericAttribute) = 0;

    // Describes a column from the IRD.
    virtual void SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                 SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType,
                                 SQLULEN* out_columnSize, SQLSMALLINT* out_decimalDigits,
                                 SQLSMALLINT* out_nullable);

    // Refuses with HY010.
    virtual void SQLDescribeParam(SQLUSMALLINT in_parameter, SQLSMALLINT* out_dataType, SQLULEN* out_size,
                                  SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable);

    virtual StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) = 0;

    virtual StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) = 0;

    virtual StatementTransition SQLExecute() = 0;

    // Refuses with HY010.
    virtual StatementTransition SQLExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset,
                                                 SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus);

    virtual StatementTransition SQLFetch() = 0;

    virtual StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) = 0;

    // Unbinds the columns or resets the parameters; HY092 for an unknown option.
    virtual StatementState* SQLFreeStmt(SQLUSMALLINT in_option);

    // Copies the cursor name into the buffer.
    virtual void SQLGetCursorNameW(SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                   SQLSMALLINT* out_nameLength);

    virtual StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                           SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) = 0;

    // SQLFetch where the state stays as it is (a fetched state); nothing, with nothing changed,
    // when the call needs SQLFetch (every other state).
    virtual std::optional<SQLRETURN> SQLFetchInState() { return std::nullopt; }

    // Whether the state has a current row for SQLGetData to read (S6, S7): SQLGetData's direct
    // road serves no other state.
    bool HasCurrentRow() const { return m_hasCurrentRow; }

    // Reads the attribute through the attribute store.
    virtual void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                 SQLINTEGER* out_stringLength);

    virtual StatementTransition SQLMoreResults() = 0;

    // The query manager's parameter count.
    virtual void SQLNumParams(SQLSMALLINT* out_count);

    // The IRD's record count.
    virtual void SQLNumResultCols(SQLSMALLINT* out_count);

    // Refuses with HY010.
    virtual StatementTransition SQLParamData(SQLPOINTER* out_value);

    // Prepares the text and stays; the calling state chooses what follows.
    virtual StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length);

    // Refuses with HY010.
    virtual StatementTransition SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator);

    // The current result's row count, -1 when it has none.
    virtual SQLRETURN SQLRowCount(SQLLEN* out_rowCount);

    // Hands the name to the connection, which checks and stores it.
    virtual void SQLSetCursorNameW(SQLWCHAR* in_name, SQLSMALLINT in_length);

    virtual StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                          SQLUSMALLINT in_lockType) = 0;

    // Sets the attribute through the attribute store.
    virtual void SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length);

    // Whether the statement has an open cursor in this state.
    virtual bool HasCursor();

    virtual StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                                       std::vector<Support::Variant>& io_arguments) = 0;

    // SQL_DESC_COUNT is the only field SQLColAttribute answers without a result set (S2, S4);
    // any other is refused with 07005.
    StatementTransition DoColAttributeOnlyCount(SQLUSMALLINT in_field, SQLSMALLINT* out_stringLength,
                                                SQLLEN* out_numericAttribute);

    // Every column field of a result set (S3, S5 to S7).
    StatementTransition DoColAttributeAllFields(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                                SQLPOINTER out_characterAttribute,
                                                SQLSMALLINT in_bufferLength, SQLSMALLINT* out_stringLength,
                                                SQLLEN* out_numericAttribute);

    // False for the descriptor fields SQLColAttribute never answers.
    static bool IsSQLColAttributeField(SQLSMALLINT in_field);

    // The six attributes that describe the cursor and can only be set before preparation.
    static bool IsCursorAttribute(SQLINTEGER in_attribute);

protected:
    // Prepares the text into a new query manager (a direct execution when in_isDirect).
    void DoPrepare(SQLWCHAR* in_text, SQLINTEGER in_length, bool in_isDirect);

    // Prepares and executes the text; the execution's return code.
    SQLRETURN DoExecDirect(SQLWCHAR* in_text, SQLINTEGER in_length);

    // Executes the current query manager.
    SQLRETURN DoExecute();

    // A new query manager (owned by the caller) for the text; the IPD (with SQL_ATTR_ENABLE_AUTO_IPD)
    // and the IRD describe it unless it is a direct execution.
    QueryManager* InternalPrepare(SQLWCHAR* in_text, SQLINTEGER in_length, bool in_isDirect);

    // Runs the manager's statement: SQL_NEED_DATA before anything reaches the data store while a
    // data-at-execution value is pending, else the execution's SQL_SUCCESS or SQL_NO_DATA.
    SQLRETURN InternalExecute(QueryManager* in_queryManager);

    // Runs a catalog function into a new query manager.
    void DoExecuteCatalogFunction(CatalogFunctionId in_function, std::vector<Support::Variant>& io_arguments);

    // Prepares and goes to S3 for a result set, S2 otherwise.
    StatementTransition PrepareTransition(SQLWCHAR* in_text, SQLINTEGER in_length);

    // Executes directly and goes to S8 when a parameter needs data, else to S5 for a result set
    // and S4 otherwise.
    StatementTransition ExecDirectTransition(SQLWCHAR* in_text, SQLINTEGER in_length);

    // Runs the catalog function and goes to S5.
    StatementTransition CatalogTransition(CatalogFunctionId in_function,
                                          std::vector<Support::Variant>& io_arguments);

    // The new direct execution, re-preparation or catalog call of a state holding a prepared or
    // executed statement: the transition, or, after a failure that discarded the statement, the
    // failure recorded and S1. With in_keepsOnArgumentError an HY009 or HY090 from the
    // preparation, which comes before the statement is discarded, leaves it and is thrown on.
    StatementTransition ExecDirectOrReset(const char* in_className, SQLWCHAR* in_text, SQLINTEGER in_length);
    StatementTransition PrepareOrReset(const char* in_className, SQLWCHAR* in_text, SQLINTEGER in_length,
                                       bool in_keepsOnArgumentError);
    StatementTransition CatalogOrReset(const char* in_className, CatalogFunctionId in_function,
                                       std::vector<Support::Variant>& io_arguments);

    // Whether the statement's current result is a result set.
    bool HasResultSet();

    // The state an executed result set opens (S5), and the state that waits for
    // data-at-execution parameters (S8).
    StatementState* MakeCursorState();
    StatementState* MakeNeedDataState(NeedDataSource in_source);

    // The cursor behaviour after the transaction end (SQL_CB_DELETE, SQL_CB_CLOSE or
    // SQL_CB_PRESERVE); "InvalidTransType" for a completion type other than commit or rollback.
    korva_uint16 GetCursorBehavior(SQLSMALLINT in_completionType);

    // Records a failure that ends the previous prepared statement (memory exhaustion as
    // "MemAllocErr", anything but an ErrorException as "GenErr"); call inside a catch block.
    void RecordEscaped(const char* in_className, const char* in_functionName, bool in_isMemoryReported);

    // The answer of a call whose failure was recorded: SQL_ERROR, back in the allocated state.
    StatementTransition FailedToAllocated();

    // The entry line of an operation, at TRACE.
    void LogEntry(const char* in_className, const char* in_functionName);

    // Records an error the state handles itself, and logs it.
    void RecordError(const char* in_className, const char* in_functionName,
                     Support::ErrorException& in_error);

    // Throws the refusal: component 1, no row or column.
    [[noreturn]] static void Refuse(Support::DiagState in_state, const char* in_key);

    // The sequence error (HY010), the cursor-state error (24000), "cannot be set now" (HY011)
    // and "not a cursor specification" (07005).
    [[noreturn]] static void RefuseSequence();
    [[noreturn]] static void RefuseCursorState();
    [[noreturn]] static void RefuseNow();
    [[noreturn]] static void RefuseNotCursorSpec();

    Statement* m_statement;

private:
    const bool m_hasCurrentRow;
};
} // namespace ODBC
} // namespace Korva

#endif
