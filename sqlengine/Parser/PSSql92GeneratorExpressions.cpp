/*
 * Turns the expression nodes of a parse tree into SQL text: operators, predicates, conditional
 * values, function calls and literals. A Generate method usually checks its node first, then
 * builds the text itself or through a Process helper, rendering children with Visit, so nested
 * expressions are handled by recursion. No member field is read or written directly here; text
 * travels as return values or as the string being appended to. Grouping is shared out: AND, OR and
 * arithmetic bracket themselves, while a concatenation is bracketed by the operator or sign around
 * it where needed. Names and string values pass through the quoting functions at the end.
 */
#include "sqlengine/Parser/PSSql92Generator.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSSqlWords.h"
#include "support/NumberConverter.h"

// Value expressions, predicates, conditional values, functions and literals.
namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

namespace
{
// Goes with a line number into the PSThrow calls below, so an error can be traced to the check
// that raised it.
const char* const CLASS_NAME = "PSSql92Generator";

// The operator word of a comparison kind; null for any other kind.
const korva_wstring* ComparisonWord(PSNonTerminalType in_kind)
{
    // These words have to agree with the ones GenerateEqualsOp and its five siblings pass to
    // ProcessBinary. GenerateQuantifiedComparisonPredicate takes its operator from this switch and
    // does not call those methods, so a change of spelling in one place only would make "a <> b"
    // and its quantified form differ.
    switch (in_kind)
    {
    case PS_NT_EQUALS_OP:
        return &PS_EQUALS_STR;
    case PS_NT_NOT_EQUALS_OP:
        return &PS_NOTEQUALS_STR;
    case PS_NT_GREATER_THAN_OP:
        return &PS_GREATERTHAN_STR;
    case PS_NT_GREATER_THAN_OR_EQUALS_OP:
        return &PS_GREATERTHANOREQUALS_STR;
    case PS_NT_LESS_THAN_OP:
        return &PS_LESSTHAN_STR;
    case PS_NT_LESS_THAN_OR_EQUALS_OP:
        return &PS_LESSTHANOREQUALS_STR;
    default:
        return nullptr;
    }
}

// The keyword of a set-function kind.
const char* SetFunctionWord(PSNonTerminalType in_kind)
{
    // A new set function needs a case here as well as its own Generate method: ProcessSetFunction
    // takes the keyword from this switch and answers a null with InvalidArgument.
    switch (in_kind)
    {
    case PS_NT_AVG:
        return "AVG";
    case PS_NT_COUNT:
        return "COUNT";
    case PS_NT_MAX:
        return "MAX";
    case PS_NT_MIN:
        return "MIN";
    case PS_NT_SUM:
        return "SUM";
    case PS_NT_STDDEV:
        return "STDDEV";
    case PS_NT_STDDEV_POP:
        return "STDDEV_POP";
    case PS_NT_VAR:
        return "VAR";
    case PS_NT_VAR_POP:
        return "VAR_POP";
    default:
        return nullptr;
    }
}

// The text between the enclosing single quotes, or the text itself when it has none.
korva_wstring Unquoted(const korva_wstring& in_text)
{
    // The length test has to come first: a text of one quote alone passes both character tests and
    // would ask Substr for a length of -1. Two quotes alone give an empty text. Only the outer
    // pair is removed; inner quotes stay as they are, for QuoteString to double.
    korva_int32 length = in_text.GetLength();
    if ((length >= 2) && ('\'' == in_text.CharAt(0)) && ('\'' == in_text.CharAt(length - 1)))
    {
        return in_text.Substr(1, length - 2);
    }
    return in_text;
}

} // namespace

// ---- Comparisons, connectives and arithmetic ----

korva_wstring PSSql92Generator::GenerateEqualsOp(PSNonTerminalParseNode* in_node)
{
    // The comparisons share this pattern: the kind check refuses a node of another kind, which
    // ProcessBinary would not notice, since it looks only at the number of children and would
    // write the given operator between them. The result has no parentheses, as in "a = b".
    CheckKind(in_node, PS_NT_EQUALS_OP, __LINE__);
    return ProcessBinary(in_node, PS_EQUALS_STR);
}

korva_wstring PSSql92Generator::GenerateNotEqualsOp(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_NOT_EQUALS_OP, __LINE__);
    return ProcessBinary(in_node, PS_NOTEQUALS_STR);
}

korva_wstring PSSql92Generator::GenerateGreaterThanOp(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_GREATER_THAN_OP, __LINE__);
    return ProcessBinary(in_node, PS_GREATERTHAN_STR);
}

korva_wstring PSSql92Generator::GenerateGreaterThanOrEqualsOp(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_GREATER_THAN_OR_EQUALS_OP, __LINE__);
    return ProcessBinary(in_node, PS_GREATERTHANOREQUALS_STR);
}

korva_wstring PSSql92Generator::GenerateLessThanOp(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_LESS_THAN_OP, __LINE__);
    return ProcessBinary(in_node, PS_LESSTHAN_STR);
}

korva_wstring PSSql92Generator::GenerateLessThanOrEqualsOp(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_LESS_THAN_OR_EQUALS_OP, __LINE__);
    return ProcessBinary(in_node, PS_LESSTHANOREQUALS_STR);
}

// The text is returned without parentheses, unlike that of the arithmetic operators below, so a ||
// b || c stays flat. ProcessOperator and ProcessSign rely on this and add parentheses around a
// concatenation where its surroundings call for them.
korva_wstring PSSql92Generator::GenerateConcat(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_CONCAT_SIGN, __LINE__);
    return ProcessOperator(in_node, PS_CONCAT_STR);
}

korva_wstring PSSql92Generator::GenerateAnd(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_AND, __LINE__);
    // The parentheses keep the shape of the tree without comparing precedences. An OR below this
    // AND gives "((a OR b) AND c)", and a NOT above it gives "NOT (a AND b)"; without them the NOT
    // would apply to a alone.
    return PS_LPAREN_STR + ProcessBinary(in_node, PS_AND_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateOr(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_OR, __LINE__);
    return PS_LPAREN_STR + ProcessBinary(in_node, PS_OR_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateBinaryPlus(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_BINARY_PLUS_SIGN, __LINE__);
    // Because a sum brackets itself, neither ProcessOperator nor ProcessSign has to look for one
    // among its operands: (a + b) * c comes out as "((a + b) * c)". The same holds for the three
    // operators that follow.
    return PS_LPAREN_STR + ProcessOperator(in_node, PS_PLUS_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateBinaryMinus(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_BINARY_MINUS_SIGN, __LINE__);
    return PS_LPAREN_STR + ProcessOperator(in_node, PS_MINUS_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateMultiplication(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_MULTIPLICATION_SIGN, __LINE__);
    return PS_LPAREN_STR + ProcessOperator(in_node, PS_MULTIPLY_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateDivision(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_DIVISION_SIGN, __LINE__);
    return PS_LPAREN_STR + ProcessOperator(in_node, PS_DIVIDE_STR) + PS_RPAREN_STR;
}

korva_wstring PSSql92Generator::GenerateNot(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_NOT, __LINE__);
    // The operand gets no parentheses here. A comparison needs none, since NOT binds more loosely
    // than "=", and AND and OR bring their own.
    return ProcessUnary(in_node, PS_NOT_STR);
}

korva_wstring PSSql92Generator::GenerateUnaryPlus(PSNonTerminalParseNode* in_node)
{
    // The kind check is left to ProcessSign, which receives the expected kind along with the sign.
    return ProcessSign(in_node, PS_NT_UNARY_PLUS_SIGN, PS_PLUS_STR);
}

korva_wstring PSSql92Generator::GenerateUnaryMinus(PSNonTerminalParseNode* in_node)
{
    return ProcessSign(in_node, PS_NT_UNARY_MINUS_SIGN, PS_MINUS_STR);
}

// Renders the operand first and then decides about parentheses from the finished text as well as
// from the operand's kind. With a minus, an operand "5" gives "-5", an operand "-5" gives "-(-5)",
// and "a || b" gives "-(a || b)". A sum already starts with "(" and gets no second pair. No space
// follows the sign, in contrast to ProcessUnary.
korva_wstring PSSql92Generator::ProcessSign(PSNonTerminalParseNode* in_node, PSNonTerminalType in_kind,
                                            const korva_wstring& in_sign)
{
    CheckKind(in_node, in_kind, __LINE__);
    PSParseNode* operand = in_node->GetChild(0);
    korva_wstring text = Visit(operand);
    // "--" would open a comment, and a sign before a bare concatenation would bind to its left
    // operand only: such operands go in parentheses.
    bool startsWithSign = (0 != text.GetLength()) && (('-' == text.CharAt(0)) || ('+' == text.CharAt(0)));
    if (startsWithSign || IsKind(operand, PS_NT_CONCAT_SIGN))
    {
        return in_sign + PS_LPAREN_STR + text + PS_RPAREN_STR;
    }
    return in_sign + text;
}

// Serves concatenation and the four arithmetic operators. The enclosing parentheses are the
// caller's business; this method only decides about those around an operand.
korva_wstring PSSql92Generator::ProcessOperator(PSNonTerminalParseNode* in_node,
                                                const korva_wstring& in_operator)
{
    CheckNotNull(in_node, __LINE__);
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // A concatenation is written bare, so it takes parentheses wherever it would otherwise bind
    // differently when read back: under a product or a quotient, and as the right operand of an
    // operator of its own precedence.
    PSNonTerminalType kind = in_node->GetNonTerminalType();
    // With a product the parentheses are needed on both sides: "(a || b) * c" without them would
    // multiply b by c first.
    bool product = (PS_NT_MULTIPLICATION_SIGN == kind) || (PS_NT_DIVISION_SIGN == kind);
    korva_wstring text(PS_EMPTY_STR);
    for (korva_uint32 i = 0; i < 2; ++i)
    {
        PSParseNode* operand = in_node->GetChild(i);
        korva_wstring operandText = Visit(operand);
        // Index 1 is the right operand. Operators of equal precedence are read from left to right,
        // so a concatenation on the left can stay bare, as in "a || b || c", while a tree that
        // groups b with c has to be written "a || (b || c)" to keep its shape.
        if (IsKind(operand, PS_NT_CONCAT_SIGN) && (product || (1 == i)))
        {
            operandText = PS_LPAREN_STR + operandText + PS_RPAREN_STR;
        }
        if (0 == i)
        {
            AddWordWithSpace(text, operandText);
            AddWordWithSpace(text, in_operator);
        }
        else
        {
            AddWord(text, operandText);
        }
    }
    return text;
}

korva_wstring PSSql92Generator::ProcessBinary(PSParseNode* in_node, const korva_wstring& in_operator)
{
    CheckNotNull(in_node, __LINE__);
    // Exactly two children are required, and this is tested before anything is rendered, so a
    // malformed node raises InvalidArgument instead of losing an operand or reading one that is
    // not there.
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    // The operands are written as Visit returns them. This helper never adds parentheses, so a
    // caller whose operator needs grouping has to wrap the result, as GenerateAnd and GenerateOr
    // do.
    AddWordWithSpace(text, Visit(in_node->GetChild(0)));
    AddWordWithSpace(text, in_operator);
    AddWord(text, Visit(in_node->GetChild(1)));
    return text;
}

korva_wstring PSSql92Generator::ProcessUnary(PSParseNode* in_node, const korva_wstring& in_operator)
{
    CheckNotNull(in_node, __LINE__);
    // One child exactly; a second one would otherwise be dropped from the SQL without notice.
    if (1 != in_node->GetChildCount())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, in_operator);
    AddWord(text, Visit(in_node->GetChild(0)));
    return text;
}

// ---- Predicates ----

korva_wstring PSSql92Generator::GenerateNullPredicate(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_NULL, __LINE__);
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, Visit(in_node->GetChild(0)));
    AddWordWithSpace(text, PS_IS_STR);
    // Child 1 is a flag, not an operand, so its value is read instead of being visited. Only
    // PS_FLAG_IS gives the plain form; any other flag value gives the negated one. The word IS has
    // already been written and is common to both.
    AddWord(text, (PS_FLAG_IS == in_node->GetChild(1)->GetFlagValue()) ? PS_NULL_STR : PS_NOTNULL_STR);
    return text;
}

namespace
{
// The value, "NOT" when the flag says so, and the predicate's word, each followed by one space.
korva_wstring PredicateOpening(PSSql92Generator& in_generator, korva_wstring in_value, PSParseNode* in_flag,
                               const korva_wstring& in_word)
{
    // The value arrives as finished text because Visit is protected and out of reach for a
    // function outside the class, whereas AddWordWithSpace is public. A flag other than
    // PS_FLAG_NOT counts as the positive form. The result ends in a space, so callers append the
    // right-hand side directly.
    korva_wstring text(PS_EMPTY_STR);
    in_generator.AddWordWithSpace(text, in_value);
    if (PS_FLAG_NOT == in_flag->GetFlagValue())
    {
        in_generator.AddWordWithSpace(text, PS_NOT_STR);
    }
    in_generator.AddWordWithSpace(text, in_word);
    return text;
}
} // namespace

korva_wstring PSSql92Generator::GenerateLikePredicate(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_LIKE, __LINE__);
    korva_wstring text =
        PredicateOpening(*this, Visit(in_node->GetChild(0)), in_node->GetChild(1), PS_LIKE_STR);
    // The children are value, flag, pattern and escape, in that order. The pattern is rendered
    // before the branch because both forms need it; they differ in the space after it, which is
    // wanted only when ESCAPE follows. With an escape the text reads like: "C" LIKE 'a!_%' ESCAPE
    // '!'.
    korva_wstring pattern = Visit(in_node->GetChild(2));
    PSParseNode* escape = in_node->GetChild(3);
    if (IsAbsent(escape))
    {
        AddWord(text, pattern);
        return text;
    }
    AddWordWithSpace(text, pattern);
    AddWordWithSpace(text, PS_ESCAPE_STR);
    AddWord(text, Visit(escape));
    return text;
}

korva_wstring PSSql92Generator::GenerateInPredicate(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_IN, __LINE__);
    korva_wstring text =
        PredicateOpening(*this, Visit(in_node->GetChild(0)), in_node->GetChild(1), PS_IN_STR);
    // No parentheses are added here, so the rendering of child 2, a value list or a subquery, has
    // to supply its own.
    AddWord(text, Visit(in_node->GetChild(2)));
    return text;
}

korva_wstring PSSql92Generator::GenerateBetweenPredicate(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_BETWEEN, __LINE__);
    korva_wstring text =
        PredicateOpening(*this, Visit(in_node->GetChild(0)), in_node->GetChild(1), PS_BETWEEN_STR);
    PSParseNode* range = in_node->GetChild(2);
    // The two bounds sit under an AND node that serves only as a container. It is taken apart here
    // and never visited, since GenerateAnd would put parentheses around it and "x BETWEEN (1 AND
    // 5)" is not valid SQL. Going round that method also means checking the kind and the two
    // children here.
    if (!IsKind(range, PS_NT_AND) || (2 != range->GetChildCount()))
    {
        PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
    }
    AddWordWithSpace(text, Visit(range->GetChild(0)));
    AddWordWithSpace(text, PS_AND_STR);
    AddWord(text, Visit(range->GetChild(1)));
    return text;
}

korva_wstring PSSql92Generator::GenerateExistsPredicate(PSNonTerminalParseNode* in_node)
{
    // The line is taken here and passed on, so that a refused node is reported at this method and
    // not inside the shared helper.
    return KeywordAndFirstChild(in_node, PS_NT_EXISTS, PS_EXISTS_STR, __LINE__);
}

korva_wstring PSSql92Generator::GenerateQuantifiedComparisonPredicate(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_QUANTIFIED_COMPARISON_PREDICATE, __LINE__);
    // Child 0 is the whole comparison and child 1 the quantifier. The comparison is not visited as
    // a unit, because its text would leave no place for the quantifier, which belongs between the
    // operator and the right operand. Its left side, operator and right side are therefore written
    // separately, as in "a > ALL" followed by the subquery.
    PSParseNode* comparison = in_node->GetChild(0);
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, Visit(comparison->GetChild(0)));
    // The operator as this dialect spells it; a node of another kind keeps its own text.
    const korva_wstring* word = (PS_DT_NON_TERMINAL == comparison->GetDataType())
                                    ? ComparisonWord(comparison->GetNonTerminalType())
                                    : nullptr;
    // ComparisonWord returns null for a non-terminal that is no comparison, and then the node's
    // own text stands in for the operator.
    AddWordWithSpace(text, (nullptr != word) ? *word : comparison->ToString());
    AddWordWithSpace(text, Visit(in_node->GetChild(1)));
    AddWord(text, Visit(comparison->GetChild(1)));
    return text;
}

// ---- Conditional values ----

void PSSql92Generator::ProcessWhenClauses(korva_wstring& io_text, PSParseNode* in_list,
                                          PSNonTerminalType in_listKind, PSNonTerminalType in_clauseKind,
                                          PSParseNode* in_else)
{
    // Shared by both forms of CASE. The caller has already written "CASE " and, for the simple
    // form, the operand. Each piece added here ends in a space, so the closing END can follow
    // directly whether or not there is an ELSE.
    PSNonTerminalParseNode* list = in_list->GetAsNonTerminalParseNode();
    // An empty list is refused because a CASE needs at least one WHEN. The list and clause kinds
    // come from the caller, so the clauses of a searched CASE cannot slip into a simple one or the
    // reverse.
    if ((in_listKind != list->GetNonTerminalType()) || (0 == list->GetChildCount()))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    for (korva_uint32 i = 0; i < list->GetChildCount(); ++i)
    {
        PSParseNode* clause = list->GetChild(i);
        if (in_clauseKind != clause->GetNonTerminalType())
        {
            PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
        }
        AddWordWithSpace(io_text, PS_WHEN_STR);
        AddWordWithSpace(io_text, Visit(clause->GetChild(0)));
        AddWordWithSpace(io_text, PS_THEN_STR);
        AddWordWithSpace(io_text, Visit(clause->GetChild(1)));
    }
    // ELSE is optional. An absent node adds nothing, but a node that is present and of another
    // kind is an error and is not ignored.
    if (!IsAbsent(in_else))
    {
        if (PS_NT_ELSE_CLAUSE != in_else->GetNonTerminalType())
        {
            PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
        }
        AddWordWithSpace(io_text, PS_ELSE_STR);
        AddWordWithSpace(io_text, Visit(in_else->GetChild(0)));
    }
    AddWord(io_text, PS_END_STR);
}

korva_wstring PSSql92Generator::GenerateSearchedCase(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SEARCHED_CASE, __LINE__);
    korva_wstring text("CASE ");
    // The searched form has no operand, so its clause list is child 0 and its ELSE child 1; in the
    // simple form both stand one place further on.
    ProcessWhenClauses(text, in_node->GetChild(0), PS_NT_SEARCHED_WHEN_CLAUSE_LIST,
                       PS_NT_SEARCHED_WHEN_CLAUSE, in_node->GetChild(1));
    return text;
}

korva_wstring PSSql92Generator::GenerateSimpleCase(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SIMPLE_CASE, __LINE__);
    korva_wstring text("CASE ");
    // The operand has to be written before the clauses, giving for example "CASE x WHEN 1 THEN 2
    // ELSE 3 END".
    AddWordWithSpace(text, Visit(in_node->GetChild(0)));
    ProcessWhenClauses(text, in_node->GetChild(1), PS_NT_SIMPLE_WHEN_CLAUSE_LIST, PS_NT_SIMPLE_WHEN_CLAUSE,
                       in_node->GetChild(2));
    return text;
}

korva_wstring PSSql92Generator::GenerateNullIf(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_NULLIF, __LINE__);
    korva_wstring text(PS_NULLIF_STR);
    AddWord(text, PS_LPAREN_STR);
    AddWord(text, Visit(in_node->GetChild(0)));
    AddWordWithSpace(text, PS_COMMA_STR);
    AddWord(text, Visit(in_node->GetChild(1)));
    AddWord(text, PS_RPAREN_STR);
    return text;
}

korva_wstring PSSql92Generator::GenerateCoalesce(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_COALESCE, __LINE__);
    // The only child read is the list that holds the arguments. It goes straight to ProcessList,
    // which joins its items with a comma and a space, and the parentheses are added here:
    // COALESCE(a, b, c).
    PSNonTerminalParseNode* list = in_node->GetChild(0)->GetAsNonTerminalParseNode();
    if (PS_NT_COALESCE_LIST != list->GetNonTerminalType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return PS_COALESCE_STR + PS_LPAREN_STR + ProcessList(list) + PS_RPAREN_STR;
}

// ---- Set functions ----

korva_wstring PSSql92Generator::GenerateAvg(PSNonTerminalParseNode* in_node)
{
    // The check matters because ProcessSetFunction takes the keyword from the node and not from
    // the method called: a MAX node passed to this method would otherwise come out as MAX. The
    // eight methods that follow work in the same way.
    CheckKind(in_node, PS_NT_AVG, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateCount(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_COUNT, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateMax(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_MAX, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateMin(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_MIN, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateStdDev(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_STDDEV, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateStdDevPop(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_STDDEV_POP, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateSum(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SUM, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateVariance(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_VAR, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::GenerateVariancePop(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_VAR_POP, __LINE__);
    return ProcessSetFunction(in_node);
}

korva_wstring PSSql92Generator::ProcessSetFunction(PSNonTerminalParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    // The keyword is looked up from the node's kind, so this helper also refuses a node that is no
    // set function.
    const char* keyword = SetFunctionWord(in_node->GetNonTerminalType());
    if (nullptr == keyword)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(keyword);
    AddWord(text, PS_LPAREN_STR);
    PSParseNode* quantifier = in_node->GetChild(0);
    if (!IsAbsent(quantifier))
    {
        // A quantifier's keyword, or the star of COUNT(*).
        AddWordWithSpace(text, quantifier->ToString());
    }
    // The argument is optional because COUNT(*) can be complete with child 0 alone.
    if (in_node->GetChildCount() > 1)
    {
        AddWord(text, Visit(in_node->GetChild(1)));
    }
    AddWord(text, PS_RPAREN_STR);
    return text;
}

// ---- Functions ----

bool PSSql92Generator::IsCast(PSNonTerminalParseNode* in_node, PSParseNode*& out_value,
                              PSParseNode*& out_type, PSParseNode*& out_attributes)
{
    // Child 0 of the function node is the call, whose own children are the name and the argument
    // list. The node's kind is not checked here; GenerateScalarFn does that beforehand.
    PSParseNode* call = in_node->GetChild(0);
    korva_wstring name = call->GetChild(0)->ToString();
    PSParseNode* arguments = call->GetChild(1);
    // The name is compared in upper case, so "cast" matches too. Two arguments are the value and
    // the type, and a third holds the type's attributes. With any other number the answer is
    // false, the output arguments stay untouched, and GenerateScalarFn writes an ordinary call.
    if ((0 != name.ToUpper().Compare(PS_SF_CAST_STR)) || IsAbsent(arguments) ||
        (2 > arguments->GetChildCount()) || (3 < arguments->GetChildCount()))
    {
        return false;
    }
    out_value = arguments->GetChild(0);
    out_type = arguments->GetChild(1);
    out_attributes = (3 == arguments->GetChildCount()) ? arguments->GetChild(2) : nullptr;
    return true;
}

korva_wstring PSSql92Generator::RenderCast(PSParseNode* in_value, const korva_wstring& in_type,
                                           PSParseNode* in_attributes)
{
    // The value is rendered through Visit, but in_type is written exactly as given, so the caller
    // has to quote it where that is needed. A value "A", the type DECIMAL and the attributes 10
    // and 2 give CAST("A" AS DECIMAL(10, 2)).
    korva_wstring text(PS_SF_CAST_STR);
    AddWord(text, PS_LPAREN_STR);
    AddWordWithSpace(text, Visit(in_value));
    AddWordWithSpace(text, PS_AS_STR);
    AddWord(text, in_type);
    if ((nullptr != in_attributes) && !IsAbsent(in_attributes))
    {
        // The attributes are numbers or names: a name is quoted unless it is one plain word.
        AddWord(text, PS_LPAREN_STR);
        for (korva_uint32 i = 0; i < in_attributes->GetChildCount(); ++i)
        {
            PSParseNode* attribute = in_attributes->GetChild(i);
            const korva_wstring value =
                ((nullptr == attribute) || IsAbsent(attribute)) ? korva_wstring() : attribute->ToString();
            // The comma is written before each attribute except the first, so none trails after
            // the last one.
            if (0 != i)
            {
                AddWordWithSpace(text, PS_COMMA_STR);
            }
            // Only identifier nodes are considered for quoting. A number such as 10 is no plain
            // word either, and without the test of the data type it would come out as "10" in
            // double quotes.
            AddWord(text, ((nullptr != attribute) && (PS_DT_IDENTIFIER == attribute->GetDataType()) &&
                           !IsPlainWord(value))
                              ? QuoteIdentifier(value)
                              : value);
        }
        AddWord(text, PS_RPAREN_STR);
    }
    AddWord(text, PS_RPAREN_STR);
    return text;
}

korva_wstring PSSql92Generator::GenerateScalarFn(PSNonTerminalParseNode* in_node)
{
    CheckKind(in_node, PS_NT_SCALAR_FN, __LINE__);
    PSParseNode* value = nullptr;
    PSParseNode* type = nullptr;
    PSParseNode* attributes = nullptr;
    // This has to be asked before the general path, which would write the value and the type as a
    // comma-separated argument list.
    if (IsCast(in_node, value, type, attributes))
    {
        // CAST separates its operands with AS; its type is a type name, not a column.
        korva_wstring typeName = type->ToString();
        return RenderCast(value, IsPlainWord(typeName) ? typeName : QuoteIdentifier(typeName), attributes);
    }
    PSParseNode* call = in_node->GetChild(0);
    korva_wstring text = FunctionName(call->GetChild(0)->ToString());
    AddWord(text, PS_LPAREN_STR);
    PSParseNode* arguments = call->GetChild(1);
    // A function without arguments keeps its parentheses, as in "NOW()". The list is passed to
    // GenerateParameterList directly, and since that method is virtual, a derived dialect's
    // override still takes effect.
    if (!IsAbsent(arguments))
    {
        AddWord(text, GenerateParameterList(arguments->GetAsNonTerminalParseNode()));
    }
    AddWord(text, PS_RPAREN_STR);
    return text;
}

korva_wstring PSSql92Generator::GenerateConvertScalarFn(PSNonTerminalParseNode* in_node)
{
    PSParseNode* call = in_node->GetChild(0);
    korva_wstring name = call->GetChild(0)->ToString();
    // The name identifies the call here, in any letter case, and a different name is an
    // InvalidArgument. A wrong argument list under the right name is reported as InvalidParseTree
    // instead, which tells the two failures apart.
    if (0 != name.ToUpper().Compare(PS_SF_CONVERT_STR))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* arguments = call->GetChild(1);
    if (IsAbsent(arguments) || (PS_NT_PARAMETER_LIST != arguments->GetNonTerminalType()) ||
        (2 != arguments->GetChildCount()))
    {
        PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    // Spaces surround both parentheses, so the text reads "CONVERT ( x, t )" and not "CONVERT(x,
    // t)". The keyword comes from the constant, whatever letter case the node used.
    AddWordWithSpace(text, PS_SF_CONVERT_STR);
    AddWordWithSpace(text, PS_LPAREN_STR);
    AddWordWithSpace(text, GenerateParameterList(arguments->GetAsNonTerminalParseNode()));
    AddWord(text, PS_RPAREN_STR);
    return text;
}

// ---- Identifiers and literals ----

korva_wstring PSSql92Generator::GenerateIdentifier(PSIdentifierParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    // The name is quoted without first testing whether it is a plain word, so reserved words and
    // mixed case need no special treatment.
    return QuoteIdentifier(in_node->ToString());
}

korva_wstring PSSql92Generator::GenerateCharacterLiteral(PSLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    if (PS_LITERAL_CHARSTR != in_node->GetLiteralType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text = in_node->ToString();
    korva_int32 length = text.GetLength();
    // The node's text has to carry its enclosing quotes; unlike Unquoted, this refuses a text
    // without them. The length test keeps a single quote character from counting as both ends.
    if ((length < 2) || ('\'' != text.CharAt(0)) || ('\'' != text.CharAt(length - 1)))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // The outer quotes come off and QuoteString puts them back while doubling those inside. The
    // text 'it's' has 6 characters, so Substr(1, 4) yields it's and the result is 'it''s'. This
    // relies on the node holding inner quotes single; a pair already doubled would be doubled
    // again.
    return QuoteString(text.Substr(1, length - 2));
}

korva_wstring PSSql92Generator::GenerateArithmeticLiteral(PSLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    PSLiteralType type = in_node->GetLiteralType();
    // The three numeric literal types are written as the node spells them, with no conversion, so
    // no digits are lost to rounding.
    if ((PS_LITERAL_APPROXNUM != type) && (PS_LITERAL_DECIMAL != type) && (PS_LITERAL_USINT != type))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return in_node->ToString();
}

korva_wstring PSSql92Generator::GenerateDataTypeLiteral(PSLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    if (PS_LITERAL_DATATYPE != in_node->GetLiteralType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // Written without quotes, which would turn the type into an identifier.
    return in_node->ToString();
}

korva_wstring PSSql92Generator::GenerateNullLiteral(PSLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    if (PS_LITERAL_NULL != in_node->GetLiteralType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // The keyword comes from the constant, so the node's own spelling does not matter.
    return PS_NULL_STR;
}

korva_wstring PSSql92Generator::GenerateDateLiteral(PSNonTerminalParseNode* in_node)
{
    return ProcessDateTimeLiteral(in_node, PS_NT_DATE_LITERAL, "DATE ");
}

korva_wstring PSSql92Generator::GenerateTimeLiteral(PSNonTerminalParseNode* in_node)
{
    return ProcessDateTimeLiteral(in_node, PS_NT_TIME_LITERAL, "TIME ");
}

korva_wstring PSSql92Generator::GenerateTimestampLiteral(PSNonTerminalParseNode* in_node)
{
    return ProcessDateTimeLiteral(in_node, PS_NT_TIMESTAMP_LITERAL, "TIMESTAMP ");
}

korva_wstring PSSql92Generator::ProcessDateTimeLiteral(PSNonTerminalParseNode* in_node,
                                                       PSNonTerminalType in_kind, const char* in_opening)
{
    // The kind passed in and the opening word have to belong together, because nothing else ties
    // them. The opening brings its own trailing space: a TIME node holding '10:20:30' gives TIME
    // '10:20:30', and the same value without quotes gives the same text.
    CheckKind(in_node, in_kind, __LINE__);
    // The literal holds its quoted value with inner quotes single; they are doubled again so the
    // value cannot end the string early.
    return korva_wstring(in_opening) + QuoteString(Unquoted(in_node->GetChild(0)->ToString()));
}

korva_wstring PSSql92Generator::GenerateIntervalLiteral(PSIntervalLiteralParseNode* in_node)
{
    CheckNotNull(in_node, __LINE__);
    korva_wstring p = NumberConverter::ConvertUInt32ToWString(in_node->GetLeadingFieldPrecision());
    korva_wstring f = NumberConverter::ConvertUInt32ToWString(in_node->GetFractionalSecondsPrecision());
    korva_wstring leading;
    korva_wstring last;
    // Splits the interval type into its first field and, for a range, its last one; "last" stays
    // empty for a single field, and this decides below whether TO is written. A type outside the
    // list raises InvalidOperation, so "leading" is set whenever the code goes on.
    switch (in_node->GetLiteralType())
    {
    case PS_LITERAL_INTERVAL_YEAR:
        leading = PS_YEAR_STR;
        break;
    case PS_LITERAL_INTERVAL_YEAR_TO_MONTH:
        leading = PS_YEAR_STR;
        last = PS_MONTH_STR;
        break;
    case PS_LITERAL_INTERVAL_MONTH:
        leading = PS_MONTH_STR;
        break;
    case PS_LITERAL_INTERVAL_DAY:
        leading = PS_DAY_STR;
        break;
    case PS_LITERAL_INTERVAL_DAY_TO_HOUR:
        leading = PS_DAY_STR;
        last = PS_HOUR_STR;
        break;
    case PS_LITERAL_INTERVAL_DAY_TO_MINUTE:
        leading = PS_DAY_STR;
        last = PS_MINUTE_STR;
        break;
    case PS_LITERAL_INTERVAL_DAY_TO_SECOND:
        leading = PS_DAY_STR;
        last = PS_SECOND_STR;
        break;
    case PS_LITERAL_INTERVAL_HOUR:
        leading = PS_HOUR_STR;
        break;
    case PS_LITERAL_INTERVAL_HOUR_TO_MINUTE:
        leading = PS_HOUR_STR;
        last = PS_MINUTE_STR;
        break;
    case PS_LITERAL_INTERVAL_HOUR_TO_SECOND:
        leading = PS_HOUR_STR;
        last = PS_SECOND_STR;
        break;
    case PS_LITERAL_INTERVAL_MINUTE:
        leading = PS_MINUTE_STR;
        break;
    case PS_LITERAL_INTERVAL_MINUTE_TO_SECOND:
        leading = PS_MINUTE_STR;
        last = PS_SECOND_STR;
        break;
    case PS_LITERAL_INTERVAL_SECOND:
        leading = PS_SECOND_STR;
        break;
    default:
        PSThrow::InvalidOperation("GenerateIntervalLiteral", CLASS_NAME, __LINE__);
    }
    // The value's inner quotes are doubled, as in a character literal.
    korva_wstring text("INTERVAL ");
    // The value goes to QuoteString as it stands, with no outer quotes removed first, in contrast
    // to the date and time literals.
    AddWordWithSpace(text, QuoteString(in_node->ToString()));
    AddWord(text, leading);
    AddWord(text, PS_LPAREN_STR);
    AddWord(text, p);
    // The fractional precision belongs to a seconds field. When SECOND stands alone it shares the
    // parentheses with the leading precision: with p = 2 and f = 6 the text ends in "SECOND(2,
    // 6)".
    if (PS_LITERAL_INTERVAL_SECOND == in_node->GetLiteralType())
    {
        AddWordWithSpace(text, PS_COMMA_STR);
        AddWord(text, f);
    }
    AddWord(text, PS_RPAREN_STR);
    // In a range the leading precision stays with the first field, and the fractional one follows
    // only when the range ends in seconds. With p = 2 and f = 3 this gives "DAY(2) TO SECOND(3)",
    // while DAY TO HOUR gives "DAY(2) TO HOUR" and leaves f out.
    if (0 != last.GetLength())
    {
        AddWord(text, PS_SPACE_STR);
        AddWordWithSpace(text, PS_TO_STR);
        AddWord(text, last);
        if (PS_SECOND_STR == last)
        {
            AddWord(text, PS_LPAREN_STR);
            AddWord(text, f);
            AddWord(text, PS_RPAREN_STR);
        }
    }
    return text;
}

// ---- Quoting ----

korva_wstring PSSql92Generator::QuoteIdentifier(const korva_wstring& in_name)
{
    // Replace changes its string in place, so it works on a local string and not on the const
    // argument. The doubling has to happen before the outer quotes are added, or those would be
    // doubled as well: a"b becomes "a""b".
    korva_wstring name = (0 == in_name.GetLength()) ? PS_EMPTY_STR : in_name;
    name.Replace(PS_DOUBLEQUOTE_STR, PS_TWO_DOUBLEQUOTES_STR);
    return PS_DOUBLEQUOTE_STR + name + PS_DOUBLEQUOTE_STR;
}

korva_wstring PSSql92Generator::QuoteString(const korva_wstring& in_value)
{
    korva_wstring value = (0 == in_value.GetLength()) ? PS_EMPTY_STR : in_value;
    // Expects the bare value. Quotes already around it would be treated as part of it and doubled,
    // which is why callers with quoted text strip it first.
    value.Replace(PS_SINGLEQUOTE_STR, PS_TWO_SINGLEQUOTE_STR);
    return PS_SINGLEQUOTE_STR + value + PS_SINGLEQUOTE_STR;
}

bool PSSql92Generator::IsPlainWord(const korva_wstring& in_name)
{
    korva_int32 length = in_name.GetLength();
    // An empty name is no plain word, so FunctionName and RenderCast quote it instead of writing
    // nothing.
    if (0 == length)
    {
        return false;
    }
    for (korva_int32 i = 0; i < length; ++i)
    {
        UChar32 c = in_name.CharAt(i);
        // Only the unaccented letters A to Z count in either case. A name with any other letter is
        // reported as not plain and ends up quoted.
        bool letter = ((c >= 'A') && (c <= 'Z')) || ((c >= 'a') && (c <= 'z'));
        bool other = ((c >= '0') && (c <= '9')) || ('_' == c);
        // A digit or an underscore is accepted anywhere but in first place: "F_1" passes, while
        // "_F" and "1F" fail at i = 0.
        if (!letter && (!other || (0 == i)))
        {
            return false;
        }
    }
    return true;
}

korva_wstring PSSql92Generator::FunctionName(const korva_wstring& in_name)
{
    // A name such as ABS stays bare, while one containing a space or a parenthesis is quoted as a
    // whole, so the "(" that the caller adds is the one that opens the argument list.
    return IsPlainWord(in_name) ? in_name : QuoteIdentifier(in_name);
}

} // namespace SQLEngine
} // namespace Korva
