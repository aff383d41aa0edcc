#include "sqlengine/Execution/ETTemporaryIndexFactory.h"

#include "sqlengine/Execution/ETSortedKeyIndex.h"

namespace Korva
{
namespace SQLEngine
{
Support::AutoPtr<ITemporaryIndex> ETTemporaryIndexFactory::CreateIndexImpl()
{
    return Support::AutoPtr<ITemporaryIndex>(new ETSortedKeyIndex());
}
} // namespace SQLEngine
} // namespace Korva
