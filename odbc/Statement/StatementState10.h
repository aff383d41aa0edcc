// ODBC state S10: can put data; more pieces or the next SQLParamData.
#ifndef KORVA_ODBC_STATEMENTSTATE10_H
#define KORVA_ODBC_STATEMENTSTATE10_H

#include "odbc/Statement/StatementStateNeedData.h"

namespace Korva
{
namespace ODBC
{
class StatementState10 : public StatementStateNeedData
{
public:
    StatementState10(Statement* in_statement, NeedDataSource in_source)
        : StatementStateNeedData(in_statement, in_source)
    {
    }

    StatementTransition SQLParamData(SQLPOINTER* out_value) override;
    StatementTransition SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator) override;
};
} // namespace ODBC
} // namespace Korva

#endif
