/*
 * Puts a relational operand behind a correlation name, so that outer references see it as a named
 * relation. Column count, base columns and data-needed flags are answered by the operand through
 * one checked accessor, while the name questions are answered here without asking it. The two
 * flags about correlation and position in the FROM clause are only stored and copied in this code.
 */
#include "SQLEngine/AETree/Relational/AESubQuery.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

AESubQuery::AESubQuery(Support::AutoPtr<AERelationalExpr> in_operand, const korva_wstring& in_corName,
                       bool in_isCorrelated, bool in_isInFromClause)
    : AEUnaryExprT(in_operand), m_isCorrelated(in_isCorrelated), m_isInFromClause(in_isInFromClause)
{
    SetCorName(in_corName);
}

AESubQuery::AESubQuery(const AESubQuery& in_other)
    : AEUnaryExprT(in_other), m_isCorrelated(in_other.m_isCorrelated),
      m_isInFromClause(in_other.m_isInFromClause)
{
}

AESubQuery::~AESubQuery() {}

void AESubQuery::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSubQuery(this);
}

AESubQuery* AESubQuery::Clone() const
{
    return new AESubQuery(*this);
}

korva_wstring AESubQuery::GetLogString() const
{
    korva_wstring text("AESubQuery: ");
    text += GetCorName();
    return text;
}

korva_uint16 AESubQuery::GetColumnCount()
{
    return Operand().GetColumnCount();
}

void AESubQuery::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    Operand().SetDataNeeded(in_column, in_isNeeded);
}

// A subquery is known by its correlation name alone, so catalog and schema come back empty and
// overwrite whatever the caller's string held.
void AESubQuery::GetCatalogName(korva_wstring& out_name)
{
    out_name = korva_wstring("");
}

void AESubQuery::GetSchemaName(korva_wstring& out_name)
{
    out_name = korva_wstring("");
}

void AESubQuery::GetTableName(korva_wstring& out_name)
{
    out_name = GetCorName();
}

DSI::IColumn* AESubQuery::GetBaseColumn(korva_uint16 in_column)
{
    return Operand().GetColumn(in_column);
}

// Each forwarding method goes through here, so a missing operand raises the invalid-tree exception
// instead of being dereferenced.
AERelationalExpr& AESubQuery::Operand()
{
    AERelationalExpr* operand = GetOperand();
    if (nullptr == operand)
    {
        AEInvalidAetException::Raise("AETree/Relational/AESubQuery", __LINE__);
    }
    return *operand;
}

} // namespace SQLEngine
} // namespace Korva
