#include "sqlengine/Parser/PSParseTreeSqlVisitor.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "sqlengine/Parser/PSSql92Generator.h"
#include "sqlengine/Parser/PSSqlWords.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "PSParseTreeSqlVisitor";

void CheckNotNull(const void* in_node, int in_line)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(CLASS_NAME, in_line);
    }
}

bool IsKind(PSParseNode* in_node, PSNonTerminalType in_kind)
{
    return (PS_DT_NON_TERMINAL == in_node->GetDataType()) && (in_kind == in_node->GetNonTerminalType());
}
} // namespace

PSParseTreeSqlVisitor::PSParseTreeSqlVisitor(PSSql92Generator* in_generator) : m_generator(in_generator)
{
    CheckNotNull(in_generator, __LINE__);
}

PSParseTreeSqlVisitor::~PSParseTreeSqlVisitor() {}

void PSParseTreeSqlVisitor::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    PSSql92Generator& g = *m_generator;
    korva_wstring text;
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_AND:
        text = g.GenerateAnd(in_node);
        break;
    case PS_NT_AVG:
        text = g.GenerateAvg(in_node);
        break;
    case PS_NT_BETWEEN:
        text = g.GenerateBetweenPredicate(in_node);
        break;
    case PS_NT_BINARY_MINUS_SIGN:
        text = g.GenerateBinaryMinus(in_node);
        break;
    case PS_NT_BINARY_PLUS_SIGN:
        text = g.GenerateBinaryPlus(in_node);
        break;
    case PS_NT_COALESCE:
        text = g.GenerateCoalesce(in_node);
        break;
    case PS_NT_COLUMN_REFERENCE:
        text = g.GenerateColumnReference(in_node);
        break;
    case PS_NT_CONCAT_SIGN:
        text = g.GenerateConcat(in_node);
        break;
    case PS_NT_COUNT:
        text = g.GenerateCount(in_node);
        break;
    case PS_NT_CROSS_JOIN:
        text = g.GenerateCrossJoin(in_node);
        break;
    case PS_NT_DATE_LITERAL:
        text = g.GenerateDateLiteral(in_node);
        break;
    case PS_NT_DERIVED_COLUMN:
        text = g.GenerateDerivedColumn(in_node);
        break;
    case PS_NT_DIVISION_SIGN:
        text = g.GenerateDivision(in_node);
        break;
    case PS_NT_EQUALS_OP:
        text = g.GenerateEqualsOp(in_node);
        break;
    case PS_NT_EXCEPT:
        text = g.GenerateExcept(in_node);
        break;
    case PS_NT_EXCEPT_ALL:
        text = g.GenerateExceptAll(in_node);
        break;
    case PS_NT_EXISTS:
        text = g.GenerateExistsPredicate(in_node);
        break;
    case PS_NT_FULL_OUTER_JOIN:
        text = g.GenerateFullOuterJoin(in_node);
        break;
    case PS_NT_GREATER_THAN_OP:
        text = g.GenerateGreaterThanOp(in_node);
        break;
    case PS_NT_GREATER_THAN_OR_EQUALS_OP:
        text = g.GenerateGreaterThanOrEqualsOp(in_node);
        break;
    case PS_NT_GROUPBY_EXPRESSION_LIST:
        text = g.GenerateGroupingColumnList(in_node);
        break;
    case PS_NT_IN:
        text = g.GenerateInPredicate(in_node);
        break;
    case PS_NT_INNER_JOIN:
        text = g.GenerateInnerJoin(in_node);
        break;
    case PS_NT_LEFT_OUTER_JOIN:
        text = g.GenerateLeftOuterJoin(in_node);
        break;
    case PS_NT_LESS_THAN_OP:
        text = g.GenerateLessThanOp(in_node);
        break;
    case PS_NT_LESS_THAN_OR_EQUALS_OP:
        text = g.GenerateLessThanOrEqualsOp(in_node);
        break;
    case PS_NT_LIKE:
        text = g.GenerateLikePredicate(in_node);
        break;
    case PS_NT_MAX:
        text = g.GenerateMax(in_node);
        break;
    case PS_NT_MIN:
        text = g.GenerateMin(in_node);
        break;
    case PS_NT_MULTIPLICATION_SIGN:
        text = g.GenerateMultiplication(in_node);
        break;
    case PS_NT_NOT:
        text = g.GenerateNot(in_node);
        break;
    case PS_NT_NOT_EQUALS_OP:
        text = g.GenerateNotEqualsOp(in_node);
        break;
    case PS_NT_NULL:
        text = g.GenerateNullPredicate(in_node);
        break;
    case PS_NT_NULLIF:
        text = g.GenerateNullIf(in_node);
        break;
    case PS_NT_OR:
        text = g.GenerateOr(in_node);
        break;
    case PS_NT_OUTER_JOIN_VT:
        text = g.GenerateOuterJoinEscapeSequence(in_node);
        break;
    case PS_NT_PROCEDURE_CALL:
        text = g.GenerateProcedureCall(in_node);
        break;
    case PS_NT_QUANTIFIED_COMPARISON_PREDICATE:
        text = g.GenerateQuantifiedComparisonPredicate(in_node);
        break;
    case PS_NT_RIGHT_OUTER_JOIN:
        text = g.GenerateRightOuterJoin(in_node);
        break;
    case PS_NT_ROW_VALUE_LIST:
        text = g.GenerateRowValueConstructor(in_node);
        break;
    case PS_NT_SCALAR_FN:
    {
        // CONVERT is a keyword, so its case as written does not matter.
        korva_wstring name = in_node->GetChild(0)->GetChild(0)->ToString();
        text = (0 == name.ToUpper().Compare(PS_SF_CONVERT_STR)) ? g.GenerateConvertScalarFn(in_node)
                                                                : g.GenerateScalarFn(in_node);
        break;
    }
    case PS_NT_SEARCHED_CASE:
        text = g.GenerateSearchedCase(in_node);
        break;
    case PS_NT_SELECT_STATEMENT:
        text = PS_LPAREN_STR + g.GenerateSelectStmt(in_node) + PS_RPAREN_STR;
        break;
    case PS_NT_SET_QUANTIFIER_OPT:
        text = g.GenerateSetQuantifier(in_node);
        break;
    case PS_NT_SIMPLE_CASE:
        text = g.GenerateSimpleCase(in_node);
        break;
    case PS_NT_SORT_SPECIFICATION:
        text = g.GenerateSortSpecification(in_node);
        break;
    case PS_NT_SORT_SPECIFICATION_LIST:
        text = g.GenerateSortSpecificationList(in_node);
        break;
    case PS_NT_SORTED_SELECT_STATEMENT:
    {
        PSParseNode* select = in_node->GetChild(0);
        if (!IsKind(select, PS_NT_SELECT_STATEMENT))
        {
            PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
        }
        PSParseNode* orderBy = in_node->GetChild(1);
        if (!IsKind(orderBy, PS_NT_ORDER_BY))
        {
            PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
        }
        text = PS_LPAREN_STR + g.GenerateSelectStmt(select->GetAsNonTerminalParseNode()) + PS_SPACE_STR +
               g.GenerateOrderByClause(orderBy->GetAsNonTerminalParseNode()) + PS_RPAREN_STR;
        break;
    }
    case PS_NT_STDDEV:
        text = g.GenerateStdDev(in_node);
        break;
    case PS_NT_STDDEV_POP:
        text = g.GenerateStdDevPop(in_node);
        break;
    case PS_NT_SUM:
        text = g.GenerateSum(in_node);
        break;
    case PS_NT_TABLE_NAME:
        text = g.GenerateTableName(in_node);
        break;
    case PS_NT_TABLE_REFERENCE:
        text = g.GenerateTableReference(in_node);
        break;
    case PS_NT_TIME_LITERAL:
        text = g.GenerateTimeLiteral(in_node);
        break;
    case PS_NT_TIMESTAMP_LITERAL:
        text = g.GenerateTimestampLiteral(in_node);
        break;
    case PS_NT_UNARY_MINUS_SIGN:
        text = g.GenerateUnaryMinus(in_node);
        break;
    case PS_NT_UNARY_PLUS_SIGN:
        text = g.GenerateUnaryPlus(in_node);
        break;
    case PS_NT_UNION:
        text = g.GenerateUnion(in_node);
        break;
    case PS_NT_UNION_ALL:
        text = g.GenerateUnionAll(in_node);
        break;
    case PS_NT_VALUE_LIST:
        text = g.GenerateValueList(in_node);
        break;
    case PS_NT_VAR:
        text = g.GenerateVariance(in_node);
        break;
    case PS_NT_VAR_POP:
        text = g.GenerateVariancePop(in_node);
        break;
    default:
        // Clauses, lists and statements are rendered by the operations that own them.
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    m_string = text;
}

void PSParseTreeSqlVisitor::VisitNullParseNode(PSNullParseNode*)
{
    PSThrow::InvalidOperation("VisitNullParseNode", CLASS_NAME, __LINE__);
}

void PSParseTreeSqlVisitor::VisitFlagParseNode(PSFlagParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    m_string = in_node->ToString();
}

void PSParseTreeSqlVisitor::VisitIdentifierParseNode(PSIdentifierParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    m_string = m_generator->GenerateIdentifier(in_node);
}

void PSParseTreeSqlVisitor::VisitParameterParseNode(PSParameterParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    // A defaulted argument was written as an empty place; a marker there would add a parameter
    // the application never bound and renumber the ones after it.
    m_string = in_node->IsDefaultValue() ? PS_EMPTY_STR : PS_PARAMETER_STR;
}

void PSParseTreeSqlVisitor::VisitLiteralParseNode(PSLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    switch (in_node->GetLiteralType())
    {
    case PS_LITERAL_APPROXNUM:
    case PS_LITERAL_DECIMAL:
    case PS_LITERAL_USINT:
        m_string = m_generator->GenerateArithmeticLiteral(in_node);
        return;
    case PS_LITERAL_CHARSTR:
        m_string = m_generator->GenerateCharacterLiteral(in_node);
        return;
    case PS_LITERAL_DATATYPE:
        m_string = m_generator->GenerateDataTypeLiteral(in_node);
        return;
    case PS_LITERAL_NULL:
        m_string = m_generator->GenerateNullLiteral(in_node);
        return;
    default:
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

void PSParseTreeSqlVisitor::VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    m_string = m_generator->GenerateIntervalLiteral(in_node);
}

void PSParseTreeSqlVisitor::VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    m_string = in_node->ToString();
}

void PSParseTreeSqlVisitor::VisitScalarFnParseNode(PSScalarFnParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    m_string = in_node->ToString();
}

} // namespace SQLEngine
} // namespace Korva
