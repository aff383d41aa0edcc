#include "SQLEngine/AETree/Statement/AEGrant.h"

namespace Korva
{
namespace SQLEngine
{
void AEGrant::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AEGrant::GetLogString() const
{
    return Support::korva_wstring("AEGrant");
}

} // namespace SQLEngine
} // namespace Korva
