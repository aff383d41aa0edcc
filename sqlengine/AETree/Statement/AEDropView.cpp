#include "SQLEngine/AETree/Statement/AEDropView.h"

namespace Korva
{
namespace SQLEngine
{
void AEDropView::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AEDropView::GetLogString() const
{
    return Support::korva_wstring("AEDropView");
}

} // namespace SQLEngine
} // namespace Korva
