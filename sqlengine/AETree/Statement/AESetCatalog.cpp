#include "SQLEngine/AETree/Statement/AESetCatalog.h"

namespace Korva
{
namespace SQLEngine
{
void AESetCatalog::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AESetCatalog::GetLogString() const
{
    return Support::korva_wstring("AESetCatalog");
}

} // namespace SQLEngine
} // namespace Korva
