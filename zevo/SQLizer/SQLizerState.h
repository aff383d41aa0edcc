// The generation states of the SQL generator: which part of a query block is being written.
#ifndef KORVA_SQLIZER_SQLIZERSTATE_H
#define KORVA_SQLIZER_SQLIZERSTATE_H

namespace Korva
{
namespace SQLizer
{
enum SQLizerState
{
    SQLIZER_STATE_GROUP_BY = 0,
    SQLIZER_STATE_HAVING = 1,
    SQLIZER_STATE_JOIN_CONDITION = 2,
    SQLIZER_STATE_SELECT_LIST = 3,
    SQLIZER_STATE_ORDER_BY = 4,
    SQLIZER_STATE_TABLE_REFERENCE = 5,
    SQLIZER_STATE_ROW_LIMIT = 6,
    SQLIZER_STATE_WHERE = 7,
    SQLIZER_STATE_QUERY_SCOPE = 8
};
} // namespace SQLizer
} // namespace Korva

#endif
