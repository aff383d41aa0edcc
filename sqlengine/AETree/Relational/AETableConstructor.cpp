/*
 * Presents a single row of values as a relation whose columns come from the operand's value list.
 * Column count and column lookup both hand that list to the shared AEValueListColumns helper,
 * along with this node's source path.
 */
#include "SQLEngine/AETree/Relational/AETableConstructor.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/AEValueListColumns.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const TABLE_CONSTRUCTOR_SOURCE_PATH = "AETree/Relational/AETableConstructor";
}

AETableConstructor::AETableConstructor(Support::AutoPtr<AEValueList> in_row) : AEUnaryExprT(in_row) {}

AETableConstructor::AETableConstructor(const AETableConstructor& in_other) : AEUnaryExprT(in_other) {}

AETableConstructor::~AETableConstructor() {}

void AETableConstructor::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitTableConstructor(this);
}

AETableConstructor* AETableConstructor::Clone() const
{
    return new AETableConstructor(*this);
}

Support::korva_wstring AETableConstructor::GetLogString() const
{
    return Support::korva_wstring("AETableConstructor");
}

// The count is worked out from the operand on every call, not stored, so it follows changes to the
// list.
korva_uint16 AETableConstructor::GetColumnCount()
{
    return AEValueListColumns::GetColumnCount(GetOperand(), TABLE_CONSTRUCTOR_SOURCE_PATH);
}

DSI::IColumn* AETableConstructor::GetColumn(korva_uint16 in_column)
{
    return AEValueListColumns::GetColumn(GetOperand(), in_column, TABLE_CONSTRUCTOR_SOURCE_PATH);
}

// Accepts the request and does nothing: no flag is stored or passed on to the row's values.
void AETableConstructor::SetDataNeeded(korva_uint16, bool) {}

} // namespace SQLEngine
} // namespace Korva
