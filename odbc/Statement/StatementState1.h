// ODBC state S1: the statement is allocated and holds no query.
#ifndef KORVA_ODBC_STATEMENTSTATE1_H
#define KORVA_ODBC_STATEMENTSTATE1_H

#include "odbc/Statement/StatementStateAllocated.h"

namespace Korva
{
namespace ODBC
{
class StatementState1 : public StatementStateAllocated
{
public:
    explicit StatementState1(Statement* in_statement) : StatementStateAllocated(in_statement) {}
};
} // namespace ODBC
} // namespace Korva

#endif
