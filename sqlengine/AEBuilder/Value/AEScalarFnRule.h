// One row of the scalar-function catalogue: what a call of the function must pass (argument count,
// the kind of each argument, which literal arguments must convert), what it delivers (result type
// and column description) and what it expects of each argument. The catalogue is this table, one
// row per function id; the factory only reads it.
#ifndef KORVA_SQLENGINE_AESCALARFNRULE_H
#define KORVA_SQLENGINE_AESCALARFNRULE_H

#include "SQLEngine/SEOperatorID.h"
#include "SQLEngine/SEScalarFnID.h"
#include "sqlengine/SEFnArgType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// What a literal argument's text must convert to (the value itself is not kept).
enum AEFnLiteralCheck : korva_uint8
{
    AE_FN_LIT_NONE,
    AE_FN_LIT_REAL,
    AE_FN_LIT_INTEGER,
    AE_FN_LIT_TIMESTAMP,
    // A 64-bit integer: an argument typed BIGINT (TIMESTAMPADD's count).
    AE_FN_LIT_BIGINT
};

// How the arguments are checked once their count is right.
enum AEFnArgRule : korva_uint8
{
    // The kind of each argument in order, then the literal checks in order.
    AE_FN_ARGS_PLAIN,
    // The first argument is an interval keyword literal; the others as AE_FN_ARGS_PLAIN.
    AE_FN_ARGS_INTERVAL_KEYWORD,
    // The first argument converts to the second's type.
    AE_FN_ARGS_IFNULL,
    // Not in the catalogue: CONVERT and CAST have rules of their own.
    AE_FN_ARGS_NOT_IN_CATALOGUE
};

// The domain check run on literal arguments of the numeric functions that have one.
enum AEFnDomain : korva_uint8
{
    AE_FN_DOMAIN_NONE,
    AE_FN_DOMAIN_LOG,
    AE_FN_DOMAIN_LOG10,
    AE_FN_DOMAIN_SQRT,
    AE_FN_DOMAIN_ACOS,
    AE_FN_DOMAIN_ASIN,
    AE_FN_DOMAIN_COT,
    AE_FN_DOMAIN_ATAN2,
    AE_FN_DOMAIN_MOD,
    AE_FN_DOMAIN_POWER
};

// How a result or expected type is made. "C(T, L)" is the character-type rule; an argument's
// character view is its type and length (a dynamic parameter counts as CHAR(255), a negation as
// its operand); its number copy is its type seen through a negation when numeric, else DOUBLE.
enum AEFnTypeRule : korva_uint8
{
    AE_FN_TYPE_NONE,
    // m_sqlType with its standard description.
    AE_FN_TYPE_PLAIN,
    // C(m_sqlType, m_length).
    AE_FN_TYPE_CHARACTER,
    // C(the character view of argument m_arg).
    AE_FN_TYPE_CHAR_VIEW,
    // C(the coerced type of the row's pair, the view length of argument m_arg).
    AE_FN_TYPE_COERCED,
    // C(the coerced type, the two view lengths of the pair added).
    AE_FN_TYPE_COERCED_SUM,
    // C(the view type of argument m_arg, its view length but at least 4096).
    AE_FN_TYPE_AT_LEAST_4096,
    // DOUBLE for a dynamic parameter, else the number copy of argument m_arg.
    AE_FN_TYPE_NUMBER,
    // As AE_FN_TYPE_NUMBER, an exact number with one more digit for a carry (ROUND(9.95, 1) is 10.0).
    AE_FN_TYPE_NUMBER_CARRY,
    // TIMESTAMP with the precision of argument m_arg's type.
    AE_FN_TYPE_TIMESTAMP_OF,
    // TIMESTAMP with the precision m_length.
    AE_FN_TYPE_TIMESTAMP_PRECISION,
    // TIMESTAMP with the precision that argument m_arg gives as a literal (9 otherwise).
    AE_FN_TYPE_LITERAL_PRECISION,
    // TIMESTAMP with precision 9 for fractions of seconds, else that of argument 3's type.
    AE_FN_TYPE_TIMESTAMPADD,
    // The type of NULL: WCHAR(1).
    AE_FN_TYPE_NULL,
    // The result rules of MOD, IFNULL and REPLACE.
    AE_FN_TYPE_MOD,
    AE_FN_TYPE_IFNULL,
    AE_FN_TYPE_REPLACE,
    // A copy of the finished result type.
    AE_FN_TYPE_RESULT_COPY
};

struct AEFnTypeSpec
{
    AEFnTypeRule m_rule;
    korva_int16 m_sqlType;
    korva_uint32 m_length;
    // 1-based argument position the rule reads, 0 for none.
    korva_uint8 m_arg;
};

// The result's column description.
enum AEFnDescription : korva_uint8
{
    AE_FN_DESC_NONE,
    // A default description whose collation is explicit (coercibility 0).
    AE_FN_DESC_NEW,
    // A copy of argument 1's (of the operand of a negation).
    AE_FN_DESC_COPY,
    // New for a dynamic parameter, else a copy.
    AE_FN_DESC_COPY_OR_NEW,
    // The two coerced arguments' descriptions merged for m_descriptionOperator.
    AE_FN_DESC_COERCED,
    // REPLACE's merge, made with its coerced type.
    AE_FN_DESC_REPLACE
};

const korva_uint8 AE_FN_MAX_ARGS = 4;

// The function's bit in an SQLGetInfo mask: the info type (SQL_STRING_FUNCTIONS, ...) and its
// SQL_FN_ bit; 0 and 0 for a function no mask names.
struct AEFnInfoBit
{
    korva_uint16 m_infoType;
    korva_uint32 m_bit;
};

struct AEScalarFnRule
{
    SEScalarFnID m_id;
    // The name the argument-count error gives: both forms of LOCATE, SUBSTRING,
    // CURRENT_TIMESTAMP and RAND share one. A statement's call finds its function by this name.
    const char* m_name;
    AEFnInfoBit m_info;
    // The function the argument-type errors name (LCASE for LOWER, UCASE for UPPER).
    SEScalarFnID m_typeErrorId;
    // The argument-count error names the call as written (LCASE, LOWER, UCASE, UPPER).
    bool m_namedAsWritten;
    korva_uint8 m_argCount;
    SEFnArgType m_kinds[AE_FN_MAX_ARGS];
    AEFnLiteralCheck m_literals[AE_FN_MAX_ARGS];
    AEFnArgRule m_argRule;
    AEFnDomain m_domain;
    AEFnTypeSpec m_result;
    AEFnDescription m_description;
    SEOperatorID m_descriptionOperator;
    // The 1-based positions of the two arguments whose common type the character rules use; 0
    // when the function has none.
    korva_uint8 m_coercedFirst;
    korva_uint8 m_coercedSecond;
    AEFnTypeSpec m_expected[AE_FN_MAX_ARGS];
};

// The rows in id order, one per id (the catalogue does not compile otherwise).
const AEScalarFnRule* AEGetScalarFnRules();
const korva_uint32 AE_SCALAR_FN_RULE_COUNT = SE_FN_UNKNOWN;

// The row of a function id; "InvalidArgument" for SE_FN_UNKNOWN or a number that is no id.
const AEScalarFnRule& AEGetScalarFnRule(SEScalarFnID in_id);

// The other form of a function with two argument forms (SE_FN_LOCATE3 for SE_FN_LOCATE2: the row of
// the same name); SE_FN_UNKNOWN for a function of one form. "InvalidArgument" as AEGetScalarFnRule.
SEScalarFnID AEGetOtherScalarFnForm(SEScalarFnID in_id);

} // namespace SQLEngine
} // namespace Korva

#endif
