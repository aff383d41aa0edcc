#include "SQLEngine/AETree/Statement/AERevoke.h"

namespace Korva
{
namespace SQLEngine
{
void AERevoke::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AERevoke::GetLogString() const
{
    return Support::korva_wstring("AERevoke");
}

} // namespace SQLEngine
} // namespace Korva
