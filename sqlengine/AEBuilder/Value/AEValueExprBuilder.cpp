/*
 * Builds the value expression tree for one parse node. The Visit methods choose by node kind and
 * flag, and the Build methods check the node's shape, build the operands and leave the finished
 * node in m_result. Operands are built by a separate builder over the same AEQueryScope, so a
 * nested result does not overwrite the outer one. The scope carries the state they share: the
 * literal typing switch and the context, which holds the registered parameters and the coercion
 * handler. A node of unexpected shape or type ends in PSThrow::InvalidParseTree.
 */
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AECaseExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEColumnBuilder.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnBuilder.h"

#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const VALUE_EXPR_BUILDER_PATH = "AEBuilder/Value/AEValueExprBuilder";

// Callers read child 0 without another test afterwards, so this has to be called first. Both a
// wrong child count and an absent operand are rejected.
void RequireOneValueOperand(PSNonTerminalParseNode* in_node)
{
    if ((1 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)))
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
}

// Restores the scope's literal typing when the operands of an expression are built.
class LiteralsAsDoublesScope
{
public:
    explicit LiteralsAsDoublesScope(AEQueryScope* in_scope)
        : m_scope(in_scope), m_saved(in_scope->AreLiteralsDoubles())
    {
        // The old value is already in m_saved, since the initialiser list runs before this body.
        // In a + b * c the inner guard therefore saves true and puts back true, and only the outer
        // one returns the scope to its first state.
        m_scope->SetAreLiteralsDoubles(true);
    }
    // Runs during unwinding too, so a throw while an operand is being built does not leave the
    // switch set for later expressions.
    ~LiteralsAsDoublesScope() { m_scope->SetAreLiteralsDoubles(m_saved); }

private:
    // Not owned; the scope has to outlive this guard.
    AEQueryScope* m_scope;
    bool m_saved;
};

// A derived table's column, a scalar subquery or a MIN or MAX that markers alone feed, under ||: the
// markers are texts too, and stay typed by their bindings; true when in_operand is such a value.
bool TypeConcatStandIn(AEValueExpr* in_operand)
{
    // The order below matters: the markers get their character type first, and the nodes collected
    // in between are typed again afterwards, so that they see the new types. With no markers found
    // the result is false and the caller goes on to its other cases.
    std::vector<AENode*> between;
    const std::vector<AEParameter*> markers = AEBoundTypes::FindStandInMarkers(in_operand, between);
    for (AEParameter* marker : markers)
    {
        marker->TypeAtPlaceAsCharacter();
    }
    AEBoundTypes::TypeAgainBetween(between);
    return !markers.empty();
}

// An operand of ||: a marker there is a text, whatever stands beside it; so is a CASE (COALESCE,
// NULLIF) branch that is a marker nothing else types, and the CASE is typed again over them.
void TypeConcatOperandMarkers(AEValueExpr* in_operand)
{
    // A CASE skips this shortcut because its branches are examined one by one below. For other
    // operands a true result means the markers are already typed and nothing is left to do.
    if ((AE_NT_SEARCHED_CASE != in_operand->GetNodeType()) && TypeConcatStandIn(in_operand))
    {
        return;
    }
    switch (in_operand->GetNodeType())
    {
    case AE_NT_PARAMETER:
        in_operand->GetAsParameter()->TypeAsCharacter();
        return;
    case AE_NT_SEARCHED_CASE:
    {
        AESearchedCase* searched = in_operand->GetAsSearchedCase();
        bool isRetyped = false;
        std::vector<AEValueExpr*> branches;
        AEValueList* clauses = searched->GetWhenClauseList();
        // The clause list may be null, which the loop condition tests on each pass before reading
        // the count.
        for (korva_uint32 i = 0; (nullptr != clauses) && (i < clauses->GetChildCount()); ++i)
        {
            // Child 1 of a clause is the branch value. The rest of the clause is not touched, so a
            // marker in it keeps its type.
            branches.push_back(clauses->GetChild(i)->GetChild(1)->GetAsValueExpr());
        }
        if (searched->HasElseClause())
        {
            branches.push_back(searched->GetElseClause());
        }
        for (AEValueExpr* branch : branches)
        {
            // A marker is changed only if it has metadata and is still typed by its binding; one
            // that took its type from something else is left alone. In CASE WHEN c = 1 THEN ? ELSE
            // ? END || 'x', two such markers both become character and the CASE is typed again
            // once.
            if ((AE_NT_PARAMETER == branch->GetNodeType()) && (branch->GetMetadata() != nullptr) &&
                branch->GetAsParameter()->IsTypedByBinding())
            {
                branch->GetAsParameter()->TypeAsCharacter();
                isRetyped = true;
            }
            else if (TypeConcatStandIn(branch))
            {
                isRetyped = true;
            }
        }
        // Done once after the loop, so the CASE derives its type from branches that all have their
        // final types. If no branch changed, its metadata stays as it is.
        if (isRetyped)
        {
            searched->InitializeMetadata();
        }
        return;
    }
    // Other operands, such as columns and literals, keep the type they were built with.
    default:
        return;
    }
}
} // namespace

void AEValueExprBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_AVG:
        BuildAggrFunction(SE_FUNCT_AVG, in_node);
        return;
    case PS_NT_MAX:
        BuildAggrFunction(SE_FUNCT_MAX, in_node);
        return;
    case PS_NT_MIN:
        BuildAggrFunction(SE_FUNCT_MIN, in_node);
        return;
    case PS_NT_STDDEV:
        BuildAggrFunction(SE_FUNCT_STDDEV, in_node);
        return;
    case PS_NT_STDDEV_POP:
        BuildAggrFunction(SE_FUNCT_STDDEV_POP, in_node);
        return;
    case PS_NT_SUM:
        BuildAggrFunction(SE_FUNCT_SUM, in_node);
        return;
    case PS_NT_VAR:
        BuildAggrFunction(SE_FUNCT_VAR, in_node);
        return;
    case PS_NT_VAR_POP:
        BuildAggrFunction(SE_FUNCT_VAR_POP, in_node);
        return;
    case PS_NT_COUNT:
    {
        // A COUNT node without children gives a null pointer here and counts as the plain form;
        // BuildAggrFunction then rejects it by its child count.
        PSParseNode* first = (0 < in_node->GetChildCount()) ? in_node->GetChild(0) : nullptr;
        // The star may arrive as an identifier with the text * or as a flag node, and both mean
        // COUNT(*). In the plain form child 0 is the quantifier instead.
        const bool isStar =
            (nullptr != first) &&
            (((PS_DT_IDENTIFIER == first->GetDataType()) &&
              (first->ToString() == Support::korva_wstring("*"))) ||
             ((PS_DT_FLAG == first->GetDataType()) && (PS_FLAG_STAR == first->GetFlagValue())));
        BuildAggrFunction(isStar ? SE_FUNCT_COUNT_STAR : SE_FUNCT_COUNT, in_node);
        return;
    }
    case PS_NT_BINARY_MINUS_SIGN:
    case PS_NT_BINARY_PLUS_SIGN:
    case PS_NT_CONCAT_SIGN:
    case PS_NT_DIVISION_SIGN:
    case PS_NT_MULTIPLICATION_SIGN:
        BuildBinaryArithmetic(in_node);
        return;
    case PS_NT_UNARY_MINUS_SIGN:
        BuildUnaryMinusSign(in_node);
        return;
    case PS_NT_UNARY_PLUS_SIGN:
        BuildUnaryPlusSign(in_node);
        return;
    // The node type decides which literal type is built; the child supplies only the text.
    case PS_NT_DATE_LITERAL:
        BuildDatetimeLiteral(in_node, PS_LITERAL_DATE);
        return;
    case PS_NT_TIME_LITERAL:
        BuildDatetimeLiteral(in_node, PS_LITERAL_TIME);
        return;
    case PS_NT_TIMESTAMP_LITERAL:
        BuildDatetimeLiteral(in_node, PS_LITERAL_TIMESTAMP);
        return;
    case PS_NT_COLUMN_REFERENCE:
    {
        AEColumnBuilder builder(m_scope);
        m_result = builder.Build(in_node);
        return;
    }
    case PS_NT_COALESCE:
    case PS_NT_NULLIF:
    case PS_NT_SEARCHED_CASE:
    case PS_NT_SIMPLE_CASE:
        BuildCase(in_node);
        return;
    case PS_NT_SCALAR_FN:
        BuildScalarFn(in_node);
        return;
    // A relational node in a value position is a scalar subquery. Set operations, joins and bare
    // table names take this path as well as SELECT.
    case PS_NT_CROSS_JOIN:
    case PS_NT_EXCEPT:
    case PS_NT_EXCEPT_ALL:
    case PS_NT_FULL_OUTER_JOIN:
    case PS_NT_INNER_JOIN:
    case PS_NT_LEFT_OUTER_JOIN:
    case PS_NT_SELECT_STATEMENT:
    case PS_NT_SORTED_SELECT_STATEMENT:
    case PS_NT_TABLE_NAME:
    case PS_NT_TABLE_VALUE_LIST:
    case PS_NT_UNION:
    case PS_NT_UNION_ALL:
        BuildValueSubQuery(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AEValueExprBuilder::VisitFlagParseNode(PSFlagParseNode* in_node)
{
    switch (in_node->GetFlagValue())
    {
    case PS_FLAG_DEFAULT:
        BuildDefault(in_node);
        return;
    case PS_FLAG_NULL:
        BuildNull(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AEValueExprBuilder::VisitIdentifierParseNode(PSIdentifierParseNode* in_node)
{
    BuildIdentifier(in_node);
}

void AEValueExprBuilder::VisitParameterParseNode(PSParameterParseNode* in_node)
{
    BuildParameter(in_node);
}

void AEValueExprBuilder::VisitLiteralParseNode(PSLiteralParseNode* in_node)
{
    BuildLiteral(in_node);
}

void AEValueExprBuilder::VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node)
{
    BuildIntervalLiteral(in_node);
}

void AEValueExprBuilder::BuildLiteral(PSLiteralParseNode* in_node)
{
    if (0 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    // NULL becomes an AENull and not an AELiteral, the same node BuildNull makes when the keyword
    // arrives as a flag.
    if (PS_LITERAL_NULL == in_node->GetLiteralType())
    {
        m_result = SharedPtr<AEValueExpr>(new AENull());
        return;
    }
    m_result = SharedPtr<AEValueExpr>(new AELiteral(in_node->GetLiteralType(), in_node->ToString(),
                                                    m_scope->GetContext()->IsDriverUnicode(), true));
}

// An identifier node that arrives here on its own becomes a character literal with its text. It is
// not looked up as a column: those arrive as PS_NT_COLUMN_REFERENCE and go to AEColumnBuilder.
void AEValueExprBuilder::BuildIdentifier(PSIdentifierParseNode* in_node)
{
    if (0 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    m_result = SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_CHARSTR, in_node->ToString(),
                                                    m_scope->GetContext()->IsDriverUnicode(), true));
}

// Keeps one AEParameter per marker index in the context. Building the same marker again yields the
// registered object, so a type given to it later, as TypeConcatOperandMarkers does, holds wherever
// that marker is used.
void AEValueExprBuilder::BuildParameter(PSParameterParseNode* in_node)
{
    DSIExtDataEngineContext* context = m_scope->GetContext();
    for (const SharedPtr<AEParameter>& registered : context->GetParameters())
    {
        if (registered->GetIndex() == in_node->GetIndex())
        {
            // Wrapping the raw pointer in a new SharedPtr relies on the reference count living in
            // the object itself; the same holds for the two uses of Get() below.
            m_result = SharedPtr<AEValueExpr>(registered.Get());
            return;
        }
    }
    SharedPtr<AEParameter> parameter(
        new AEParameter(in_node->GetIndex(), in_node->IsDefaultValue(), context));
    // Registered at once, so that the search above finds it the next time this index is built.
    context->AddParameter(parameter.Get());
    m_result = SharedPtr<AEValueExpr>(parameter.Get());
}

void AEValueExprBuilder::BuildIntervalLiteral(PSIntervalLiteralParseNode* in_node)
{
    if (0 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    m_result = SharedPtr<AEValueExpr>(new AEIntervalLiteral(in_node->GetLiteralType(), in_node->ToString(),
                                                            in_node->GetLeadingFieldPrecision(),
                                                            in_node->GetFractionalSecondsPrecision()));
}

void AEValueExprBuilder::BuildNull(PSParseNode* in_node)
{
    if (0 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    m_result = SharedPtr<AEValueExpr>(new AENull());
}

void AEValueExprBuilder::BuildDefault(PSParseNode* in_node)
{
    if (0 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    m_result = SharedPtr<AEValueExpr>(new AEDefault());
}

// The literal type comes from the caller, not from the child, so in DATE '2020-01-31' the quoted
// text is built as a date and not as a character string.
void AEValueExprBuilder::BuildDatetimeLiteral(PSNonTerminalParseNode* in_node, PSLiteralType in_literalType)
{
    RequireOneValueOperand(in_node);
    m_result = SharedPtr<AEValueExpr>(new AELiteral(in_literalType, in_node->GetChild(0)->ToString(),
                                                    m_scope->GetContext()->IsDriverUnicode(), true));
}

// Builds the operand of a unary sign. A literal is made here directly because BuildLiteral would
// pass true as the last constructor argument, where a signed literal needs false. Anything else
// goes through an ordinary nested builder.
SharedPtr<AEValueExpr> AEValueExprBuilder::BuildSignedOperand(PSParseNode* in_operand)
{
    if (PS_DT_LITERAL == in_operand->GetDataType())
    {
        return SharedPtr<AEValueExpr>(new AELiteral(in_operand->GetLiteralType(), in_operand->ToString(),
                                                    m_scope->GetContext()->IsDriverUnicode(), false));
    }
    AEValueExprBuilder builder(m_scope);
    return builder.Build(in_operand);
}

void AEValueExprBuilder::BuildUnaryPlusSign(PSNonTerminalParseNode* in_node)
{
    RequireOneValueOperand(in_node);
    // The plus leaves no node behind: +5 becomes the literal 5 alone.
    m_result = BuildSignedOperand(in_node->GetChild(0));
}

void AEValueExprBuilder::BuildUnaryMinusSign(PSNonTerminalParseNode* in_node)
{
    RequireOneValueOperand(in_node);
    // The sign is kept as a node of its own: -5 becomes an AENegate over the literal 5, so code
    // that looks for a literal has to look through the negation.
    m_result = SharedPtr<AEValueExpr>(new AENegate(BuildSignedOperand(in_node->GetChild(0))));
}

// Handles the four arithmetic operators and ||. The operands are built first, then typed as text
// for ||, and only then joined by the operator node.
void AEValueExprBuilder::BuildBinaryArithmetic(PSNonTerminalParseNode* in_node)
{
    if ((2 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)) ||
        !IsPresentParseNode(in_node->GetChild(1)))
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    SharedPtr<AEValueExpr> left;
    SharedPtr<AEValueExpr> right;
    {
        // Covers the building of both operands, including nested arithmetic that uses the same
        // scope. The enclosing block ends the guard before the operator node is made, so the
        // switch does not leak to neighbouring expressions.
        LiteralsAsDoublesScope literals(m_scope);
        AEValueExprBuilder builder(m_scope);
        left = builder.Build(in_node->GetChild(0));
        right = builder.Build(in_node->GetChild(1));
    }
    // Has to come before the AEAdd is made, which should receive its operands with their final
    // types. In ? || ? both markers are character parameters by then.
    if (PS_NT_CONCAT_SIGN == in_node->GetNonTerminalType())
    {
        // The operands of || are texts.
        TypeConcatOperandMarkers(left.Get());
        TypeConcatOperandMarkers(right.Get());
    }
    ICoercionHandler* handler = m_scope->GetContext()->GetCoercionHandler();
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_BINARY_MINUS_SIGN:
        m_result = SharedPtr<AEValueExpr>(new AESubtract(handler, left, right));
        return;
    case PS_NT_BINARY_PLUS_SIGN:
    case PS_NT_CONCAT_SIGN:
        // Addition and concatenation share the AEAdd node; the last argument is true for || and is
        // what tells them apart.
        m_result = SharedPtr<AEValueExpr>(
            new AEAdd(handler, left, right, PS_NT_CONCAT_SIGN == in_node->GetNonTerminalType()));
        return;
    case PS_NT_DIVISION_SIGN:
        m_result = SharedPtr<AEValueExpr>(new AEDivide(handler, left, right));
        return;
    case PS_NT_MULTIPLICATION_SIGN:
        m_result = SharedPtr<AEValueExpr>(new AEMultiply(handler, left, right));
        return;
    default:
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
}

// An absent quantifier counts as ALL, so SUM(c) and SUM(ALL c) build the same aggregate. The
// function id is not used: DISTINCT is accepted here whichever function asks. A flag other than
// DISTINCT or ALL, or another kind of node, is rejected.
SESetQuantifier AEValueExprBuilder::GetSetQuantifier(SEAggrFunctionID, PSNonTerminalParseNode* in_node)
{
    PSParseNode* quantifier = in_node->GetChild(0);
    if (PS_DT_NULL == quantifier->GetDataType())
    {
        return SE_SET_QUANTIFIER_ALL;
    }
    if (PS_DT_FLAG == quantifier->GetDataType())
    {
        if (PS_FLAG_DISTINCT == quantifier->GetFlagValue())
        {
            return SE_SET_QUANTIFIER_DISTINCT;
        }
        if (PS_FLAG_ALL == quantifier->GetFlagValue())
        {
            return SE_SET_QUANTIFIER_ALL;
        }
    }
    PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
}

// COUNT(*) comes with one child, the star. The other aggregates come with two, the quantifier and
// the operand, and the operand must be present.
void AEValueExprBuilder::BuildAggrFunction(SEAggrFunctionID in_functionId, PSNonTerminalParseNode* in_node)
{
    if (SE_FUNCT_COUNT_STAR == in_functionId)
    {
        if (1 != in_node->GetChildCount())
        {
            PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
        }
        // Counting this level's rows: placed as an aggregate over this level's columns is.
        AESemantics::CheckAggrFnColRefs(nullptr, m_scope);
        m_result = SharedPtr<AEValueExpr>(new AECountStarAggrFunction());
        return;
    }
    if ((2 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(1)))
    {
        PSThrow::InvalidParseTree(VALUE_EXPR_BUILDER_PATH, __LINE__);
    }
    const SESetQuantifier quantifier = GetSetQuantifier(in_functionId, in_node);
    AEValueExprBuilder builder(m_scope);
    SharedPtr<AEValueExpr> operand = builder.Build(in_node->GetChild(1));
    // Needs the finished operand tree, since it searches it. SUM(MAX(c)) stops here, and an
    // operand that contains a subquery is refused with the same error.
    if (AESemantics::FindSetFnsAndSubQueries(operand.Get()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_NESTED_AGGR_FUNCTION_NOT_ALLOWED));
    }
    // Runs before the aggregate is created, so an operand whose column references do not pass
    // against this scope never reaches m_result.
    AESemantics::CheckAggrFnColRefs(operand.Get(), m_scope);
    m_result = SharedPtr<AEValueExpr>(new AEAggrFunction(in_functionId, quantifier, operand));
}

void AEValueExprBuilder::BuildCase(PSNonTerminalParseNode* in_node)
{
    // COALESCE, NULLIF and both CASE forms share this one builder, which tells them apart from the
    // node itself.
    m_result = AECaseExprBuilder(m_scope).Build(in_node);
}

void AEValueExprBuilder::BuildScalarFn(PSNonTerminalParseNode* in_node)
{
    AEScalarFnBuilder builder(m_scope);
    m_result = builder.Build(in_node);
}

void AEValueExprBuilder::BuildValueSubQuery(PSNonTerminalParseNode* in_node)
{
    AERelationalExprBuilder builder(m_scope, true);
    AutoPtr<AERelationalExpr> query = builder.Build(in_node);
    // IsQueryCorrelated is asked after Build, because it describes the query that this builder has
    // just built.
    SharedPtr<AEValueExpr> subQuery(new AEValueSubQuery(query, builder.IsQueryCorrelated()));
    // A scalar subquery may deliver only one column, so (SELECT a, b FROM t) is refused. The check
    // takes the wrapped node, and m_result is set only once it has passed.
    AESemantics::RejectSQWithMultiExprs(subQuery.Get());
    m_result = subQuery;
}

} // namespace SQLEngine
} // namespace Korva
