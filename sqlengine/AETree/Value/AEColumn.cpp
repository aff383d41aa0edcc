/*
 * Represents a reference to one column of a named relation, held as a relation pointer plus a
 * column number. The descriptive getters go through GetColumn, which picks the relation that
 * describes the column at that moment; GetMetadata may first have a subquery's column typed by its
 * place in the tree. The constructors and SetNamedRelationalExpr also keep the relation's record
 * of referencing columns in step, so the relation pointer must not be changed without registering
 * the node.
 */
#include "SQLEngine/AETree/Value/AEColumn.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEColumn";
}

const korva_wstring AEColumn::s_separator(".");

// Leaves the node unbound, with no relation and no column number. GetColumn and GetLogString
// dereference the named relation, so one must be set before either is called.
AEColumn::AEColumn()
    : m_queryScope(nullptr), m_namedRelationalExpr(nullptr), m_materializedExpr(nullptr),
      m_colNum(AEColumnInfo::NO_COLUMN), m_isOuterRef(false)
{
}

AEColumn::AEColumn(AEColumnInfo& in_info)
    : m_queryScope(in_info.m_queryScope), m_namedRelationalExpr(in_info.m_namedRelationalExpr),
      m_materializedExpr(in_info.m_materializedRelationalExpr), m_colNum(in_info.m_colNum),
      m_isOuterRef(in_info.m_isOuterRef)
{
    // Checked before registration, so a relation does not record a column whose construction is
    // refused. The materialized relation is not checked, because null is a normal value for it.
    if ((nullptr == m_queryScope) || (nullptr == m_namedRelationalExpr) ||
        (AEColumnInfo::NO_COLUMN == m_colNum))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_namedRelationalExpr->AddReferencedColumn(this);
}

// A copy is a reference of its own and registers separately with the shared relation. It starts
// without a materialized relation, so its GetColumn answers from the named relation.
AEColumn::AEColumn(const AEColumn& in_other)
    : AETerminalExprT(in_other), m_queryScope(in_other.m_queryScope),
      m_namedRelationalExpr(in_other.m_namedRelationalExpr), m_materializedExpr(nullptr),
      m_colNum(in_other.m_colNum), m_isOuterRef(in_other.m_isOuterRef)
{
    if (nullptr != m_namedRelationalExpr)
    {
        m_namedRelationalExpr->AddReferencedColumn(this);
    }
}

AEColumn::~AEColumn() {}

void AEColumn::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitColumn(this);
}

AEColumn* AEColumn::Clone() const
{
    return new AEColumn(*this);
}

// Builds a dotted name and leaves out empty qualifiers: with no catalog, schema "s", table "t" and
// column "c" it gives "AEColumn: s.t.c".
korva_wstring AEColumn::GetLogString() const
{
    korva_wstring text("AEColumn: ");
    korva_wstring part;
    m_namedRelationalExpr->GetCatalogName(part);
    if (0 < part.GetLength())
    {
        text = text + part + s_separator;
    }
    m_namedRelationalExpr->GetSchemaName(part);
    if (0 < part.GetLength())
    {
        text = text + part + s_separator;
    }
    m_namedRelationalExpr->GetTableName(part);
    if (0 < part.GetLength())
    {
        text = text + part + s_separator;
    }
    // The column's own name comes through GetColumn, while the qualifiers above come straight from
    // the named relation.
    GetColumn()->GetName(part);
    return text + part;
}

// Compares relations by pointer, not by name, so the same column number taken from two relation
// nodes is unequal even when both nodes stand for one table, as in a self join.
bool AEColumn::IsEqual(const AENode* in_other) const
{
    if ((nullptr == in_other) || (AE_NT_COLUMN != in_other->GetNodeType()))
    {
        return false;
    }
    const AEColumn* other = static_cast<const AEColumn*>(in_other);
    return (m_colNum == other->m_colNum) && (m_namedRelationalExpr == other->m_namedRelationalExpr) &&
           (m_materializedExpr == other->m_materializedExpr);
}

// Chooses who describes the column: the materialized relation if it is one of the node types
// listed below, otherwise the named relation. The result is looked up on each call and not cached
// here.
DSI::IColumn* AEColumn::GetColumn() const
{
    if (nullptr != m_materializedExpr)
    {
        // These nodes describe their columns anew (an outer join makes its inner side nullable).
        switch (m_materializedExpr->GetNodeType())
        {
        case ET_NT_FULL_OUTER_JOIN:
        case ET_NT_INDEXED_LEFT_OUTER_JOIN:
        case ET_NT_INDEXED_RESULT:
        case ET_NT_INDEXED_RIGHT_OUTER_JOIN:
        case ET_NT_LEFT_OUTER_JOIN:
        case ET_NT_RIGHT_OUTER_JOIN:
            // The same number indexes either relation, so a node type added to this list must
            // number its columns as m_colNum expects.
            return m_materializedExpr->GetColumn(m_colNum);
        default:
            break;
        }
    }
    return m_namedRelationalExpr->GetColumn(m_colNum);
}

void AEColumn::SetNamedRelationalExpr(AENamedRelationalExpr* in_namedRelationalExpr)
{
    if (nullptr == in_namedRelationalExpr)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    // Registered with the new relation first: the old one may hold the last reference.
    in_namedRelationalExpr->AddReferencedColumn(this);
    // Null when the column was built unbound; there is then no old registration to remove.
    if (nullptr != m_namedRelationalExpr)
    {
        m_namedRelationalExpr->RemoveReferencedColumn(this);
    }
    m_namedRelationalExpr = in_namedRelationalExpr;
}

// Like the getters that follow, this asks GetColumn afresh, so its answer can change once a
// materialized relation applies.
void AEColumn::GetLabel(korva_wstring& out_label)
{
    GetColumn()->GetLabel(out_label);
}

void AEColumn::GetName(korva_wstring& out_name)
{
    GetColumn()->GetName(out_name);
}

void AEColumn::GetTableName(korva_wstring& out_tableName)
{
    GetColumn()->GetTableName(out_tableName);
}

void AEColumn::GetCatalogName(korva_wstring& out_catalogName)
{
    GetColumn()->GetCatalogName(out_catalogName);
}

void AEColumn::GetSchemaName(korva_wstring& out_schemaName)
{
    GetColumn()->GetSchemaName(out_schemaName);
}

DSI::DSIUpdatable AEColumn::GetUpdatable()
{
    return GetColumn()->GetUpdatable();
}

DSI::DSISearchable AEColumn::GetSearchable()
{
    return GetColumn()->GetSearchable();
}

korva_uint32 AEColumn::GetColumnSize()
{
    return GetColumn()->GetColumnSize();
}

bool AEColumn::IsAutoUnique()
{
    return GetColumn()->IsAutoUnique();
}

bool AEColumn::IsCaseSensitive()
{
    return GetColumn()->IsCaseSensitive();
}

// The answer depends on the describing relation: a column declared NOT NULL can be nullable when
// read through an outer join.
DSI::DSINullable AEColumn::IsNullable()
{
    return GetColumn()->IsNullable();
}

bool AEColumn::IsUnnamed()
{
    return GetColumn()->IsUnnamed();
}

bool AEColumn::IsSortable()
{
    return GetColumn()->IsSortable();
}

korva_int32 AEColumn::GetCollatingCoercibility()
{
    return GetColumn()->GetCollatingCoercibility();
}

const DSI::DSICollatingSequence& AEColumn::GetCollatingSequence()
{
    return GetColumn()->GetCollatingSequence();
}

Support::SqlTypeMetadata* AEColumn::GetMetadata()
{
    // A derived table's column that markers alone feed is typed by its place, as a marker is.
    if ((nullptr != GetParent()) && (nullptr != m_namedRelationalExpr) &&
        (AE_NT_SUB_QUERY == m_namedRelationalExpr->GetNodeType()))
    {
        // Must run before the metadata is read below, so that the caller sees the type the place
        // gives. Without a parent there is no place to take a type from, and the step is skipped.
        AEBoundTypes::TypeStandInByPlace(this);
    }
    return GetColumn()->GetMetadata();
}

DSI::DSIColumnMetadata* AEColumn::GetColumnMetadata()
{
    return GetColumn()->GetColumnMetadata();
}

} // namespace SQLEngine
} // namespace Korva
