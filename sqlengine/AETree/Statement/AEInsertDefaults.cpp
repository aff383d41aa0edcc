#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEInsertDefaults::AEInsertDefaults(Support::AutoPtr<AETable> in_table) : AEUnaryExprT(in_table) {}

AEInsertDefaults::AEInsertDefaults(const AEInsertDefaults& in_other) : AEUnaryExprT(in_other) {}

AEInsertDefaults::~AEInsertDefaults() {}

void AEInsertDefaults::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitInsertDefaults(this);
}

AEInsertDefaults* AEInsertDefaults::Clone() const
{
    return new AEInsertDefaults(*this);
}

Support::korva_wstring AEInsertDefaults::GetLogString() const
{
    return Support::korva_wstring("AEInsertDefaults");
}

} // namespace SQLEngine
} // namespace Korva
