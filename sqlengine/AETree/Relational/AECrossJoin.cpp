/*
 * Join node without a condition whose columns are those of the left operand followed by those of
 * the right. Column counting, lookup, name search and data-needed marking all go to
 * AEJoinedColumns, which receives this node and SOURCE_PATH so that the errors it raises name this
 * class.
 */
#include "SQLEngine/AETree/Relational/AECrossJoin.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/Relational/AEJoinedColumns.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Relational/AECrossJoin";
}

void AECrossJoin::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitCrossJoin(this);
}

korva_uint16 AECrossJoin::GetColumnCount()
{
    return AEJoinedColumns::GetColumnCount(*this, SOURCE_PATH);
}

DSI::IColumn* AECrossJoin::GetColumn(korva_uint16 in_column)
{
    return AEJoinedColumns::GetColumn(*this, in_column, SOURCE_PATH);
}

bool AECrossJoin::FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info)
{
    return AEJoinedColumns::FindQColumn(*this, in_name, in_isCaseSensitive, out_info, SOURCE_PATH);
}

void AECrossJoin::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    AEJoinedColumns::SetDataNeeded(*this, in_column, in_isNeeded, SOURCE_PATH);
}

} // namespace SQLEngine
} // namespace Korva
