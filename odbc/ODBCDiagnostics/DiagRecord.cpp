/*
 * Fills a recycled diagnostic record and decides its place among the others. InitializeRecord
 * leaves the old rank in place, so UpdateRank has to run after it and before RecordCompare, which
 * reads the stored rank and does not work it out again.
 */
#include "odbc/ODBCDiagnostics/DiagRecord.h"

#include "odbc/ODBCDiagnostics/StateUtilities.h"

#include <cstring>

namespace Korva
{
namespace ODBC
{
using Support::DiagState;

namespace
{
// States of transactions and of the connection's transaction handling: reported first in a row.
bool IsTransactionState(DiagState in_state)
{
    switch (in_state)
    {
    case Support::DIAG_08007:
    case Support::DIAG_25000:
    case Support::DIAG_25S01:
    case Support::DIAG_25S02:
    case Support::DIAG_25S03:
    case Support::DIAG_40001:
    case Support::DIAG_40002:
    case Support::DIAG_40003:
    case Support::DIAG_HY012:
        return true;
    default:
        return false;
    }
}
} // namespace

DiagRecord::DiagRecord()
    : m_text(&m_ownedText), m_rowNumber(-1), m_columnNumber(-1), m_diagState(Support::DIAG_01000), m_rank(0),
      m_nativeError(0)
{
}

void DiagRecord::InitializeRecord(korva_int32 in_row, korva_int32 in_column, DiagState in_state,
                                  const Support::SQLState& in_sqlState, korva_int32 in_nativeError,
                                  const Support::korva_wstring& in_text, bool in_copyText)
{
    if (in_copyText)
    {
        m_ownedText = in_text;
        m_text = &m_ownedText;
    }
    else
    {
        // Only the address is kept. m_ownedText may still hold text from an earlier use, which
        // GetText does not see because it reads through m_text.
        m_text = &in_text;
    }
    m_rowNumber = in_row;
    m_columnNumber = in_column;
    m_diagState = in_state;
    m_sqlState = in_sqlState;
    m_nativeError = in_nativeError;
}

korva_int32 DiagRecord::GetSqlStateRank() const
{
    const bool isODBCSpecific = StateUtilities::IsStateODBCSpecific(m_diagState);
    const char* sqlState = m_sqlState.c_str();
    if ((0 == std::strncmp(sqlState, "01", 2)) && !isODBCSpecific)
    {
        return 1;
    }
    if (0 == std::strncmp(sqlState, "02", 2))
    {
        return 100;
    }
    // The class comes from the SQLSTATE text, the rest from the DiagState, so a 2.x form does not
    // change this step: 42000 gives 201, 42S02 gives 200, 40001 gives 251 and 25S01 gives 250.
    const korva_int32 base = IsTransactionState(m_diagState) ? 250 : 200;
    return isODBCSpecific ? base : base + 1;
}

bool DiagRecord::RecordCompare(const DiagRecord* in_a, const DiagRecord* in_b)
{
    if (in_a->m_rowNumber != in_b->m_rowNumber)
    {
        return in_a->m_rowNumber < in_b->m_rowNumber;
    }
    // The comparison is strict: records with equal row and rank are false both ways, as the
    // standard sorts require.
    return in_a->m_rank > in_b->m_rank;
}
} // namespace ODBC
} // namespace Korva
