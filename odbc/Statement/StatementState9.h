// ODBC state S9: must put data; SQLPutData expected.
#ifndef KORVA_ODBC_STATEMENTSTATE9_H
#define KORVA_ODBC_STATEMENTSTATE9_H

#include "odbc/Statement/StatementStateNeedData.h"

namespace Korva
{
namespace ODBC
{
class StatementState9 : public StatementStateNeedData
{
public:
    StatementState9(Statement* in_statement, NeedDataSource in_source)
        : StatementStateNeedData(in_statement, in_source)
    {
    }

    StatementTransition SQLParamData(SQLPOINTER* out_value) override;
    StatementTransition SQLPutData(SQLPOINTER in_data, SQLLEN in_lengthOrIndicator) override;
};
} // namespace ODBC
} // namespace Korva

#endif
