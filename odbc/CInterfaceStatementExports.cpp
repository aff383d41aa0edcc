// Exported functions that take a statement handle: each hands the call to the statement, or to its
// connection for the calls that prepare, execute or move to the next result.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributes.h"
#include "odbc/Statement/StatementAttributesInfo.h"
#include "odbc/Statement/StatementLeanFrame.h"
#include "support/EncodingInfo.h"
#include "support/NumberConverter.h"
#include "support/korva_wstring.h"

#include <cxxabi.h>

using namespace Korva::ODBC;

namespace
{
// The value type of a standard or custom statement attribute; "InvalidAttrIdent" (HY092) for an
// attribute neither knows.
Korva::Support::AttributeType GetStatementAttributeType(Statement* in_statement, SQLINTEGER in_attribute)
{
    const StatementAttributesInfo& info = StatementAttributesInfo::s_instance;
    if (info.IsStatementAttribute(in_attribute))
    {
        return info.GetAttributeType(in_attribute);
    }
    StatementAttributes* attributes = in_statement->GetAttributes();
    if (attributes->IsCustomAttribute(in_attribute))
    {
        return attributes->GetCustomAttributeType(in_attribute);
    }
    std::vector<Korva::Support::korva_wstring> parameters(
        1, Korva::Support::NumberConverter::ConvertInt32ToWString(in_attribute));
    throw Korva::Support::ErrorException(
        Korva::Support::DIAG_HY092, 1, Korva::Support::korva_wstring("InvalidAttrIdent"), parameters, -1, -1);
}
// The length in bytes of NUL-terminated text of in_unitSize-byte code units, without the terminator.
SQLINTEGER WideTextByteLength(const void* in_text, korva_int32 in_unitSize)
{
    SQLINTEGER units = 0;
    switch (in_unitSize)
    {
    case 1:
        while (0 != static_cast<const korva_uint8*>(in_text)[units])
        {
            ++units;
        }
        break;
    case 2:
        while (0 != static_cast<const korva_uint16*>(in_text)[units])
        {
            ++units;
        }
        break;
    default:
        while (0 != static_cast<const korva_uint32*>(in_text)[units])
        {
            ++units;
        }
        break;
    }
    return units * in_unitSize;
}
} // namespace

SQLRETURN SQL_API SQLBindCol(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType,
                             SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN* StrLen_or_Ind)
{
    return CInterface::Run<Statement>(
        "SQLBindCol", SQL_API_SQLBINDCOL, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return in_statement->SQLBindCol(io_frame, ColumnNumber, TargetType, TargetValue, BufferLength,
                                            StrLen_or_Ind);
        });
}

SQLRETURN SQL_API SQLBindParameter(SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT fParamType,
                                   SQLSMALLINT fCType, SQLSMALLINT fSqlType, SQLULEN cbColDef,
                                   SQLSMALLINT ibScale, SQLPOINTER rgbValue, SQLLEN cbValueMax,
                                   SQLLEN* pcbValue)
{
    return CInterface::Run<Statement>(
        "SQLBindParameter", SQL_API_SQLBINDPARAMETER, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return in_statement->SQLBindParameter(io_frame, ipar, fParamType, fCType, fSqlType, cbColDef,
                                                  ibScale, rgbValue, cbValueMax, pcbValue);
        });
}

SQLRETURN SQL_API SQLColAttribute(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber,
                                  SQLUSMALLINT FieldIdentifier, SQLPOINTER CharacterAttribute,
                                  SQLSMALLINT BufferLength, SQLSMALLINT* StringLength,
                                  SQLLEN* NumericAttribute)
{
    return CInterface::Run<Statement>(
        "SQLColAttribute", SQL_API_SQLCOLATTRIBUTE, StatementHandle, CInterface::CATCH_MEMORY,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::GetPossibleText(
                in_statement, DescriptorHelper::IsStringField(static_cast<SQLSMALLINT>(FieldIdentifier)),
                CharacterAttribute, BufferLength, StringLength,
                [&](SQLPOINTER in_buffer, SQLSMALLINT in_length)
                {
                    return in_statement->SQLColAttributeW(io_frame, ColumnNumber, FieldIdentifier, in_buffer,
                                                          in_length, StringLength, NumericAttribute);
                });
        });
}

SQLRETURN SQL_API SQLColAttributeW(SQLHSTMT hstmt, SQLUSMALLINT iCol, SQLUSMALLINT iField,
                                   SQLPOINTER pCharAttr, SQLSMALLINT cbCharAttrMax, SQLSMALLINT* pcbCharAttr,
                                   SQLLEN* pNumAttr)
{
    return CInterface::Run<Statement>(
        "SQLColAttributeW", SQL_API_SQLCOLATTRIBUTE, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return in_statement->SQLColAttributeW(io_frame, iCol, iField, pCharAttr, cbCharAttrMax,
                                                  pcbCharAttr, pNumAttr);
        });
}

SQLRETURN SQL_API SQLDescribeCol(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLCHAR* ColumnName,
                                 SQLSMALLINT BufferLength, SQLSMALLINT* NameLength, SQLSMALLINT* DataType,
                                 SQLULEN* ColumnSize, SQLSMALLINT* DecimalDigits, SQLSMALLINT* Nullable)
{
    return CInterface::Run<Statement>(
        "SQLDescribeCol", SQL_API_SQLDESCRIBECOL, StatementHandle, CInterface::CATCH_MEMORY,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::ConvertCharacterOutput(
                in_statement, ColumnName, BufferLength, NameLength, false,
                [&](SQLWCHAR* in_name, SQLSMALLINT in_nameLength)
                {
                    return in_statement->SQLDescribeColW(io_frame, ColumnNumber, in_name, in_nameLength,
                                                         NameLength, DataType, ColumnSize, DecimalDigits,
                                                         Nullable);
                });
        });
}

SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT hstmt, SQLUSMALLINT icol, SQLWCHAR* szColName,
                                  SQLSMALLINT cbColNameMax, SQLSMALLINT* pcbColName, SQLSMALLINT* pfSqlType,
                                  SQLULEN* pcbColDef, SQLSMALLINT* pibScale, SQLSMALLINT* pfNullable)
{
    return CInterface::Run<Statement>(
        "SQLDescribeColW", SQL_API_SQLDESCRIBECOL, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return in_statement->SQLDescribeColW(io_frame, icol, szColName, cbColNameMax, pcbColName,
                                                 pfSqlType, pcbColDef, pibScale, pfNullable);
        });
}

SQLRETURN SQL_API SQLDescribeParam(SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT* pfSqlType,
                                   SQLULEN* pcbParamDef, SQLSMALLINT* pibScale, SQLSMALLINT* pfNullable)
{
    return CInterface::Run<Statement>("SQLDescribeParam", SQL_API_SQLDESCRIBEPARAM, hstmt,
                                      CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame) {
                                          return in_statement->SQLDescribeParam(
                                              io_frame, ipar, pfSqlType, pcbParamDef, pibScale, pfNullable);
                                      });
}

SQLRETURN SQL_API SQLExtendedFetch(SQLHSTMT hstmt, SQLUSMALLINT fFetchType, SQLLEN irow, SQLULEN* pcrow,
                                   SQLUSMALLINT* rgfRowStatus)
{
    return CInterface::Run<Statement>(
        "SQLExtendedFetch", SQL_API_SQLEXTENDEDFETCH, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        { return in_statement->SQLExtendedFetch(io_frame, fFetchType, irow, pcrow, rgfRowStatus); });
}

SQLRETURN SQL_API SQLFetch(SQLHSTMT StatementHandle)
{
    // Once per row at a rowset of one: a fetch after the first in the lean frame.
    SQLRETURN result = SQL_SUCCESS;
    if (CInterface::RunLean<Statement, true>(StatementHandle, [&](Statement* in_statement)
                                             { return in_statement->SQLFetchInState(result); }))
    {
        return result;
    }
    return CInterface::Run<Statement>(
        "SQLFetch", SQL_API_SQLFETCH, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame) { return in_statement->SQLFetch(io_frame); });
}

SQLRETURN SQL_API SQLFetchScroll(SQLHSTMT StatementHandle, SQLSMALLINT FetchOrientation, SQLLEN FetchOffset)
{
    return CInterface::Run<Statement>(
        "SQLFetchScroll", SQL_API_SQLFETCHSCROLL, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        { return in_statement->SQLFetchScroll(io_frame, FetchOrientation, FetchOffset); });
}

SQLRETURN SQL_API SQLGetCursorName(SQLHSTMT StatementHandle, SQLCHAR* CursorName, SQLSMALLINT BufferLength,
                                   SQLSMALLINT* NameLength)
{
    return CInterface::Run<Statement>(
        "SQLGetCursorName", SQL_API_SQLGETCURSORNAME, StatementHandle, CInterface::CATCH_MEMORY,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::ConvertCharacterOutput(
                in_statement, CursorName, BufferLength, NameLength, false,
                [&](SQLWCHAR* in_name, SQLSMALLINT in_nameLength)
                { return in_statement->SQLGetCursorNameW(io_frame, in_name, in_nameLength, NameLength); });
        });
}

SQLRETURN SQL_API SQLGetCursorNameW(SQLHSTMT hstmt, SQLWCHAR* szCursor, SQLSMALLINT cbCursorMax,
                                    SQLSMALLINT* pcbCursor)
{
    return CInterface::Run<Statement>(
        "SQLGetCursorNameW", SQL_API_SQLGETCURSORNAME, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        { return in_statement->SQLGetCursorNameW(io_frame, szCursor, cbCursorMax, pcbCursor); });
}

SQLRETURN SQL_API SQLSetPos(SQLHSTMT hstmt, SQLSETPOSIROW irow, SQLUSMALLINT fOption, SQLUSMALLINT fLock)
{
    return CInterface::Run<Statement>("SQLSetPos", SQL_API_SQLSETPOS, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLSetPos(io_frame, irow, fOption, fLock); });
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                 SQLINTEGER StringLength)
{
    const char* const name = "SQLSetStmtAttr";
    return CInterface::Run<Statement>(
        name, SQL_API_SQLSETSTMTATTR, StatementHandle, CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::SetPossibleText(
                name, in_statement, Value, StringLength,
                [&]() {
                    return Korva::Support::ATTR_WSTRING == GetStatementAttributeType(in_statement, Attribute);
                },
                [&](SQLPOINTER in_value, SQLINTEGER in_length)
                { return in_statement->SQLSetStmtAttrW(io_frame, Attribute, in_value, in_length); });
        });
}

SQLRETURN SQL_API SQLSetStmtAttrW(SQLHSTMT hstmt, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                  SQLINTEGER cbValueMax)
{
    return CInterface::Run<Statement>(
        "SQLSetStmtAttrW", SQL_API_SQLSETSTMTATTR, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        { return in_statement->SQLSetStmtAttrW(io_frame, fAttribute, rgbValue, cbValueMax); });
}

SQLRETURN SQL_API SQLSetStmtOption(SQLHSTMT StatementHandle, SQLUSMALLINT Option, SQLULEN Value)
{
    return CInterface::Run<Statement>(
        "SQLSetStmtOption", SQL_API_SQLSETSTMTOPTION, StatementHandle,
        CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            const SQLINTEGER attribute = static_cast<SQLINTEGER>(Option);
            SQLPOINTER value = reinterpret_cast<SQLPOINTER>(Value);
            if (Korva::Support::ATTR_WSTRING != GetStatementAttributeType(in_statement, attribute))
            {
                return in_statement->SQLSetStmtAttrW(io_frame, attribute, value, 0);
            }
            // The ODBC 2 form passes text as NUL-terminated wide text: its code units are as wide as
            // the driver manager's encoding says, so a UTF-16 string is not read four bytes at a time.
            SQLINTEGER length = 0;
            if (nullptr != value)
            {
                const korva_int32 unitSize = Korva::Support::EncodingInfo::GetNumBytesInCodeUnit(
                    Korva::Support::korva_wstring::s_driverManagerEncoding);
                length = WideTextByteLength(value, unitSize);
            }
            return in_statement->SQLSetStmtAttrW(io_frame, attribute, value, length);
        });
}

SQLRETURN SQL_API SQLExecute(SQLHSTMT StatementHandle)
{
    return CInterface::Run<Statement>(
        "SQLExecute", SQL_API_SQLEXECUTE, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame) { return in_statement->SQLExecute(io_frame); });
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT StatementHandle, SQLCHAR* StatementText, SQLINTEGER TextLength)
{
    const char* const name = "SQLExecDirect";
    return CInterface::Run<Statement>(name, SQL_API_SQLEXECDIRECT, StatementHandle, CInterface::CATCH_MEMORY,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      {
                                          if (nullptr == StatementText)
                                          {
                                              return CInterface::NullStatementText(name, in_statement);
                                          }
                                          return CInterface::WithInputText(
                                              name, in_statement, StatementText, TextLength, false,
                                              [&](ANSIInputText& text) {
                                                  return in_statement->SQLExecDirectW(
                                                      io_frame, static_cast<SQLWCHAR*>(text.GetText()),
                                                      text.GetLength());
                                              });
                                      });
}

SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT hstmt, SQLWCHAR* szSqlStr, SQLINTEGER cbSqlStr)
{
    return CInterface::Run<Statement>(
        "SQLExecDirectW", SQL_API_SQLEXECDIRECT, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            if (nullptr == szSqlStr)
            {
                return CInterface::NullStatementText("SQLExecDirectW", in_statement);
            }
            if (!CInterface::IsValidInputLength(szSqlStr, cbSqlStr))
            {
                return CInterface::InvalidInputLength("SQLExecDirectW", in_statement);
            }
            return in_statement->SQLExecDirectW(io_frame, szSqlStr, cbSqlStr);
        });
}

SQLRETURN SQL_API SQLPrepare(SQLHSTMT StatementHandle, SQLCHAR* StatementText, SQLINTEGER TextLength)
{
    const char* const name = "SQLPrepare";
    return CInterface::Run<Statement>(name, SQL_API_SQLPREPARE, StatementHandle, CInterface::CATCH_MEMORY,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      {
                                          if (nullptr == StatementText)
                                          {
                                              return CInterface::NullStatementText(name, in_statement);
                                          }
                                          return CInterface::WithInputText(
                                              name, in_statement, StatementText, TextLength, false,
                                              [&](ANSIInputText& text) {
                                                  return in_statement->SQLPrepareW(
                                                      io_frame, static_cast<SQLWCHAR*>(text.GetText()),
                                                      text.GetLength());
                                              });
                                      });
}

SQLRETURN SQL_API SQLPrepareW(SQLHSTMT hstmt, SQLWCHAR* szSqlStr, SQLINTEGER cbSqlStr)
{
    return CInterface::Run<Statement>(
        "SQLPrepareW", SQL_API_SQLPREPARE, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            if (nullptr == szSqlStr)
            {
                return CInterface::NullStatementText("SQLPrepareW", in_statement);
            }
            if (!CInterface::IsValidInputLength(szSqlStr, cbSqlStr))
            {
                return CInterface::InvalidInputLength("SQLPrepareW", in_statement);
            }
            return in_statement->SQLPrepareW(io_frame, szSqlStr, cbSqlStr);
        });
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT hstmt)
{
    return CInterface::Run<Statement>(
        "SQLMoreResults", SQL_API_SQLMORERESULTS, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame) { return in_statement->SQLMoreResults(io_frame); });
}

SQLRETURN SQL_API SQLSetCursorName(SQLHSTMT StatementHandle, SQLCHAR* CursorName, SQLSMALLINT NameLength)
{
    const char* const name = "SQLSetCursorName";
    return CInterface::Run<Statement>(
        name, SQL_API_SQLSETCURSORNAME, StatementHandle, CInterface::CATCH_MEMORY,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::WithInputText(name, in_statement, CursorName, NameLength, false,
                                             [&](ANSIInputText& text)
                                             {
                                                 return in_statement->SQLSetCursorNameW(
                                                     io_frame, static_cast<SQLWCHAR*>(text.GetText()),
                                                     static_cast<SQLSMALLINT>(text.GetLength()));
                                             });
        });
}

SQLRETURN SQL_API SQLSetCursorNameW(SQLHSTMT hstmt, SQLWCHAR* szCursor, SQLSMALLINT cbCursor)
{
    return CInterface::Run<Statement>(
        "SQLSetCursorNameW", SQL_API_SQLSETCURSORNAME, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            if (!CInterface::IsValidInputLength(szCursor, cbCursor))
            {
                return CInterface::InvalidInputLength("SQLSetCursorNameW", in_statement);
            }
            return in_statement->SQLSetCursorNameW(io_frame, szCursor, cbCursor);
        });
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT StatementHandle, SQLLEN* RowCount)
{
    return CInterface::Run<Statement>("SQLRowCount", SQL_API_SQLROWCOUNT, StatementHandle,
                                      CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLRowCount(io_frame, RowCount); });
}

SQLRETURN SQL_API SQLPutData(SQLHSTMT StatementHandle, SQLPOINTER Data, SQLLEN StrLen_or_Ind)
{
    return CInterface::Run<Statement>("SQLPutData", SQL_API_SQLPUTDATA, StatementHandle,
                                      CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLPutData(io_frame, Data, StrLen_or_Ind); });
}

SQLRETURN SQL_API SQLParamData(SQLHSTMT StatementHandle, SQLPOINTER* Value)
{
    return CInterface::Run<Statement>("SQLParamData", SQL_API_SQLPARAMDATA, StatementHandle,
                                      CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLParamData(io_frame, Value); });
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT StatementHandle, SQLSMALLINT* ColumnCount)
{
    return CInterface::Run<Statement>("SQLNumResultCols", SQL_API_SQLNUMRESULTCOLS, StatementHandle,
                                      CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLNumResultCols(io_frame, ColumnCount); });
}

SQLRETURN SQL_API SQLNumParams(SQLHSTMT hstmt, SQLSMALLINT* pcpar)
{
    return CInterface::Run<Statement>("SQLNumParams", SQL_API_SQLNUMPARAMS, hstmt, CInterface::CATCH_GENERAL,
                                      [&](Statement* in_statement, CallFrame& io_frame)
                                      { return in_statement->SQLNumParams(io_frame, pcpar); });
}

SQLRETURN SQL_API SQLGetStmtAttr(SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                 SQLINTEGER BufferLength, SQLINTEGER* StringLength)
{
    return CInterface::Run<Statement>(
        "SQLGetStmtAttr", SQL_API_SQLGETSTMTATTR, StatementHandle,
        CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return CInterface::GetPossibleText(
                in_statement,
                Korva::Support::ATTR_WSTRING == GetStatementAttributeType(in_statement, Attribute), Value,
                BufferLength, StringLength,
                [&](SQLPOINTER in_buffer, SQLINTEGER in_length) {
                    return in_statement->SQLGetStmtAttrW(io_frame, Attribute, in_buffer, in_length,
                                                         StringLength);
                });
        });
}

SQLRETURN SQL_API SQLGetStmtAttrW(SQLHSTMT hstmt, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                  SQLINTEGER cbValueMax, SQLINTEGER* pcbValue)
{
    return CInterface::Run<Statement>(
        "SQLGetStmtAttrW", SQL_API_SQLGETSTMTATTR, hstmt, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        { return in_statement->SQLGetStmtAttrW(io_frame, fAttribute, rgbValue, cbValueMax, pcbValue); });
}
namespace
{
// SQLGetData's whole frame, apart so that the lean frame's common case keeps a small frame of its
// own.
[[gnu::noinline]] SQLRETURN GetDataInFullFrame(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber,
                                               SQLSMALLINT TargetType, SQLPOINTER TargetValue,
                                               SQLLEN BufferLength, SQLLEN* StrLen_or_Ind)
{
    return CInterface::Run<Statement, true, false>(
        "SQLGetData", SQL_API_SQLGETDATA, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            return in_statement->SQLGetData(io_frame, ColumnNumber, TargetType, TargetValue, BufferLength,
                                            StrLen_or_Ind);
        });
}
} // namespace

SQLRETURN SQL_API SQLGetData(SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType,
                             SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN* StrLen_or_Ind)
{
    // Called once per column and row: no entry line, and the common case in the lean frame.
    SQLRETURN result = SQL_SUCCESS;
    if (CInterface::RunLean<Statement, false>(StatementHandle,
                                              [&](Statement* in_statement)
                                              {
                                                  return in_statement->SQLGetDataDirect(
                                                      ColumnNumber, TargetType, TargetValue, BufferLength,
                                                      StrLen_or_Ind, result);
                                              }))
    {
        return result;
    }
    return GetDataInFullFrame(StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength,
                              StrLen_or_Ind);
}
