// Makes the temporary index of an indexed temporary table.
#ifndef KORVA_SQLENGINE_ETTEMPORARYINDEXFACTORY_H
#define KORVA_SQLENGINE_ETTEMPORARYINDEXFACTORY_H

#include "sqlengine/Execution/ITemporaryIndex.h"

namespace Korva
{
namespace SQLEngine
{
class ETTemporaryIndexFactory
{
public:
    // A new B+tree index.
    static Support::AutoPtr<ITemporaryIndex> CreateIndexImpl();
};
} // namespace SQLEngine
} // namespace Korva

#endif
