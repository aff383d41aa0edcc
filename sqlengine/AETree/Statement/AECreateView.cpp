#include "SQLEngine/AETree/Statement/AECreateView.h"

namespace Korva
{
namespace SQLEngine
{
void AECreateView::AcceptVisitor(AENodeVisitor&) {}

Support::korva_wstring AECreateView::GetLogString() const
{
    return Support::korva_wstring("AECreateView");
}

} // namespace SQLEngine
} // namespace Korva
