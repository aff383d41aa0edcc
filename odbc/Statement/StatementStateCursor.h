// What a statement with an open result set answers (ODBC states S5 to S7): fetches, SQLGetData,
// closing the cursor and the reactions to further results, cancel and transaction end.
#ifndef KORVA_ODBC_STATEMENTSTATECURSOR_H
#define KORVA_ODBC_STATEMENTSTATECURSOR_H

#include "odbc/Statement/StatementState.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class SqlCData;
}

namespace ODBC
{
class StatementStateCursor : public StatementState
{
public:
    // in_hasCurrentRow: a fetched state (S6, S7).
    explicit StatementStateCursor(Statement* in_statement, bool in_hasCurrentRow = false);
    ~StatementStateCursor() override;

    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;
    StatementTransition ExecuteCatalogFunction(CatalogFunctionId in_function,
                                               std::vector<Support::Variant>& io_arguments) override;
    StatementTransition SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    StatementTransition SQLExecDirectW(SQLWCHAR* in_text, SQLINTEGER in_length) override;
    void SQLSetCursorNameW(SQLWCHAR* in_name, SQLSMALLINT in_length) override;
    StatementTransition SQLExecute() override;
    void SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;
    void SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                         SQLINTEGER* out_stringLength) override;
    StatementTransition SQLSetPos(SQLSETPOSIROW in_row, SQLUSMALLINT in_operation,
                                  SQLUSMALLINT in_lockType) override;
    StatementTransition SQLGetData(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                   SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator) override;
    StatementState* SQLFreeStmt(SQLUSMALLINT in_option) override;
    StatementState* SQLCloseCursor() override;
    StatementState* SQLCancel(bool in_isCallRunning) override;
    StatementTransition SQLMoreResults() override;
    StatementTransition EndTransaction(SQLSMALLINT in_completionType, bool in_flag) override;
    bool HasCursor() override { return true; }

protected:
    // One rowset into the bound columns (SQLFetch, SQLFetchScroll).
    SQLRETURN DoFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset);

    // One rowset of SQL_ROWSET_SIZE rows (SQLExtendedFetch).
    SQLRETURN DoExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset, SQLULEN* out_rowCount,
                              SQLUSMALLINT* out_rowStatus);

    // Closes the cursor and reverts the attributes: S3 for a prepared statement, else S1.
    StatementState* CloseCursorState();

    // The fetched states' SQLGetData and SQLSetPos.
    StatementTransition GetDataOnRow(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                     SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator);
    StatementTransition RefuseSetPosOnRow();

    // Gives the SQLGetData target the length, precision and scale of the column's default C type.
    void ResetToDefaultCType(SQLUSMALLINT in_column, Support::SqlCData* io_target);
    // The fetched states' SQLGetStmtAttr: SQL_ATTR_ROW_NUMBER is the cursor's row.
    void GetStmtAttrOnRow(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                          SQLINTEGER* out_stringLength);

    // The SQLGetData target of a call naming a C type: one per type, made on its first call and
    // kept with its description, so that reading columns in different types re-describes nothing.
    Support::SqlCData* GetTypedGetDataTarget(SQLSMALLINT in_cType);

    // The target of SQL_ARD_TYPE and SQL_C_DEFAULT, described anew on each call.
    std::unique_ptr<Support::SqlCData> m_getDataTarget;

    // The targets of the C types calls named, few enough to search in turn.
    std::vector<std::unique_ptr<Support::SqlCData>> m_typedGetDataTargets;
};
} // namespace ODBC
} // namespace Korva

#endif
