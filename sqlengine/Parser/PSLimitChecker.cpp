/*
 * Enforces the size and count limits that a connection reports, along with its list of reserved
 * keywords. The constructor reads the limits once and builds the keyword set; after that each
 * check compares a value with its stored limit and throws SESqlErrorException when it is exceeded.
 * Running counters for select, table, ORDER BY and GROUP BY items are raised one at a time and
 * checked at each step, so they have to be reset before a new count starts.
 */
#include "sqlengine/Parser/PSLimitChecker.h"

#include "dsi/Handles/IConnection.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"

#include <limits>

namespace Korva
{
namespace SQLEngine
{
using DSI::DSIConnPropertyKey;
using Support::AttributeData;
using Support::korva_wstring;
using Support::NumberConverter;

namespace
{
// A property without a string value reads as an empty string, so callers need no null check. The
// result is a copy, independent of the property object.
korva_wstring WStringProperty(DSI::IConnection* in_connection, DSIConnPropertyKey in_key)
{
    korva_wstring* value = in_connection->GetProperty(in_key)->GetWStringValue();
    return (nullptr == value) ? korva_wstring() : *value;
}

korva_uint32 UInt32Property(DSI::IConnection* in_connection, DSIConnPropertyKey in_key)
{
    return in_connection->GetProperty(in_key)->GetUInt32Value();
}

korva_uint16 UInt16Property(DSI::IConnection* in_connection, DSIConnPropertyKey in_key)
{
    return in_connection->GetProperty(in_key)->GetUInt16Value();
}
} // namespace

// With in_noLimits false the connection must not be null, since its properties are read straight
// away. With in_noLimits true the keyword set stays empty, which also turns CheckKeywordViolation
// off.
PSLimitChecker::PSLimitChecker(DSI::IConnection* in_connection, bool in_parseVendorStrings, bool in_noLimits)
    : m_connection(in_connection), m_selectListColumns(0), m_orderByColumns(0), m_groupByColumns(0),
      m_tableColumns(0), m_tablesInSelect(0), m_parseVendorStrings(in_parseVendorStrings),
      m_noLimits(in_noLimits)
{
    InitializeLimits(in_noLimits);
    if (!in_noLimits)
    {
        TokenizeKeywords();
    }
}

PSLimitChecker::~PSLimitChecker() {}

void PSLimitChecker::InitializeLimits(bool in_noLimits)
{
    // Only the identifier limit is set outside this block, so it is the one limit that is still
    // read from a given connection when in_noLimits is true.
    if (!in_noLimits)
    {
        m_keywords = WStringProperty(m_connection, DSI::DSI_KEYWORDS);
        m_maxRowSizeIncludesLong = WStringProperty(m_connection, DSI::DSI_MAX_ROW_SIZE_INCLUDES_LONG);
        m_limits.m_maxBinaryLiteralLen = UInt32Property(m_connection, DSI::DSI_MAX_BINARY_LITERAL_LEN);
        m_limits.m_maxCharLiteralLen = UInt32Property(m_connection, DSI::DSI_MAX_CHAR_LITERAL_LEN);
        m_limits.m_maxIndexSize = UInt32Property(m_connection, DSI::DSI_MAX_INDEX_SIZE);
        m_limits.m_maxRowSize = UInt32Property(m_connection, DSI::DSI_MAX_ROW_SIZE);
        m_limits.m_maxStatementLen = UInt32Property(m_connection, DSI::DSI_MAX_STATEMENT_LEN);
        m_limits.m_maxCatalogNameLen = UInt16Property(m_connection, DSI::DSI_MAX_CATALOG_NAME_LEN);
        m_limits.m_maxColumnNameLen = UInt16Property(m_connection, DSI::DSI_MAX_COLUMN_NAME_LEN);
        m_limits.m_maxColumnsInGroupBy = UInt16Property(m_connection, DSI::DSI_MAX_COLUMNS_IN_GROUP_BY);
        m_limits.m_maxColumnsInIndex = UInt16Property(m_connection, DSI::DSI_MAX_COLUMNS_IN_INDEX);
        m_limits.m_maxColumnsInOrderBy = UInt16Property(m_connection, DSI::DSI_MAX_COLUMNS_IN_ORDER_BY);
        m_limits.m_maxColumnsInSelect = UInt16Property(m_connection, DSI::DSI_MAX_COLUMNS_IN_SELECT);
        m_limits.m_maxColumnsInTable = UInt16Property(m_connection, DSI::DSI_MAX_COLUMNS_IN_TABLE);
        m_limits.m_maxCursorNameLen = UInt16Property(m_connection, DSI::DSI_MAX_CURSOR_NAME_LEN);
        m_limits.m_maxProcedureNameLen = UInt16Property(m_connection, DSI::DSI_MAX_PROCEDURE_NAME_LEN);
        m_limits.m_maxSchemaNameLen = UInt16Property(m_connection, DSI::DSI_MAX_SCHEMA_NAME_LEN);
        m_limits.m_maxTableNameLen = UInt16Property(m_connection, DSI::DSI_MAX_TABLE_NAME_LEN);
        m_limits.m_maxTablesInSelect = UInt16Property(m_connection, DSI::DSI_MAX_TABLES_IN_SELECT);
        m_limits.m_maxUserNameLen = UInt16Property(m_connection, DSI::DSI_MAX_USER_NAME_LEN);
    }
    // Without a connection (a text scanned, not parsed) no name is too long.
    m_limits.m_maxIdentifierLen = (nullptr == m_connection)
                                      ? std::numeric_limits<korva_uint16>::max()
                                      : UInt16Property(m_connection, DSI::DSI_MAX_IDENTIFIER_LEN);
}

void PSLimitChecker::TokenizeKeywords()
{
    // An empty list must stop here; otherwise the loop below would still run once for it.
    if (0 == m_keywords.GetLength())
    {
        return;
    }
    // Pieces are neither trimmed nor dropped: "A, B" reserves "A" and " B".
    const korva_wstring comma(L",");
    korva_int32 position = 0;
    // Tokenize keeps its place in position, and the loop ends when that becomes -1, so the piece
    // read in the last round is still inserted. Keywords are stored in upper case to match the
    // lookup in CheckKeywordViolation.
    while (-1 != position)
    {
        korva_wstring piece = m_keywords.Tokenize(position, comma);
        m_reservedKeywords.insert(piece.ToUpper());
    }
}

// Clears only the running counts. The limits and the reserved keywords belong to the connection
// and stay loaded.
void PSLimitChecker::Reset()
{
    m_selectListColumns = 0;
    m_orderByColumns = 0;
    m_groupByColumns = 0;
    m_tableColumns = 0;
    m_tablesInSelect = 0;
}

// A limit of 0 means that there is none. The limit itself is still allowed: with a limit of 5, a
// text of length 5 passes and one of length 6 throws. The error carries both the text and the
// limit.
void PSLimitChecker::CheckTextLength(const korva_wstring& in_text, korva_uint32 in_limit,
                                     SESqlErrorType in_error) const
{
    if (m_noLimits || (0 == in_limit))
    {
        return;
    }
    if (static_cast<korva_uint32>(in_text.GetLength()) > in_limit)
    {
        throw SESqlErrorException(SESqlError(in_error),
                                  {in_text, NumberConverter::ConvertUInt32ToWString(in_limit)});
    }
}

// Follows the same rules as CheckTextLength, with 0 for no limit and the limit itself allowed, but
// the error carries only the limit and not the value that broke it.
void PSLimitChecker::CheckValue(korva_uint32 in_value, korva_uint32 in_limit, SESqlErrorType in_error) const
{
    if (m_noLimits || (0 == in_limit))
    {
        return;
    }
    if (in_value > in_limit)
    {
        throw SESqlErrorException(SESqlError(in_error), {NumberConverter::ConvertUInt32ToWString(in_limit)});
    }
}

// This check and those that follow, down to CheckMaxCatalogNameLen, differ only in the limit and
// the error they pass on. When adding one, keep the two matched, as nothing else ties them
// together.
void PSLimitChecker::CheckMaxCharLiteralLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxCharLiteralLen, SE_ERR_MAX_CHAR_LITERAL_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxBinaryLiteralLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxBinaryLiteralLen, SE_ERR_MAX_BINARY_LITERAL_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxUserNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxUserNameLen, SE_ERR_MAX_USER_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxTableNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxTableNameLen, SE_ERR_MAX_TABLE_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxSchemaNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxSchemaNameLen, SE_ERR_MAX_SCHEMA_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxProcedureNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxProcedureNameLen, SE_ERR_MAX_PROCEDURE_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxCursorNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxCursorNameLen, SE_ERR_MAX_CURSOR_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxColumnNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxColumnNameLen, SE_ERR_MAX_COLUMN_NAME_LEN_EXCEEDED);
}

void PSLimitChecker::CheckMaxCatalogNameLen(const korva_wstring& in_text) const
{
    CheckTextLength(in_text, m_limits.m_maxCatalogNameLen, SE_ERR_MAX_CATALOG_NAME_LEN_EXCEEDED);
}

// Compares directly instead of going through CheckTextLength, so m_noLimits does not switch this
// check off. That is why InitializeLimits has to give the identifier limit a value even when there
// is no connection.
void PSLimitChecker::CheckMaxIdentifierLen(const korva_wstring& in_text) const
{
    if (static_cast<korva_uint32>(in_text.GetLength()) > m_limits.m_maxIdentifierLen)
    {
        throw SESqlErrorException(
            SESqlError(SE_ERR_MAX_IDENTIFIER_LEN_EXCEEDED),
            {in_text, NumberConverter::ConvertUInt16ToWString(m_limits.m_maxIdentifierLen)});
    }
}

void PSLimitChecker::CheckKeywordViolation(const korva_wstring& in_text) const
{
    if (m_reservedKeywords.empty())
    {
        return;
    }
    // The lookup works on an upper-case copy, so "select" is refused when the list holds "Select",
    // while the error still shows the word as it was written.
    korva_wstring upper(in_text);
    if (0 != m_reservedKeywords.count(upper.ToUpper()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_RESERVED_KEYWORD_USED), {in_text});
    }
}

// Here and in the checks below the caller supplies the measured size or count; it is compared as
// given.
void PSLimitChecker::CheckMaxStatementLen(korva_uint32 in_size) const
{
    CheckValue(in_size, m_limits.m_maxStatementLen, SE_ERR_MAX_STATEMENT_LEN_EXCEEDED);
}

// m_maxRowSizeIncludesLong is not consulted here, so it has no influence on the outcome.
void PSLimitChecker::CheckMaxRowSize(korva_uint32 in_size) const
{
    CheckValue(in_size, m_limits.m_maxRowSize, SE_ERR_MAX_ROW_SIZE_EXCEEDED);
}

void PSLimitChecker::CheckMaxIndexSize(korva_uint32 in_size) const
{
    CheckValue(in_size, m_limits.m_maxIndexSize, SE_ERR_MAX_INDEX_SIZE_EXCEEDED);
}

// Takes a finished count and leaves m_tablesInSelect alone; IncrementTablesInSelectCount is the
// variant that counts for its caller. The column checks below are paired with their counters in
// the same way.
void PSLimitChecker::CheckMaxTablesInSelect(korva_uint16 in_count) const
{
    CheckValue(in_count, m_limits.m_maxTablesInSelect, SE_ERR_MAX_TABLES_IN_SELECT_EXCEEDED);
}

void PSLimitChecker::CheckMaxColumnsInTable(korva_uint16 in_count) const
{
    CheckValue(in_count, m_limits.m_maxColumnsInTable, SE_ERR_MAX_COLUMNS_IN_TABLE_EXCEEDED);
}

void PSLimitChecker::CheckMaxColumnsInSelect(korva_uint16 in_count) const
{
    CheckValue(in_count, m_limits.m_maxColumnsInSelect, SE_ERR_MAX_COLUMNS_IN_SELECT_EXCEEDED);
}

void PSLimitChecker::CheckMaxColumnsInOrderBy(korva_uint16 in_count) const
{
    CheckValue(in_count, m_limits.m_maxColumnsInOrderBy, SE_ERR_MAX_COLUMNS_IN_ORDER_BY_EXCEEDED);
}

void PSLimitChecker::CheckMaxColumnsInGroupBy(korva_uint16 in_count) const
{
    CheckValue(in_count, m_limits.m_maxColumnsInGroupBy, SE_ERR_MAX_COLUMNS_IN_GROUP_BY_EXCEEDED);
}

// The counter is raised before the check, so with a limit of 3 the third table passes and the
// fourth throws. The counter keeps its raised value after a throw, until Reset.
void PSLimitChecker::IncrementTablesInSelectCount()
{
    CheckMaxTablesInSelect(++m_tablesInSelect);
}

void PSLimitChecker::IncrementTableColumnsCount()
{
    CheckMaxColumnsInTable(++m_tableColumns);
}

// Each kind of item has its own counter, so select list columns do not use up the allowance for
// ORDER BY or GROUP BY.
void PSLimitChecker::IncrementSelectListColumnsCount()
{
    CheckMaxColumnsInSelect(++m_selectListColumns);
}

void PSLimitChecker::IncrementOrderByColumnsCount()
{
    CheckMaxColumnsInOrderBy(++m_orderByColumns);
}

// Counts go up even when the limit is 0 or m_noLimits is set; only the comparison is skipped then.
void PSLimitChecker::IncrementGroupByColumnsCount()
{
    CheckMaxColumnsInGroupBy(++m_groupByColumns);
}

} // namespace SQLEngine
} // namespace Korva
