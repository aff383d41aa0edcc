// Renders parse trees as SQL-92 text: every identifier quoted, a row limit as TOP, the ODBC
// escapes kept for outer joins and procedure calls. Every operation renders its children through
// the one visitor, which routes each node back to the operation for its class and kind through
// the virtual table, so a derived dialect's overrides apply everywhere. One thread at a time.
#ifndef KORVA_SQLENGINE_PSSQL92GENERATOR_H
#define KORVA_SQLENGINE_PSSQL92GENERATOR_H

#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "sqlengine/Parser/ISqlGenerator.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class PSIdentifierParseNode;
class PSIntervalLiteralParseNode;
class PSLiteralParseNode;
class PSNonTerminalParseNode;
class PSParseNode;
class PSParseTreeSqlVisitor;

class PSSql92Generator : public ISqlGenerator
{
public:
    // No root yet; in_option is kept for derived dialects and read by none.
    explicit PSSql92Generator(bool in_option);

    ~PSSql92Generator() override;

    PSSql92Generator(const PSSql92Generator&) = delete;
    PSSql92Generator& operator=(const PSSql92Generator&) = delete;

    // The statement at the root's top node; "InvalidArgument" without a root.
    Support::korva_wstring GenerateSqlStatement() override;

    void SetRootNode(PSRootParseNode* in_root) override;

    // A statement, a sorted select (without parentheses) or any construct the visitor renders.
    virtual Support::korva_wstring GenerateSqlFragment(PSParseNode* in_node);

    // A query, set operation or procedure call; DDL and DML give "FeatureNotSupported".
    virtual Support::korva_wstring GenerateSqlStatement(PSParseNode* in_node);

    // Statements and clauses.
    virtual Support::korva_wstring GenerateSelectStmt(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSelectLimit(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSelectList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateTableRefList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateWhereClause(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateGroupByClause(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateHavingClause(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateOrderByClause(PSNonTerminalParseNode* in_node);

    // Comparisons, boolean connectives and predicates.
    virtual Support::korva_wstring GenerateEqualsOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateNotEqualsOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateGreaterThanOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateGreaterThanOrEqualsOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateLessThanOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateLessThanOrEqualsOp(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateNot(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateBetweenPredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateExistsPredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateInPredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateLikePredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateNullPredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateQuantifiedComparisonPredicate(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateValueList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateAnd(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateOr(PSNonTerminalParseNode* in_node);

    // Joins and set operations.
    virtual Support::korva_wstring GenerateCrossJoin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateFullOuterJoin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateInnerJoin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateLeftOuterJoin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateRightOuterJoin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateOuterJoinEscapeSequence(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateExcept(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateExceptAll(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateUnion(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateUnionAll(PSNonTerminalParseNode* in_node);

    // Set functions.
    virtual Support::korva_wstring GenerateAvg(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateCount(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateMax(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateMin(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateStdDev(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateStdDevPop(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSum(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateVariance(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateVariancePop(PSNonTerminalParseNode* in_node);

    // Names, lists and procedure calls.
    virtual Support::korva_wstring GenerateColumnReference(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateDerivedColumn(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateTableReference(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateTableName(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSortSpecificationList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSortSpecification(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateGroupingColumnList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateScalarFn(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateConvertScalarFn(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateParameterList(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateRowValueConstructor(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSetQuantifier(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateProcedureCall(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateProcedureName(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateProcedureParamList(PSNonTerminalParseNode* in_node);

    // Arithmetic and concatenation.
    virtual Support::korva_wstring GenerateBinaryMinus(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateBinaryPlus(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateConcat(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateDivision(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateMultiplication(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateUnaryMinus(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateUnaryPlus(PSNonTerminalParseNode* in_node);

    // Identifiers, literals and conditional values.
    virtual Support::korva_wstring GenerateIdentifier(PSIdentifierParseNode* in_node);
    virtual Support::korva_wstring GenerateArithmeticLiteral(PSLiteralParseNode* in_node);
    virtual Support::korva_wstring GenerateCharacterLiteral(PSLiteralParseNode* in_node);
    virtual Support::korva_wstring GenerateCoalesce(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateDataTypeLiteral(PSLiteralParseNode* in_node);
    virtual Support::korva_wstring GenerateDateLiteral(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateIntervalLiteral(PSIntervalLiteralParseNode* in_node);
    virtual Support::korva_wstring GenerateNullIf(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateNullLiteral(PSLiteralParseNode* in_node);
    virtual Support::korva_wstring GenerateTimeLiteral(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateTimestampLiteral(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSearchedCase(PSNonTerminalParseNode* in_node);
    virtual Support::korva_wstring GenerateSimpleCase(PSNonTerminalParseNode* in_node);

    // Appends in_word to io_text.
    void AddWord(Support::korva_wstring& io_text, const Support::korva_wstring& in_word);

    // Appends in_word and one space to io_text.
    void AddWordWithSpace(Support::korva_wstring& io_text, const Support::korva_wstring& in_word);

    // A join of three children (left, right, condition) in the node's own words.
    Support::korva_wstring ProcessQualifiedJoin(PSNonTerminalParseNode* in_node);

    // A table or procedure name with its catalog and schema.
    Support::korva_wstring ProcessQualifiedName(PSNonTerminalParseNode* in_node);

    // The operator, one space and the only child.
    Support::korva_wstring ProcessUnary(PSParseNode* in_node, const Support::korva_wstring& in_operator);

    // Left child, operator and right child, one space between each.
    Support::korva_wstring ProcessBinary(PSParseNode* in_node, const Support::korva_wstring& in_operator);

    // A set function: keyword, "(", quantifier, argument, ")".
    Support::korva_wstring ProcessSetFunction(PSNonTerminalParseNode* in_node);

    // The children of a list kind joined by "," and one space.
    Support::korva_wstring ProcessList(PSNonTerminalParseNode* in_node);

protected:
    static bool IsAbsent(PSParseNode* in_node);

    // True for a non-terminal of the kind.
    static bool IsKind(PSParseNode* in_node, PSNonTerminalType in_kind);

    // Refuses a null node or a node of another kind with "InvalidArgument" at the caller's line.
    static void CheckKind(PSParseNode* in_node, PSNonTerminalType in_kind, int in_line);

    // "<keyword> <first child>", the form of WHERE, GROUP BY, HAVING, ORDER BY and EXISTS.
    Support::korva_wstring KeywordAndFirstChild(PSNonTerminalParseNode* in_node, PSNonTerminalType in_kind,
                                                const Support::korva_wstring& in_keyword, int in_line);

    static void CheckNotNull(const void* in_node, int in_line);

    // An arithmetic operator or a concatenation: ProcessBinary, with the concatenations among the
    // operands parenthesised where they would otherwise bind differently.
    Support::korva_wstring ProcessOperator(PSNonTerminalParseNode* in_node,
                                           const Support::korva_wstring& in_operator);

    // The node rendered through the visitor.
    Support::korva_wstring Visit(PSParseNode* in_node);

    // The value and the target type of a CAST (with the type's attributes, as in DECIMAL(10,2), or
    // null without them), or false when the call is no CAST.
    bool IsCast(PSNonTerminalParseNode* in_node, PSParseNode*& out_value, PSParseNode*& out_type,
                PSParseNode*& out_attributes);

    // A scalar function's name as SQL: written as it stands when it is one plain word, otherwise
    // quoted, so a name taken from a delimited identifier cannot end the call early.
    static Support::korva_wstring FunctionName(const Support::korva_wstring& in_name);

    // in_name between double quotes, each inner double quote doubled.
    static Support::korva_wstring QuoteIdentifier(const Support::korva_wstring& in_name);

    // in_value between single quotes, each inner single quote doubled.
    static Support::korva_wstring QuoteString(const Support::korva_wstring& in_value);

    // True when the name is a letter followed by letters, digits and underscores only.
    static bool IsPlainWord(const Support::korva_wstring& in_name);

    // The text of a CAST call: "CAST(", the value, " AS ", the type and its attributes (when not
    // null) between parentheses, ")".
    Support::korva_wstring RenderCast(PSParseNode* in_value, const Support::korva_wstring& in_type,
                                      PSParseNode* in_attributes);

private:
    // "DATE ", "TIME " or "TIMESTAMP " and the quoted value of the node's literal.
    Support::korva_wstring ProcessDateTimeLiteral(PSNonTerminalParseNode* in_node, PSNonTerminalType in_kind,
                                                  const char* in_opening);

    // The operand after a unary sign, in parentheses where it would otherwise read differently.
    Support::korva_wstring ProcessSign(PSNonTerminalParseNode* in_node, PSNonTerminalType in_kind,
                                       const Support::korva_wstring& in_sign);

    // "WHEN c THEN r " for each clause of a CASE's list, and its ELSE.
    void ProcessWhenClauses(Support::korva_wstring& io_text, PSParseNode* in_list,
                            PSNonTerminalType in_listKind, PSNonTerminalType in_clauseKind,
                            PSParseNode* in_else);

    PSRootParseNode* m_root;
    Support::AutoPtr<PSParseTreeSqlVisitor> m_visitor;
    bool m_option;
};

} // namespace SQLEngine
} // namespace Korva

#endif
