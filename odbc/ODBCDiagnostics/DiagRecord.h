// One diagnostic record. Records are recycled by their manager, so filling one overwrites all it held.
#ifndef KORVA_ODBC_DIAGRECORD_H
#define KORVA_ODBC_DIAGRECORD_H

#include "support/DiagState.h"
#include "support/KorvaTypes.h"
#include "support/SQLState.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
class DiagRecord
{
public:
    // Empty text, cleared SQLSTATE, no row or column.
    DiagRecord();

    DiagRecord(const DiagRecord&) = delete;
    DiagRecord& operator=(const DiagRecord&) = delete;

    // Fills every field but the rank. With in_copyText the text is copied into the record;
    // without it the record refers to in_text, which must outlive the record's use.
    void InitializeRecord(korva_int32 in_row, korva_int32 in_column, Support::DiagState in_state,
                          const Support::SQLState& in_sqlState, korva_int32 in_nativeError,
                          const Support::korva_wstring& in_text, bool in_copyText);

    // Stores the rank that orders records of one row (GetSqlStateRank).
    void UpdateRank() { m_rank = GetSqlStateRank(); }

    // Transaction errors 250/251, other errors 200/201, class 02 100, ordinary warnings 1.
    korva_int32 GetSqlStateRank() const;

    // True when a comes before b: smaller row number (no row number first), then higher rank.
    static bool RecordCompare(const DiagRecord* in_a, const DiagRecord* in_b);

    const Support::korva_wstring& GetText() const { return *m_text; }
    korva_int32 GetRowNumber() const { return m_rowNumber; }
    korva_int32 GetColumnNumber() const { return m_columnNumber; }
    Support::DiagState GetDiagState() const { return m_diagState; }
    const Support::SQLState& GetSQLState() const { return m_sqlState; }
    korva_int32 GetRank() const { return m_rank; }
    korva_int32 GetNativeError() const { return m_nativeError; }

private:
    Support::korva_wstring m_ownedText;
    const Support::korva_wstring* m_text;
    korva_int32 m_rowNumber;
    korva_int32 m_columnNumber;
    Support::DiagState m_diagState;
    Support::SQLState m_sqlState;
    korva_int32 m_rank;
    korva_int32 m_nativeError;
};
} // namespace ODBC
} // namespace Korva

#endif
