// The clause of a query level being built; resolution and aggregate rules depend on it.
#ifndef KORVA_SQLENGINE_AEQSCLAUSETYPE_H
#define KORVA_SQLENGINE_AEQSCLAUSETYPE_H

namespace Korva
{
namespace SQLEngine
{
enum AEQSClauseType
{
    AE_QS_NONE = 0,
    AE_QS_FROM = 1,
    AE_QS_WHERE = 2,
    AE_QS_GROUP_BY = 3,
    AE_QS_HAVING = 4,
    AE_QS_SELECT_LIST = 5,
    AE_QS_ORDER_BY = 6
};

} // namespace SQLEngine
} // namespace Korva

#endif
