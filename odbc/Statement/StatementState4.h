// ODBC state S4: executed, no cursor.
#ifndef KORVA_ODBC_STATEMENTSTATE4_H
#define KORVA_ODBC_STATEMENTSTATE4_H

#include "odbc/Statement/StatementStateExecuted.h"

namespace Korva
{
namespace ODBC
{
class StatementState4 : public StatementStateExecuted
{
public:
    explicit StatementState4(Statement* in_statement) : StatementStateExecuted(in_statement) {}
};
} // namespace ODBC
} // namespace Korva

#endif
