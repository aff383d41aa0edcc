#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtIndexMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Relational/AERelationalExpr";
}

AERelationalExpr::AERelationalExpr()
    : m_materializedExpr(nullptr), m_origin(nullptr), m_isOuterJoinExpr(false)
{
}

AERelationalExpr::AERelationalExpr(const AERelationalExpr& in_other)
    : AEQueryOperation(in_other), m_materializedExpr(nullptr),
      m_origin(const_cast<AERelationalExpr*>(&in_other)), m_isOuterJoinExpr(in_other.m_isOuterJoinExpr)
{
}

AERelationalExpr::~AERelationalExpr()
{
    m_referencedColumns.clear();
    for (DSIExtIndexMetadata* index : m_indexes)
    {
        delete index;
    }
}

bool AERelationalExpr::IsBinaryRelationalExpr() const
{
    return false;
}

bool AERelationalExpr::IsUnaryRelationalExpr() const
{
    return false;
}

bool AERelationalExpr::IsNamed() const
{
    return false;
}

void AERelationalExpr::SetIsOuterJoinExpr(bool in_isOuterJoinExpr)
{
    m_isOuterJoinExpr = in_isOuterJoinExpr;
}

bool AERelationalExpr::IsOuterJoinExpr() const
{
    return m_isOuterJoinExpr;
}

bool AERelationalExpr::FindQColumn(const AEQColumnName&, bool, AEColumnInfo&)
{
    PSThrow::InvalidOperation("FindQColumn", SOURCE_PATH, __LINE__);
}

const std::vector<DSIExtIndexMetadata*>& AERelationalExpr::GetIndexes() const
{
    return m_indexes;
}

AEBinaryRelationalExpr* AERelationalExpr::GetAsBinaryRelationalExpr()
{
    PSThrow::InvalidOperation("GetAsBinaryRelationalExpr", SOURCE_PATH, __LINE__);
}

const AEBinaryRelationalExpr* AERelationalExpr::GetAsBinaryRelationalExpr() const
{
    PSThrow::InvalidOperation("GetAsBinaryRelationalExpr", SOURCE_PATH, __LINE__);
}

AEUnaryRelationalExpr* AERelationalExpr::GetAsUnaryRelationalExpr()
{
    PSThrow::InvalidOperation("GetAsUnaryRelationalExpr", SOURCE_PATH, __LINE__);
}

const AEUnaryRelationalExpr* AERelationalExpr::GetAsUnaryRelationalExpr() const
{
    PSThrow::InvalidOperation("GetAsUnaryRelationalExpr", SOURCE_PATH, __LINE__);
}

AENamedRelationalExpr* AERelationalExpr::GetAsNamedRelationalExpr()
{
    PSThrow::InvalidOperation("GetAsNamedRelationalExpr", SOURCE_PATH, __LINE__);
}

const AENamedRelationalExpr* AERelationalExpr::GetAsNamedRelationalExpr() const
{
    PSThrow::InvalidOperation("GetAsNamedRelationalExpr", SOURCE_PATH, __LINE__);
}

AEAggregate* AERelationalExpr::GetAsAggregate()
{
    PSThrow::InvalidOperation("GetAsAggregate", SOURCE_PATH, __LINE__);
}

const AEAggregate* AERelationalExpr::GetAsAggregate() const
{
    PSThrow::InvalidOperation("GetAsAggregate", SOURCE_PATH, __LINE__);
}

AECrossJoin* AERelationalExpr::GetAsCrossJoin()
{
    PSThrow::InvalidOperation("GetAsCrossJoin", SOURCE_PATH, __LINE__);
}

const AECrossJoin* AERelationalExpr::GetAsCrossJoin() const
{
    PSThrow::InvalidOperation("GetAsCrossJoin", SOURCE_PATH, __LINE__);
}

AEDistinct* AERelationalExpr::GetAsDistinct()
{
    PSThrow::InvalidOperation("GetAsDistinct", SOURCE_PATH, __LINE__);
}

const AEDistinct* AERelationalExpr::GetAsDistinct() const
{
    PSThrow::InvalidOperation("GetAsDistinct", SOURCE_PATH, __LINE__);
}

AEDummyTable* AERelationalExpr::GetAsDummyTable()
{
    PSThrow::InvalidOperation("GetAsDummyTable", SOURCE_PATH, __LINE__);
}

const AEDummyTable* AERelationalExpr::GetAsDummyTable() const
{
    PSThrow::InvalidOperation("GetAsDummyTable", SOURCE_PATH, __LINE__);
}

AEExcept* AERelationalExpr::GetAsExcept()
{
    PSThrow::InvalidOperation("GetAsExcept", SOURCE_PATH, __LINE__);
}

const AEExcept* AERelationalExpr::GetAsExcept() const
{
    PSThrow::InvalidOperation("GetAsExcept", SOURCE_PATH, __LINE__);
}

AEIntersect* AERelationalExpr::GetAsIntersect()
{
    PSThrow::InvalidOperation("GetAsIntersect", SOURCE_PATH, __LINE__);
}

const AEIntersect* AERelationalExpr::GetAsIntersect() const
{
    PSThrow::InvalidOperation("GetAsIntersect", SOURCE_PATH, __LINE__);
}

AEJoin* AERelationalExpr::GetAsJoin()
{
    PSThrow::InvalidOperation("GetAsJoin", SOURCE_PATH, __LINE__);
}

const AEJoin* AERelationalExpr::GetAsJoin() const
{
    PSThrow::InvalidOperation("GetAsJoin", SOURCE_PATH, __LINE__);
}

AEProcedure* AERelationalExpr::GetAsProcedure()
{
    PSThrow::InvalidOperation("GetAsProcedure", SOURCE_PATH, __LINE__);
}

const AEProcedure* AERelationalExpr::GetAsProcedure() const
{
    PSThrow::InvalidOperation("GetAsProcedure", SOURCE_PATH, __LINE__);
}

AEProject* AERelationalExpr::GetAsProject()
{
    PSThrow::InvalidOperation("GetAsProject", SOURCE_PATH, __LINE__);
}

const AEProject* AERelationalExpr::GetAsProject() const
{
    PSThrow::InvalidOperation("GetAsProject", SOURCE_PATH, __LINE__);
}

AESelect* AERelationalExpr::GetAsSelect()
{
    PSThrow::InvalidOperation("GetAsSelect", SOURCE_PATH, __LINE__);
}

const AESelect* AERelationalExpr::GetAsSelect() const
{
    PSThrow::InvalidOperation("GetAsSelect", SOURCE_PATH, __LINE__);
}

AESubQuery* AERelationalExpr::GetAsSubQuery()
{
    PSThrow::InvalidOperation("GetAsSubQuery", SOURCE_PATH, __LINE__);
}

const AESubQuery* AERelationalExpr::GetAsSubQuery() const
{
    PSThrow::InvalidOperation("GetAsSubQuery", SOURCE_PATH, __LINE__);
}

AETable* AERelationalExpr::GetAsTable()
{
    PSThrow::InvalidOperation("GetAsTable", SOURCE_PATH, __LINE__);
}

const AETable* AERelationalExpr::GetAsTable() const
{
    PSThrow::InvalidOperation("GetAsTable", SOURCE_PATH, __LINE__);
}

AETableConstructor* AERelationalExpr::GetAsTableConstructor()
{
    PSThrow::InvalidOperation("GetAsTableConstructor", SOURCE_PATH, __LINE__);
}

const AETableConstructor* AERelationalExpr::GetAsTableConstructor() const
{
    PSThrow::InvalidOperation("GetAsTableConstructor", SOURCE_PATH, __LINE__);
}

AETop* AERelationalExpr::GetAsTop()
{
    PSThrow::InvalidOperation("GetAsTop", SOURCE_PATH, __LINE__);
}

const AETop* AERelationalExpr::GetAsTop() const
{
    PSThrow::InvalidOperation("GetAsTop", SOURCE_PATH, __LINE__);
}

AEUnion* AERelationalExpr::GetAsUnion()
{
    PSThrow::InvalidOperation("GetAsUnion", SOURCE_PATH, __LINE__);
}

const AEUnion* AERelationalExpr::GetAsUnion() const
{
    PSThrow::InvalidOperation("GetAsUnion", SOURCE_PATH, __LINE__);
}

void AERelationalExpr::AddReferencedColumn(AEColumn* in_column)
{
    m_referencedColumns.push_back(Support::SharedPtr<AEColumn>(in_column));
}

const std::vector<Support::SharedPtr<AEColumn>>& AERelationalExpr::GetReferencedColumns() const
{
    return m_referencedColumns;
}

void AERelationalExpr::RemoveReferencedColumn(AEColumn* in_column)
{
    for (auto it = m_referencedColumns.begin(); it != m_referencedColumns.end(); ++it)
    {
        if (it->Get() == in_column)
        {
            m_referencedColumns.erase(it);
            return;
        }
    }
}

void AERelationalExpr::UpdateReferencedColumns(ETRelationalExpr* in_materializedExpr)
{
    for (Support::SharedPtr<AEColumn>& column : m_referencedColumns)
    {
        column->SetMaterializedRelationalExpr(in_materializedExpr);
    }
    // Only relational children are entered: a subquery inside a condition keeps its own links.
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        AENode* child = GetChild(i);
        if ((nullptr != child) && child->IsRelationalExpr())
        {
            child->GetAsRelationalExpr()->UpdateReferencedColumns(in_materializedExpr);
        }
    }
}

void AERelationalExpr::SetMaterializedExpr(ETRelationalExpr* in_materializedExpr)
{
    if (nullptr == in_materializedExpr)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_materializedExpr = in_materializedExpr;
}

} // namespace SQLEngine
} // namespace Korva
