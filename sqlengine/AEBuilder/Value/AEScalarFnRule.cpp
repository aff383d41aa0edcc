#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"

#include "SQLEngine/Parser/PSThrow.h"

#include <array>
#include <initializer_list>
#include <iterator>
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

// The function's bit in an SQLGetInfo mask.
constexpr AEFnInfoBit SfrString(korva_uint32 in_bit)
{
    return {SQL_STRING_FUNCTIONS, in_bit};
}
constexpr AEFnInfoBit SfrNumeric(korva_uint32 in_bit)
{
    return {SQL_NUMERIC_FUNCTIONS, in_bit};
}
constexpr AEFnInfoBit SfrTimeDate(korva_uint32 in_bit)
{
    return {SQL_TIMEDATE_FUNCTIONS, in_bit};
}
constexpr AEFnInfoBit SfrSystem(korva_uint32 in_bit)
{
    return {SQL_SYSTEM_FUNCTIONS, in_bit};
}
constexpr AEFnInfoBit SfrConvert(korva_uint32 in_bit)
{
    return {SQL_CONVERT_FUNCTIONS, in_bit};
}
// A function no SQLGetInfo mask has a bit for (WEEK_ISO, NULL, LOWER, UPPER).
constexpr AEFnInfoBit SFR_NO_INFO = {0, 0};

// A function whose arguments are only checked by kind and literal (most of them).
constexpr AEScalarFnRule SfrRow(SEScalarFnID in_id, const char* in_name, AEFnInfoBit in_info,
                                korva_uint8 in_count, std::initializer_list<SEFnArgType> in_kinds,
                                std::initializer_list<AEFnLiteralCheck> in_literals, AEFnTypeSpec in_result,
                                AEFnDescription in_description,
                                std::initializer_list<AEFnTypeSpec> in_expected)
{
    AEScalarFnRule rule{in_id,
                        in_name,
                        in_info,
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
constexpr AEScalarFnRule SfrNoArgs(SEScalarFnID in_id, const char* in_name, AEFnInfoBit in_info,
                                   AEFnTypeSpec in_result, AEFnDescription in_description = AE_FN_DESC_NONE)
{
    return SfrRow(in_id, in_name, in_info, 0, {}, {}, in_result, in_description, {});
}

// A numeric function whose literal arguments go through its domain check.
constexpr AEScalarFnRule SfrDomain(SEScalarFnID in_id, const char* in_name, AEFnInfoBit in_info,
                                   AEFnDomain in_domain, std::initializer_list<SEFnArgType> in_kinds,
                                   AEFnTypeSpec in_result, std::initializer_list<AEFnTypeSpec> in_expected)
{
    AEScalarFnRule rule = SfrRow(in_id, in_name, in_info, static_cast<korva_uint8>(in_kinds.size()), in_kinds,
                                 {}, in_result, AE_FN_DESC_NONE, in_expected);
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
constexpr AEScalarFnRule SfrCaseMapping(SEScalarFnID in_id, const char* in_name, AEFnInfoBit in_info,
                                        SEScalarFnID in_typeErrorId, AEFnDescription in_description)
{
    AEScalarFnRule rule =
        SfrRow(in_id, in_name, in_info, 1, {SFR_CHAR}, {}, SFR_VIEW1, in_description, {SFR_VIEW1});
    rule.m_typeErrorId = in_typeErrorId;
    rule.m_namedAsWritten = true;
    return rule;
}

constexpr AEScalarFnRule SfrWithArgRule(AEScalarFnRule in_rule, AEFnArgRule in_argRule)
{
    in_rule.m_argRule = in_argRule;
    return in_rule;
}

// One row per function id, at the id's place.
constexpr AEScalarFnRule SFR_RULES[] = {
    SfrRow(SE_FN_ASCII, "ASCII", SfrString(SQL_FN_STR_ASCII), 1, {SFR_CHAR}, {}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_VIEW1}),
    SfrRow(SE_FN_CHAR, "CHAR", SfrString(SQL_FN_STR_CHAR), 1, {SFR_INTEGER}, {SFR_INT_LIT},
           SfrCharacter(SQL_CHAR, 1), AE_FN_DESC_NONE, {SFR_INT}),
    SfrCoerced(SfrRow(SE_FN_CONCAT, "CONCAT", SfrString(SQL_FN_STR_CONCAT), 2, {SFR_CHAR, SFR_CHAR}, {},
                      SfrOf(AE_FN_TYPE_COERCED_SUM), AE_FN_DESC_COERCED,
                      {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2)}),
               1, 2, SE_OP_CONCAT),
    SfrCoerced(SfrRow(SE_FN_INSERT, "INSERT", SfrString(SQL_FN_STR_INSERT), 4,
                      {SFR_CHAR, SFR_EXACT, SFR_EXACT, SFR_CHAR}, {}, SfrOf(AE_FN_TYPE_COERCED_SUM),
                      AE_FN_DESC_COERCED,
                      {SfrOf(AE_FN_TYPE_COERCED, 1), SFR_INT, SFR_INT, SfrOf(AE_FN_TYPE_COERCED, 4)}),
               1, 4, SE_OP_INSERT),
    SfrCaseMapping(SE_FN_LCASE, "LCASE", SfrString(SQL_FN_STR_LCASE), SE_FN_LCASE, AE_FN_DESC_COPY_OR_NEW),
    SfrRow(SE_FN_LEFT, "LEFT", SfrString(SQL_FN_STR_LEFT), 2, {SFR_CHAR, SFR_EXACT}, {}, SFR_VIEW1,
           AE_FN_DESC_COPY, {SFR_VIEW1, SFR_INT}),
    SfrRow(SE_FN_LENGTH, "LENGTH", SfrString(SQL_FN_STR_LENGTH), 1, {SFR_CHAR}, {}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_VIEW1}),
    SfrCoerced(SfrRow(SE_FN_LOCATE2, "LOCATE", SfrString(SQL_FN_STR_LOCATE_2), 2, {SFR_CHAR, SFR_CHAR}, {},
                      SFR_INT, AE_FN_DESC_NONE, {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2)}),
               1, 2),
    SfrCoerced(SfrRow(SE_FN_LOCATE3, "LOCATE", SfrString(SQL_FN_STR_LOCATE), 3,
                      {SFR_CHAR, SFR_CHAR, SFR_EXACT}, {}, SFR_INT, AE_FN_DESC_NONE,
                      {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2), SFR_INT}),
               1, 2),
    SfrRow(SE_FN_LTRIM, "LTRIM", SfrString(SQL_FN_STR_LTRIM), 1, {SFR_CHAR}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1}),
    SfrRow(SE_FN_REPEAT, "REPEAT", SfrString(SQL_FN_STR_REPEAT), 2, {SFR_CHAR, SFR_INTEGER},
           {SFR_NO_LIT, SFR_INT_LIT}, SfrOf(AE_FN_TYPE_AT_LEAST_4096, 1), AE_FN_DESC_COPY,
           {SFR_VIEW1, SFR_INT}),
    SfrCoerced(
        SfrRow(SE_FN_REPLACE, "REPLACE", SfrString(SQL_FN_STR_REPLACE), 3, {SFR_CHAR, SFR_CHAR, SFR_CHAR}, {},
               SfrOf(AE_FN_TYPE_REPLACE), AE_FN_DESC_REPLACE,
               {SfrOf(AE_FN_TYPE_COERCED, 1), SfrOf(AE_FN_TYPE_COERCED, 2), SfrOf(AE_FN_TYPE_COERCED, 3)}),
        1, 2),
    SfrRow(SE_FN_RIGHT, "RIGHT", SfrString(SQL_FN_STR_RIGHT), 2, {SFR_CHAR, SFR_EXACT}, {}, SFR_VIEW1,
           AE_FN_DESC_COPY, {SFR_VIEW1, SFR_INT}),
    SfrRow(SE_FN_RTRIM, "RTRIM", SfrString(SQL_FN_STR_RTRIM), 1, {SFR_CHAR}, {}, SFR_VIEW1, AE_FN_DESC_COPY,
           {SFR_VIEW1}),
    SfrRow(SE_FN_SOUNDEX, "SOUNDEX", SfrString(SQL_FN_STR_SOUNDEX), 1, {SFR_CHAR}, {},
           SfrCharacter(SQL_CHAR, 4), AE_FN_DESC_COPY, {SFR_VIEW1}),
    SfrRow(SE_FN_SPACE, "SPACE", SfrString(SQL_FN_STR_SPACE), 1, {SFR_EXACT}, {SFR_INT_LIT},
           SfrCharacter(SQL_WCHAR, 256), AE_FN_DESC_NEW, {SFR_INT}),
    SfrRow(SE_FN_SUBSTRING3, "SUBSTRING", SfrString(SQL_FN_STR_SUBSTRING), 3,
           {SFR_CHAR, SFR_EXACT, SFR_EXACT}, {}, SFR_VIEW1, AE_FN_DESC_COPY, {SFR_VIEW1, SFR_INT, SFR_INT}),
    SfrRow(SE_FN_SUBSTRING2, "SUBSTRING", SfrString(SQL_FN_STR_SUBSTRING), 2, {SFR_CHAR, SFR_EXACT}, {},
           SFR_VIEW1, AE_FN_DESC_COPY, {SFR_VIEW1, SFR_INT}),
    SfrCaseMapping(SE_FN_UCASE, "UCASE", SfrString(SQL_FN_STR_UCASE), SE_FN_UCASE, AE_FN_DESC_COPY),
    SfrNoArgs(SE_FN_CURDATE, "CURDATE", SfrTimeDate(SQL_FN_TD_CURDATE), SfrPlain(SQL_TYPE_DATE)),
    SfrNoArgs(SE_FN_CURTIME, "CURTIME", SfrTimeDate(SQL_FN_TD_CURTIME), SfrPlain(SQL_TYPE_TIME)),
    SfrNoArgs(SE_FN_CURRENT_DATE, "CURRENT_DATE", SfrTimeDate(SQL_FN_TD_CURRENT_DATE),
              SfrPlain(SQL_TYPE_DATE)),
    SfrNoArgs(SE_FN_CURRENT_TIME, "CURRENT_TIME", SfrTimeDate(SQL_FN_TD_CURRENT_TIME),
              SfrPlain(SQL_TYPE_TIME)),
    SfrNoArgs(SE_FN_CURRENT_TIMESTAMP, "CURRENT_TIMESTAMP", SfrTimeDate(SQL_FN_TD_CURRENT_TIMESTAMP),
              SFR_TIMESTAMP),
    SfrRow(SE_FN_CURRENT_TIMESTAMP1, "CURRENT_TIMESTAMP", SfrTimeDate(SQL_FN_TD_CURRENT_TIMESTAMP), 1,
           {SFR_EXACT}, {SFR_INT_LIT}, SfrOf(AE_FN_TYPE_LITERAL_PRECISION, 1), AE_FN_DESC_NONE, {SFR_INT}),
    SfrRow(SE_FN_DAYNAME, "DAYNAME", SfrTimeDate(SQL_FN_TD_DAYNAME), 1, {SFR_DATE}, {SFR_TS_LIT},
           SfrCharacter(SQL_WCHAR, 64), AE_FN_DESC_NEW, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFMONTH, "DAYOFMONTH", SfrTimeDate(SQL_FN_TD_DAYOFMONTH), 1, {SFR_DATE}, {SFR_TS_LIT},
           SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFWEEK, "DAYOFWEEK", SfrTimeDate(SQL_FN_TD_DAYOFWEEK), 1, {SFR_DATE}, {SFR_TS_LIT},
           SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_DAYOFYEAR, "DAYOFYEAR", SfrTimeDate(SQL_FN_TD_DAYOFYEAR), 1, {SFR_DATE}, {SFR_TS_LIT},
           SFR_INT, AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_HOUR, "HOUR", SfrTimeDate(SQL_FN_TD_HOUR), 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT,
           AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MINUTE, "MINUTE", SfrTimeDate(SQL_FN_TD_MINUTE), 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT,
           AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MONTH, "MONTH", SfrTimeDate(SQL_FN_TD_MONTH), 1, {SFR_DATE}, {}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_MONTHNAME, "MONTHNAME", SfrTimeDate(SQL_FN_TD_MONTHNAME), 1, {SFR_DATE}, {},
           SfrCharacter(SQL_WCHAR, 64), AE_FN_DESC_NEW, {SFR_TIMESTAMP}),
    SfrNoArgs(SE_FN_NOW, "NOW", SfrTimeDate(SQL_FN_TD_NOW), SFR_TIMESTAMP),
    SfrRow(SE_FN_QUARTER, "QUARTER", SfrTimeDate(SQL_FN_TD_QUARTER), 1, {SFR_DATE}, {}, SFR_INT,
           AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_SECOND, "SECOND", SfrTimeDate(SQL_FN_TD_SECOND), 1, {SFR_TIME}, {SFR_TS_LIT}, SFR_INT,
           AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrWithArgRule(
        SfrRow(SE_FN_TIMESTAMPADD, "TIMESTAMPADD", SfrTimeDate(SQL_FN_TD_TIMESTAMPADD), 3,
               {SFR_ANY, SFR_INTEGER, SFR_DATETIME}, {SFR_NO_LIT, SFR_BIGINT_LIT, SFR_TS_LIT},
               SfrOf(AE_FN_TYPE_TIMESTAMPADD), AE_FN_DESC_NONE,
               {SfrCharacter(SQL_CHAR, 256), SfrPlain(SQL_BIGINT), SfrOf(AE_FN_TYPE_TIMESTAMP_OF, 3)}),
        AE_FN_ARGS_INTERVAL_KEYWORD),
    SfrWithArgRule(SfrRow(SE_FN_TIMESTAMPDIFF, "TIMESTAMPDIFF", SfrTimeDate(SQL_FN_TD_TIMESTAMPDIFF), 3,
                          {SFR_ANY, SFR_DATETIME, SFR_DATETIME}, {SFR_NO_LIT, SFR_TS_LIT, SFR_TS_LIT},
                          SfrPlain(SQL_BIGINT), AE_FN_DESC_NONE,
                          {SfrCharacter(SQL_CHAR, 256), SfrOf(AE_FN_TYPE_TIMESTAMP_PRECISION, 0, 9),
                           SfrOf(AE_FN_TYPE_TIMESTAMP_PRECISION, 0, 9)}),
                   AE_FN_ARGS_INTERVAL_KEYWORD),
    SfrRow(SE_FN_WEEK, "WEEK", SfrTimeDate(SQL_FN_TD_WEEK), 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT,
           AE_FN_DESC_NONE, {SFR_TIMESTAMP}),
    SfrRow(SE_FN_WEEK_ISO, "WEEK_ISO", SFR_NO_INFO, 1, {SFR_DATE}, {SFR_TS_LIT}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_YEAR, "YEAR", SfrTimeDate(SQL_FN_TD_YEAR), 1, {SFR_DATE}, {}, SFR_INT, AE_FN_DESC_NONE,
           {SFR_TIMESTAMP}),
    SfrRow(SE_FN_ABS, "ABS", SfrNumeric(SQL_FN_NUM_ABS), 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_NUMBER1,
           AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrDomain(SE_FN_ACOS, "ACOS", SfrNumeric(SQL_FN_NUM_ACOS), AE_FN_DOMAIN_ACOS, {SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE}),
    SfrDomain(SE_FN_ASIN, "ASIN", SfrNumeric(SQL_FN_NUM_ASIN), AE_FN_DOMAIN_ASIN, {SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE}),
    SfrRow(SE_FN_ATAN, "ATAN", SfrNumeric(SQL_FN_NUM_ATAN), 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_ATAN2, "ATAN2", SfrNumeric(SQL_FN_NUM_ATAN2), AE_FN_DOMAIN_ATAN2,
              {SFR_APPROX, SFR_APPROX}, SFR_DOUBLE, {SFR_DOUBLE, SFR_DOUBLE}),
    SfrRow(SE_FN_CEILING, "CEILING", SfrNumeric(SQL_FN_NUM_CEILING), 1, {SFR_NUMERIC}, {SFR_REAL_LIT},
           SFR_CARRY1, AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrRow(SE_FN_COS, "COS", SfrNumeric(SQL_FN_NUM_COS), 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_COT, "COT", SfrNumeric(SQL_FN_NUM_COT), AE_FN_DOMAIN_COT, {SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE}),
    SfrRow(SE_FN_DEGREES, "DEGREES", SfrNumeric(SQL_FN_NUM_DEGREES), 1, {SFR_NUMERIC}, {SFR_REAL_LIT},
           SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrRow(SE_FN_EXP, "EXP", SfrNumeric(SQL_FN_NUM_EXP), 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrRow(SE_FN_FLOOR, "FLOOR", SfrNumeric(SQL_FN_NUM_FLOOR), 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_CARRY1,
           AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrDomain(SE_FN_LOG, "LOG", SfrNumeric(SQL_FN_NUM_LOG), AE_FN_DOMAIN_LOG, {SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE}),
    SfrDomain(SE_FN_LOG10, "LOG10", SfrNumeric(SQL_FN_NUM_LOG10), AE_FN_DOMAIN_LOG10, {SFR_APPROX},
              SFR_DOUBLE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_MOD, "MOD", SfrNumeric(SQL_FN_NUM_MOD), AE_FN_DOMAIN_MOD, {SFR_NUMERIC, SFR_NUMERIC},
              SfrOf(AE_FN_TYPE_MOD), {SFR_RESULT, SFR_RESULT}),
    SfrNoArgs(SE_FN_PI, "PI", SfrNumeric(SQL_FN_NUM_PI), SFR_DOUBLE),
    SfrDomain(SE_FN_POWER, "POWER", SfrNumeric(SQL_FN_NUM_POWER), AE_FN_DOMAIN_POWER,
              {SFR_NUMERIC, SFR_INTEGER}, SFR_DOUBLE, {SFR_DOUBLE, SFR_INT}),
    SfrRow(SE_FN_RADIANS, "RADIANS", SfrNumeric(SQL_FN_NUM_RADIANS), 1, {SFR_NUMERIC}, {SFR_REAL_LIT},
           SFR_DOUBLE, AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrNoArgs(SE_FN_RAND0, "RAND", SfrNumeric(SQL_FN_NUM_RAND), SFR_DOUBLE),
    SfrRow(SE_FN_RAND1, "RAND", SfrNumeric(SQL_FN_NUM_RAND), 1, {SFR_INTEGER}, {SFR_INT_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_INT}),
    SfrRow(SE_FN_ROUND, "ROUND", SfrNumeric(SQL_FN_NUM_ROUND), 2, {SFR_NUMERIC, SFR_INTEGER},
           {SFR_REAL_LIT, SFR_INT_LIT}, SFR_CARRY1, AE_FN_DESC_NONE, {SFR_NUMBER1, SFR_INT}),
    // The result is of the type the argument is read in: a marker's DOUBLE whatever it is bound to.
    SfrRow(SE_FN_SIGN, "SIGN", SfrNumeric(SQL_FN_NUM_SIGN), 1, {SFR_NUMERIC}, {SFR_REAL_LIT}, SFR_NUMBER1,
           AE_FN_DESC_NONE, {SFR_NUMBER1}),
    SfrRow(SE_FN_SIN, "SIN", SfrNumeric(SQL_FN_NUM_SIN), 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrDomain(SE_FN_SQRT, "SQRT", SfrNumeric(SQL_FN_NUM_SQRT), AE_FN_DOMAIN_SQRT, {SFR_APPROX}, SFR_DOUBLE,
              {SFR_DOUBLE}),
    SfrRow(SE_FN_TAN, "TAN", SfrNumeric(SQL_FN_NUM_TAN), 1, {SFR_APPROX}, {SFR_REAL_LIT}, SFR_DOUBLE,
           AE_FN_DESC_NONE, {SFR_DOUBLE}),
    SfrRow(SE_FN_TRUNCATE, "TRUNCATE", SfrNumeric(SQL_FN_NUM_TRUNCATE), 2, {SFR_NUMERIC, SFR_INTEGER},
           {SFR_REAL_LIT, SFR_INT_LIT}, SFR_NUMBER1, AE_FN_DESC_NONE, {SFR_NUMBER1, SFR_INT}),
    SfrNoArgs(SE_FN_DATABASE, "DATABASE", SfrSystem(SQL_FN_SYS_DBNAME), SfrCharacter(SQL_WCHAR, 31),
              AE_FN_DESC_NEW),
    SfrWithArgRule(SfrRow(SE_FN_IFNULL, "IFNULL", SfrSystem(SQL_FN_SYS_IFNULL), 2, {}, {},
                          SfrOf(AE_FN_TYPE_IFNULL), AE_FN_DESC_NONE, {SFR_RESULT, SFR_RESULT}),
                   AE_FN_ARGS_IFNULL),
    SfrNoArgs(SE_FN_NULL, "NULL", SFR_NO_INFO, SfrOf(AE_FN_TYPE_NULL), AE_FN_DESC_NEW),
    SfrNoArgs(SE_FN_USER, "USER", SfrSystem(SQL_FN_SYS_USERNAME), SfrCharacter(SQL_WCHAR, 128),
              AE_FN_DESC_NEW),
    SfrWithArgRule(SfrNoArgs(SE_FN_CONVERT, "CONVERT", SfrConvert(SQL_FN_CVT_CONVERT), SfrNone()),
                   AE_FN_ARGS_NOT_IN_CATALOGUE),
    SfrWithArgRule(SfrNoArgs(SE_FN_CAST, "CAST", SfrConvert(SQL_FN_CVT_CAST), SfrNone()),
                   AE_FN_ARGS_NOT_IN_CATALOGUE),
    SfrCaseMapping(SE_FN_LOWER, "LOWER", SFR_NO_INFO, SE_FN_LCASE, AE_FN_DESC_COPY_OR_NEW),
    SfrCaseMapping(SE_FN_UPPER, "UPPER", SFR_NO_INFO, SE_FN_UCASE, AE_FN_DESC_COPY),
};

static_assert(std::size(SFR_RULES) == SE_FN_UNKNOWN,
              "a catalogue row for every function id, none beyond them");

constexpr bool SfrSameName(const char* in_left, const char* in_right)
{
    for (; (*in_left != '\0') && (*in_left == *in_right); ++in_left, ++in_right)
    {
    }
    return *in_left == *in_right;
}

// A row's name is its id's SQL name or, for a form of a function with two, the name both forms
// share followed by the form's argument count (LOCATE for LOCATE2; CURRENT_TIMESTAMP's form without
// arguments has the plain name).
constexpr bool SfrNamedAsItsId(const AEScalarFnRule& in_row, const char* in_idName)
{
    const char* name = in_row.m_name;
    for (; (*name != '\0') && (*name == *in_idName); ++name, ++in_idName)
    {
    }
    if (*name != '\0')
    {
        return false;
    }
    return (*in_idName == '\0') ||
           ((in_idName[0] == static_cast<char>('0' + in_row.m_argCount)) && (in_idName[1] == '\0'));
}

// The first row away from its id's place, named otherwise than its id, or under a name that more
// than two rows have or that another row of the same argument count has; the row count when none is.
constexpr korva_uint32 SfrFirstRowUnlikeItsId()
{
    for (korva_uint32 i = 0; i < std::size(SFR_RULES); ++i)
    {
        const AEScalarFnRule& row = SFR_RULES[i];
        if ((static_cast<korva_uint32>(row.m_id) != i) || !SfrNamedAsItsId(row, SE_SCALAR_FN_NAMES[i]))
        {
            return i;
        }
        korva_uint32 sharing = 0;
        for (const AEScalarFnRule& other : SFR_RULES)
        {
            if (SfrSameName(other.m_name, row.m_name))
            {
                ++sharing;
                if ((other.m_id != row.m_id) && (other.m_argCount == row.m_argCount))
                {
                    return i;
                }
            }
        }
        if (sharing > 2)
        {
            return i;
        }
    }
    return std::size(SFR_RULES);
}
static_assert(SfrFirstRowUnlikeItsId() == std::size(SFR_RULES),
              "each catalogue row at its id's place and named as its id (the compiler names the first row "
              "that is not)");

// For each row the id of its function's other form, SE_FN_UNKNOWN for a function of one form.
constexpr std::array<SEScalarFnID, std::size(SFR_RULES)> SfrOtherForms()
{
    std::array<SEScalarFnID, std::size(SFR_RULES)> forms{};
    for (korva_uint32 i = 0; i < std::size(SFR_RULES); ++i)
    {
        forms[i] = SE_FN_UNKNOWN;
        for (const AEScalarFnRule& other : SFR_RULES)
        {
            if ((other.m_id != SFR_RULES[i].m_id) && SfrSameName(other.m_name, SFR_RULES[i].m_name))
            {
                forms[i] = other.m_id;
            }
        }
    }
    return forms;
}
constexpr std::array<SEScalarFnID, std::size(SFR_RULES)> SFR_OTHER_FORMS = SfrOtherForms();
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

SEScalarFnID AEGetOtherScalarFnForm(SEScalarFnID in_id)
{
    return SFR_OTHER_FORMS[AEGetScalarFnRule(in_id).m_id];
}

} // namespace SQLEngine
} // namespace Korva
