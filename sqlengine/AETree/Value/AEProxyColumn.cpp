/*
 * Stands in an expression tree for a column that lives elsewhere, either in a relational node,
 * found by number, or in a referenced value expression. GetColumn chooses the source, and the
 * relational node wins when both are set. RequireColumn turns a missing source into a logic error,
 * and the column getters pass their calls through it, so they share one failure path. The node
 * holds no name or type of its own, so answers follow the source as it is at the time of the call.
 */
#include "SQLEngine/AETree/Value/AEProxyColumn.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
using Support::korva_wstring;

const char* const SOURCE_PATH = "AETree/Value/AEProxyColumn";

// Between the parts of a qualified column name in the log text.
const char* const SEPARATOR = ".";

// The line comes from the caller, so the exception names the place that found the problem and not
// this helper. It does not return, which lets callers use the checked pointer straight afterwards.
[[noreturn]] void RaiseLogicError(int in_line)
{
    throw SELogicErrorException(
        SE_EK_LOGIC_ERROR,
        {korva_wstring(SOURCE_PATH), Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}
} // namespace

// A value is required even when a relational node is given, although GetColumn then reads the
// relational node. The column number is zero-based: with three columns, 0 to 2 pass and 3 is
// refused. Without a relational node the number is not checked.
AEProxyColumn::AEProxyColumn(Support::SharedPtr<AEValueExpr> in_value, AEQueryScope* in_queryScope,
                             AERelationalExpr* in_relationalExpr, korva_uint16 in_columnNum)
    : m_queryScope(in_queryScope), m_refVal(in_value), m_relationalExpr(in_relationalExpr),
      m_columnNum(in_columnNum)
{
    if (m_refVal.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if ((nullptr != m_relationalExpr) && (m_columnNum >= m_relationalExpr->GetColumnCount()))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

// The referenced value is left out of the copy, while the relational node and the number are
// carried over. A clone of a proxy that had only a value therefore raises a logic error when asked
// for its name or type.
AEProxyColumn::AEProxyColumn(const AEProxyColumn& in_other)
    : AETerminalExprT(in_other), m_queryScope(in_other.m_queryScope),
      m_relationalExpr(in_other.m_relationalExpr), m_columnNum(in_other.m_columnNum)
{
}

AEProxyColumn::~AEProxyColumn() {}

void AEProxyColumn::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitProxyColumn(this);
}

AEProxyColumn* AEProxyColumn::Clone() const
{
    return new AEProxyColumn(*this);
}

korva_wstring AEProxyColumn::GetLogString() const
{
    // The log text needs a relational node, even though GetColumn could answer from the value
    // alone, because an unnamed column is described through that node.
    if (nullptr == m_relationalExpr)
    {
        RaiseLogicError(__LINE__);
    }
    DSI::IColumn* column = RequireColumn();
    korva_wstring text;
    if (column->IsUnnamed())
    {
        // Column 2 of a relational node that logs as X gives "AEProxyColumn: X - column #2".
        text = m_relationalExpr->GetLogString() + korva_wstring(" - column #") +
               Support::NumberConverter::ConvertIntNativeToWString(m_columnNum);
    }
    else
    {
        korva_wstring part;
        // The catalog name is read straight into the result and later parts are appended. Empty
        // parts bring no separator: catalog C, no schema, table T and name N give "C.T.N".
        column->GetCatalogName(text);
        if (0 != text.GetLength())
        {
            text = text + korva_wstring(SEPARATOR);
        }
        column->GetSchemaName(part);
        if (0 != part.GetLength())
        {
            text = text + part + korva_wstring(SEPARATOR);
        }
        column->GetTableName(part);
        if (0 != part.GetLength())
        {
            text = text + part + korva_wstring(SEPARATOR);
        }
        column->GetName(part);
        text = text + part;
    }
    return korva_wstring("AEProxyColumn: ") + text;
}

// Two proxies are equal when they hold the same number and the same relational node, compared by
// address. Column 1 of two separate but identical nodes is not equal. The referenced value and the
// query scope play no part.
bool AEProxyColumn::IsEqual(const AENode* in_other) const
{
    if (AE_NT_PROXY_COLUMN != in_other->GetNodeType())
    {
        return false;
    }
    const AEProxyColumn* other = in_other->GetAsValueExpr()->GetAsProxyColumn();
    return (other->m_columnNum == m_columnNum) && (other->m_relationalExpr == m_relationalExpr);
}

DSI::IColumn* AEProxyColumn::GetColumn() const
{
    if (nullptr != m_relationalExpr)
    {
        if (NO_COLUMN == m_columnNum)
        {
            RaiseLogicError(__LINE__);
        }
        return m_relationalExpr->GetColumn(m_columnNum);
    }
    return m_refVal.IsNull() ? nullptr : static_cast<DSI::IColumn*>(m_refVal.Get());
}

DSI::IColumn* AEProxyColumn::RequireColumn() const
{
    // A copy answers only once it is pointed at a relational node: it keeps no value of its own.
    DSI::IColumn* column = GetColumn();
    if (nullptr == column)
    {
        RaiseLogicError(__LINE__);
    }
    return column;
}

void AEProxyColumn::GetLabel(korva_wstring& out_label)
{
    RequireColumn()->GetLabel(out_label);
}

void AEProxyColumn::GetName(korva_wstring& out_name)
{
    RequireColumn()->GetName(out_name);
}

void AEProxyColumn::GetTableName(korva_wstring& out_tableName)
{
    RequireColumn()->GetTableName(out_tableName);
}

void AEProxyColumn::GetCatalogName(korva_wstring& out_catalogName)
{
    RequireColumn()->GetCatalogName(out_catalogName);
}

void AEProxyColumn::GetSchemaName(korva_wstring& out_schemaName)
{
    RequireColumn()->GetSchemaName(out_schemaName);
}

DSI::DSIUpdatable AEProxyColumn::GetUpdatable()
{
    return RequireColumn()->GetUpdatable();
}

DSI::DSISearchable AEProxyColumn::GetSearchable()
{
    return RequireColumn()->GetSearchable();
}

korva_uint32 AEProxyColumn::GetColumnSize()
{
    return RequireColumn()->GetColumnSize();
}

bool AEProxyColumn::IsAutoUnique()
{
    return RequireColumn()->IsAutoUnique();
}

bool AEProxyColumn::IsCaseSensitive()
{
    return RequireColumn()->IsCaseSensitive();
}

DSI::DSINullable AEProxyColumn::IsNullable()
{
    return RequireColumn()->IsNullable();
}

bool AEProxyColumn::IsUnnamed()
{
    return RequireColumn()->IsUnnamed();
}

bool AEProxyColumn::IsSortable()
{
    return RequireColumn()->IsSortable();
}

korva_int32 AEProxyColumn::GetCollatingCoercibility()
{
    return RequireColumn()->GetCollatingCoercibility();
}

const DSI::DSICollatingSequence& AEProxyColumn::GetCollatingSequence()
{
    return RequireColumn()->GetCollatingSequence();
}

Support::SqlTypeMetadata* AEProxyColumn::GetMetadata()
{
    // MIN or MAX of markers that only their bindings type is typed by its place, as a marker is.
    if (nullptr != GetParent())
    {
        // This has to run before the column's type is read below, so that a type settled by the
        // place is the one returned. A node without a parent has no place to take a type from.
        AEBoundTypes::TypeStandInByPlace(this);
    }
    return RequireColumn()->GetMetadata();
}

DSI::DSIColumnMetadata* AEProxyColumn::GetColumnMetadata()
{
    return RequireColumn()->GetColumnMetadata();
}

} // namespace SQLEngine
} // namespace Korva
