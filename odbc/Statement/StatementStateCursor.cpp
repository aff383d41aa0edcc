/*
 * Answers ODBC calls while a result set is open: calls that would replace the query are refused,
 * and closing, cancelling, further results and transaction end choose the next state. That choice
 * rests on whether SQLPrepare made the statement: a prepared one falls back to S3 and keeps its
 * query manager, any other to S1. The protected helpers fetch rowsets and read column values
 * through the query manager, for derived states to call. A null next state means that the
 * statement stays where it is.
 */
#include "odbc/Statement/StatementStateCursor.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "odbc/Attributes.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/AppDescriptorRecord.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/DirectGetData.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementState1.h"
#include "odbc/Statement/StatementState3.h"
#include "odbc/Statement/StatementState4.h"
#include "odbc/Statement/StatementState5.h"
#include "support/AttributeData.h"
#include "support/CriticalSection.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::CriticalSectionGuard;
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "StatementStateCursor";

// Turns a missing query manager into an internal error, so callers may use the result without a
// null check. SQLCancel and RefuseSetPosOnRow ask the statement directly instead, since they have
// an answer without one.
QueryManager* RequireQueryManager(Statement* in_statement)
{
    QueryManager* queryManager = in_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    return queryManager;
}
} // namespace

// The C type given to the target is only a starting value: GetDataOnRow sets the type again before
// each use.
StatementStateCursor::StatementStateCursor(Statement* in_statement, bool in_hasCurrentRow)
    : StatementState(in_statement, in_hasCurrentRow), m_getDataTarget(new Support::SqlCData(SQL_C_CHAR))
{
}

// Defined here and not in the header, which only forward-declares SqlCData: the unique_ptr members
// need the complete type to delete what they own.
StatementStateCursor::~StatementStateCursor() {}

// With a result set open each column has a description, so any field may be asked for, unlike in
// the executed state, which passes on no column number.
StatementTransition StatementStateCursor::SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                                           SQLPOINTER out_characterAttribute,
                                                           SQLSMALLINT in_bufferLength,
                                                           SQLSMALLINT* out_stringLength,
                                                           SQLLEN* out_numericAttribute)
{
    return DoColAttributeAllFields(in_column, in_field, out_characterAttribute, in_bufferLength,
                                   out_stringLength, out_numericAttribute);
}

StatementTransition StatementStateCursor::ExecuteCatalogFunction(CatalogFunctionId,
                                                                 std::vector<Support::Variant>&)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    // Must not return: nothing follows it that would supply a transition. The other refusals in
    // this file rely on the same.
    RefuseCursorState();
}

StatementTransition StatementStateCursor::SQLPrepareW(SQLWCHAR*, SQLINTEGER)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    RefuseCursorState();
}

StatementTransition StatementStateCursor::SQLExecDirectW(SQLWCHAR*, SQLINTEGER)
{
    LogEntry(CLASS_NAME, "SQLExecDirectW");
    RefuseCursorState();
}

void StatementStateCursor::SQLSetCursorNameW(SQLWCHAR*, SQLSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetCursorNameW");
    RefuseCursorState();
}

StatementTransition StatementStateCursor::SQLExecute()
{
    LogEntry(CLASS_NAME, "SQLExecute");
    // The same call fails for two different reasons. A prepared statement could run again once its
    // cursor is closed, so the open cursor is to blame; one run directly has nothing prepared, so
    // the call is out of sequence.
    if (m_statement->GetPreparedBySQLPrepare())
    {
        RefuseCursorState();
    }
    RefuseSequence();
}

void StatementStateCursor::SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length)
{
    // Cursor attributes are fixed while the cursor is open; the others still go to the base.
    if (IsCursorAttribute(in_attribute))
    {
        LogEntry(CLASS_NAME, "SQLSetStmtAttrW");
        RefuseCursorState();
    }
    StatementState::SQLSetStmtAttrW(in_attribute, in_value, in_length);
}

void StatementStateCursor::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                           SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    StatementState::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
}

StatementTransition StatementStateCursor::SQLSetPos(SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT)
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    RefuseCursorState();
}

StatementTransition StatementStateCursor::SQLGetData(SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*)
{
    LogEntry(CLASS_NAME, "SQLGetData");
    RefuseCursorState();
}

StatementState* StatementStateCursor::SQLFreeStmt(SQLUSMALLINT in_option)
{
    // Only SQL_CLOSE changes the state. The other options are carried out by the base, and null
    // then keeps the cursor open.
    if (SQL_CLOSE == in_option)
    {
        LogEntry(CLASS_NAME, "SQLFreeStmt");
        return CloseCursorState();
    }
    StatementState::SQLFreeStmt(in_option);
    return nullptr;
}

StatementState* StatementStateCursor::SQLCloseCursor()
{
    LogEntry(CLASS_NAME, "SQLCloseCursor");
    return CloseCursorState();
}

// Cancel has two meanings here. During a running call it only interrupts that call and leaves the
// state alone. With no call running it does nothing for an ODBC 3 application, but closes the
// cursor for an ODBC 2 one.
StatementState* StatementStateCursor::SQLCancel(bool in_isCallRunning)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    if (in_isCallRunning)
    {
        QueryManager* queryManager = m_statement->GetQueryManager();
        // Without a query manager there is no operation to interrupt, so this is not treated as an
        // error.
        if (nullptr != queryManager)
        {
            queryManager->CancelOperation();
        }
        return nullptr;
    }
    // Stays at ODBC 3 behaviour when the environment or its version attribute is missing, so the
    // cursor is closed only on an explicit ODBC 2 setting.
    korva_int32 version = SQL_OV_ODBC3;
    Environment* environment = m_statement->GetParentConnection()->GetParentEnvironment();
    if (nullptr != environment)
    {
        AttributeData* value = environment->GetAttributes()->GetAttribute(SQL_ATTR_ODBC_VERSION);
        if (nullptr != value)
        {
            version = value->GetInt32Value();
        }
    }
    if (SQL_OV_ODBC2 != version)
    {
        return nullptr;
    }
    // Tells the application that its cancel also closed the cursor, since its unread rows are gone
    // afterwards.
    m_statement->GetDiagManager()->PostWarning(Support::DIAG_01S05, ODBC_COMPONENT_ID,
                                               korva_wstring("CancelTreatedAsCloseWarn"), -1, -1);
    return CloseCursorState();
}

// Moves to the next result and picks the state from its kind: a row count leads to S4, a result
// set to a fresh S5 with no current row. When no result is left, it answers SQL_NO_DATA and leaves
// the cursor states.
StatementTransition StatementStateCursor::SQLMoreResults()
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    QueryManager* queryManager = RequireQueryManager(m_statement);
    StatementTransition transition;
    if (!queryManager->MoveToNextResult())
    {
        // The cast gives both branches a common type, as pointers to two sibling classes do not
        // convert to each other in a conditional expression.
        transition.m_nextState = m_statement->GetPreparedBySQLPrepare()
                                     ? static_cast<StatementState*>(new StatementState3(m_statement))
                                     : new StatementState1(m_statement);
        if (!m_statement->GetPreparedBySQLPrepare())
        {
            // A directly executed query cannot be run again, so its manager goes; a prepared one
            // keeps it for the next SQLExecute.
            m_statement->ReplaceQueryManager(nullptr);
        }
        transition.m_returnCode = SQL_NO_DATA;
        return transition;
    }
    DSI::IResult* result = queryManager->GetCurrentResult();
    if (nullptr == result)
    {
        throw ODBCInternalException(korva_wstring("InvalidStmtResultType"));
    }
    // The row descriptor still describes the previous result, so it is filled from the new columns
    // before the next state can answer questions about them.
    m_statement->GetIRD()->PopulateRecords(result->GetSelectColumns());
    switch (result->GetResultType())
    {
    case DSI::DSI_ROW_COUNT:
        transition.m_nextState = new StatementState4(m_statement);
        return transition;
    case DSI::DSI_RESULT_SET:
        transition.m_nextState = new StatementState5(m_statement);
        return transition;
    }
    // Reached only for a result type that neither case handles, since both cases return.
    throw ODBCInternalException(korva_wstring("InvalidStmtResultType"));
}

// Applies the cursor behavior for this kind of completion. Anything but delete or close leaves
// cursor and state untouched. Delete leads to S1 even for a prepared statement. Close leads to S4
// when in_flag is set, otherwise to S3 or S1: a prepared statement with SQL_CB_CLOSE and in_flag
// false ends in S3.
StatementTransition StatementStateCursor::EndTransaction(SQLSMALLINT in_completionType, bool in_flag)
{
    LogEntry(CLASS_NAME, "EndTransaction");
    StatementTransition transition;
    const korva_uint16 behavior = GetCursorBehavior(in_completionType);
    if ((SQL_CB_DELETE != behavior) && (SQL_CB_CLOSE != behavior))
    {
        return transition;
    }
    // The cursor is closed before a next state is built, because each of the states chosen below
    // is one without an open cursor.
    RequireQueryManager(m_statement)->CloseCursor();
    if (SQL_CB_DELETE == behavior)
    {
        transition.m_nextState = new StatementState1(m_statement);
    }
    else if (in_flag)
    {
        transition.m_nextState = new StatementState4(m_statement);
    }
    else if (m_statement->GetPreparedBySQLPrepare())
    {
        transition.m_nextState = new StatementState3(m_statement);
    }
    else
    {
        transition.m_nextState = new StatementState1(m_statement);
    }
    return transition;
}

// Takes the rowset size from the application's row descriptor, and the status array and row
// counter from the implementation's. DoExtendedFetch uses the SQL_ROWSET_SIZE attribute and the
// caller's own pointers instead, so the two sizes are independent: an array size of 10 does not
// affect an extended fetch.
SQLRETURN StatementStateCursor::DoFetchScroll(SQLSMALLINT in_orientation, SQLLEN in_offset)
{
    QueryManager* queryManager = RequireQueryManager(m_statement);
    AppDescriptor* ard = m_statement->GetARD();
    ImplRowDescriptor* ird = m_statement->GetIRD();
    // Read straight from the headers without their locks: this runs once per fetched rowset, often
    // one row.
    const SQLULEN rowsetSize = ard->GetHeader().GetArraySize();
    SQLUSMALLINT* rowStatus = static_cast<SQLUSMALLINT*>(ird->GetHeader().GetArrayStatusPtr());
    SQLULEN* rowsFetched = static_cast<SQLULEN*>(ird->GetHeader().GetRowsProcessedPtr());
    return queryManager->FetchRowset(in_orientation, in_offset, rowsetSize, rowStatus, rowsFetched);
}

SQLRETURN StatementStateCursor::DoExtendedFetch(SQLUSMALLINT in_orientation, SQLLEN in_offset,
                                                SQLULEN* out_rowCount, SQLUSMALLINT* out_rowStatus)
{
    QueryManager* queryManager = RequireQueryManager(m_statement);
    // One row is the starting value that the attribute lookup overwrites.
    SQLULEN rowsetSize = 1;
    m_statement->GetAttributes()->GetAttribute(SQL_ROWSET_SIZE, &rowsetSize, 0, nullptr);
    AppDescriptor* ard = m_statement->GetARD();
    // Held until the method returns, so the application's row descriptor stays locked throughout
    // the fetch, unlike in DoFetchScroll.
    CriticalSectionGuard ardGuard(ard->GetLock());
    SQLULEN rowCount = 0;
    const SQLRETURN returnCode = queryManager->FetchRowset(static_cast<SQLSMALLINT>(in_orientation),
                                                           in_offset, rowsetSize, out_rowStatus, &rowCount);
    // The count goes through a local because the application may pass no pointer for it. If the
    // fetch throws, the caller's counter keeps its old value.
    if (nullptr != out_rowCount)
    {
        *out_rowCount = rowCount;
    }
    return returnCode;
}

// Shared by SQLFreeStmt with SQL_CLOSE, SQLCloseCursor and the ODBC 2 form of SQLCancel. The
// cursor is closed while its query manager still exists; only then may the manager be dropped. The
// caller must install the returned state, as this one no longer has a cursor.
StatementState* StatementStateCursor::CloseCursorState()
{
    QueryManager* queryManager = RequireQueryManager(m_statement);
    queryManager->CloseCursor();
    if (m_statement->GetPreparedBySQLPrepare())
    {
        m_statement->GetAttributes()->RevertToSavedSettings();
        return new StatementState3(m_statement);
    }
    m_statement->ReplaceQueryManager(nullptr);
    m_statement->GetAttributes()->RevertToSavedSettings();
    return new StatementState1(m_statement);
}

void StatementStateCursor::ResetToDefaultCType(SQLUSMALLINT in_column, Support::SqlCData* io_target)
{
    DSI::IResult* result = RequireQueryManager(m_statement)->GetCurrentResult();
    // Columns count from 1 here and from 0 in the result: column 3 reads index 2. Zero has to be
    // stopped first, because 0 - 1 cast to 16 bits would ask for column 65535. In these cases the
    // target keeps its sizes.
    if ((nullptr == result) || (0 == in_column) || (in_column > result->GetSelectColumns()->GetColumnCount()))
    {
        // The cursor refuses the column number itself.
        return;
    }
    const Support::SqlCData defaults(DescriptorHelper::GetDefaultCType(
        result->GetSelectColumns()->GetColumn(static_cast<korva_uint16>(in_column - 1))->GetMetadata()));
    const Support::SqlCTypeMetadata* from = defaults.GetMetadata();
    io_target->GetMetadata()->SetLengthOrIntervalPrecision(from->GetLengthOrIntervalPrecision());
    io_target->GetMetadata()->SetPrecision(from->GetPrecision());
    io_target->GetMetadata()->SetScale(from->GetScale());
}

// Finds the target by its C type or adds one. The vector keeps ownership, and the returned pointer
// survives later additions, because growth moves the unique_ptrs and not the objects they own.
Support::SqlCData* StatementStateCursor::GetTypedGetDataTarget(SQLSMALLINT in_cType)
{
    for (const std::unique_ptr<Support::SqlCData>& target : m_typedGetDataTargets)
    {
        if (target->GetMetadata()->GetSqlCType() == in_cType)
        {
            return target.get();
        }
    }
    // An unknown C type is refused here and leaves nothing behind.
    std::unique_ptr<Support::SqlCData> made(new Support::SqlCData(in_cType));
    m_typedGetDataTargets.push_back(std::move(made));
    return m_typedGetDataTargets.back().get();
}

// Tries the direct route first and builds a conversion target only if that did not serve the call.
// The target's description comes from one of three places: the descriptor record, the defaults of
// the column's C type, or the kept target of the type named. The query manager then converts the
// column's value into the caller's buffer.
StatementTransition StatementStateCursor::GetDataOnRow(SQLUSMALLINT in_column, SQLSMALLINT in_cType,
                                                       SQLPOINTER out_value, SQLLEN in_bufferLength,
                                                       SQLLEN* out_lengthOrIndicator)
{
    if (DirectGetDataStep::SERVED == DirectGetData::Try<false>(*m_statement, in_column, in_cType, out_value,
                                                               in_bufferLength, out_lengthOrIndicator))
    {
        return StatementTransition();
    }
    // Checked before anything of the column is touched: the value has nowhere to go without a
    // buffer, a negative length names no room, and a code that is no C type has no converter.
    if (nullptr == out_value)
    {
        Refuse(Support::DIAG_HY009, "InvalidNullDataBuffer");
    }
    const korva_uint32 bufferLength = DescriptorHelper::GetAppBufferLength(in_bufferLength);
    // SQL_ARD_TYPE is let through because it is no C type itself but a request to use the one in
    // the descriptor record.
    if ((SQL_ARD_TYPE != in_cType) && !Support::TypeConversionInfo::s_instance.IsSupportedCType(in_cType))
    {
        Refuse(Support::DIAG_HY003, "SqlCTypeNotSupported");
    }
    Support::SqlCData* target = nullptr;
    if ((SQL_ARD_TYPE == in_cType) || (SQL_C_DEFAULT == in_cType))
    {
        target = m_getDataTarget.get();
        AppDescriptor* ard = m_statement->GetARD();
        // Covers the reading of the record, which belongs to the descriptor. What is needed is
        // copied into the target, so the lock can end with this block, before the data is fetched.
        CriticalSectionGuard guard(ard->GetLock());
        const bool hasRecord = ard->DynamicHasRecord(in_column);
        Support::SqlCData* record = hasRecord ? ard->GetRecordOrDefault(in_column)->GetSqlCData() : nullptr;
        if (SQL_ARD_TYPE == in_cType)
        {
            if (nullptr == record)
            {
                // SQL_ARD_TYPE has no type to take without a record, so the call fails, while
                // SQL_C_DEFAULT can go on and use the column's defaults.
                Refuse(Support::DIAG_07009, "InvalidDescIndex");
            }
            target->SetSqlCType(record->GetMetadata()->GetSqlCType());
        }
        else
        {
            target->SetSqlCType(SQL_C_DEFAULT);
        }
        if (nullptr != record)
        {
            // The record's sizes also apply to SQL_C_DEFAULT, although its type is not taken over.
            const Support::SqlCTypeMetadata* from = record->GetMetadata();
            target->GetMetadata()->SetLengthOrIntervalPrecision(from->GetLengthOrIntervalPrecision());
            target->GetMetadata()->SetPrecision(from->GetPrecision());
            target->GetMetadata()->SetScale(from->GetScale());
        }
        else
        {
            // SQL_C_DEFAULT keeps the sizes it is given, and the target is shared by every
            // SQLGetData of the state: without a record, start from the defaults of the column's
            // own C type, not from what an earlier call left (a timestamp's fraction would be cut).
            ResetToDefaultCType(in_column, target);
        }
    }
    else
    {
        // The description is the one this type had on its last call: only the value's state goes.
        target = GetTypedGetDataTarget(in_cType);
        target->ClearFields();
        if (SQL_C_CHAR == in_cType)
        {
            // A kept character target still has the length of its last call. If that call offered
            // 10 bytes and this one offers 200, the old length would not match the new buffer.
            target->GetMetadata()->SetLengthOrIntervalPrecision(bufferLength);
        }
    }
    // Set on each call for both kinds of target, since they outlive the call and would otherwise
    // still point at the previous caller's buffer.
    target->SetBuffer(out_value);
    target->GetMetadata()->SetBufferLength(bufferLength);
    RequireQueryManager(m_statement)->GetData(in_column, target, out_lengthOrIndicator);
    return StatementTransition();
}

// Refuses on every path; the checks only choose the error. A cursor type other than forward-only
// is an internal error, and a missing attribute counts as forward-only. Both remaining cases
// report HY109, with a message that depends on whether the cursor is on a valid row.
StatementTransition StatementStateCursor::RefuseSetPosOnRow()
{
    LogEntry(CLASS_NAME, "SQLSetPos");
    AttributeData* cursorType = m_statement->GetAttributes()->GetAttribute(SQL_ATTR_CURSOR_TYPE);
    if ((nullptr != cursorType) && (SQL_CURSOR_FORWARD_ONLY != cursorType->GetUIntNativeValue()))
    {
        throw ODBCInternalException(korva_wstring("InvalidCursorType"));
    }
    QueryManager* queryManager = m_statement->GetQueryManager();
    if ((nullptr != queryManager) && queryManager->IsCursorOnValidRow())
    {
        Refuse(Support::DIAG_HY109, "InvalidForwardSetPosOper");
    }
    Refuse(Support::DIAG_HY109, "InvalidCursorPos");
}

void StatementStateCursor::GetStmtAttrOnRow(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                            SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    if (SQL_ATTR_ROW_NUMBER != in_attribute)
    {
        // The qualified name bypasses virtual dispatch. A plain call could land in a derived
        // override that calls this method, and never end.
        StatementStateCursor::SQLGetStmtAttrW(in_attribute, out_value, in_bufferLength, out_stringLength);
        return;
    }
    const SQLLEN row = RequireQueryManager(m_statement)->GetCursorRow();
    // The row number is not a stored attribute, so it is wrapped in a temporary one to go out
    // through the same extraction code as the others. The temporary is freed on return.
    std::unique_ptr<AttributeData> value(
        AttributeData::MakeNewUIntNativeAttributeData(static_cast<korva_unsigned_native>(row)));
    Attributes::ExtractAttrData(m_statement->GetDiagManager(), value.get(), in_bufferLength, out_value,
                                out_stringLength);
}
} // namespace ODBC
} // namespace Korva
