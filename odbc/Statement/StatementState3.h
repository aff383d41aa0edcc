// ODBC state S3: prepared, a result set expected.
#ifndef KORVA_ODBC_STATEMENTSTATE3_H
#define KORVA_ODBC_STATEMENTSTATE3_H

#include "odbc/Statement/StatementStatePrepared.h"

namespace Korva
{
namespace ODBC
{
class StatementState3 : public StatementStatePrepared
{
public:
    explicit StatementState3(Statement* in_statement) : StatementStatePrepared(in_statement) {}

    // Every field of the result's columns.
    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;

    // Executes into S5, or S8 when a parameter needs data.
    StatementTransition SQLExecute() override;
};
} // namespace ODBC
} // namespace Korva

#endif
