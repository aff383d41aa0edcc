// ODBC state S8: need data; SQLParamData hands out the first value's token.
#ifndef KORVA_ODBC_STATEMENTSTATE8_H
#define KORVA_ODBC_STATEMENTSTATE8_H

#include "odbc/Statement/StatementStateNeedData.h"

namespace Korva
{
namespace ODBC
{
class StatementState8 : public StatementStateNeedData
{
public:
    StatementState8(Statement* in_statement, NeedDataSource in_source)
        : StatementStateNeedData(in_statement, in_source)
    {
    }

    StatementTransition SQLParamData(SQLPOINTER* out_value) override;
    StatementTransition SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator) override;
};
} // namespace ODBC
} // namespace Korva

#endif
