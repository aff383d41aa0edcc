// Carries the connection's limits and reserved keywords into the parse of one statement. The
// lexer, the parse-tree builder and the grammar call its checks as they meet literals, names and
// list items; a failed check raises SESqlErrorException (SQLSTATE 42000).
#ifndef KORVA_SQLENGINE_PSLIMITCHECKER_H
#define KORVA_SQLENGINE_PSLIMITCHECKER_H

#include "sqlengine/Parser/PSParserLimits.h"
#include "sqlengine/SESqlErrorType.h"
#include "support/korva_wstring.h"

#include <set>

namespace Korva
{
namespace DSI
{
class IConnection;
}

namespace SQLEngine
{
class PSLimitChecker
{
public:
    // Reads the limits from the connection and, unless in_noLimits, its reserved keywords.
    // in_noLimits switches off every limit but the identifier length, and the keyword check; with
    // in_noLimits a null connection (a text only scanned) leaves no identifier limit either.
    PSLimitChecker(DSI::IConnection* in_connection, bool in_parseVendorStrings, bool in_noLimits);

    ~PSLimitChecker();

    PSLimitChecker(const PSLimitChecker&) = delete;
    PSLimitChecker& operator=(const PSLimitChecker&) = delete;

    const PSParserLimits& GetParserLimits() const { return m_limits; }

    // Whether the lexer passes '{' and the vendor-escape opening on as tokens.
    bool GetParseVendorStrings() const { return m_parseVendorStrings; }

    // Zeroes the five counters; called when a statement's parse starts.
    void Reset();

    // Text checks: the length in UTF-16 code units against the limit.
    void CheckMaxCharLiteralLen(const Support::korva_wstring& in_text) const;
    void CheckMaxBinaryLiteralLen(const Support::korva_wstring& in_text) const;
    void CheckMaxUserNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxTableNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxSchemaNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxProcedureNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxCursorNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxColumnNameLen(const Support::korva_wstring& in_text) const;
    void CheckMaxCatalogNameLen(const Support::korva_wstring& in_text) const;

    // Always in force: neither the no-limits flag nor a limit of 0 switches it off.
    void CheckMaxIdentifierLen(const Support::korva_wstring& in_text) const;

    // Raises ReservedKeywordUsed when the text, in any letter case, is a reserved keyword.
    void CheckKeywordViolation(const Support::korva_wstring& in_text) const;

    // Size checks.
    void CheckMaxStatementLen(korva_uint32 in_size) const;
    void CheckMaxRowSize(korva_uint32 in_size) const;
    void CheckMaxIndexSize(korva_uint32 in_size) const;

    // Count checks.
    void CheckMaxTablesInSelect(korva_uint16 in_count) const;
    void CheckMaxColumnsInTable(korva_uint16 in_count) const;
    void CheckMaxColumnsInSelect(korva_uint16 in_count) const;
    void CheckMaxColumnsInOrderBy(korva_uint16 in_count) const;
    void CheckMaxColumnsInGroupBy(korva_uint16 in_count) const;

    // Each adds 1 to its counter, then checks the new count; counters run over the whole statement.
    void IncrementTablesInSelectCount();
    void IncrementTableColumnsCount();
    void IncrementSelectListColumnsCount();
    void IncrementOrderByColumnsCount();
    void IncrementGroupByColumnsCount();

private:
    void InitializeLimits(bool in_noLimits);

    void TokenizeKeywords();

    void CheckTextLength(const Support::korva_wstring& in_text, korva_uint32 in_limit,
                         SESqlErrorType in_error) const;

    void CheckValue(korva_uint32 in_value, korva_uint32 in_limit, SESqlErrorType in_error) const;

    Support::korva_wstring m_keywords;
    Support::korva_wstring m_maxRowSizeIncludesLong;
    PSParserLimits m_limits;
    std::set<Support::korva_wstring> m_reservedKeywords;
    DSI::IConnection* m_connection;
    korva_uint16 m_selectListColumns;
    korva_uint16 m_orderByColumns;
    korva_uint16 m_groupByColumns;
    korva_uint16 m_tableColumns;
    korva_uint16 m_tablesInSelect;
    bool m_parseVendorStrings;
    bool m_noLimits;
};

} // namespace SQLEngine
} // namespace Korva

#endif
