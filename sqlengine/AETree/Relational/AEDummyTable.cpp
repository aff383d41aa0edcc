/*
 * Gives the dummy table node its visitor dispatch, the only behaviour defined here.
 */
#include "SQLEngine/AETree/Relational/AEDummyTable.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
void AEDummyTable::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDummyTable(this);
}

} // namespace SQLEngine
} // namespace Korva
