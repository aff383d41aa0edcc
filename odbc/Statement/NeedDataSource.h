// Which call led a statement into the data-at-execution states, and so where it goes when the
// data is complete or abandoned.
#ifndef KORVA_ODBC_NEEDDATASOURCE_H
#define KORVA_ODBC_NEEDDATASOURCE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace ODBC
{
enum NeedDataSource : korva_int32
{
    NEED_DATA_EXEC_DIRECT_RESULT_SET = 0,
    NEED_DATA_EXEC_DIRECT_NO_RESULT_SET = 1,
    NEED_DATA_EXECUTE_RESULT_SET = 2,
    NEED_DATA_EXECUTE_NO_RESULT_SET = 3,
    NEED_DATA_SETPOS_FROM_S7 = 4,
    NEED_DATA_SETPOS_FROM_S5 = 5,
    NEED_DATA_SETPOS_FROM_S6 = 6
};
} // namespace ODBC
} // namespace Korva

#endif
