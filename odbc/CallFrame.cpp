/*
 * Reports through the statement, handing it the recorded function name and catch kind.
 */
#include "odbc/CallFrame.h"

#include "odbc/Statement/Statement.h"

namespace Korva
{
namespace ODBC
{
SQLRETURN CallFrame::ReportInStatement() const
{
    return m_statement->ReportEscaped(m_functionName, m_catch);
}
} // namespace ODBC
} // namespace Korva
