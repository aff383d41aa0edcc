// The fixed words the parse-tree SQL generators and their visitor write: one SQL keyword or
// punctuation mark each, made once per process and only read.
#ifndef KORVA_SQLENGINE_PSSQLWORDS_H
#define KORVA_SQLENGINE_PSSQLWORDS_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
// Statements and clauses.
extern const Support::korva_wstring PS_SELECT_STR;
extern const Support::korva_wstring PS_TOP_STR;
extern const Support::korva_wstring PS_PERCENT_STR;
extern const Support::korva_wstring PS_FROM_STR;
extern const Support::korva_wstring PS_WHERE_STR;
extern const Support::korva_wstring PS_GROUPBY_STR;
extern const Support::korva_wstring PS_HAVING_STR;
extern const Support::korva_wstring PS_ORDERBY_STR;
extern const Support::korva_wstring PS_AS_STR;
// Holds the same text as PS_MULTIPLY_STR but belongs to statements, not arithmetic, so a change to
// one does not reach the other.
extern const Support::korva_wstring PS_STAR_STR;
extern const Support::korva_wstring PS_PERIOD_STR;
extern const Support::korva_wstring PS_SPACE_STR;
extern const Support::korva_wstring PS_ON_STR;
// The keyword of the ODBC outer join escape, which stands inside braces: {OJ a LEFT OUTER JOIN b
// ON ...}.
extern const Support::korva_wstring PS_OUTERJOINVT_STR;
extern const Support::korva_wstring PS_CROSSJOIN_STR;
extern const Support::korva_wstring PS_UNION_STR;
// UNION drops duplicate rows and UNION ALL keeps them, so swapping the two words changes the
// result and not just the text.
extern const Support::korva_wstring PS_UNIONALL_STR;
extern const Support::korva_wstring PS_EXCEPT_STR;
extern const Support::korva_wstring PS_EXCEPTALL_STR;
// In ODBC a procedure call is written in braces, as {CALL p(?)}, or {? = CALL p(?)} when it
// returns a value.
extern const Support::korva_wstring PS_PROCEDURECALL_STR;
extern const Support::korva_wstring PS_RETURNVAL_STR;
// Opens an ODBC escape sequence; each one written needs a matching PS_RBRACE_STR.
extern const Support::korva_wstring PS_LBRACE_STR;
extern const Support::korva_wstring PS_RBRACE_STR;
extern const Support::korva_wstring PS_LPAREN_STR;
extern const Support::korva_wstring PS_RPAREN_STR;
extern const Support::korva_wstring PS_EMPTY_STR;

// Expressions, predicates and literals.
extern const Support::korva_wstring PS_EQUALS_STR;
extern const Support::korva_wstring PS_NOTEQUALS_STR;
extern const Support::korva_wstring PS_GREATERTHAN_STR;
extern const Support::korva_wstring PS_GREATERTHANOREQUALS_STR;
extern const Support::korva_wstring PS_LESSTHAN_STR;
extern const Support::korva_wstring PS_LESSTHANOREQUALS_STR;
extern const Support::korva_wstring PS_AND_STR;
extern const Support::korva_wstring PS_OR_STR;
extern const Support::korva_wstring PS_NOT_STR;
// A test for null needs IS: in SQL a comparison with NULL by "=" gives unknown, not true.
extern const Support::korva_wstring PS_IS_STR;
extern const Support::korva_wstring PS_NULL_STR;
extern const Support::korva_wstring PS_NOTNULL_STR;
// Also serves as the concatenation sign in Transact-SQL, where PSTransactSqlGenerator writes it in
// place of PS_CONCAT_STR.
extern const Support::korva_wstring PS_PLUS_STR;
extern const Support::korva_wstring PS_MINUS_STR;
extern const Support::korva_wstring PS_MULTIPLY_STR;
extern const Support::korva_wstring PS_DIVIDE_STR;
extern const Support::korva_wstring PS_CONCAT_STR;
extern const Support::korva_wstring PS_BETWEEN_STR;
extern const Support::korva_wstring PS_LIKE_STR;
// Names the character that makes a wildcard literal in a LIKE pattern: with LIKE '5!%' ESCAPE '!'
// the percent sign matches itself.
extern const Support::korva_wstring PS_ESCAPE_STR;
extern const Support::korva_wstring PS_IN_STR;
extern const Support::korva_wstring PS_EXISTS_STR;
extern const Support::korva_wstring PS_WHEN_STR;
extern const Support::korva_wstring PS_THEN_STR;
extern const Support::korva_wstring PS_ELSE_STR;
extern const Support::korva_wstring PS_END_STR;
extern const Support::korva_wstring PS_NULLIF_STR;
extern const Support::korva_wstring PS_COALESCE_STR;
// PSTransactSqlGenerator both writes this word and compares an upper-cased function name with it,
// so it must stay in upper case.
extern const Support::korva_wstring PS_SF_CONVERT_STR;
extern const Support::korva_wstring PS_SF_CAST_STR;
extern const Support::korva_wstring PS_COMMA_STR;
extern const Support::korva_wstring PS_SINGLEQUOTE_STR;
extern const Support::korva_wstring PS_TWO_SINGLEQUOTE_STR;
extern const Support::korva_wstring PS_DOUBLEQUOTE_STR;
// The doubled form of the mark inside a quoted identifier: the name a"b is written "a""b".
extern const Support::korva_wstring PS_TWO_DOUBLEQUOTES_STR;
extern const Support::korva_wstring PS_YEAR_STR;
extern const Support::korva_wstring PS_MONTH_STR;
extern const Support::korva_wstring PS_DAY_STR;
extern const Support::korva_wstring PS_HOUR_STR;
extern const Support::korva_wstring PS_MINUTE_STR;
extern const Support::korva_wstring PS_SECOND_STR;
// Joins the two fields of a SQL-92 interval qualifier, as in DAY TO SECOND.
extern const Support::korva_wstring PS_TO_STR;

// The visitor's parameter marker and the Transact-SQL function escape.
extern const Support::korva_wstring PS_PARAMETER_STR;
// Follows the opening brace of an ODBC scalar function escape, as in {FN LCASE(x)}.
extern const Support::korva_wstring PS_FN_STR;
extern const Support::korva_wstring PS_SF_CURRENTTIMESTAMP_STR;

} // namespace SQLEngine
} // namespace Korva

#endif
