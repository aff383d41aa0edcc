// The kind of every concrete node of an algebraic tree. Other parts of the engine switch on these
// numbers, so the values are fixed: boolean nodes 0 to 10, relational nodes 11 to 25, value nodes
// 26 to 47, sort, set-clause and sorted-TOP nodes 48 to 51, statements 52 to 68. No node is of kind 1.
#ifndef KORVA_SQLENGINE_AENODETYPE_H
#define KORVA_SQLENGINE_AENODETYPE_H

namespace Korva
{
namespace SQLEngine
{
enum AENodeType
{
    AE_NT_AND = 0,
    AE_NT_BOOLEAN_TRUE = 2,
    AE_NT_COMPARISON = 3,
    AE_NT_EXISTS_PREDICATE = 4,
    AE_NT_IN_PREDICATE = 5,
    AE_NT_LIKE_PREDICATE = 6,
    AE_NT_NOT = 7,
    AE_NT_NULL_PREDICATE = 8,
    AE_NT_OR = 9,
    AE_NT_QUANTIFIED_COMPARISON = 10,
    AE_NT_AGGREGATE = 11,
    AE_NT_CROSS_JOIN = 12,
    AE_NT_DISTINCT = 13,
    AE_NT_DUMMY_TABLE = 14,
    AE_NT_EXCEPT = 15,
    AE_NT_INTERSECT = 16,
    AE_NT_JOIN = 17,
    AE_NT_PROCEDURE = 18,
    AE_NT_PROJECT = 19,
    AE_NT_SELECT = 20,
    AE_NT_SUB_QUERY = 21,
    AE_NT_TABLE = 22,
    AE_NT_TABLE_CONSTRUCTOR = 23,
    AE_NT_TOP = 24,
    AE_NT_UNION = 25,
    AE_NT_ADD = 26,
    AE_NT_AGGR_FUNCTION = 27,
    AE_NT_COLUMN = 28,
    AE_NT_COUNT_STAR_AGGR_FUNCTION = 29,
    AE_NT_DEFAULT = 30,
    AE_NT_DIVIDE = 31,
    AE_NT_INTERVAL_LITERAL = 32,
    AE_NT_LITERAL = 33,
    AE_NT_MULTIPLY = 34,
    AE_NT_NEGATE = 35,
    AE_NT_NULL = 36,
    AE_NT_PARAMETER = 37,
    AE_NT_PROXY_COLUMN = 38,
    AE_NT_RENAME = 39,
    AE_NT_SCALAR_FN = 40,
    AE_NT_SEARCHED_CASE = 41,
    AE_NT_SEARCHED_WHEN_CLAUSE = 42,
    AE_NT_SIMPLE_CASE = 43,
    AE_NT_SIMPLE_WHEN_CLAUSE = 44,
    AE_NT_VALUE_SUB_QUERY = 45,
    AE_NT_SUBTRACT = 46,
    AE_NT_VALUE_LIST = 47,
    AE_NT_SORT = 48,
    AE_NT_SET_CLAUSE = 49,
    AE_NT_SET_CLAUSE_LIST = 50,
    AE_NT_TOP_N_SORT = 51,
    AE_NT_ALTER_TABLE = 52,
    AE_NT_CREATE_INDEX = 53,
    AE_NT_CREATE_TABLE = 54,
    AE_NT_CREATE_VIEW = 55,
    AE_NT_DROP_INDEX = 56,
    AE_NT_DROP_TABLE = 57,
    AE_NT_DROP_VIEW = 58,
    AE_NT_GRANT = 59,
    AE_NT_INSERT = 60,
    AE_NT_INSERT_DEFAULTS = 61,
    AE_NT_PROCEDURE_CALL = 62,
    AE_NT_QUERY = 63,
    AE_NT_REVOKE = 64,
    AE_NT_SEARCHED_DELETE = 65,
    AE_NT_SEARCHED_UPDATE = 66,
    AE_NT_SET_CATALOG = 67,
    AE_NT_SET_SCHEMA = 68
};
} // namespace SQLEngine
} // namespace Korva

#endif
