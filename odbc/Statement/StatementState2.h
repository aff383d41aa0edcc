// ODBC state S2: prepared, no result set expected.
#ifndef KORVA_ODBC_STATEMENTSTATE2_H
#define KORVA_ODBC_STATEMENTSTATE2_H

#include "odbc/Statement/StatementStatePrepared.h"

namespace Korva
{
namespace ODBC
{
class StatementState2 : public StatementStatePrepared
{
public:
    explicit StatementState2(Statement* in_statement) : StatementStatePrepared(in_statement) {}

    // Only SQL_DESC_COUNT; any other field is 07005.
    StatementTransition SQLColAttributeW(SQLUSMALLINT in_column, SQLUSMALLINT in_field,
                                         SQLPOINTER out_characterAttribute, SQLSMALLINT in_bufferLength,
                                         SQLSMALLINT* out_stringLength,
                                         SQLLEN* out_numericAttribute) override;

    // 07005: the statement is not a cursor specification.
    void SQLDescribeColW(SQLUSMALLINT in_column, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                         SQLSMALLINT* out_nameLength, SQLSMALLINT* out_dataType, SQLULEN* out_columnSize,
                         SQLSMALLINT* out_decimalDigits, SQLSMALLINT* out_nullable) override;

    // Executes into S4, or S8 when a parameter needs data.
    StatementTransition SQLExecute() override;
};
} // namespace ODBC
} // namespace Korva

#endif
