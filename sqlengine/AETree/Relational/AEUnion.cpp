/*
 * Combines two relational operands into a union with result columns of its own. Both operands'
 * columns are paired by position; untyped parameter markers first borrow the type of the opposite
 * column, then a common type is settled and a new column is built from it. The result list is made
 * during construction and copying, and RetypeColumns makes it again later while keeping the column
 * objects that others may hold. The coercion handler is a plain pointer shared with copies, and it
 * must outlive them.
 */
#include "SQLEngine/AETree/Relational/AEUnion.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/ICoercionHandler.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SqlTypeMetadata;

namespace
{
const char* const UNION_SOURCE_PATH = "AETree/Relational/AEUnion";

// "table.column" of a column for the incompatibility message; ".column" without a table.
korva_wstring UnionColumnText(DSI::IColumn& in_column)
{
    korva_wstring table;
    korva_wstring name;
    in_column.GetTableName(table);
    in_column.GetName(name);
    return table + korva_wstring(".") + name;
}
// The engine's union rule; null for a pair it refuses, so that the union names the two columns.
AutoPtr<SqlTypeMetadata> UnionRuleType(const SqlTypeMetadata& in_left, const SqlTypeMetadata& in_right)
{
    try
    {
        return AEMetadataUtils::CoerceUnionType(in_left, in_right);
    }
    catch (const SESqlErrorException& e)
    {
        // Only the incompatible-operands error becomes a null result; any other error passes
        // through, so real failures are not reported as a type mismatch.
        if (SESqlError(SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES).GetMsgKey() != e.GetMessageKeyOrText())
        {
            throw;
        }
    }
    return AutoPtr<SqlTypeMetadata>();
}
// The marker a value is when nothing but its binding types it, else null.
AEParameter* UntypedMarker(AENode* in_node)
{
    if ((nullptr == in_node) || (AE_NT_PARAMETER != in_node->GetNodeType()))
    {
        return nullptr;
    }
    AEParameter* marker = in_node->GetAsValueExpr()->GetAsParameter();
    // The result is dropped on purpose: the call is made for its effect on the marker, before the
    // marker is asked how it was typed.
    marker->GetMetadata();
    return marker->IsTypedByBinding() ? marker : nullptr;
}

// The markers that nothing but their bindings type and that give a branch's column its value (under
// its name): the column itself, or the values that feed a CASE (COALESCE, NULLIF), a MIN or MAX, a
// derived table's column or a scalar subquery when only such markers do; with the nodes between,
// which are typed again once they are typed. Empty when there are none.
std::vector<AEParameter*> UntypedMarkersOfColumn(DSI::IColumn* in_column, std::vector<AENode*>& out_between)
{
    out_between.clear();
    // A column that is not a value expression, such as a result column of a nested union, gives
    // null here. The loop and UntypedMarker both accept that.
    AENode* node = dynamic_cast<AEValueExpr*>(in_column);
    // Renames can be nested, so they are peeled off until the value beneath is reached.
    while ((nullptr != node) && (AE_NT_RENAME == node->GetNodeType()))
    {
        node = node->GetChild(0);
    }
    if (AEParameter* marker = UntypedMarker(node))
    {
        return {marker};
    }
    return AEBoundTypes::FindStandInMarkers(node, out_between);
}

// The untyped markers of one branch's column take the other branch's column type.
void TypeMarkersAsSibling(const std::vector<AEParameter*>& in_markers, const std::vector<AENode*>& in_between,
                          DSI::IColumn* in_sibling)
{
    // Markers are typed before the nodes between them and the column, since those nodes derive
    // their types from the markers.
    for (AEParameter* marker : in_markers)
    {
        marker->TypeAsSibling(*in_sibling->GetMetadata());
    }
    AEBoundTypes::TypeAgainBetween(in_between);
}
} // namespace

// Lets the handler and the engine's rule choose the column types, because m_columnTypes stays
// empty.
AEUnion::AEUnion(ICoercionHandler* in_coercionHandler, AutoPtr<AERelationalExpr> in_left,
                 AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent)
    : AESetOperation(in_left, in_right, in_isAllOptPresent), m_coercionHandler(in_coercionHandler)
{
    if (nullptr == m_coercionHandler)
    {
        PSThrow::InvalidArgument(UNION_SOURCE_PATH, __LINE__);
    }
    InitializeMetadata();
}

// Takes column types already decided by the caller, one for each column. They are copied by value,
// so the caller keeps its own objects. An empty vector behaves like the other constructor.
AEUnion::AEUnion(ICoercionHandler* in_coercionHandler, AutoPtr<AERelationalExpr> in_left,
                 AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent,
                 const std::vector<SqlTypeMetadata*>& in_columnTypes)
    : AESetOperation(in_left, in_right, in_isAllOptPresent), m_coercionHandler(in_coercionHandler)
{
    if (nullptr == m_coercionHandler)
    {
        PSThrow::InvalidArgument(UNION_SOURCE_PATH, __LINE__);
    }
    for (const SqlTypeMetadata* type : in_columnTypes)
    {
        if (nullptr == type)
        {
            PSThrow::InvalidArgument(UNION_SOURCE_PATH, __LINE__);
        }
        m_columnTypes.push_back(*type);
    }
    InitializeMetadata();
}

// The result columns are built afresh from the copy's own operands rather than shared. Types given
// by the caller are carried over, so the copy settles on the same ones.
AEUnion::AEUnion(const AEUnion& in_other)
    : AESetOperation(in_other), m_coercionHandler(in_other.m_coercionHandler),
      m_columnTypes(in_other.m_columnTypes)
{
    InitializeMetadata();
}

AEUnion::~AEUnion() {}

void AEUnion::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitUnion(this);
}

AEUnion* AEUnion::Clone() const
{
    return new AEUnion(*this);
}

korva_wstring AEUnion::GetLogString() const
{
    return korva_wstring("AEUnion");
}

korva_uint16 AEUnion::GetColumnCount()
{
    if (m_columns.IsNull())
    {
        AEInvalidAetException::Raise(UNION_SOURCE_PATH, __LINE__);
    }
    return m_columns->GetColumnCount();
}

DSI::IColumn* AEUnion::GetColumn(korva_uint16 in_column)
{
    // Valid numbers run from 0 to the count less one: with 3 columns, 2 is accepted and 3 is
    // refused. GetColumnCount also raises first if the list is absent.
    if (in_column >= GetColumnCount())
    {
        PSThrow::InvalidArgument(UNION_SOURCE_PATH, __LINE__);
    }
    return m_columns->GetColumn(in_column);
}

// Works out the types again after something beneath has changed, for instance a marker's type. New
// values are written into the existing column objects, so pointers obtained earlier from GetColumn
// see the new types.
void AEUnion::RetypeColumns()
{
    AutoPtr<DSI::DSIResultSetColumns> held(m_columns.Detach());
    // If the rebuild throws, the guard puts the old list back, so the union keeps its former
    // columns.
    ScopeGuard undo([this, &held]() { m_columns = held; });
    InitializeMetadata();
    // Must come before the early return below, or the guard would replace the new list with the
    // old one on the way out.
    undo.Dismiss();
    // Without an old list, or with a different number of columns, there is no one-to-one match, so
    // the newly built list stays.
    if (held.IsNull() || (held->GetColumnCount() != m_columns->GetColumnCount()))
    {
        return;
    }
    for (korva_uint16 i = 0; i < held->GetColumnCount(); ++i)
    {
        DSI::IColumn* kept = held->GetColumn(i);
        DSI::IColumn* made = m_columns->GetColumn(i);
        *kept->GetMetadata() = *made->GetMetadata();
        *kept->GetColumnMetadata() = *made->GetColumnMetadata();
    }
    // The old objects, now holding the new metadata, become the result list again; the rebuilt
    // ones served only as a source of values.
    m_columns = held;
}

// Builds the complete list in a local variable and stores it at the end, so an exception halfway
// leaves m_columns untouched. Markers typed before the exception keep their new type, however.
void AEUnion::InitializeMetadata()
{
    AERelationalExpr* left = GetLeftOperand();
    AERelationalExpr* right = GetRightOperand();
    if ((nullptr == left) || (nullptr == right))
    {
        AEInvalidAetException::Raise(UNION_SOURCE_PATH, __LINE__);
    }
    // The left operand sets the number of columns, and the right one is read at the same
    // positions.
    korva_uint16 count = left->GetColumnCount();
    // Given types are read by column position below, so there must be exactly one for each column:
    // 2 types for 3 columns raise the invalid-tree exception.
    if (!m_columnTypes.empty() && (m_columnTypes.size() != count))
    {
        AEInvalidAetException::Raise(UNION_SOURCE_PATH, __LINE__);
    }
    AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    SEOperatorID unionOperator = AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_UNION);
    for (korva_uint16 i = 0; i < count; ++i)
    {
        DSI::IColumn* leftColumn = left->GetColumn(i);
        DSI::IColumn* rightColumn = right->GetColumn(i);
        // A branch's marker that nothing types takes the other branch's column type, as a marker
        // compared with a value takes that value's.
        // A COALESCE, NULLIF or CASE of such markers alone is typed so too.
        std::vector<AENode*> leftBetween;
        std::vector<AENode*> rightBetween;
        const std::vector<AEParameter*> leftMarkers = UntypedMarkersOfColumn(leftColumn, leftBetween);
        const std::vector<AEParameter*> rightMarkers = UntypedMarkersOfColumn(rightColumn, rightBetween);
        // Only one side may lend its type. When both columns rest on untyped markers, neither has
        // a type to offer and both are left alone. In SELECT ? UNION SELECT 5, the marker takes
        // the literal's type.
        if (!leftMarkers.empty() && rightMarkers.empty())
        {
            TypeMarkersAsSibling(leftMarkers, leftBetween, rightColumn);
        }
        else if (!rightMarkers.empty() && leftMarkers.empty())
        {
            TypeMarkersAsSibling(rightMarkers, rightBetween, leftColumn);
        }
        // Read only after the markers have been typed, since that step can change what either
        // column reports.
        SqlTypeMetadata* leftType = leftColumn->GetMetadata();
        SqlTypeMetadata* rightType = rightColumn->GetMetadata();

        AutoPtr<SqlTypeMetadata> type;
        // The type comes from the first source that has one: the caller's list, then the coercion
        // handler, then the engine's own rule. A null from the handler means it leaves the choice
        // to that rule.
        if (!m_columnTypes.empty())
        {
            type = AutoPtr<SqlTypeMetadata>(new SqlTypeMetadata(m_columnTypes[i]));
        }
        else
        {
            type = AutoPtr<SqlTypeMetadata>(m_coercionHandler->CoerceUnionType(
                *leftType, *rightType, leftColumn->GetColumnSize(), rightColumn->GetColumnSize()));
        }
        if (type.IsNull())
        {
            type = UnionRuleType(*leftType, *rightType);
        }
        if (type.IsNull())
        {
            // Reached only when the handler and the rule both declined; the message names the two
            // columns so that the user can find the pair.
            throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_UNION_COLUMN_TYPES),
                                      {UnionColumnText(*leftColumn), UnionColumnText(*rightColumn)});
        }

        AutoPtr<DSI::DSIColumnMetadata> description(new DSI::DSIColumnMetadata());
        korva_wstring name;
        // The result column is named after the left column; the right column's name is not used.
        leftColumn->GetName(name);
        description->m_name = name;
        description->m_label = name;
        description->m_unnamed = false;
        description->m_columnLength = type->GetColumnSize(type->GetLengthOrIntervalPrecision());
        AEMetadataUtils::CoerceColumnMetadata(unionOperator, type->GetSqlType(), !type->IsUnsigned(),
                                              *leftColumn->GetColumnMetadata(),
                                              *rightColumn->GetColumnMetadata(), *description);
        // The handler comes after the engine's own metadata rule, so it sees the finished
        // description and has the last word on it.
        m_coercionHandler->CoerceUnionColumnMetadata(*leftColumn->GetColumnMetadata(),
                                                     *rightColumn->GetColumnMetadata(), *description);
        // Type and description are both released from their pointers as the new column takes them
        // over; neither may be used through those pointers afterwards.
        SqlTypeMetadata* columnType = type.Detach();
        columns->AddColumn(new DSI::DSIResultSetColumn(columnType, description.Detach()));
    }
    m_columns = columns;
}

} // namespace SQLEngine
} // namespace Korva
