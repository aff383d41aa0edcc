/*
 * Carries out the ODBC statement calls in their general form and supplies the building blocks for
 * moving between states. A call works on the statement's descriptors, attributes and query
 * manager, or is refused by throwing an ErrorException. Prepare, direct execution and catalog
 * calls install a query manager through a Do method; a Transition method then picks the next state
 * from the outcome. The OrReset variants wrap these, record a failure as diagnostics and send the
 * statement back to StatementState1. The Do methods that install a manager drop the old one first,
 * then refresh the data engine.
 */
#include "odbc/Statement/StatementState.h"

#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/DataEngine/IDataEngine.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "odbc/CatalogFunctionInfo.h"
#include "odbc/CatalogFunctionUtilities.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCLog.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/CatalogQueryManager.h"
#include "odbc/Statement/QueryExecutor.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/SQLQueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementState1.h"
#include "odbc/Statement/StatementState2.h"
#include "odbc/Statement/StatementState3.h"
#include "odbc/Statement/StatementState4.h"
#include "odbc/Statement/StatementState5.h"
#include "odbc/Statement/StatementState8.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include <cxxabi.h>
#include <memory>

#include <new>

namespace Korva
{
namespace ODBC
{
using Support::CriticalSectionGuard;
using Support::ErrorException;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SingletonWrapperT;
using Support::TypeConversionInfo;

namespace
{
const char* const NAMESPACE = "Korva::ODBC";
const char* const CLASS_NAME = "StatementState";

// An integer attribute of any width.
korva_unsigned_native ReadUnsigned(const Support::AttributeData* in_value)
{
    // The stored kind decides which getter may be used, so the value is widened here and callers
    // compare one type. A signed negative wraps to a very large number: an ATTR_INT32 of -1 equals
    // neither SQL_TRUE nor SQL_NOSCAN_ON.
    switch (in_value->GetType())
    {
    case Support::ATTR_UINT_NATIVE:
        return in_value->GetUIntNativeValue();
    case Support::ATTR_INT_NATIVE:
        return static_cast<korva_unsigned_native>(in_value->GetIntNativeValue());
    case Support::ATTR_UINT32:
        return in_value->GetUInt32Value();
    case Support::ATTR_INT32:
        return static_cast<korva_unsigned_native>(in_value->GetInt32Value());
    case Support::ATTR_UINT16:
        return in_value->GetUInt16Value();
    case Support::ATTR_INT16:
        return static_cast<korva_unsigned_native>(in_value->GetInt16Value());
    default:
        // A value that is no integer reads as 0, so a caller testing for SQL_TRUE or SQL_NOSCAN_ON
        // takes the option as off.
        return 0;
    }
}

// A text answer of SQLGetInfo; the null string when there is none.
korva_wstring InfoText(Statement* in_statement, korva_uint16 in_infoType)
{
    // The entry may be absent, of another kind, or hold a null text pointer; the three cases give
    // the same answer. The text is returned as a copy, so the caller does not depend on the
    // connection's entry.
    Support::AttributeData* value = in_statement->GetParentConnection()->GetInfo(in_infoType);
    if ((nullptr == value) || (Support::ATTR_WSTRING != value->GetType()) ||
        (nullptr == value->GetWStringValue()))
    {
        return korva_wstring();
    }
    return *value->GetWStringValue();
}

// Reads one integer field of type T into the SQLLEN answer of SQLColAttribute.
template <typename T>
SQLLEN ReadFieldAs(ImplRowDescriptor* in_ird, SQLUSMALLINT in_column, SQLSMALLINT in_field)
{
    // GetField writes through an untyped pointer, so T must have exactly the field's width: a
    // wider field would overrun the variable, a narrower one would fill only part of it. Widening
    // to SQLLEN keeps the sign of T, so a SQLSMALLINT of -1 stays -1 while a SQLUSMALLINT of 65535
    // stays 65535.
    T value = 0;
    in_ird->GetField(nullptr, in_column, in_field, &value, 0, nullptr, false);
    return static_cast<SQLLEN>(value);
}

// Reads one integer field at its own width into the SQLLEN answer of SQLColAttribute.
SQLLEN ReadIntegerField(ImplRowDescriptor* in_ird, SQLUSMALLINT in_column, SQLSMALLINT in_field,
                        DescFieldType in_type)
{
    switch (in_type)
    {
    case DESC_FIELD_INT16:
        return ReadFieldAs<SQLSMALLINT>(in_ird, in_column, in_field);
    case DESC_FIELD_UINT16:
        return ReadFieldAs<SQLUSMALLINT>(in_ird, in_column, in_field);
    case DESC_FIELD_INT32:
        return ReadFieldAs<SQLINTEGER>(in_ird, in_column, in_field);
    case DESC_FIELD_UINT32:
        return ReadFieldAs<SQLUINTEGER>(in_ird, in_column, in_field);
    case DESC_FIELD_LEN:
    case DESC_FIELD_ULEN:
        // SQLLEN and SQLULEN have the same width, so one reader serves both; the answer of
        // SQLColAttribute is a SQLLEN in either case.
        return ReadFieldAs<SQLLEN>(in_ird, in_column, in_field);
    case DESC_FIELD_POINTER:
    case DESC_FIELD_STRING:
        break;
    }
    // Reached for pointer and string fields. DoColAttributeAllFields handles those two kinds
    // itself and passes only integer kinds, so this guards against other uses.
    throw ErrorException(Support::DIAG_HY091, ODBC_COMPONENT_ID, korva_wstring("InvalidDescFieldIdent"), -1,
                         -1);
}
} // namespace

void StatementState::LogEntry(const char* in_className, const char* in_functionName)
{
    LogEntrance(m_statement->GetLog(), NAMESPACE, in_className, in_functionName);
}

// Puts the error on the statement's records and returns normally. The caller still has to produce
// the SQL_ERROR result or a next state itself, as FailedToAllocated does.
void StatementState::RecordError(const char* in_className, const char* in_functionName,
                                 ErrorException& in_error)
{
    LogErrorQuietly(m_statement->GetLog(), NAMESPACE, in_className, in_functionName, in_error);
    m_statement->GetDiagManager()->AddError(in_error);
}

// Leaves by exception every time, and callers build on that: methods such as SQLExtendedFetch end
// in a refusal without a return statement, and checks such as the one in SQLDescribeColW have no
// else branch.
void StatementState::Refuse(Support::DiagState in_state, const char* in_key)
{
    throw ErrorException(in_state, ODBC_COMPONENT_ID, korva_wstring(in_key), -1, -1);
}

void StatementState::RefuseSequence()
{
    Refuse(Support::DIAG_HY010, "FuncSeqErr");
}

void StatementState::RefuseCursorState()
{
    Refuse(Support::DIAG_24000, "InvalidCursorState");
}

void StatementState::RefuseNow()
{
    Refuse(Support::DIAG_HY011, "AttrCantBeSetNow");
}

void StatementState::RefuseNotCursorSpec()
{
    Refuse(Support::DIAG_07005, "PreparedStmtNotCursorSpec");
}

// Takes in only these six ids. Size attributes such as SQL_ATTR_KEYSET_SIZE and
// SQL_ATTR_ROW_ARRAY_SIZE answer false.
bool StatementState::IsCursorAttribute(SQLINTEGER in_attribute)
{
    switch (in_attribute)
    {
    case SQL_ATTR_CURSOR_TYPE:
    case SQL_ATTR_CONCURRENCY:
    case SQL_ATTR_SIMULATE_CURSOR:
    case SQL_ATTR_USE_BOOKMARKS:
    case SQL_ATTR_CURSOR_SENSITIVITY:
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return true;
    default:
        return false;
    }
}

// Decides the next state after a prepare or an execution, so it must be asked once the new query
// manager is installed. A missing manager, a missing result and a result of another type, such as
// a bare row count, all mean no result set.
bool StatementState::HasResultSet()
{
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        return false;
    }
    DSI::IResult* result = queryManager->GetCurrentResult();
    return (nullptr != result) && (DSI::DSI_RESULT_SET == result->GetResultType());
}

// Binds or unbinds one column in the application row descriptor. The column number and C type are
// checked even when a null target only asks for unbinding, so such a call still needs a supported
// C type.
void StatementState::SQLBindCol(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER in_target,
                                SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
{
    LogEntry(CLASS_NAME, "SQLBindCol");
    if (0 == in_column)
    {
        Refuse(Support::DIAG_HYC00, "BookmarkColumnNotSupported");
    }
    if (!TypeConversionInfo::s_instance.IsSupportedCType(in_cType))
    {
        Refuse(Support::DIAG_HYC00, "SqlCTypeNotSupported");
    }
    AppDescriptor* ard = m_statement->GetARD();
    // A binding that fails part-way leaves the column unbound.
    ScopeGuard undo([ard, in_column]() { ard->DropRecord(in_column); });
    korva_uint16 maximum = 0;
    Support::AttributeData* info = m_statement->GetParentConnection()->GetInfo(SQL_MAX_COLUMNS_IN_SELECT);
    if (nullptr != info)
    {
        maximum = info->GetUInt16Value();
    }

    // Works out the highest column that may be bound. A limit of 0 means the connection states
    // none. With no limit and no query manager nothing is checked; with a limit of 100 and a
    // result of 8 columns the highest is 8; with a limit of 5 and the same result it is 5.
    bool isChecked = (0 != maximum);
    korva_uint32 highest = maximum;
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr != queryManager)
    {
        DSI::IResult* result = queryManager->GetCurrentResult();
        if ((nullptr != result) && (DSI::DSI_RESULT_SET == result->GetResultType()))
        {
            isChecked = true;
            highest = result->GetSelectColumns()->GetColumnCount();
            if ((0 != maximum) && (maximum < highest))
            {
                highest = maximum;
            }
        }
        else
        {
            // A query manager whose current result is no result set leaves no column to bind. This
            // takes effect only when the connection states a limit, because isChecked otherwise
            // stays false.
            highest = 0;
        }
    }
    if (isChecked && (in_column > highest))
    {
        Refuse(Support::DIAG_07009, "InvalidDescIndex");
    }

    // A null target is the request to unbind. The record is dropped here and the guard dismissed,
    // so that it is not dropped a second time on the way out.
    if (nullptr == in_target)
    {
        ard->DropRecord(in_column);
        undo.Dismiss();
        return;
    }
    // SetField takes numbers by address, hence the local copies, but takes pointer fields as the
    // pointer itself. The data pointer follows the type and length because ODBC lets a change to
    // those fields of an application record unbind it.
    SQLSMALLINT cType = in_cType;
    SQLLEN bufferLength = in_bufferLength;
    ard->SetField(in_column, SQL_DESC_CONCISE_TYPE, &cType, SQL_IS_SMALLINT);
    ard->SetField(in_column, SQL_DESC_OCTET_LENGTH, &bufferLength, 0);
    ard->SetField(in_column, SQL_DESC_DATA_PTR, in_target, SQL_IS_POINTER);
    ard->SetField(in_column, SQL_DESC_OCTET_LENGTH_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
    // SQLBindCol has one argument for both purposes, so the length and the null indicator share
    // the application's variable.
    ard->SetField(in_column, SQL_DESC_INDICATOR_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
    undo.Dismiss();
}

// Describes one parameter in two descriptors: the application side (buffer, C type) in the APD and
// the SQL side (type, size, digits, direction) in the IPD. The three type checks come before the
// locks and before a write, so a call refused by them changes nothing.
void StatementState::SQLBindParameter(SQLUSMALLINT in_parameter, SQLSMALLINT in_ioType, SQLSMALLINT in_cType,
                                      SQLSMALLINT in_sqlType, SQLULEN in_columnSize,
                                      SQLSMALLINT in_decimalDigits, SQLPOINTER in_value,
                                      SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
{
    LogEntry(CLASS_NAME, "SQLBindParameter");
    const TypeConversionInfo& info = TypeConversionInfo::s_instance;
    if (!info.IsSupportedCType(in_cType))
    {
        Refuse(Support::DIAG_HY003, "SqlCTypeNotSupported");
    }
    if (!info.IsSupportedSQLType(in_sqlType))
    {
        Refuse(Support::DIAG_HY004, "SqlTypeNotSupported");
    }
    if (!info.CanConvertCToSql(in_cType, in_sqlType))
    {
        Refuse(Support::DIAG_07006, "DataConvNotSupported");
    }

    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    // Both locks are held to the end, so an execution cannot see a half-written parameter.
    // InternalExecute takes them in the same order, APD before IPD; reversing one of the two
    // places could deadlock when descriptors are shared between threads.
    CriticalSectionGuard apdGuard(apd->GetLock());
    CriticalSectionGuard ipdGuard(ipd->GetLock());

    // The counts taken now tell the undo step whether this call added a record. With two records,
    // binding parameter 3 raises the count to 3 and a failure drops record 3; binding parameter 2
    // again leaves the count at 2 and nothing is dropped.
    SQLSMALLINT apdCount = 0;
    SQLSMALLINT ipdCount = 0;
    apd->GetHeaderField(SQL_DESC_COUNT, &apdCount, nullptr);
    ipd->GetHeaderField(SQL_DESC_COUNT, &ipdCount, nullptr);
    // Only a record this call added is taken back; an existing binding keeps what was set.
    ScopeGuard undo(
        [apd, ipd, apdCount, ipdCount, in_parameter]()
        {
            // Runs while both descriptor locks are still held, because the guard object is
            // declared after them and is therefore destroyed first. The two descriptors are judged
            // apart, since one may have gained the record before the other.
            SQLSMALLINT count = 0;
            apd->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
            if (count != apdCount)
            {
                apd->DropRecord(in_parameter);
            }
            ipd->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
            if (count != ipdCount)
            {
                ipd->DropRecord(in_parameter);
            }
        });
    SQLSMALLINT cType = in_cType;
    SQLLEN bufferLength = in_bufferLength;
    apd->SetField(in_parameter, SQL_DESC_OCTET_LENGTH_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
    apd->SetField(in_parameter, SQL_DESC_INDICATOR_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
    apd->SetField(in_parameter, SQL_DESC_CONCISE_TYPE, &cType, SQL_IS_SMALLINT);
    apd->SetField(in_parameter, SQL_DESC_OCTET_LENGTH, &bufferLength, 0);

    SQLSMALLINT sqlType = in_sqlType;
    SQLSMALLINT ioType = in_ioType;
    // The type is set ahead of the length, precision and scale written by the switch below,
    // because their meaning depends on it and ODBC lets a type change reset them.
    ipd->SetField(in_parameter, SQL_DESC_CONCISE_TYPE, &sqlType, SQL_IS_SMALLINT);
    ipd->SetField(in_parameter, SQL_DESC_PARAMETER_TYPE, &ioType, SQL_IS_SMALLINT);

    SQLULEN columnSize = in_columnSize;
    // Used only for the numeric and approximate types below. Character and binary types take the
    // size at full width through columnSize, since their lengths can exceed what a SQLSMALLINT
    // holds.
    SQLSMALLINT precision = static_cast<SQLSMALLINT>(in_columnSize);
    SQLSMALLINT decimalDigits = in_decimalDigits;
    // The SQL type decides where the size and digits go. SQL_DECIMAL with size 10 and digits 2
    // gets precision 10 and scale 2; SQL_VARCHAR with size 200 gets length 200 and its digits are
    // ignored.
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        ipd->SetField(in_parameter, SQL_DESC_LENGTH, &columnSize, 0);
        break;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        ipd->SetField(in_parameter, SQL_DESC_PRECISION, &precision, SQL_IS_SMALLINT);
        ipd->SetField(in_parameter, SQL_DESC_SCALE, &decimalDigits, SQL_IS_SMALLINT);
        break;
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
        ipd->SetField(in_parameter, SQL_DESC_PRECISION, &precision, SQL_IS_SMALLINT);
        break;
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
        // SQL integer types carry no sign in their type code, so the signedness is taken from the
        // C type: SQL_C_ULONG sets the field to 1, SQL_C_LONG to 0. A value bound from another
        // kind, such as text, leaves the field as it was.
        if (SingletonWrapperT<Support::SqlCDataTypeUtilities>::s_instance->IsIntegerType(in_cType))
        {
            SQLSMALLINT isUnsigned = ((SQL_C_UTINYINT == in_cType) || (SQL_C_UBIGINT == in_cType) ||
                                      (SQL_C_ULONG == in_cType) || (SQL_C_USHORT == in_cType))
                                         ? 1
                                         : 0;
            ipd->SetField(in_parameter, SQL_DESC_UNSIGNED, &isUnsigned, SQL_IS_SMALLINT);
        }
        break;
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_INTERVAL_SECOND:
    case SQL_INTERVAL_DAY_TO_SECOND:
    case SQL_INTERVAL_HOUR_TO_SECOND:
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        // For types with seconds the digits are those of the fractional second and go into the
        // precision: SQL_TYPE_TIMESTAMP with digits 3 gets precision 3, and its column size is not
        // stored. SQLDescribeColW reads the same eight types back from the precision, so the two
        // lists must stay alike.
        ipd->SetField(in_parameter, SQL_DESC_PRECISION, &decimalDigits, SQL_IS_SMALLINT);
        break;
    // Types not listed, SQL_TYPE_DATE among them, need no more than the concise type and the
    // direction set above.
    default:
        break;
    }

    // Set last because the data pointer is what makes an application record bound, and ODBC ties
    // the record's consistency check to it. Until then the parameter has its complete description
    // but this call has not yet given it a value to read.
    apd->SetField(in_parameter, SQL_DESC_DATA_PTR, in_value, SQL_IS_POINTER);
    undo.Dismiss();
}

// Passes the cancel on only when a call is running and there is a query manager to receive it;
// otherwise the call succeeds without effect. It names no next state.
StatementState* StatementState::SQLCancel(bool in_isCallRunning)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (in_isCallRunning && (nullptr != queryManager))
    {
        queryManager->CancelOperation();
    }
    return nullptr;
}

StatementState* StatementState::SQLCloseCursor()
{
    LogEntry(CLASS_NAME, "SQLCloseCursor");
    // With no cursor to close this is an error of state 24000, whereas SQLFreeStmt with SQL_CLOSE
    // accepts the same situation silently.
    RefuseCursorState();
}

// Each output pointer is optional and its field is read only when wanted, apart from the type,
// which the decimal digits depend on.
void StatementState::SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                     SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType,
                                     SQLULEN* out_columnSize, SQLSMALLINT* out_decimalDigits,
                                     SQLSMALLINT* out_nullable)
{
    LogEntry(CLASS_NAME, "SQLDescribeColW");
    ImplRowDescriptor* ird = m_statement->GetIRD();
    // Held over all the reads, so that the name, type and sizes belong to the same set of columns
    // even if another thread repopulates the descriptor.
    CriticalSectionGuard guard(ird->GetLock());
    if (!ird->HasRecord(in_column))
    {
        Refuse(Support::DIAG_07009, "InvalidDescIndex");
    }
    // The name is fetched also when only its length is asked for; GetField is then given a null
    // buffer and reports the length through nameLength.
    if ((nullptr != out_name) || (nullptr != out_nameLength))
    {
        SQLINTEGER nameLength = 0;
        ird->GetField(m_statement->GetDiagManager(), in_column, SQL_DESC_NAME, out_name, in_bufferLength,
                      &nameLength, true);
        if (nullptr != out_nameLength)
        {
            *out_nameLength = static_cast<SQLSMALLINT>(nameLength);
        }
    }
    SQLSMALLINT conciseType = 0;
    // Read even without out_dataType, because the choice between scale and precision below needs
    // it.
    ird->GetField(nullptr, in_column, SQL_DESC_CONCISE_TYPE, &conciseType, 0, nullptr, false);
    if (nullptr != out_dataType)
    {
        *out_dataType = conciseType;
    }
    if (nullptr != out_columnSize)
    {
        SQLULEN length = 0;
        ird->GetField(nullptr, in_column, SQL_DESC_LENGTH, &length, 0, nullptr, false);
        *out_columnSize = length;
    }
    if (nullptr != out_decimalDigits)
    {
        // A type with seconds counts its fractional-second digits in its precision.
        SQLSMALLINT field = SQL_DESC_SCALE;
        // A timestamp column with precision 6 answers 6 decimal digits, while a SQL_DECIMAL column
        // of precision 10 and scale 2 answers 2.
        switch (conciseType)
        {
        case SQL_TIME:
        case SQL_TYPE_TIME:
        case SQL_TIMESTAMP:
        case SQL_TYPE_TIMESTAMP:
        case SQL_INTERVAL_SECOND:
        case SQL_INTERVAL_DAY_TO_SECOND:
        case SQL_INTERVAL_HOUR_TO_SECOND:
        case SQL_INTERVAL_MINUTE_TO_SECOND:
            field = SQL_DESC_PRECISION;
            break;
        default:
            break;
        }
        SQLSMALLINT digits = 0;
        ird->GetField(nullptr, in_column, field, &digits, 0, nullptr, false);
        *out_decimalDigits = digits;
    }
    if (nullptr != out_nullable)
    {
        SQLSMALLINT nullable = 0;
        ird->GetField(nullptr, in_column, SQL_DESC_NULLABLE, &nullable, 0, nullptr, false);
        *out_nullable = nullable;
    }
}

// Refused as a function sequence error whatever the arguments, which is why they have no names.
// SQLExtendedFetch, SQLParamData and SQLPutData do the same; a state that permits one of these
// calls needs its own version.
void StatementState::SQLDescribeParam(SQLUSMALLINT, SQLSMALLINT*, SQLULEN*, SQLSMALLINT*, SQLSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLDescribeParam");
    RefuseSequence();
}

StatementTransition StatementState::SQLExtendedFetch(SQLUSMALLINT, SQLLEN, SQLULEN*, SQLUSMALLINT*)
{
    LogEntry(CLASS_NAME, "SQLExtendedFetch");
    RefuseSequence();
}

// Handles the options that leave the state as it is. Closing has nothing to do here, so SQL_CLOSE
// and SQL_DROP succeed without touching the statement.
StatementState* StatementState::SQLFreeStmt(SQLUSMALLINT in_option)
{
    LogEntry(CLASS_NAME, "SQLFreeStmt");
    SQLSMALLINT noRecords = 0;
    switch (in_option)
    {
    case SQL_CLOSE:
    case SQL_DROP:
        return nullptr;
    case SQL_UNBIND:
    {
        AppDescriptor* ard = m_statement->GetARD();
        // Record 0 addresses the descriptor header. Setting the record count to 0 there removes
        // all column bindings in one step.
        ard->SetField(0, SQL_DESC_COUNT, &noRecords, SQL_IS_SMALLINT);
        // Marks the set of bound columns as changed, which the count alone does not do here; the
        // parameter branch below has no such mark.
        ard->SetModifiedBoundColumns(true);
        return nullptr;
    }
    case SQL_RESET_PARAMS:
        // Clears only the application side. The IPD, with the SQL types of the parameters, is not
        // touched.
        m_statement->GetAPD()->SetField(0, SQL_DESC_COUNT, &noRecords, SQL_IS_SMALLINT);
        return nullptr;
    default:
        Refuse(Support::DIAG_HY092, "InvalidFreeStmtOptionIdent");
    }
}

void StatementState::SQLGetCursorNameW(SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                                       SQLSMALLINT* out_nameLength)
{
    LogEntry(CLASS_NAME, "SQLGetCursorNameW");
    KorvaWStringHelper::CheckOutputBufferLength(out_name, in_bufferLength);
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(m_statement->GetCursorName(), true, out_name,
                                                         in_bufferLength, out_nameLength,
                                                         m_statement->GetDiagManager(), nullptr);
}

void StatementState::SQLGetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                     SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    LogEntry(CLASS_NAME, "SQLGetStmtAttrW");
    m_statement->GetAttributes()->GetAttribute(in_attribute, out_value, in_bufferLength, out_stringLength);
}

void StatementState::SQLNumParams(SQLSMALLINT* out_count)
{
    LogEntry(CLASS_NAME, "SQLNumParams");
    // Without an output variable the call succeeds at once, before the query manager is looked at,
    // so the missing-manager error below arises only when an answer is wanted.
    if (nullptr == out_count)
    {
        return;
    }
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    *out_count = static_cast<SQLSMALLINT>(queryManager->GetNumParams());
}

void StatementState::SQLNumResultCols(SQLSMALLINT* out_count)
{
    LogEntry(CLASS_NAME, "SQLNumResultCols");
    if (nullptr == out_count)
    {
        return;
    }
    SQLSMALLINT count = 0;
    // A descriptor that has no data for the count is not an error to the application: the
    // statement has no result columns, so the answer is 0.
    try
    {
        m_statement->GetIRD()->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
    }
    catch (NoDataException&)
    {
        count = 0;
    }
    *out_count = count;
}

StatementTransition StatementState::SQLParamData(SQLPOINTER*)
{
    LogEntry(CLASS_NAME, "SQLParamData");
    RefuseSequence();
}

StatementTransition StatementState::SQLPrepareW(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    DoPrepare(in_text, in_length, false);
    // Set only after the prepare has succeeded; if DoPrepare throws, the flag keeps its former
    // value. DoExecDirect and the catalog functions clear it.
    m_statement->SetPreparedBySQLPrepare(true);
    return StatementTransition();
}

StatementTransition StatementState::SQLPutData(SQLPOINTER, SQLLEN)
{
    LogEntry(CLASS_NAME, "SQLPutData");
    RefuseSequence();
}

// The result must exist even if it has no count: a missing query manager or result throws, while a
// result without a row count answers -1. A known count of 3 is returned as 3. A null output
// pointer succeeds without these checks.
SQLRETURN StatementState::SQLRowCount(SQLLEN* out_rowCount)
{
    LogEntry(CLASS_NAME, "SQLRowCount");
    if (nullptr == out_rowCount)
    {
        return SQL_SUCCESS;
    }
    QueryManager* queryManager = m_statement->GetQueryManager();
    if (nullptr == queryManager)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    DSI::IResult* result = queryManager->GetCurrentResult();
    if (nullptr == result)
    {
        throw ODBCInternalException(korva_wstring("InvalidExecResults"));
    }
    // A store that has a row count but cannot tell it answers the unsigned unknown count, which
    // is -1 to the application, never four billion rows.
    const korva_uint32 count = result->HasRowCount() ? result->GetRowCount() : DSI::DSI_UNKNOWN_ROW_COUNT;
    *out_rowCount = (DSI::DSI_UNKNOWN_ROW_COUNT == count) ? -1 : static_cast<SQLLEN>(count);
    return SQL_SUCCESS;
}

void StatementState::SQLSetCursorNameW(SQLWCHAR* in_name, SQLSMALLINT in_length)
{
    LogEntry(CLASS_NAME, "SQLSetCursorNameW");
    korva_wstring name;
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(in_name, in_length,
                                                                                           false, name);
    // Given to the connection, not stored here, because ODBC requires cursor names to be unique
    // among the statements of a connection.
    m_statement->GetParentConnection()->SetCursorNameForStatement(name, m_statement);
}

void StatementState::SQLSetStmtAttrW(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length)
{
    LogEntry(CLASS_NAME, "SQLSetStmtAttrW");
    m_statement->GetAttributes()->SetAttribute(in_attribute, in_value, in_length);
}

bool StatementState::HasCursor()
{
    return false;
}

// Excludes descriptor fields that SQLColAttribute does not offer. True means only that the id is
// not one of these five; an id unknown altogether also passes and is left to
// DescriptorHelper::GetFieldType.
bool StatementState::IsSQLColAttributeField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_ARRAY_STATUS_PTR:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_ROWS_PROCESSED_PTR:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_ALLOC_TYPE:
        return false;
    default:
        return true;
    }
}

// The form for a statement with no result set: the column count can be answered, and any other
// field is refused with 07005. No column number is taken, since the count belongs to the whole
// descriptor.
StatementTransition StatementState::DoColAttributeOnlyCount(SQLUSMALLINT in_field,
                                                            SQLSMALLINT* out_stringLength,
                                                            SQLLEN* out_numericAttribute)
{
    LogEntry(CLASS_NAME, "SQLColAttribute");
    if (SQL_DESC_COUNT != in_field)
    {
        RefuseNotCursorSpec();
    }
    if (nullptr != out_numericAttribute)
    {
        ImplRowDescriptor* ird = m_statement->GetIRD();
        CriticalSectionGuard guard(ird->GetLock());
        SQLSMALLINT count = 0;
        // An empty descriptor may signal that it has no data; the count is then 0, as in
        // SQLNumResultCols.
        try
        {
            ird->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
        }
        catch (NoDataException&)
        {
            count = 0;
        }
        *out_numericAttribute = count;
    }
    if (nullptr != out_stringLength)
    {
        *out_stringLength = 4;
    }
    return StatementTransition();
}

// Answers any permitted field of one column. The requested field may first be swapped for another,
// then its type decides whether the answer goes to the character buffer or the numeric variable.
StatementTransition StatementState::DoColAttributeAllFields(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                                            SQLPOINTER out_characterAttribute,
                                                            SQLSMALLINT in_bufferLength,
                                                            SQLSMALLINT* out_stringLength,
                                                            SQLLEN* out_numericAttribute)
{
    ImplRowDescriptor* ird = m_statement->GetIRD();
    CriticalSectionGuard guard(ird->GetLock());
    SQLSMALLINT field = static_cast<SQLSMALLINT>(in_field);
    if (!IsSQLColAttributeField(field))
    {
        Refuse(Support::DIAG_HY091, "InvalidColAttrFieldIdent");
    }
    // Stays as it is for integer fields, where it is what out_stringLength receives; for a string
    // field GetField overwrites it with the real length.
    SQLINTEGER stringLength = 4;
    try
    {
        if (nullptr != out_numericAttribute)
        {
            SQLSMALLINT conciseType = 0;
            ird->GetField(nullptr, in_column, SQL_DESC_CONCISE_TYPE, &conciseType, 0, nullptr, false);
            const Support::SqlDataTypeUtilities* types =
                SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
            // Two requests are answered from another field. SQL_DESC_LENGTH on an approximate type
            // such as SQL_DOUBLE gives the precision, and SQL_DESC_OCTET_LENGTH on an exact
            // numeric type such as SQL_DECIMAL gives the display size. Other combinations keep the
            // field asked for.
            if ((SQL_DESC_LENGTH == field) && types->IsApproximateNumericType(conciseType))
            {
                field = SQL_DESC_PRECISION;
            }
            else if ((SQL_DESC_OCTET_LENGTH == field) && types->IsExactNumericType(conciseType))
            {
                field = SQL_DESC_DISPLAY_SIZE;
            }
        }
        // Looked up after the swap above, because the replacement field can have a different
        // width, and ReadIntegerField must read at the width of the field actually used.
        const DescFieldType type = DescriptorHelper::GetFieldType(field);
        switch (type)
        {
        case DESC_FIELD_STRING:
            ird->GetField(m_statement->GetDiagManager(), in_column, field, out_characterAttribute,
                          in_bufferLength, &stringLength, false);
            break;
        case DESC_FIELD_INT16:
        case DESC_FIELD_UINT16:
        case DESC_FIELD_INT32:
        case DESC_FIELD_UINT32:
        case DESC_FIELD_LEN:
        case DESC_FIELD_ULEN:
            if (nullptr != out_numericAttribute)
            {
                *out_numericAttribute = ReadIntegerField(ird, in_column, field, type);
            }
            break;
        case DESC_FIELD_POINTER:
            Refuse(Support::DIAG_HY091, "InvalidDescFieldIdent");
        }
    }
    catch (NoDataException&)
    {
        // The descriptor's lack of data for this column means, to the application, that the column
        // number is out of range.
        Refuse(Support::DIAG_07009, "InvalidDescIndex");
    }
    if (nullptr != out_stringLength)
    {
        *out_stringLength = static_cast<SQLSMALLINT>(stringLength);
    }
    return StatementTransition();
}

StatementTransition StatementState::PrepareTransition(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    // The qualified name calls this class's version even when the current state overrides
    // SQLPrepareW, so an override can use this method without calling itself again.
    StatementState::SQLPrepareW(in_text, in_length);
    StatementTransition transition;
    // A prepared statement that yields rows and one that does not go to different states. The
    // state object is created only after the prepare has succeeded, and the receiver of the
    // transition takes it over.
    if (HasResultSet())
    {
        transition.m_nextState = new StatementState3(m_statement);
    }
    else
    {
        transition.m_nextState = new StatementState2(m_statement);
    }
    return transition;
}

StatementTransition StatementState::ExecDirectTransition(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    StatementTransition transition;
    transition.m_returnCode = DoExecDirect(in_text, in_length);
    // Known even when execution stopped for parameter data, because the query manager was
    // installed by the prepare step. The need-data state is told which case it is, as the
    // statement has not run yet.
    const bool hasResultSet = HasResultSet();
    if (SQL_NEED_DATA == transition.m_returnCode)
    {
        transition.m_nextState = MakeNeedDataState(hasResultSet ? NEED_DATA_EXEC_DIRECT_RESULT_SET
                                                                : NEED_DATA_EXEC_DIRECT_NO_RESULT_SET);
    }
    else if (hasResultSet)
    {
        transition.m_nextState = MakeCursorState();
    }
    else
    {
        // Executed without rows to fetch, for example an update: no cursor is opened.
        transition.m_nextState = new StatementState4(m_statement);
    }
    return transition;
}

// Needs no test for a result set: DoExecuteCatalogFunction either installs one or throws, so
// success leads straight to the cursor state.
StatementTransition StatementState::CatalogTransition(CatalogFunctionId in_function,
                                                      std::vector<Support::Variant>& io_arguments)
{
    DoExecuteCatalogFunction(in_function, io_arguments);
    StatementTransition transition;
    transition.m_nextState = MakeCursorState();
    return transition;
}

// Chooses between two separate settings, one for commit and one for rollback, as a data source may
// close cursors on the one and keep them on the other. Another completion type is an internal
// error.
korva_uint16 StatementState::GetCursorBehavior(SQLSMALLINT in_completionType)
{
    SQLUSMALLINT infoType = 0;
    switch (in_completionType)
    {
    case SQL_COMMIT:
        infoType = SQL_CURSOR_COMMIT_BEHAVIOR;
        break;
    case SQL_ROLLBACK:
        infoType = SQL_CURSOR_ROLLBACK_BEHAVIOR;
        break;
    default:
        throw ODBCInternalException(korva_wstring("InvalidTransType"));
    }
    Support::AttributeData* behavior = m_statement->GetParentConnection()->GetInfo(infoType);
    // A data source that does not say keeps its cursors.
    return (nullptr == behavior) ? static_cast<korva_uint16>(SQL_CB_PRESERVE) : behavior->GetUInt16Value();
}

// Runs the statement directly and turns a failure into a result instead of an exception: the error
// is recorded, the state becomes StatementState1 and the return code is SQL_ERROR.
StatementTransition StatementState::ExecDirectOrReset(const char* in_className, SQLWCHAR* in_text,
                                                      SQLINTEGER in_length)
{
    try
    {
        return ExecDirectTransition(in_text, in_length);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        RecordEscaped(in_className, "SQLExecDirectW", false);
    }
    return FailedToAllocated();
}

// Like ExecDirectOrReset, but some failures are passed on so that the statement keeps its state.
// Whether the query manager is still there is the deciding test.
StatementTransition StatementState::PrepareOrReset(const char* in_className, SQLWCHAR* in_text,
                                                   SQLINTEGER in_length, bool in_keepsOnArgumentError)
{
    try
    {
        return PrepareTransition(in_text, in_length);
    }
    catch (ErrorException& e)
    {
        const Support::DiagState state = e.GetStateKey();
        // An argument error (null pointer HY009, bad length HY090) is rethrown only if the caller
        // asked for that and the query manager still exists. Each other ErrorException is recorded
        // here and resets the statement.
        if (in_keepsOnArgumentError && ((Support::DIAG_HY009 == state) || (Support::DIAG_HY090 == state)) &&
            (nullptr != m_statement->GetQueryManager()))
        {
            throw;
        }
        RecordError(in_className, "SQLPrepareW", e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // A statement without its query manager must not stay prepared or executed.
        if (nullptr != m_statement->GetQueryManager())
        {
            throw;
        }
        RecordEscaped(in_className, "SQLPrepareW", true);
    }
    return FailedToAllocated();
}

StatementTransition StatementState::CatalogOrReset(const char* in_className, CatalogFunctionId in_function,
                                                   std::vector<Support::Variant>& io_arguments)
{
    try
    {
        return CatalogTransition(in_function, io_arguments);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // Running out of memory is reported as HY001 here and in PrepareOrReset, but as the
        // general HY000 in ExecDirectOrReset, which passes false.
        RecordEscaped(in_className, "ExecuteCatalogFunction", true);
    }
    return FailedToAllocated();
}

// The outcome shared by the three wrappers. It adds no diagnostic itself, so the error must have
// been recorded before it is called.
StatementTransition StatementState::FailedToAllocated()
{
    StatementTransition transition;
    transition.m_nextState = new StatementState1(m_statement);
    transition.m_returnCode = SQL_ERROR;
    return transition;
}

void StatementState::RecordEscaped(const char* in_className, const char* in_functionName,
                                   bool in_isMemoryReported)
{
    try
    {
        // Rethrows the exception being handled so that the clauses below can sort it by type. The
        // method may therefore be called only from inside a catch block; with no exception in
        // flight this line would terminate the program.
        throw;
    }
    catch (ErrorException& e)
    {
        RecordError(in_className, in_functionName, e);
    }
    catch (const std::bad_alloc&)
    {
        ErrorException error(in_isMemoryReported ? Support::DIAG_HY001 : Support::DIAG_HY000,
                             ODBC_COMPONENT_ID, korva_wstring(in_isMemoryReported ? "MemAllocErr" : "GenErr"),
                             -1, -1);
        RecordError(in_className, in_functionName, error);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ErrorException error(Support::DIAG_HY000, ODBC_COMPONENT_ID, korva_wstring("GenErr"), -1, -1);
        RecordError(in_className, in_functionName, error);
    }
}

// One place for the state that follows an open result set, shared by direct execution and catalog
// functions. The new object belongs to whoever receives the transition.
StatementState* StatementState::MakeCursorState()
{
    return new StatementState5(m_statement);
}

StatementState* StatementState::MakeNeedDataState(NeedDataSource in_source)
{
    return new StatementState8(m_statement, in_source);
}

void StatementState::DoPrepare(SQLWCHAR* in_text, SQLINTEGER in_length, bool in_isDirect)
{
    // The old manager goes first, since its executor came from the data engine refreshed next. If
    // the prepare then throws, the statement is left with no query manager, which is what
    // PrepareOrReset looks for.
    m_statement->ReplaceQueryManager(nullptr);
    m_statement->RefreshDataEngine();
    m_statement->ReplaceQueryManager(InternalPrepare(in_text, in_length, in_isDirect));
}

SQLRETURN StatementState::DoExecDirect(SQLWCHAR* in_text, SQLINTEGER in_length)
{
    // Cleared before the work starts, so that even a failed direct execution does not leave the
    // statement marked as prepared by SQLPrepare.
    m_statement->SetPreparedBySQLPrepare(false);
    m_statement->ReplaceQueryManager(nullptr);
    m_statement->RefreshDataEngine();
    m_statement->ReplaceQueryManager(InternalPrepare(in_text, in_length, true));
    try
    {
        return InternalExecute(m_statement->GetQueryManager());
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // A directly executed statement has no prepared form to return to, so the manager is
        // removed on failure. The SQL_NEED_DATA result is a normal return and keeps it for the
        // parameter calls that follow.
        m_statement->ReplaceQueryManager(nullptr);
        throw;
    }
}

// Runs the manager left by an earlier prepare. Unlike DoExecDirect it keeps that manager when
// execution fails, so the prepared statement is not lost.
SQLRETURN StatementState::DoExecute()
{
    return InternalExecute(m_statement->GetQueryManager());
}

// Returns a new query manager that the caller owns; DoPrepare and DoExecDirect hand it straight to
// the statement. For direct execution the descriptors are not filled here, because InternalExecute
// fills the row descriptor afterwards.
QueryManager* StatementState::InternalPrepare(SQLWCHAR* in_text, SQLINTEGER in_length, bool in_isDirect)
{
    korva_wstring text;
    Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(in_text, in_length,
                                                                                           false, text);
    Support::ILogger* log = m_statement->GetLog();
    // The level is tested first so that the query text is converted to UTF-8 only when it will be
    // written.
    if ((nullptr != log) && (log->GetLogLevel() > Support::LOG_WARNING))
    {
        log->LogInfo(NAMESPACE, CLASS_NAME, "InternalPrepare", "Preparing query: %s",
                     text.GetAsUTF8().c_str());
    }
    DSI::IDataEngine* dataEngine = m_statement->GetDataEngine();
    if (nullptr == dataEngine)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    // Holds the manager while the descriptors are filled, so that a throw in between deletes it.
    // Ownership leaves through release at the end.
    std::unique_ptr<QueryManager> queryManager;
    try
    {
        Support::AttributeData* noScan = m_statement->GetAttributes()->GetAttribute(SQL_ATTR_NOSCAN);
        DSI::DSIPrepareOptions options;
        // A missing attribute counts as scanning allowed; only SQL_NOSCAN_ON sets the option.
        options.m_isNoScan = (nullptr != noScan) && (SQL_NOSCAN_ON == ReadUnsigned(noScan));
        DSI::IQueryExecutor* executor = dataEngine->Prepare(text, options);
        if (nullptr == executor)
        {
            throw ODBCInternalException(korva_wstring("InvalidExecResults"));
        }
        queryManager.reset(new SQLQueryManager(executor, m_statement));
        if (!in_isDirect)
        {
            Support::AttributeData* autoIpd =
                m_statement->GetAttributes()->GetAttribute(SQL_ATTR_ENABLE_AUTO_IPD);
            // Parameter descriptions are taken from the executor only if automatic population is
            // on. The old records are dropped first, or parameters of an earlier query could
            // remain beside the new ones.
            if ((nullptr != autoIpd) && (SQL_TRUE == ReadUnsigned(autoIpd)))
            {
                ImplParamDescriptor* ipd = m_statement->GetIPD();
                ipd->DropRecords();
                ipd->PopulateParameters(executor);
            }
            // A store that must ask its server to learn the columns may have them asked for only
            // when the application reads them: then nothing is sent at SQLPrepare.
            DSI::IResult* result = queryManager->GetCurrentResult();
            if ((nullptr != result) && result->IsDescribedOnDemand())
            {
                m_statement->GetIRD()->PopulateRecordsOnDemand(result);
            }
            else
            {
                m_statement->GetIRD()->PopulateRecords((nullptr != result) ? result->GetSelectColumns()
                                                                           : nullptr);
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        // Turns memory exhaustion into an ErrorException at its source, so even ExecDirectOrReset,
        // which reports other allocation failures as HY000, records this one as HY001.
        throw ErrorException(Support::DIAG_HY001, ODBC_COMPONENT_ID, korva_wstring("MemAllocErr"), -1, -1);
    }
    return queryManager.release();
}

SQLRETURN StatementState::InternalExecute(QueryManager* in_queryManager)
{
    if (nullptr == in_queryManager)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    // Keeps parameter bindings from changing during the execution. The order matches
    // SQLBindParameter.
    CriticalSectionGuard apdGuard(m_statement->GetAPD()->GetLock());
    CriticalSectionGuard ipdGuard(m_statement->GetIPD()->GetLock());
    QueryExecutor* executor = in_queryManager->GetQueryExecutor();
    // The steps build on each other: leftovers of an earlier run are reset, errors that forbid
    // execution are raised, and only then are the parameters searched for data still to be
    // supplied.
    executor->Reset();
    executor->CheckExecuteErrors();
    if (executor->FindNextNeedDataParam())
    {
        // Nothing has been executed yet, and the row descriptor has not been refilled by this
        // call. The application supplies the values through SQLParamData and SQLPutData.
        return SQL_NEED_DATA;
    }
    // The last point at which a cancel request can stop the statement before the executor starts.
    m_statement->CheckAndThrowCanceledOperation();
    const SQLRETURN returnCode = executor->Execute();
    DSI::IResult* result = in_queryManager->GetCurrentResult();
    // Filled after execution because a direct execution skipped it in InternalPrepare, and a
    // prepared one may have deferred its columns. Without a current result a null column list is
    // passed.
    m_statement->GetIRD()->PopulateRecords((nullptr != result) ? result->GetSelectColumns() : nullptr);
    return returnCode;
}

void StatementState::DoExecuteCatalogFunction(CatalogFunctionId in_function,
                                              std::vector<Support::Variant>& io_arguments)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    Support::AttributeData* metadataId = m_statement->GetAttributes()->GetAttribute(SQL_ATTR_METADATA_ID);
    const bool isMetadataId = (nullptr != metadataId) && (SQL_TRUE == ReadUnsigned(metadataId));
    // Both checks run before the query manager is replaced, so arguments refused here leave the
    // statement's earlier manager in place.
    CatalogFunctionUtilities::ValidateParametersForCatalogFunction(m_statement, in_function, io_arguments,
                                                                   isMetadataId);
    CatalogFunctionUtilities::CheckOptionalFeaturesSupportedForCatalogFunction(m_statement, in_function,
                                                                               io_arguments);
    // A special SQLTables call is mapped to another function id before the metadata table is
    // chosen, so the data store is asked for the right list directly.
    const CatalogFunctionId function = CheckForSQLTablesSpecialCases(in_function, io_arguments, isMetadataId);
    const DSI::DSIMetadataTableID tableId =
        CatalogFunctionInfo::GetInstance().GetDSIMetadataTableIdForCatalogFunctionId(function);
    if ((DSI::DSI_SCHEMAONLY_METADATA == tableId) && !io_arguments.empty())
    {
        // The schema list is asked for within the current catalog, so the catalog argument is
        // overwritten. The vector is the caller's own and keeps the change.
        io_arguments[0] = Support::Variant(CatalogFunctionUtilities::GetCurrentCatalog(m_statement, false));
    }
    m_statement->ReplaceQueryManager(nullptr);
    m_statement->RefreshDataEngine();
    const korva_wstring escape = InfoText(m_statement, SQL_SEARCH_PATTERN_ESCAPE);
    const korva_wstring quote = InfoText(m_statement, SQL_IDENTIFIER_QUOTE_CHAR);
    DSI::IDataEngine* dataEngine = m_statement->GetDataEngine();
    if (nullptr == dataEngine)
    {
        throw ODBCInternalException(korva_wstring("InvalidQueryMgr"));
    }
    // Owns the result until the CatalogQueryManager takes it over below; a throw while the columns
    // are read into the row descriptor still frees it.
    std::unique_ptr<DSI::IResult> result(
        dataEngine->MakeNewMetadataResult(tableId, io_arguments, escape, quote, isMetadataId));
    if (nullptr == result)
    {
        throw ODBCInternalException(korva_wstring("NoAvailableResultSet"));
    }
    m_statement->GetIRD()->PopulateRecords(result->GetSelectColumns());
    m_statement->ReplaceQueryManager(new CatalogQueryManager(result.release(), m_statement));
    // The catalog result replaces whatever was prepared, so no statement from SQLPrepare is left
    // to execute again.
    m_statement->SetPreparedBySQLPrepare(false);
}

// Recognizes the SQLTables calls that list catalogs, schemas or table types instead of tables, and
// returns the matching function id; other calls get their own id back.
CatalogFunctionId CheckForSQLTablesSpecialCases(CatalogFunctionId in_function,
                                                const std::vector<Support::Variant>& in_arguments,
                                                bool in_isMetadataId)
{
    // With the metadata-id option on, arguments are identifiers and a percent sign is no wildcard,
    // so the special forms do not apply. The size test protects the reads of elements 0 to 3
    // below.
    if ((CATALOG_FUNCTION_TABLES != in_function) || in_isMetadataId || (in_arguments.size() < 4))
    {
        return in_function;
    }
    const korva_wstring percent("%");
    const korva_wstring empty("");
    const korva_wstring& catalog = in_arguments[0].GetWStringValue();
    const korva_wstring& schema = in_arguments[1].GetWStringValue();
    const korva_wstring& table = in_arguments[2].GetWStringValue();
    // Each special form needs the percent sign in exactly one place and the other names equal to
    // the empty constant. A percent sign in both catalog and schema fits none of them and remains
    // an ordinary table search.
    if ((percent == catalog) && (empty == schema) && (empty == table))
    {
        return CATALOG_FUNCTION_CATALOG_ONLY;
    }
    if ((empty == catalog) && (percent == schema) && (empty == table))
    {
        return CATALOG_FUNCTION_SCHEMA_ONLY;
    }
    // The fourth argument is compared only once the three names have matched. A concrete type
    // there, such as TABLE, leaves the call an ordinary one.
    if ((empty == catalog) && (empty == schema) && (empty == table) &&
        (percent == in_arguments[3].GetWStringValue()))
    {
        return CATALOG_FUNCTION_TABLETYPE_ONLY;
    }
    return CATALOG_FUNCTION_TABLES;
}
} // namespace ODBC
} // namespace Korva
