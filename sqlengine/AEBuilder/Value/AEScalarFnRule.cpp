#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"

#include "SQLEngine/Parser/PSThrow.h"

#include <initializer_list>
#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Shorthands for the table below.
constexpr SEFnArgType SFR_CHAR = SE_FN_ARG_CHAR;
constexpr SEFnArgType SFR_NUMERIC = SE_FN_ARG_NUMERIC;
constexpr SEFnArgType SFR_APPROX = SE_FN_ARG_APPROX_NUMERIC;
constexpr SEFnArgType SFR_INTEGER = SE_FN_ARG_INTEGER;
constexpr SEFnArgType SFR_DATE = SE_FN_ARG_DATE;
constexpr SEFnArgType SFR_TIME = SE_FN_ARG_TIME;
constexpr SEFnArgType SFR_DATETIME = SE_FN_ARG_DATETIME;
constexpr SEFnArgType SFR_EXACT = SE_FN_ARG_EXACT_NUMERIC;
constexpr SEFnArgType SFR_ANY = SE_FN_ARG_ANY;

constexpr AEFnLiteralCheck SFR_NO_LIT = AE_FN_LIT_NONE;
constexpr AEFnLiteralCheck SFR_REAL_LIT = AE_FN_LIT_REAL;
constexpr AEFnLiteralCheck SFR_INT_LIT = AE_FN_LIT_INTEGER;
constexpr AEFnLiteralCheck SFR_TS_LIT = AE_FN_LIT_TIMESTAMP;
constexpr AEFnLiteralCheck SFR_BIGINT_LIT = AE_FN_LIT_BIGINT;

constexpr AEFnTypeSpec SfrNone()
{
    return {AE_FN_TYPE_NONE, 0, 0, 0};
}
constexpr AEFnTypeSpec SfrPlain(korva_int16 in_sqlType)
{
    return {AE_FN_TYPE_PLAIN, in_sqlType, 0, 0};
}
constexpr AEFnTypeSpec SfrCharacter(korva_int16 in_sqlType, korva_uint32 in_length)
{
    return {AE_FN_TYPE_CHARACTER, in_sqlType, in_length, 0};
}
constexpr AEFnTypeSpec SfrOf(AEFnTypeRule in_rule, korva_uint8 in_arg = 0, korva_uint32 in_length = 0)
{
    return {in_rule, 0, in_length, in_arg};
}

constexpr AEFnTypeSpec SFR_INT = SfrPlain(SQL_INTEGER);
constexpr AEFnTypeSpec SFR_DOUBLE = SfrPlain(SQL_DOUBLE);
constexpr AEFnTypeSpec SFR_TIMESTAMP = SfrPlain(SQL_TYPE_TIMESTAMP);
constexpr AEFnTypeSpec SFR_VIEW1 = SfrOf(AE_FN_TYPE_CHAR_VIEW, 1);
constexpr AEFnTypeSpec SFR_NUMBER1 = SfrOf(AE_FN_TYPE_NUMBER, 1);
constexpr AEFnTypeSpec SFR_CARRY1 = SfrOf(AE_FN_TYPE_NUMBER_CARRY, 1);
constexpr AEFnTypeSpec SFR_RESULT = SfrOf(AE_FN_TYPE_RESULT_COPY);

// A function whose arguments are only checked by kind and literal (most of them).
constexpr AEScalarFnRule SfrRow(SEScalarFnID in_id, const char* in_name, korva_uint8 in_count,
                                std::initializer_list<SEFnArgType> in_kinds,
                                std::initializer_list<AEFnLiteralCheck> in_literals, AEFnTypeSpec in_result,
                                AEFnDescription in_description,
                                std::initializer_list<AEFnTypeSpec> in_expected)
{
    AEScalarFnRule rule{in_id,
                        in_name,
                        in_id,
                        false,
                        in_count,
                        {SFR_ANY, SFR_ANY, SFR_ANY, SFR_ANY},
                        {SFR_NO_LIT, SFR_NO_LIT, SFR_NO_LIT, SFR_NO_LIT},
                        AE_FN_ARGS_PLAIN,
                        AE_FN_DOMAIN_NONE,
                        in_result,
                        in_description,
                        SE_OP_COMPARISON,
                        0,
                        0,
                        {SfrNone(), SfrNone(), SfrNone(), SfrNone()}};
    korva_uint8 i = 0;
    for (SEFnArgType kind : in_kinds)
    {
        rule.m_kinds[i++] = kind;
    }
    i = 0;
    for (AEFnLiteralCheck literal : in_literals)
    {
        rule.m_literals[i++] = literal;
    }
    i = 0;
    for (AEFnTypeSpec expected : in_expected)
    {
        rule.m_expected[i++] = expected;
    }
    return rule;
}

// A function without arguments.
constexpr AEScalarFnRule SfrNoArgs(SEScalarFnID in_id, const char* in_name, AEFnTypeSpec in_result,
                                   AEFnDescription in_description = AE_FN_DESC_NONE)
{
    return SfrRow(in_id, in_name, 0, {}, {}, in_result, in_description, {});
}

// A numeric function whose literal arguments go through its domain check.
constexpr AEScalarFnRule SfrDomain(SEScalarFnID in_id, const char* in_name, AEFnDomain in_domain,
                                   std::initializer_list<SEFnArgType> in_kinds, AEFnTypeSpec in_result,
                                   std::initializer_list<AEFnTypeSpec> in_expected)
{
    AEScalarFnRule rule = SfrRow(in_id, in_name, static_cast<korva_uint8>(in_kinds.size()), in_kinds, {},
                                 in_result, AE_FN_DESC_NONE, in_expected);
    rule.m_domain = in_domain;
    return rule;
}

// A function whose character rules use the common type of two arguments.
constexpr AEScalarFnRule SfrCoerced(AEScalarFnRule in_rule, korva_uint8 in_first, korva_uint8 in_second,
                                    SEOperatorID in_operator = SE_OP_COMPARISON)
{
    in_rule.m_coercedFirst = in_first;
    in_rule.m_coercedSecond = in_second;
    in_rule.m_descriptionOperator = in_operator;
    return in_rule;
}

// LCASE, LOWER, UCASE and UPPER: the count error names the call as written, the type error the
// function of in_typeErrorId.
constexpr AEScalarFnRule SfrCaseMapping(SEScalarFnID in_id, const char* in_name, SEScalarFnID in_typeErrorId,
                                        AEFnDescription in_description)
{
    AEScalarFnRule rule = SfrRow(in_id, in_name, 1, {SFR_CHAR}, {}, SFR_VIEW1, in_description, {SFR_VIEW1});
    rule.m_typeErrorId = in_typeErrorId;
    rule.m_namedAsWritten = true;
    return rule;
}

constexpr AEScalarFnRule SfrWithArgRule(AEScalarFnRule in_rule, AEFnArgRule in_argRule)
{
    in_rule.m_argRule = in_argRule;
    return in_rule;
}

constexpr AEScalarFnRule SFR_RULES[AE_SCALAR_FN_RULE_COUNT] = {
    SfrRow(SE_FN_ASCII, "ASCII", 1, {SFR_CHAR}, {}, SFR_INT, AE_FN_DESC_NONE, {SFR_VIEW1}),
    SfrRow(SE_FN_CHAR, "CHAR", 1, {SFR_INTEGER}, {SFR_INT_LIT}, SfrCharacter(SQL_CHAR, 1), AE_FN_DESC_NONE,
           {SFR_INT}),
    SfrCoerced(SfrRow(SE_FN_CONCAT, "CONCAT", 2, {SFR_CHAR, SFR_CHAR}, {}, SfrOf(AE_FN_TYPE_COERCED_SUM),
                      AE_FN_DESC_COERCED, {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2)}),
               1, 2, SE_OP_CONCAT),
    SfrCoerced(SfrRow(SE_FN_INSERT, "INSERT", 4, {SFR_CHAR, SFR_EXACT, SFR_EXACT, SFR_CHAR}, {},
                      SfrOf(AE_FN_TYPE_COERCED_SUM), AE_FN_DESC_COERCED,
                      {SfrOf(AE_FN_TYPE_COERCED, 1), SFR_INT, SFR_INT, SfrOf(AE_FN_TYPE_COERCED, 4)}),
               1, 4, SE_OP_INSERT),
    SfrCaseMapping(SE_FN_LCASE, "LCASE", SE_FN_LCASE, AE_FN_DESC_COPY_OR_NEW),
    SfrRow(SE_FN_LEFT, "LEFT", 2, {SFR_CHAR, SFR_EXACT}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1, SFR_INT}),
    SfrRow(SE_FN_LENGTH, "LENGTH", 1, {SFR_CHAR}, {}, SFR_INT, AE_FN_DESC_NONE, {SFR_VIEW1}),
    SfrCoerced(SfrRow(SE_FN_LOCATE2, "LOCATE", 2, {SFR_CHAR, SFR_CHAR}, {}, SFR_INT, AE_FN_DESC_NONE,
                      {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2)}),
               1, 2),
    SfrCoerced(SfrRow(SE_FN_LOCATE3, "LOCATE", 3, {SFR_CHAR, SFR_CHAR, SFR_EXACT}, {}, SFR_INT,
                      AE_FN_DESC_NONE, {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2), SFR_INT}),
               1, 2),
    SfrRow(SE_FN_LTRIM, "LTRIM", 1, {SFR_CHAR}, {}, SFR_VIEW1, AE_FN_DESC_COPY, {SFR_VIEW1}),
    SfrRow(SE_FN_REPEAT, "REPEAT", 2, {SFR_CHAR, SFR_INTEGER}, {SFR_NO_LIT, SFR_INT_LIT},
           SfrOf(AE_FN_TYPE_AT_LEAST_4096, 1), AE_FN_DESC_COPY, {SFR_VIEW1, SFR_INT}),
    SfrCoerced(
        SfrRow(SE_FN_REPLACE, "REPLACE", 3, {SFR_CHAR, SFR_CHAR, SFR_CHAR}, {}, SfrOf(AE_FN_TYPE_REPLACE),
               AE_FN_DESC_REPLACE,
               {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2), SfrOf(AE_FN_TYPE_COERCED, 3)}),
        1, 2),
    SfrRow(SE_FN_RIGHT, "RIGHT", 2, {SFR_CHAR, SFR_EXACT}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1, SFR_INT}),
    SfrRow(SE_FN_RTRIM, "RTRIM", 1, {SFR_CHAR}, {}, SFR_VIEW1, AE_FN_DESC_COPY, {SFR_VIEW1}),
    SfrRow(SE_FN_SOUNDEX, "SOUNDEX", 1, {SFR_CHAR}, {}, SfrCharacter(SQL_CHAR, 4), AE_FN_DESC_COPY,
           {SFR_VIEW1}),
    SfrRow(SE_FN_SPACE, "SPACE", 1, {SFR_EXACT}, {SFR_INT_LIT}, SfrCharacter(SQL_WCHAR, 256), AE_FN_DESC_NEW,
           {SFR_INT}),
    SfrRow(SE_FN_SUBSTRING3, "SUBSTRING", 3, {SFR_CHAR, SFR_EXACT, SFR_EXACT}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1, SFR_INT, SFR_INT}),
    SfrRow(SE_FN_SUBSTRING2, "SUBSTRING", 2, {SFR_CHAR, SFR_EXACT}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1, SFR_INT}),
    SfrCaseMapping(SE_FN_UCASE, "UCASE", SE_FN_UCASE, AE_FN_DESC_COPY),
    SfrNoArgs(SE_FN_CURDATE, "CURDATE", SfrPlain(SQL_TYPE_DATE)),
    SfrNoArgs(SE_FN_CURTIME, "CURTIME", SfrPlain(SQL_TYPE_TIME)),
    SfrNoArgs(SE_FN_CURRENT_DATE, "CURRENT_DATE", SfrPlain(SQL_TYPE_DATE)),
    SfrNoArgs(SE_FN_CURRENT_TIME, "CURRENT_TIME", SfrPlain(SQL_TYPE_TIME)),
    SfrNoArgs(SE_FN_CURRENT_TIMESTAMP, "CURRENT_TIMESTAMP", SFR_TIMESTAMP),
    SfrRow(SE_FN_CURRENT_TIMESTAMP1, "CURRENT_TIMESTAMP", 1, {SFR_EXACT}, {SFR_INT_LIT},
           SfrOf(AE_FN_TYPE_LITERAL_PRECISION, 1), AE_FN_DESC_NONE, {SFR_INT}),
    SfrRow(SE_FN_DAYNAME, "DAYNAME", 1, {SFR_DATE}, {SFR_TS_LIT}, SfrCharacter(SQL_WCHAR, 64), AE_FN_DESC_NEW,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFMONTH, "DAYOFMONTH", 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFWEEK, "DAYOFWEEK", 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFYEAR, "DAYOFYEAR", 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_HOUR, "HOUR", 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MINUTE, "MINUTE", 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MONTH, "MONTH", 1, {SFR_DATE}, {}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MONTHNAME, "MONTHNAME", 1, {SFR_DATE}, {}, SfrCharacter(SQL_WCHAR, 64), AE_FN_DESC_NEW,
           {SFR_TIMESTAMP}),
    SfrNoArgs(SE_FN_NOW, "NOW", SFR_TIMESTAMP),
    SfrRow(SE_FN_QUARTER, "QUARTER", 1, {SFR_DATE}, {}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_SECOND, "SECOND", 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrWithArgRule(
        SfrRow(SE_FN_TIMESTAMPADD, "TIMESTAMPADD", 3, {SFR_ANY, SFR_INTEGER, SFR_DATETIME},
               {SFR_NO_LIT, SFR_BIGINT_LIT, SFR_TS_LIT}, SfrOf(AE_FN_TYPE_TIMESTAMPADD), AE_FN_DESC_NONE,
               {SfrCharacter(SQL_CHAR, 256), SfrPlain(SQL_BIGINT), SfrOf(AE_FN_TYPE_TIMESTAMP_OF, 3)}),
        AE_FN_ARGS_INTERVAL_KEYWORD),
    SfrWithArgRule(SfrRow(SE_FN_TIMESTAMPDIFF, "TIMESTAMPDIFF", 3, {SFR_ANY, SFR_DATETIME, SFR_DATETIME},
                          {SFR_NO_LIT, SFR_TS_LIT, SFR_TS_LIT}, SfrPlain(SQL_BIGINT), AE_FN_DESC_NONE,
                          {SfrCharacter(SQL_CHAR, 256), SfrOf(AE_FN_TYPE_TIMESTAMP_PRECISION, 0, 9),
                           SfrOf(AE_FN_TYPE_TIMESTAMP_PRECISION, 0, 9)}),
                   AE_FN_ARGS_INTERVAL_KEYWORD),
    SfrRow(SE_FN_WEEK, "WEEK", 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_WEEK_ISO, "WEEK_ISO", 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_YEAR, "YEAR", 1, {SFR_DATE}, {}, SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_ABS, "ABS", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_NUMBER1, AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrDomain(SE_FN_ACOS, "ACOS", AE_FN_DOMAIN_ACOS, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_ASIN, "ASIN", AE_FN_DOMAIN_ASIN, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrRow(SE_FN_ATAN, "ATAN", 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_ATAN2, "ATAN2", AE_FN_DOMAIN_ATAN2, {SFR_APPROX, SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE, SFR_DOUBLE}),
    SfrRow(SE_FN_CEILING, "CEILING", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_CARRY1, AE_FN_DESC_NONE,
           {SFR_NUMBER1}),
    SfrRow(SE_FN_COS, "COS", 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_COT, "COT", AE_FN_DOMAIN_COT, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrRow(SE_FN_DEGREES, "DEGREES", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE,
           {SFR_DOUBLE}),
    SfrRow(SE_FN_EXP, "EXP", 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrRow(SE_FN_FLOOR, "FLOOR", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_CARRY1, AE_FN_DESC_NONE,
           {SFR_NUMBER1}),
    SfrDomain(SE_FN_LOG, "LOG", AE_FN_DOMAIN_LOG, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_LOG10, "LOG10", AE_FN_DOMAIN_LOG10, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_MOD, "MOD", AE_FN_DOMAIN_MOD, {SFR_NUMERIC, SFR_NUMERIC}, SfrOf(AE_FN_TYPE_MOD),
              {SFR_RESULT, SFR_RESULT}),
    SfrNoArgs(SE_FN_PI, "PI", SFR_DOUBLE),
    SfrDomain(SE_FN_POWER, "POWER", AE_FN_DOMAIN_POWER, {SFR_NUMERIC, SFR_INTEGER}, SFR_DOUBLE,
              {SFR_DOUBLE, SFR_INT}),
    SfrRow(SE_FN_RADIANS, "RADIANS", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE,
           {SFR_DOUBLE}),
    SfrNoArgs(SE_FN_RAND0, "RAND", SFR_DOUBLE),
    SfrRow(SE_FN_RAND1, "RAND", 1, {SFR_INTEGER}, {SFR_INT_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_INT}),
    SfrRow(SE_FN_ROUND, "ROUND", 2, {SFR_NUMERIC, SFR_INTEGER}, {SFR_REAL_LIT, SFR_INT_LIT}, SFR_CARRY1,
           AE_FN_DESC_NONE, {SFR_NUMBER1, SFR_INT}),
    // The result is of the type the argument is read in: a marker's DOUBLE whatever it is bound to.
    SfrRow(SE_FN_SIGN, "SIGN", 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_NUMBER1, AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrRow(SE_FN_SIN, "SIN", 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_SQRT, "SQRT", AE_FN_DOMAIN_SQRT, {SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE}),
    SfrRow(SE_FN_TAN, "TAN", 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrRow(SE_FN_TRUNCATE, "TRUNCATE", 2, {SFR_NUMERIC, SFR_INTEGER}, {SFR_REAL_LIT, SFR_INT_LIT},
           SFR_NUMBER1, AE_FN_DESC_NONE, {SFR_NUMBER1, SFR_INT}),
    SfrNoArgs(SE_FN_DATABASE, "DATABASE", SfrCharacter(SQL_WCHAR, 31), AE_FN_DESC_NEW),
    SfrWithArgRule(SfrRow(SE_FN_IFNULL, "IFNULL", 2, {}, {}, SfrOf(AE_FN_TYPE_IFNULL), AE_FN_DESC_NONE,
                          {SFR_RESULT, SFR_RESULT}),
                   AE_FN_ARGS_IFNULL),
    SfrNoArgs(SE_FN_NULL, "NULL", SfrOf(AE_FN_TYPE_NULL), AE_FN_DESC_NEW),
    SfrNoArgs(SE_FN_USER, "USER", SfrCharacter(SQL_WCHAR, 128), AE_FN_DESC_NEW),
    SfrWithArgRule(SfrNoArgs(SE_FN_CONVERT, "CONVERT", SfrNone()), AE_FN_ARGS_NOT_IN_CATALOGUE),
    SfrWithArgRule(SfrNoArgs(SE_FN_CAST, "CAST", SfrNone()), AE_FN_ARGS_NOT_IN_CATALOGUE),
    SfrCaseMapping(SE_FN_LOWER, "LOWER", SE_FN_LCASE, AE_FN_DESC_COPY_OR_NEW),
    SfrCaseMapping(SE_FN_UPPER, "UPPER", SE_FN_UCASE, AE_FN_DESC_COPY),
};
} // namespace

const AEScalarFnRule* AEGetScalarFnRules()
{
    return SFR_RULES;
}

const AEScalarFnRule& AEGetScalarFnRule(SEScalarFnID in_id)
{
    if ((in_id < 0) || (static_cast<korva_uint32>(in_id) >= AE_SCALAR_FN_RULE_COUNT))
    {
        PSThrow::InvalidArgument("AEBuilder/Value/AEScalarFnRule", __LINE__);
    }
    return SFR_RULES[in_id];
}

} // namespace SQLEngine
} // namespace Korva
