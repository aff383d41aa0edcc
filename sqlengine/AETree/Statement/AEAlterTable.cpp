/*
 * Defines a statement node that calls no visitor back and logs a fixed name.
 */
#include "SQLEngine/AETree/Statement/AEAlterTable.h"

namespace Korva
{
namespace SQLEngine
{
void AEAlterTable::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AEAlterTable::GetLogString() const
{
    return Support::korva_wstring("AEAlterTable");
}

} // namespace SQLEngine
} // namespace Korva
