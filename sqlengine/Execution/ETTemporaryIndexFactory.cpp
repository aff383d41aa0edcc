/*
 * Binds the temporary index interface to its B+tree implementation; each call allocates a separate
 * index owned by the returned pointer.
 */
#include "sqlengine/Execution/ETTemporaryIndexFactory.h"

#include "sqlengine/Execution/ETBPlusTreeIndex.h"

namespace Korva
{
namespace SQLEngine
{
Support::AutoPtr<ITemporaryIndex> ETTemporaryIndexFactory::CreateIndexImpl()
{
    return Support::AutoPtr<ITemporaryIndex>(new ETBPlusTreeIndex());
}
} // namespace SQLEngine
} // namespace Korva
