#include "SQLEngine/AETree/Statement/AESetSchema.h"

namespace Korva
{
namespace SQLEngine
{
void AESetSchema::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AESetSchema::GetLogString() const
{
    return Support::korva_wstring("AESetSchema");
}

} // namespace SQLEngine
} // namespace Korva
