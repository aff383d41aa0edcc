// The ODBC side of one prepared statement's execution: checks the parameter bindings, walks the
// data-at-execution values and hands their pieces to the data store, and runs the statement
// over the application's parameter array.
#ifndef KORVA_ODBC_QUERYEXECUTOR_H
#define KORVA_ODBC_QUERYEXECUTOR_H

#include "odbc/Statement/InputParamSetIter.h"
#include "support/AutoPtr.h"
#include "support/DiagState.h"
#include "support/IWStreamConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"

#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class IQueryExecutor;
}

namespace ODBC
{
class AppDescriptor;
class ImplParamDescriptor;
class Statement;

class QueryExecutor
{
public:
    // Neither may be null ("InvalidExecResults"); the data store's executor stays the caller's.
    QueryExecutor(DSI::IQueryExecutor* in_executor, Statement* in_statement);

    ~QueryExecutor();

    QueryExecutor(const QueryExecutor&) = delete;
    QueryExecutor& operator=(const QueryExecutor&) = delete;

    // Back to no data-at-execution value and nothing pushed; the start of every execution.
    void Reset();

    // Forwards a cancel to the data store. Safe from another thread: it changes nothing here;
    // the call that owns the statement resets (AbandonExecution) under its own locks.
    void CancelExecute();

    // Resets and cancels, on the thread that owns the statement, when an execution is given up.
    void AbandonExecution();

    // 07002 unless the APD and the IPD have records for every parameter.
    void CheckExecuteErrors();

    // Moves to the next data-at-execution value; false when none is left.
    bool FindNextNeedDataParam();

    // The current data-at-execution parameter's data pointer as bound.
    void* GetNeedDataPtr();

    // One SQLPutData piece of the current data-at-execution value.
    void PutData(void* in_data, SQLLEN in_length);

    // Runs the statement over the parameter array: SQL_SUCCESS or SQL_NO_DATA.
    SQLRETURN Execute();

    korva_uint16 GetNumParams();

    bool IsNeedDataActive() const { return m_isNeedDataActive; }

    // 07006 for a parameter whose bound C type cannot reach its SQL type (or back, for outputs).
    static void CheckForIllegalConversion(AppDescriptor* in_apd, ImplParamDescriptor* in_ipd,
                                          korva_uint16 in_count);

    // A pooled C value of the parameter's bound type over in_data, for one SQLPutData piece.
    static Support::AutoPtr<Support::SqlCData>
    CreateDataWrapperForPushData(AppDescriptor* in_apd, korva_uint16 in_parameter, void* in_data);

private:
    // A failed execution may have replaced the results the IRD described: it describes the
    // current one from then on (or nothing).
    void DescribeResultsAfterFailure();

    // Reads the application's bind offset for this execution's reads and writes.
    static void TakeBindOffset(AppDescriptor* io_apd);

    void SetNeedDataValueInfo(korva_uint32 in_row, korva_uint16 in_parameter);
    void ResetWStreamTarget();
    // Takes in_count bytes of the value (in its SQL encoding) off what its declared size leaves:
    // characters for text, bytes for binary; 22001 once the value passes its size.
    void AdjustSizeLeft(const void* in_bytes, korva_int32 in_count);
    void FlushWStreamData();
    void CheckPutDataErrors(void* in_data, SQLLEN in_length);

    // Converts one value of the bound C type (in_length its octet length or indicator) into the
    // parameter's SQL type and pushes it.
    void ConvertAndPush(void* in_data, SQLLEN in_length);

    // Pushes the first in_count bytes of the chunk buffer as one piece.
    void PushChunk(korva_int32 in_count);

    // Hands a piece to the data store; a refused default value is 07S01.
    void Push(DSI::IParameterSource* in_source);

    [[noreturn]] void ThrowForCurrent(Support::DiagState in_state, const wchar_t* in_key);

    DSI::IQueryExecutor* m_executor;
    Statement* m_statement;
    InputParamSetIter::PushedValues m_pushedValues;
    bool m_isNeedDataActive;
    bool m_isNullOrDefaultPut;
    bool m_arePiecesAllowed;
    korva_uint32 m_needDataRow;
    korva_uint16 m_needDataParameter;
    korva_int32 m_chunkSize;
    std::unique_ptr<Support::IWStreamConverter> m_streamConverter;
    std::vector<unsigned char> m_chunkBuffer;
    // Characters (text) or bytes (binary) the value may still take; -1 when no size was declared.
    korva_int64 m_sizeLeft;
    bool m_isChunkHandedOver;
    bool m_isDataPut;
    // Text or binary pieces of a value whose SQL type reads no piece alone (a number, a date, bytes
    // from hexadecimal text): joined here, converted once when the value is complete.
    bool m_isJoinedBeforeConversion;
    std::vector<unsigned char> m_joinedPieces;
};
} // namespace ODBC
} // namespace Korva

#endif
