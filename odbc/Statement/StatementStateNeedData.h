// What a statement waiting for data-at-execution values answers (ODBC states S8 to S10): it
// remembers which call began the sequence, refuses every other call, and returns where that
// call left off when the data is complete, cancelled or rejected.
#ifndef KORVA_ODBC_STATEMENTSTATENEEDDATA_H
#define KORVA_ODBC_STATEMENTSTATENEEDDATA_H

#include "odbc/Statement/StatementState.h"

namespace Korva
{
namespace ODBC
{
class QueryExecutor;

class StatementStateNeedData : public StatementState
{
public:
    StatementStateNeedData(Statement* in_statement, NeedDataSource in_source)
        : StatementState(in_statement), m_source(in_source)
    {
    }

    NeedDataSource GetSource() const { return m_source; }

    void SQLBindCol(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER in_target,
                    SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator) override;
    void SQLBindParameter(SQLUSMALLINT in_parameter, SQLSMALLINT in_ioType, SQLSMALLINT in_cType,
                          SQLSMALLINT in_sqlType, SQLULEN in_columnSize, SQLSMALLINT in_decimalDigits,
                          SQLPOINTER in_value, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator) override;
    StatementState* SQLCancel(bool in_isCallRunning) override;
    StatementState* SQLCloseCursor() override;
    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;
    void SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                         SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                         SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable) override;
    StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) override;
    StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    StatementTransition SQLExecute() override;
    StatementTransition SQLFetch() override;
    StatementTransition SQLFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset) override;
    StatementState* SQLFreeStmt(SQLUSMALLINT in_option) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
    StatementTransition SQLMoreResults() override;
    void SQLNumParams(SQLSMALLINT* out_count) override;
    void SQLNumResultCols(SQLSMALLINT* out_count) override;
    StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    SQLRETURN SQLRowCount(SQLLEN* out_rowCount) override;
    void SQLSetCursorNameW(SQLWCHAR* in_name, SQLSMALLINT in_length) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    void SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;
    StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments) override;
    bool HasCursor() override { return false; }

    // The state an abandoned sequence returns to; null to stay.
    StatementState* MakeNewLeaveNeedDataState();

protected:
    QueryExecutor* GetExecutor();

    // Runs one SQLParamData or SQLPutData step; an error (or a cancel that reached the call)
    // ends the sequence: recorded, the execution given up, the leave state with SQL_ERROR.
    template <typename Step>
    StatementTransition RunStep(const char* in_className, const char* in_functionName, Step&& in_step);

    // SQLPutData: the piece goes to the executor; S9 moves to S10.
    StatementTransition DoPutData(const char* in_className, SQLPOINTER in_data, SQLLEN in_length,
                                  bool in_isFirstPiece);

    // SQLParamData in S8: the token of the value the execution found (S9).
    StatementTransition DoFirstParamData(const char* in_className, SQLPOINTER* out_value);

    // SQLParamData after data was put: the next value's token (S9), or the execution.
    StatementTransition DoNextParamData(const char* in_className, SQLPOINTER* out_value);

    NeedDataSource m_source;
};
} // namespace ODBC
} // namespace Korva

#endif
