// The engine's semantic rules of the SQL dialect, as static checks that raise the SQL error of
// the rule a tree breaks.
#ifndef KORVA_SQLENGINE_AESEMANTICS_H
#define KORVA_SQLENGINE_AESEMANTICS_H

#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "support/KorvaTypes.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEAggregate;
class AEColumn;
class AENode;
class AEQueryScope;
class AERelationalExpr;
class AESort;
class AEValueExpr;
class AEValueList;
class PSParseNode;

class AESemantics
{
public:
    AESemantics() = delete;

    // The operand types of a predicate: LIKE needs two character types
    // ("LikePredicateRequiresCharTypes"), and no predicate compares binary values
    // ("CompareBinaryTypesNotSupported").
    static void ValidatePredicateOperands(korva_int16 in_leftType, korva_int16 in_rightType,
                                          PSNonTerminalType in_predicate);

    // Every sort key must name a column of the sort's operand: a column number not below the
    // operand's column count raises "OrderByPositionNumberOutOfRange".
    static void ValidateSortNode(AESort* in_sort);

    // A bare dynamic parameter directly in an aggregation's list has no type to infer from:
    // "DynParamNotAllowed" with "GROUP BY". Nested parameters and other nodes pass.
    static void CanDynParamInferType(const AEAggregate* in_aggregate);

    // ORDER BY and GROUP BY keep long binary data out: "LOBInOrderByOrGroupBy".
    static void RejectLongVarBinInValExpr(AEValueExpr* in_expr);

    // Whether the expression holds an aggregate function or a subquery (itself included).
    static bool FindSetFnsAndSubQueries(AEValueExpr* in_expr);

    // The two select lists of a set operation: the same width ("InvalidNumberColumnsSet") and
    // each left column convertible to its right partner ("IncompatibleSetColumnTypes" with the
    // operation and both type names).
    static void ValidateSetOpSelLists(AERelationalExpr* in_left, AERelationalExpr* in_right,
                                      const Support::korva_wstring& in_operation);

    // A subquery used as a value or a value list has one column: "MultiExprsInSubQuery". Only
    // value subqueries and subqueries may be passed.
    static void RejectSQWithMultiExprs(AENode* in_subQuery);

    // No element of a GROUP BY or ORDER BY list may hold a dynamic parameter: "DynParamNotAllowed"
    // with the clause name. A quoted identifier spelled "?" is a column, not a parameter.
    static void RejectDynParamsInList(PSParseNode* in_list, const Support::korva_wstring& in_clause);

    // One ORDER BY key against the visible select list (without the hidden sort keys): a position
    // must lie within it ("OrderByPositionNumberOutOfRange") and name a sortable column
    // ("InvalidOrderByColumn"); an expression must reach a sortable column before any parameter,
    // CASE or value subquery ("InvalidOrderByExpression", "InvalidOrderByColumn"), and one without
    // a column is constant ("ConstantOrderByExpression").
    static void CheckSortKey(AEValueList* in_visibleSelectList, Support::SharedPtr<AEValueExpr> in_key);

    // The one query level whose columns the expression reads (column references by the scope they
    // were resolved in, proxy columns by theirs), or null when it reads none. Columns of two levels
    // raise "MultiColumnsInAggrFn" when in_raise is set and give null otherwise.
    static AEQueryScope* FindUniqueQueryScope(AEValueExpr* in_expr, bool in_raise);

    // Where an aggregate over in_argument may stand, built while in_scope is in its current clause:
    // not in its own level's WHERE ("AggrFunctionInWhere"), ON ("AggrFunctionInOn") or GROUP BY
    // ("AggrFnAndSubQueryInGroupBy"); an aggregate over an enclosing level's columns only while
    // that level builds its HAVING or select list. Returns the level the aggregate belongs to, or
    // null when the argument reads no column (or is null: COUNT(*) counts its own level).
    static AEQueryScope* CheckAggrFnColRefs(AEValueExpr* in_argument, AEQueryScope* in_scope);

    // How a select-list expression of a grouped query stands to in_scope: 1 aggregated, -1 a plain
    // column of this query (out_column names it), 0 neither. An aggregate mixed with a plain column
    // raises "NonGroupingColInSelList" naming the column.
    static korva_int32 DetermineExprType(AENode* in_node, AEQueryScope* in_scope, AEColumn*& out_column);
};

} // namespace SQLEngine
} // namespace Korva

#endif
