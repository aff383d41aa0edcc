#include "SQLEngine/AETree/AEColumn.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEColumn::AEColumn() : m_materializedExpr(nullptr) {}

AEColumn::AEColumn(const AEColumn& in_other) : AETerminalExprT(in_other), m_materializedExpr(nullptr) {}

AEColumn::~AEColumn() {}

void AEColumn::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitColumn(this);
}

} // namespace SQLEngine
} // namespace Korva
