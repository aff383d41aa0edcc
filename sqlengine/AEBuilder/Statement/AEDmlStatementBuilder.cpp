#include "sqlengine/AEBuilder/Statement/AEDmlStatementBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Boolean/AEWhereSearchCondBuilder.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableConstructorListBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableNameBuilder.h"
#include "sqlengine/AEBuilder/Value/AEColumnBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
const char* const DML_BUILDER_PATH = "AEBuilder/Statement/AEDmlStatementBuilder";

// The statement's own scope: its one table is opened for writing, and no clause is being built.
void PrepareDmlScope(AEQueryScope& io_scope)
{
    io_scope.SetTableOpenType(DSIEXT_TABLE_OPEN_READ_WRITE);
    io_scope.SetCurrentClause(AE_QS_NONE);
}

// The types and column sizes of an INSERT's targets: the named columns, else every column.
AETableConstructorListBuilder::InsertTargets InsertTargetsOf(AETable& in_table, AEValueList& in_columns)
{
    AETableConstructorListBuilder::InsertTargets targets;
    for (korva_uint32 i = 0; i < in_columns.GetChildCount(); ++i)
    {
        AEColumn* column = in_columns.GetChild(i)->GetAsValueExpr()->GetAsColumn();
        targets.m_types.push_back(column->GetMetadata());
        targets.m_sizes.push_back(column->GetColumnSize());
    }
    if (0 < in_columns.GetChildCount())
    {
        return targets;
    }
    for (korva_uint16 i = 0; i < in_table.GetColumnCount(); ++i)
    {
        DSI::IColumn* column = in_table.GetColumn(i);
        targets.m_types.push_back(column->GetMetadata());
        targets.m_sizes.push_back(column->GetColumnMetadata()->m_columnLength);
    }
    return targets;
}
} // namespace

AEDmlStatementBuilder::AEDmlStatementBuilder(DSIExtSqlDataEngine* in_dataEngine)
    : AEStatementBuilderBase(in_dataEngine)
{
}

AEDmlStatementBuilder::~AEDmlStatementBuilder() {}

void AEDmlStatementBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_INSERT_STATEMENT:
        BuildInsert(in_node);
        return;
    case PS_NT_UPDATE_STATEMENT_SEARCHED:
        BuildUpdate(in_node);
        return;
    case PS_NT_DELETE_STATEMENT_SEARCHED:
        BuildDelete(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
}

void AEDmlStatementBuilder::BuildInsert(PSNonTerminalParseNode* in_node)
{
    AEUtils::CheckReadOnly(GetDataEngine()->GetContext(), korva_wstring("INSERT"));
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AEQueryScope scope(GetDataEngine());
    PrepareDmlScope(scope);
    AutoPtr<AETable> table = BuildTargetTable(in_node->GetChild(0), &scope);

    // DEFAULT VALUES comes as a flag node of the insert-list construct.
    PSParseNode* insertList = in_node->GetChild(1);
    const bool isFlag = (PS_DT_FLAG == insertList->GetDataType());
    if ((!isFlag && (PS_DT_NON_TERMINAL != insertList->GetDataType())) ||
        (PS_NT_INSERT_LIST != insertList->GetNonTerminalType()))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    if (isFlag && (0 == insertList->GetChildCount()) && (PS_FLAG_DEFAULT == insertList->GetFlagValue()))
    {
        m_result = AutoPtr<AEStatement>(new AEInsertDefaults(table));
        return;
    }
    if (2 != insertList->GetChildCount())
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> columns = BuildColumnList(insertList->GetChild(0), &scope);

    // The source sees none of the target's names: a scope of its own without tables, so that a
    // name of the target table in a VALUES row or a source query is not taken as an outer
    // reference to the row being inserted.
    AEQueryScope sourceScope(GetDataEngine());
    sourceScope.SetCurrentClause(AE_QS_NONE);
    AutoPtr<AERelationalExpr> source;
    PSParseNode* sourceNode = insertList->GetChild(1);
    if (IsNonTerminalOfType(sourceNode, PS_NT_TABLE_VALUE_LIST))
    {
        // VALUES rows take their types from the target columns, row by row.
        const AETableConstructorListBuilder::InsertTargets targets = InsertTargetsOf(*table, *columns);
        source = AETableConstructorListBuilder(&sourceScope, &targets).Build(sourceNode);
    }
    else
    {
        source = AERelationalExprBuilder(&sourceScope, true).Build(sourceNode);
    }

    m_result = AutoPtr<AEStatement>(new AEInsert(table, columns, source, GetDataEngine()->GetContext()));
}

AutoPtr<AEValueList> AEDmlStatementBuilder::BuildColumnList(PSParseNode* in_node, AEQueryScope* in_scope)
{
    AutoPtr<AEValueList> columns(new AEValueList());
    if (!IsPresentParseNode(in_node))
    {
        return columns;
    }
    AEColumnBuilder builder(in_scope);
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        PSParseNode* name = in_node->GetChild(i);
        if ((nullptr == name) || (PS_DT_IDENTIFIER != name->GetDataType()))
        {
            PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
        }
        columns->AddNode(builder.Build(name));
    }
    return columns;
}

void AEDmlStatementBuilder::BuildUpdate(PSNonTerminalParseNode* in_node)
{
    AEUtils::CheckReadOnly(GetDataEngine()->GetContext(), korva_wstring("UPDATE"));
    if ((3 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)) ||
        !IsPresentParseNode(in_node->GetChild(1)) || (nullptr == in_node->GetChild(2)))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AEQueryScope scope(GetDataEngine());
    PrepareDmlScope(scope);
    AutoPtr<AETable> table = BuildTargetTable(in_node->GetChild(0), &scope);
    // The SET list comes before the condition, so its faults are reported first.
    AutoPtr<AESetClauseList> clauses = BuildSetClauseList(in_node->GetChild(1), &scope);
    AutoPtr<AEBooleanExpr> condition = BuildCondition(in_node->GetChild(2), &scope);
    m_result = AutoPtr<AEStatement>(new AESearchedUpdate(table, clauses, condition));
}

AutoPtr<AESetClauseList> AEDmlStatementBuilder::BuildSetClauseList(PSParseNode* in_node,
                                                                   AEQueryScope* in_scope)
{
    if (!IsPresentParseNode(in_node) || (0 == in_node->GetChildCount()))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AESetClauseList> clauses(new AESetClauseList());
    AEColumnBuilder columnBuilder(in_scope);
    AEValueExprBuilder valueBuilder(in_scope);
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        PSParseNode* assignment = in_node->GetChild(i);
        if ((nullptr == assignment) || (2 != assignment->GetChildCount()))
        {
            PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
        }
        SharedPtr<AEValueExpr> target = columnBuilder.Build(assignment->GetChild(0));
        if (AE_NT_COLUMN != target->GetNodeType())
        {
            AEInvalidAetException::Raise(DML_BUILDER_PATH, __LINE__);
        }
        SharedPtr<AEColumn> column(target->GetAsColumn());
        SharedPtr<AEValueExpr> value = valueBuilder.Build(assignment->GetChild(1));
        clauses->AddNode(SharedPtr<AESetClause>(new AESetClause(column, value)));
    }
    clauses->Validate();
    return clauses;
}

void AEDmlStatementBuilder::BuildDelete(PSNonTerminalParseNode* in_node)
{
    AEUtils::CheckReadOnly(GetDataEngine()->GetContext(), korva_wstring("DELETE"));
    if ((2 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)) ||
        (nullptr == in_node->GetChild(1)))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AEQueryScope scope(GetDataEngine());
    PrepareDmlScope(scope);
    AutoPtr<AETable> table = BuildTargetTable(in_node->GetChild(0), &scope);
    AutoPtr<AEBooleanExpr> condition = BuildCondition(in_node->GetChild(1), &scope);
    m_result = AutoPtr<AEStatement>(new AESearchedDelete(table, condition));
}

AutoPtr<AETable> AEDmlStatementBuilder::BuildTargetTable(PSParseNode* in_node, AEQueryScope* in_scope)
{
    if (!IsNonTerminalOfType(in_node, PS_NT_TABLE_NAME))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    AETableNameBuilder builder(in_scope, false);
    AutoPtr<AERelationalExpr> target = builder.Build(in_node);
    if (AE_NT_TABLE != target->GetNodeType())
    {
        AEInvalidAetException::Raise(DML_BUILDER_PATH, __LINE__);
    }
    AETable* table = target->GetAsTable();
    target.Detach();
    return AutoPtr<AETable>(table);
}

AutoPtr<AEBooleanExpr> AEDmlStatementBuilder::BuildCondition(PSParseNode* in_node, AEQueryScope* in_scope)
{
    if (!IsPresentParseNode(in_node))
    {
        return AutoPtr<AEBooleanExpr>(new AEBooleanTrue());
    }
    if (!IsNonTerminalOfType(in_node, PS_NT_WHERE_CLAUSE))
    {
        PSThrow::InvalidParseTree(DML_BUILDER_PATH, __LINE__);
    }
    in_scope->SetCurrentClause(AE_QS_WHERE);
    AEWhereSearchCondBuilder builder(in_scope);
    return builder.Build(in_node);
}

} // namespace SQLEngine
} // namespace Korva
