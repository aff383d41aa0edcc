/*
 * Defines the SQL words as strings at namespace scope, built from narrow literals during static
 * initialization. A const object at namespace scope has internal linkage by default, so this
 * include is needed: the extern declarations it brings give the definitions external linkage.
 * Another file's static initializers must not read these words, because the order of
 * initialization across files is not fixed.
 */
#include "sqlengine/Parser/PSSqlWords.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

const korva_wstring PS_SELECT_STR("SELECT");
const korva_wstring PS_TOP_STR("TOP");
const korva_wstring PS_PERCENT_STR("PERCENT");
const korva_wstring PS_FROM_STR("FROM");
const korva_wstring PS_WHERE_STR("WHERE");
// A clause of two words is one string with a single space inside, so it is written in one step and
// compared as a whole.
const korva_wstring PS_GROUPBY_STR("GROUP BY");
const korva_wstring PS_HAVING_STR("HAVING");
const korva_wstring PS_ORDERBY_STR("ORDER BY");
const korva_wstring PS_AS_STR("AS");
const korva_wstring PS_STAR_STR("*");
const korva_wstring PS_PERIOD_STR(".");
const korva_wstring PS_SPACE_STR(" ");
const korva_wstring PS_ON_STR("ON");
const korva_wstring PS_OUTERJOINVT_STR("OJ");
const korva_wstring PS_CROSSJOIN_STR("CROSS JOIN");
const korva_wstring PS_UNION_STR("UNION");
const korva_wstring PS_UNIONALL_STR("UNION ALL");
const korva_wstring PS_EXCEPT_STR("EXCEPT");
const korva_wstring PS_EXCEPTALL_STR("EXCEPT ALL");
const korva_wstring PS_PROCEDURECALL_STR("CALL");
// Carries its own inner and trailing spaces, so the next word can follow directly: this and then
// "CALL" give "? = CALL".
const korva_wstring PS_RETURNVAL_STR("? = ");
const korva_wstring PS_LBRACE_STR("{");
const korva_wstring PS_RBRACE_STR("}");
const korva_wstring PS_LPAREN_STR("(");
const korva_wstring PS_RPAREN_STR(")");
const korva_wstring PS_EMPTY_STR("");

const korva_wstring PS_EQUALS_STR("=");
// The standard spelling; "!=" is a dialect's.
const korva_wstring PS_NOTEQUALS_STR("<>");
const korva_wstring PS_GREATERTHAN_STR(">");
const korva_wstring PS_GREATERTHANOREQUALS_STR(">=");
const korva_wstring PS_LESSTHAN_STR("<");
const korva_wstring PS_LESSTHANOREQUALS_STR("<=");
const korva_wstring PS_AND_STR("AND");
const korva_wstring PS_OR_STR("OR");
const korva_wstring PS_NOT_STR("NOT");
const korva_wstring PS_IS_STR("IS");
const korva_wstring PS_NULL_STR("NULL");
const korva_wstring PS_NOTNULL_STR("NOT NULL");
const korva_wstring PS_PLUS_STR("+");
const korva_wstring PS_MINUS_STR("-");
const korva_wstring PS_MULTIPLY_STR("*");
const korva_wstring PS_DIVIDE_STR("/");
// SQL-92 concatenates with "||"; "+" would read back as an addition.
const korva_wstring PS_CONCAT_STR("||");
const korva_wstring PS_BETWEEN_STR("BETWEEN");
const korva_wstring PS_LIKE_STR("LIKE");
const korva_wstring PS_ESCAPE_STR("ESCAPE");
const korva_wstring PS_IN_STR("IN");
const korva_wstring PS_EXISTS_STR("EXISTS");
const korva_wstring PS_WHEN_STR("WHEN");
const korva_wstring PS_THEN_STR("THEN");
const korva_wstring PS_ELSE_STR("ELSE");
const korva_wstring PS_END_STR("END");
const korva_wstring PS_NULLIF_STR("NULLIF");
const korva_wstring PS_COALESCE_STR("COALESCE");
const korva_wstring PS_SF_CONVERT_STR("CONVERT");
const korva_wstring PS_SF_CAST_STR("CAST");
const korva_wstring PS_COMMA_STR(",");
const korva_wstring PS_SINGLEQUOTE_STR("'");
// SQL doubles a quote that stands inside a character literal: O'Neil is written 'O''Neil'.
const korva_wstring PS_TWO_SINGLEQUOTE_STR("''");
const korva_wstring PS_DOUBLEQUOTE_STR("\"");
const korva_wstring PS_TWO_DOUBLEQUOTES_STR("\"\"");
const korva_wstring PS_YEAR_STR("YEAR");
const korva_wstring PS_MONTH_STR("MONTH");
const korva_wstring PS_DAY_STR("DAY");
const korva_wstring PS_HOUR_STR("HOUR");
const korva_wstring PS_MINUTE_STR("MINUTE");
const korva_wstring PS_SECOND_STR("SECOND");
const korva_wstring PS_TO_STR("TO");

const korva_wstring PS_PARAMETER_STR("?");
const korva_wstring PS_FN_STR("FN");
// Must stay in upper case: PSTransactSqlGenerator folds a function's name to upper case before
// comparing it with this word, so a lower-case spelling here would never match.
const korva_wstring PS_SF_CURRENTTIMESTAMP_STR("CURRENT_TIMESTAMP");

} // namespace SQLEngine
} // namespace Korva
