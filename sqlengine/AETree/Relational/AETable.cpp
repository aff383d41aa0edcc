/*
 * Represents a table leaf of the tree on top of a shared result set. The node builds its own list
 * of column holders, one for each select column of the result set, and serves column requests from
 * that list, while indexes and data-needed flags go straight to the result set. SetTable can later
 * exchange the result set beneath the holders, so columns already handed out stay in place. A
 * correlation name, when set, hides the table's own catalog, schema and name.
 */
#include "SQLEngine/AETree/Relational/AETable.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEColumnHolder.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEQTableName.h"

// GCC 12 guesses that a released result set may be a bare shared-object base and warns that the
// base's address is not the allocation's; a result set is always a derived object.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
#endif

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const SOURCE_PATH = "AETree/Relational/AETable";

// Shared by the first build and the later exchange, so both refuse a result set without select
// columns before reading a count from it.
DSI::IColumns* SelectColumnsOf(DSIExtResultSet& in_table)
{
    DSI::IColumns* columns = in_table.GetSelectColumns();
    if (nullptr == columns)
    {
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }
    return columns;
}
} // namespace

AETable::AETable(Support::SharedPtr<DSIExtResultSet> in_table) : m_table(in_table)
{
    InitializeColumns();
}

// The copy shares the result set with its source but gets holders of its own, so a later SetTable
// on one node does not redirect the other's columns.
AETable::AETable(const AETable& in_other) : AETerminalExprT(in_other), m_table(in_other.m_table)
{
    InitializeColumns();
}

AETable::~AETable() {}

void AETable::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitTable(this);
}

AETable* AETable::Clone() const
{
    return new AETable(*this);
}

korva_wstring AETable::GetLogString() const
{
    AETable* self = const_cast<AETable*>(this);
    AEQTableName name;
    self->GetQTableName(name);
    korva_wstring text("AETable: ");
    // Empty qualifiers are dropped together with their dot: catalog "C", no schema and table "T"
    // give "AETable: C.T".
    if (0 < name.m_catalogName.GetLength())
    {
        text += name.m_catalogName;
        text += korva_wstring(".");
    }
    if (0 < name.m_schemaName.GetLength())
    {
        text += name.m_schemaName;
        text += korva_wstring(".");
    }
    text += name.m_tableName;
    return text;
}

bool AETable::IsEqual(const AENode* in_other) const
{
    // The node type is checked first because the static_cast below is valid only for a table node.
    if ((nullptr == in_other) || (AE_NT_TABLE != in_other->GetNodeType()))
    {
        return false;
    }
    AETable* other = const_cast<AETable*>(static_cast<const AETable*>(in_other));
    return const_cast<AETable*>(this)->IsEqualComprehensive(other);
}

// Compares names only, not result sets or columns, and all three parts must match. The caller must
// pass a non-null node; IsEqual has checked that before it calls.
bool AETable::IsEqualComprehensive(AETable* in_other)
{
    AEQTableName own;
    AEQTableName other;
    GetQTableName(own);
    in_other->GetQTableName(other);
    return (own.m_tableName == other.m_tableName) && (own.m_schemaName == other.m_schemaName) &&
           (own.m_catalogName == other.m_catalogName);
}

korva_uint16 AETable::GetColumnCount()
{
    return m_columns->GetColumnCount();
}

const std::vector<DSIExtIndexMetadata*>& AETable::GetIndexes() const
{
    return m_table->GetIndexes();
}

void AETable::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    m_table->SetDataNeeded(in_column, in_isNeeded);
}

void AETable::GetCatalogName(korva_wstring& out_name)
{
    // A correlation name stands without qualifiers. GetSchemaName follows the same rule and
    // GetTableName returns the correlation name, so the three always describe one consistent name.
    if (HasCorName())
    {
        out_name = korva_wstring("");
        return;
    }
    m_table->GetCatalogName(out_name);
}

void AETable::GetSchemaName(korva_wstring& out_name)
{
    if (HasCorName())
    {
        out_name = korva_wstring("");
        return;
    }
    m_table->GetSchemaName(out_name);
}

void AETable::GetTableName(korva_wstring& out_name)
{
    if (HasCorName())
    {
        out_name = GetCorName();
        return;
    }
    m_table->GetTableName(out_name);
}

DSI::IColumn* AETable::GetBaseColumn(korva_uint16 in_column)
{
    return m_columns->GetColumn(in_column);
}

// Exchanges the result set while keeping the holder objects, so pointers obtained from
// GetBaseColumn remain usable. Every check comes before the first assignment, so a refused result
// set leaves the node as it was.
void AETable::SetTable(Support::SharedPtr<DSIExtResultSet> in_table)
{
    if (in_table.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    DSI::IColumns* columns = SelectColumnsOf(*in_table);
    const korva_uint16 count = GetColumnCount();
    // Holders are matched to the new columns by position, so the counts must agree; a table built
    // with 3 columns refuses a result set with 2 or 4. Names and types are not compared here.
    if (columns->GetColumnCount() != count)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_table = in_table;
    for (korva_uint16 i = 0; i < count; ++i)
    {
        // The cast relies on InitializeColumns filling the list with AEColumnHolder objects only;
        // adding another kind of column there would break it.
        static_cast<AEColumnHolder*>(m_columns->GetColumn(i))->SetColumn(columns->GetColumn(i));
    }
}

void AETable::InitializeColumns()
{
    // Runs in both constructors, so a table node cannot be built over a null result set.
    if (m_table.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_columns = Support::AutoPtr<DSI::DSIResultSetColumns>(new DSI::DSIResultSetColumns());
    DSI::IColumns* columns = SelectColumnsOf(*m_table);
    const korva_uint16 count = columns->GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        m_columns->AddColumn(new AEColumnHolder(columns->GetColumn(i)));
    }
}

} // namespace SQLEngine
} // namespace Korva
