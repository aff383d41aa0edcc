#include "sqlengine/Parser/PSSql92Generator.h"

#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSParseTreeSqlVisitor.h"
#include "sqlengine/Parser/PSSqlWords.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

namespace
{
const char* const CLASS_NAME = "PSSql92Generator";

// The statements this generator does not write.
bool IsRefusedStatement(PSNonTerminalType in_kind)
{
    switch (in_kind)
    {
    case PS_NT_ALTER_TABLE_STATEMENT:
    case PS_NT_CREATE_INDEX_STATEMENT:
    case PS_NT_CREATE_TABLE_STATEMENT:
    case PS_NT_CREATE_VIEW_STATEMENT:
    case PS_NT_DELETE_STATEMENT_SEARCHED:
    case PS_NT_DROP_INDEX_STATEMENT:
    case PS_NT_DROP_TABLE_STATEMENT:
    case PS_NT_DROP_VIEW_STATEMENT:
    case PS_NT_GRANT_STATEMENT:
    case PS_NT_INSERT_STATEMENT:
    case PS_NT_REVOKE_STATEMENT:
    case PS_NT_SET_CATALOG:
    case PS_NT_SET_SCHEMA:
    case PS_NT_UPDATE_STATEMENT_SEARCHED:
        return true;
    default:
        return false;
    }
}

bool IsListKind(PSNonTerminalType in_kind)
{
    switch (in_kind)
    {
    case PS_NT_COALESCE_LIST:
    case PS_NT_COLUMN_NAME_LIST:
    case PS_NT_GROUPBY_EXPRESSION_LIST:
    case PS_NT_PARAMETER_LIST:
    case PS_NT_ROW_VALUE_LIST:
    case PS_NT_SELECT_LIST:
    case PS_NT_SORT_SPECIFICATION_LIST:
    case PS_NT_VALUE_LIST:
        return true;
    default:
        return false;
    }
}

} // namespace

PSSql92Generator::PSSql92Generator(bool in_option)
    : m_root(nullptr), m_visitor(new PSParseTreeSqlVisitor(this)), m_option(in_option)
{
}

PSSql92Generator::~PSSql92Generator() {}

void PSSql92Generator::SetRootNode(PSRootParseNode* in_root)
{
    m_root = in_root;
}

korva_wstring PSSql92Generator::GenerateSqlStatement()
{
    CheckNotNull(m_root, __LINE__);
    return GenerateSqlStatement(m_root->GetRootNode());
}

korva_wstring PSSql92Generator::GenerateSqlStatement(PSParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    PSNonTerminalType kind = in_node->GetNonTerminalType();
    switch (kind)
    {
    case PS_NT_SELECT_STATEMENT:
        // A top-level select stands without the parentheses of a nested one.
        return GenerateSelectStmt(in_node->GetAsNonTerminalParseNode());
    case PS_NT_TOP_LEVEL_SELECT_STATEMENT:
    {
        korva_wstring text = GenerateSelectStmt(in_node->GetChild(0)->GetAsNonTerminalParseNode());
        AddWord(text, PS_SPACE_STR);
        AddWord(text, GenerateOrderByClause(in_node->GetChild(1)->GetAsNonTerminalParseNode()));
        return text;
    }
    case PS_NT_UNION:
        return GenerateUnion(in_node->GetAsNonTerminalParseNode());
    case PS_NT_UNION_ALL:
        return GenerateUnionAll(in_node->GetAsNonTerminalParseNode());
    case PS_NT_EXCEPT:
        return GenerateExcept(in_node->GetAsNonTerminalParseNode());
    case PS_NT_EXCEPT_ALL:
        return GenerateExceptAll(in_node->GetAsNonTerminalParseNode());
    case PS_NT_PROCEDURE_CALL:
        return GenerateProcedureCall(in_node->GetAsNonTerminalParseNode());
    default:
        break;
    }
    if (IsRefusedStatement(kind))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
    }
    PSThrow::InvalidOperation("GenerateSqlStatement", CLASS_NAME, __LINE__);
}

korva_wstring PSSql92Generator::GenerateSqlFragment(PSParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    PSNonTerminalType kind = in_node->GetNonTerminalType();
    if (IsRefusedStatement(kind) || (PS_NT_PROCEDURE_CALL == kind) || (PS_NT_SELECT_STATEMENT == kind) ||
        (PS_NT_TOP_LEVEL_SELECT_STATEMENT == kind))
    {
        return GenerateSqlStatement(in_node);
    }
    if (PS_NT_SORTED_SELECT_STATEMENT == kind)
    {
        korva_wstring text = GenerateSelectStmt(in_node->GetChild(0)->GetAsNonTerminalParseNode());
        AddWord(text, PS_SPACE_STR);
        AddWord(text, GenerateOrderByClause(in_node->GetChild(1)->GetAsNonTerminalParseNode()));
        return text;
    }
    return Visit(in_node);
}

void PSSql92Generator::AddWord(korva_wstring& io_text, const korva_wstring& in_word)
{
    io_text += in_word;
}

void PSSql92Generator::AddWordWithSpace(korva_wstring& io_text, const korva_wstring& in_word)
{
    io_text += in_word;
    io_text += PS_SPACE_STR;
}

bool PSSql92Generator::IsAbsent(PSParseNode* in_node)
{
    return PS_DT_NULL == in_node->GetDataType();
}

bool PSSql92Generator::IsKind(PSParseNode* in_node, PSNonTerminalType in_kind)
{
    return (PS_DT_NON_TERMINAL == in_node->GetDataType()) && (in_kind == in_node->GetNonTerminalType());
}

korva_wstring PSSql92Generator::KeywordAndFirstChild(PSNonTerminalParseNode* in_node,
                                                     PSNonTerminalType in_kind,
                                                     const korva_wstring& in_keyword, int in_line)
{
    CheckKind(in_node, in_kind, in_line);
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, in_keyword);
    AddWord(text, Visit(in_node->GetChild(0)));
    return text;
}

void PSSql92Generator::CheckKind(PSParseNode* in_node, PSNonTerminalType in_kind, int in_line)
{
    if ((nullptr == in_node) || (in_kind != in_node->GetNonTerminalType()))
    {
        PSThrow::InvalidArgument(CLASS_NAME, in_line);
    }
}

void PSSql92Generator::CheckNotNull(const void* in_node, int in_line)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(CLASS_NAME, in_line);
    }
}

korva_wstring PSSql92Generator::Visit(PSParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    in_node->AcceptVisitor(*m_visitor);
    return m_visitor->GetString();
}

// ---- Statements and clauses ----

korva_wstring PSSql92Generator::GenerateSelectStmt(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SELECT_STATEMENT, __LINE__);
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, PS_SELECT_STR);
    PSParseNode* quantifier = in_node->GetChild(0);
    if (!IsAbsent(quantifier))
    {
        AddWordWithSpace(text, quantifier->ToString());
    }
    PSParseNode* limit = in_node->GetChild(1);
    if (!IsAbsent(limit))
    {
        AddWordWithSpace(text, GenerateSelectLimit(limit->GetAsNonTerminalParseNode()));
    }
    AddWord(text, GenerateSelectList(in_node->GetChild(2)->GetAsNonTerminalParseNode()));
    PSParseNode* from = in_node->GetChild(3);
    if (!IsAbsent(from))
    {
        AddWord(text, PS_SPACE_STR);
        AddWordWithSpace(text, PS_FROM_STR);
        AddWord(text, GenerateTableRefList(from->GetAsNonTerminalParseNode()));
    }
    PSParseNode* where = in_node->GetChild(4);
    if (!IsAbsent(where))
    {
        AddWord(text, PS_SPACE_STR);
        AddWord(text, GenerateWhereClause(where->GetAsNonTerminalParseNode()));
    }
    PSParseNode* groupBy = in_node->GetChild(5);
    if (!IsAbsent(groupBy))
    {
        AddWord(text, PS_SPACE_STR);
        AddWord(text, GenerateGroupByClause(groupBy->GetAsNonTerminalParseNode()));
    }
    PSParseNode* having = in_node->GetChild(6);
    if (!IsAbsent(having))
    {
        AddWord(text, PS_SPACE_STR);
        AddWord(text, GenerateHavingClause(having->GetAsNonTerminalParseNode()));
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateSelectLimit(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SELECT_LIMIT, __LINE__);
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, PS_TOP_STR);
    AddWord(text, Visit(in_node->GetChild(0)));
    if (!IsAbsent(in_node->GetChild(1)))
    {
        AddWord(text, PS_SPACE_STR);
        AddWord(text, PS_PERCENT_STR);
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateSelectList(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SELECT_LIST, __LINE__);
    return ProcessList(in_node);
}

korva_wstring PSSql92Generator::GenerateTableRefList(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_TABLE_REFERENCE_LIST, __LINE__);
    // The outer-join escape may only stand in a comma list, so a list holding one keeps its commas;
    // any other list is written as a chain of cross joins.
    bool hasEscape = false;
    korva_uint32 count = in_node->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        hasEscape = hasEscape || IsKind(in_node->GetChild(i), PS_NT_OUTER_JOIN_VT);
    }
    korva_wstring text(PS_EMPTY_STR);
    for (korva_uint32 i = 0; i < count; ++i)
    {
        if (0 != i)
        {
            AddWordWithSpace(text, hasEscape ? PS_COMMA_STR : PS_CROSSJOIN_STR);
        }
        korva_wstring item = Visit(in_node->GetChild(i));
        if ((i + 1 < count) && !hasEscape)
        {
            AddWordWithSpace(text, item);
        }
        else
        {
            AddWord(text, item);
        }
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateWhereClause(PSNonTerminalParseNode* in_node)
{
    return KeywordAndFirstChild(in_node, PS_NT_WHERE_CLAUSE, PS_WHERE_STR, __LINE__);
}

korva_wstring PSSql92Generator::GenerateGroupByClause(PSNonTerminalParseNode* in_node)
{
    return KeywordAndFirstChild(in_node, PS_NT_GROUP_BY, PS_GROUPBY_STR, __LINE__);
}

korva_wstring PSSql92Generator::GenerateHavingClause(PSNonTerminalParseNode* in_node)
{
    return KeywordAndFirstChild(in_node, PS_NT_HAVING, PS_HAVING_STR, __LINE__);
}

korva_wstring PSSql92Generator::GenerateOrderByClause(PSNonTerminalParseNode* in_node)
{
    return KeywordAndFirstChild(in_node, PS_NT_ORDER_BY, PS_ORDERBY_STR, __LINE__);
}

// ---- Table references and names ----

korva_wstring PSSql92Generator::GenerateTableReference(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_TABLE_REFERENCE, __LINE__);
    korva_wstring text = Visit(in_node->GetChild(0));
    PSParseNode* correlation = in_node->GetChild(1);
    if (IsAbsent(correlation))
    {
        return text;
    }
    AddWord(text, PS_SPACE_STR);
    AddWordWithSpace(text, PS_AS_STR);
    AddWord(text, QuoteIdentifier(correlation->ToString()));
    PSParseNode* columns = in_node->GetChild(2);
    if (!IsAbsent(columns))
    {
        AddWord(text, PS_LPAREN_STR);
        AddWord(text, ProcessList(columns->GetAsNonTerminalParseNode()));
        AddWord(text, PS_RPAREN_STR);
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateTableName(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_TABLE_NAME, __LINE__);
    return ProcessQualifiedName(in_node);
}

korva_wstring PSSql92Generator::GenerateProcedureName(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_PROCEDURE_NAME, __LINE__);
    return ProcessQualifiedName(in_node);
}

korva_wstring PSSql92Generator::ProcessQualifiedName(PSNonTerminalParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    PSNonTerminalType kind = in_node->GetNonTerminalType();
    if ((PS_NT_TABLE_NAME != kind) && (PS_NT_PROCEDURE_NAME != kind))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    PSParseNode* qualifier = in_node->GetChild(0);
    if (!IsAbsent(qualifier))
    {
        PSParseNode* catalog = qualifier->GetChild(0);
        if (!IsAbsent(catalog))
        {
            if (PS_DT_IDENTIFIER != catalog->GetDataType())
            {
                PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
            }
            AddWord(text, QuoteIdentifier(catalog->ToString()));
            AddWord(text, PS_PERIOD_STR);
        }
        PSParseNode* schema = qualifier->GetChild(1);
        if (!IsAbsent(schema))
        {
            if (PS_DT_IDENTIFIER != schema->GetDataType())
            {
                PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
            }
            AddWord(text, QuoteIdentifier(schema->ToString()));
            AddWord(text, PS_PERIOD_STR);
        }
        else if (0 != text.GetLength())
        {
            AddWord(text, PS_PERIOD_STR);
        }
    }
    PSParseNode* name = in_node->GetChild(1);
    if (PS_DT_IDENTIFIER != name->GetDataType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    AddWord(text, QuoteIdentifier(name->ToString()));
    return text;
}

korva_wstring PSSql92Generator::GenerateColumnReference(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_COLUMN_REFERENCE, __LINE__);
    korva_wstring text(PS_EMPTY_STR);
    for (korva_uint32 i = 0; i < 3; ++i)
    {
        PSParseNode* part = in_node->GetChild(i);
        if (!IsAbsent(part))
        {
            if (PS_DT_IDENTIFIER != part->GetDataType())
            {
                PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
            }
            AddWord(text, QuoteIdentifier(part->ToString()));
            AddWord(text, PS_PERIOD_STR);
        }
        else if (0 != text.GetLength())
        {
            // An omitted qualifier after a written one keeps its period.
            AddWord(text, PS_PERIOD_STR);
        }
    }
    PSParseNode* column = in_node->GetChild(3);
    if (PS_DT_FLAG == column->GetDataType())
    {
        if (PS_FLAG_STAR != column->GetFlagValue())
        {
            PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
        }
        AddWord(text, PS_STAR_STR);
    }
    else
    {
        if (PS_DT_IDENTIFIER != column->GetDataType())
        {
            PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
        }
        AddWord(text, QuoteIdentifier(column->ToString()));
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateDerivedColumn(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_DERIVED_COLUMN, __LINE__);
    korva_wstring text = Visit(in_node->GetChild(0));
    PSParseNode* alias = in_node->GetChild(1);
    if (IsAbsent(alias))
    {
        return text;
    }
    if (PS_DT_IDENTIFIER != alias->GetDataType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    AddWord(text, PS_SPACE_STR);
    AddWordWithSpace(text, PS_AS_STR);
    AddWord(text, QuoteIdentifier(alias->ToString()));
    return text;
}

// ---- Joins and set operations ----

korva_wstring PSSql92Generator::GenerateInnerJoin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_INNER_JOIN, __LINE__);
    return ProcessQualifiedJoin(in_node);
}

korva_wstring PSSql92Generator::GenerateLeftOuterJoin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_LEFT_OUTER_JOIN, __LINE__);
    return ProcessQualifiedJoin(in_node);
}

korva_wstring PSSql92Generator::GenerateRightOuterJoin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_RIGHT_OUTER_JOIN, __LINE__);
    return ProcessQualifiedJoin(in_node);
}

korva_wstring PSSql92Generator::GenerateFullOuterJoin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_FULL_OUTER_JOIN, __LINE__);
    return ProcessQualifiedJoin(in_node);
}

korva_wstring PSSql92Generator::ProcessQualifiedJoin(PSNonTerminalParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    if (3 != in_node->GetChildCount())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, Visit(in_node->GetChild(0)));
    AddWordWithSpace(text, in_node->ToString());
    korva_wstring right = Visit(in_node->GetChild(1));
    PSParseNode* condition = in_node->GetChild(2);
    if (IsAbsent(condition))
    {
        AddWord(text, right);
        return text;
    }
    AddWordWithSpace(text, right);
    AddWordWithSpace(text, PS_ON_STR);
    AddWordWithSpace(text, Visit(condition));
    return text;
}

korva_wstring PSSql92Generator::GenerateOuterJoinEscapeSequence(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_OUTER_JOIN_VT, __LINE__);
    korva_wstring text(PS_LBRACE_STR);
    AddWordWithSpace(text, PS_OUTERJOINVT_STR);
    AddWord(text, ProcessQualifiedJoin(in_node->GetChild(0)->GetAsNonTerminalParseNode()));
    AddWord(text, PS_RBRACE_STR);
    return text;
}

korva_wstring PSSql92Generator::GenerateCrossJoin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_CROSS_JOIN, __LINE__);
    return ProcessBinary(in_node, PS_CROSSJOIN_STR);
}

korva_wstring PSSql92Generator::GenerateUnion(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_UNION, __LINE__);
    return ProcessBinary(in_node, PS_UNION_STR);
}

korva_wstring PSSql92Generator::GenerateUnionAll(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_UNION_ALL, __LINE__);
    return ProcessBinary(in_node, PS_UNIONALL_STR);
}

korva_wstring PSSql92Generator::GenerateExcept(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_EXCEPT, __LINE__);
    return ProcessBinary(in_node, PS_EXCEPT_STR);
}

korva_wstring PSSql92Generator::GenerateExceptAll(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_EXCEPT_ALL, __LINE__);
    return ProcessBinary(in_node, PS_EXCEPTALL_STR);
}

// ---- Sorting and lists ----

korva_wstring PSSql92Generator::GenerateSortSpecification(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SORT_SPECIFICATION, __LINE__);
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
    }
    korva_wstring text = Visit(in_node->GetChild(0));
    PSParseNode* ordering = in_node->GetChild(1);
    if (!IsAbsent(ordering))
    {
        AddWord(text, PS_SPACE_STR);
        AddWord(text, Visit(ordering));
    }
    return text;
}

korva_wstring PSSql92Generator::GenerateSortSpecificationList(PSNonTerminalParseNode* in_node)
{
    return ProcessList(in_node);
}

korva_wstring PSSql92Generator::GenerateGroupingColumnList(PSNonTerminalParseNode* in_node)
{
    return ProcessList(in_node);
}

korva_wstring PSSql92Generator::GenerateParameterList(PSNonTerminalParseNode* in_node)
{
    return ProcessList(in_node);
}

korva_wstring PSSql92Generator::GenerateValueList(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_VALUE_LIST, __LINE__);
    return PS_LPAREN_STR + ProcessList(in_node) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateRowValueConstructor(PSNonTerminalParseNode* in_node)
{
    korva_wstring items = ProcessList(in_node);
    if (in_node->GetChildCount() < 2)
    {
        return items;
    }
    return PS_LPAREN_STR + items + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateSetQuantifier(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SET_QUANTIFIER_OPT, __LINE__);
    return in_node->ToString();
}

korva_wstring PSSql92Generator::ProcessList(PSNonTerminalParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    if (!IsListKind(in_node->GetNonTerminalType()))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    korva_uint32 count = in_node->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AddWord(text, Visit(in_node->GetChild(i)));
        if (i + 1 < count)
        {
            AddWordWithSpace(text, PS_COMMA_STR);
        }
    }
    return text;
}

// ---- Procedure calls ----

korva_wstring PSSql92Generator::GenerateProcedureCall(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_PROCEDURE_CALL, __LINE__);
    korva_wstring text(PS_LBRACE_STR);
    if (!IsAbsent(in_node->GetChild(0)))
    {
        AddWordWithSpace(text, PS_RETURNVAL_STR);
    }
    AddWordWithSpace(text, PS_PROCEDURECALL_STR);
    PSParseNode* procedure = in_node->GetChild(1);
    AddWordWithSpace(text, GenerateProcedureName(procedure->GetChild(0)->GetAsNonTerminalParseNode()));
    PSParseNode* parameters = procedure->GetChild(1);
    if (!IsAbsent(parameters))
    {
        AddWordWithSpace(text, GenerateProcedureParamList(parameters->GetAsNonTerminalParseNode()));
    }
    AddWord(text, PS_RBRACE_STR);
    return text;
}

korva_wstring PSSql92Generator::GenerateProcedureParamList(PSNonTerminalParseNode* in_node)
{
    return PS_LPAREN_STR + ProcessList(in_node) + PS_RPAREN_STR;
}

} // namespace SQLEngine
} // namespace Korva
