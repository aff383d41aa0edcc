/*
 * Types scalar-function calls by the catalogue's rows and checks their arguments against the same
 * rows. MakeNewMetadata refuses unknown names and passes the typing to AEScalarFnCallTypes;
 * ValidateMetadata then tests argument types, literal texts and literal domains, in that order.
 * CONVERT and CAST branch off to AEConversionFnRules before a row is looked up. Errors of the
 * statement raise SESqlErrorException, while a row marked as outside the catalogue raises
 * SELogicErrorException. Nothing is kept between calls but a static fallback coercion handler.
 */
#include "sqlengine/AEBuilder/Value/AEScalarFnMetadataFactory.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "SQLEngine/SEScalarFnID.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AEBuilder/Value/AEConversionFnRules.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnArgs.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnCallTypes.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/NumberConverter.h"
#include "support/ProductException.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <limits>

namespace Korva
{
namespace SQLEngine
{
using DSI::DSIColumnMetadata;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
// Goes into internal errors together with a line number.
const char* const SFM_SOURCE = "AEBuilder/Value/AEScalarFnMetadataFactory";

// Longest fixed-length and varying-length results of the character rule.
const korva_uint32 SFM_FIXED_MAX = 256;
// Lengths up to 256 take the fixed form, 257 to 4097 the varying form and 4098 upwards the long
// form, for narrow and wide text alike.
const korva_uint32 SFM_VARYING_MAX = 4097;

// The SQL types each argument kind is tried against, in order.
struct SfmKindTypes
{
    // How many slots of m_types are filled. The rest are zero, which is a type code of its own in
    // ODBC, so a loop must stop at this count.
    korva_uint8 m_count;
    korva_int16 m_types[17];
};

// ValidateArgumentType indexes this array with the kind itself, so the entries must stand in the
// order of the enumeration, and a new kind needs its entry at the matching place. SE_FN_ARG_ANY
// has none and is answered before the lookup.
const SfmKindTypes SFM_KIND_TYPES[] = {
    // SE_FN_ARG_CHAR
    {6, {SQL_CHAR, SQL_VARCHAR, SQL_LONGVARCHAR, SQL_WCHAR, SQL_WVARCHAR, SQL_WLONGVARCHAR}},
    // SE_FN_ARG_NUMERIC
    {2, {SQL_NUMERIC, SQL_DECIMAL}},
    // SE_FN_ARG_APPROX_NUMERIC
    {2, {SQL_FLOAT, SQL_REAL}},
    // SE_FN_ARG_INTEGER
    {4, {SQL_INTEGER, SQL_TINYINT, SQL_SMALLINT, SQL_BIGINT}},
    // SE_FN_ARG_DATE
    {8,
     {SQL_TYPE_DATE, SQL_TYPE_TIMESTAMP, SQL_DATE, SQL_TIMESTAMP, SQL_CHAR, SQL_VARCHAR, SQL_WCHAR,
      SQL_WVARCHAR}},
    // SE_FN_ARG_TIME
    {8,
     {SQL_TYPE_TIME, SQL_TYPE_TIMESTAMP, SQL_TIME, SQL_TIMESTAMP, SQL_CHAR, SQL_VARCHAR, SQL_WCHAR,
      SQL_WVARCHAR}},
    // SE_FN_ARG_DATETIME
    {10,
     {SQL_TYPE_TIMESTAMP, SQL_TYPE_TIME, SQL_TYPE_DATE, SQL_TIMESTAMP, SQL_TIME, SQL_DATE, SQL_CHAR,
      SQL_VARCHAR, SQL_WCHAR, SQL_WVARCHAR}},
    // SE_FN_ARG_INTERVAL
    {17,
     {SQL_INTERVAL_DAY, SQL_INTERVAL_DAY_TO_HOUR, SQL_INTERVAL_DAY_TO_MINUTE, SQL_INTERVAL_DAY_TO_SECOND,
      SQL_INTERVAL_HOUR, SQL_INTERVAL_HOUR_TO_MINUTE, SQL_INTERVAL_HOUR_TO_SECOND, SQL_INTERVAL_MINUTE,
      SQL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL_MONTH, SQL_INTERVAL_SECOND, SQL_INTERVAL_YEAR,
      SQL_INTERVAL_YEAR_TO_MONTH, SQL_CHAR, SQL_VARCHAR, SQL_WCHAR, SQL_WVARCHAR}},
    // SE_FN_ARG_EXACT_NUMERIC
    {4, {SQL_NUMERIC, SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER}},
};

Support::SqlDataTypeUtilities* SfmTypeUtilities()
{
    return Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

korva_wstring SfmNumberText(korva_int32 in_value)
{
    return Support::NumberConverter::ConvertInt32ToWString(in_value);
}

[[noreturn]] void SfmThrowArgCount(const AEScalarFnRule& in_rule, const korva_wstring& in_name)
{
    // The row decides whether the message shows the name as the statement wrote it or as the
    // catalogue spells it.
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                              {in_rule.m_namedAsWritten ? in_name : korva_wstring(in_rule.m_name)});
}

korva_uint32 SfmArgCount(const AEValueList* in_arguments)
{
    return (nullptr == in_arguments) ? 0 : in_arguments->GetChildCount();
}

// A function without arguments takes an absent or empty list; the others exactly their count.
void SfmCheckArgCount(const AEScalarFnRule& in_rule, const korva_wstring& in_name,
                      const AEValueList* in_arguments)
{
    const bool absent = (nullptr == in_arguments);
    if ((absent && (0 != in_rule.m_argCount)) || (SfmArgCount(in_arguments) != in_rule.m_argCount))
    {
        SfmThrowArgCount(in_rule, in_name);
    }
}

// Refuses a call whose rules are not the catalogue's (an internal fault of the caller) or of an
// unknown function (the application's error).
void SfmCheckInCatalogue(const AEScalarFnRule* in_rule, const korva_wstring& in_name, SEScalarFnID in_id,
                         int in_line)
{
    if (SE_FN_UNKNOWN == in_id)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_NAME), {in_name});
    }
    // A null row passes this check; both callers then return without typing or validating the
    // call.
    if ((nullptr != in_rule) && (AE_FN_ARGS_NOT_IN_CATALOGUE == in_rule->m_argRule))
    {
        throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring(SFM_SOURCE), SfmNumberText(in_line)});
    }
}

// CONVERT and CAST name their target type; their rules are not rows of the table.
bool SfmIsConversion(SEScalarFnID in_id)
{
    return (SE_FN_CONVERT == in_id) || (SE_FN_CAST == in_id);
}

// The row of a known id; null for ids past the unknown one, which the catalogue leaves alone.
const AEScalarFnRule* SfmFindRule(SEScalarFnID in_id)
{
    // Both ends are tested so that the table is not asked for a row it does not have.
    if ((in_id < 0) || (static_cast<korva_uint32>(in_id) >= AE_SCALAR_FN_RULE_COUNT))
    {
        return nullptr;
    }
    return &AEGetScalarFnRule(in_id);
}

// The timestamp check of a literal: its text (without a negation's sign) is a date, a time or a
// timestamp.
void SfmCheckTimestampLiteral(AEValueExpr* in_expr)
{
    const korva_wstring& text = AEScalarFnArgs::ThroughNegation(in_expr)->GetAsLiteral()->GetLiteralValue();
    try
    {
        // Constructing the timestamp is the whole check: it raises on a text it cannot read, and
        // the parsed value is dropped.
        Support::TDWTimestamp parsed(text, true);
        static_cast<void>(parsed);
    }
    catch (const Support::SupportException&)
    {
        // Both exception families end in the same statement error, which carries the literal's
        // text.
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_LITERAL_CONV_ERROR), {text});
    }
    catch (const Support::ProductException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_LITERAL_CONV_ERROR), {text});
    }
}

// Declared ahead of its definition because the BIGINT check below already needs it.
const korva_wstring& SfmLiteralText(AEValueExpr* in_expr, bool& out_negated);

// A literal of an argument typed BIGINT: its text must read as a 64-bit integer.
void SfmCheckBigintLiteral(AEValueExpr* in_expr)
{
    bool negated = false;
    const korva_wstring& text = SfmLiteralText(in_expr, negated);
    try
    {
        const long long value = Support::NumberConverter::ConvertWStringToInt64(text, true);
        // Negating the least 64-bit integer has no 64-bit result, so a negated literal with that
        // value is refused like an unreadable text.
        if (negated && (std::numeric_limits<long long>::min() == value))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_INTEGER_LITERAL_CONV_ERROR), {text});
        }
    }
    catch (const Support::ProductException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_INTEGER_LITERAL_CONV_ERROR), {text});
    }
}

// The caller must have established that the argument is a literal. The converted values are
// dropped, because all that matters here is whether the conversion raises.
void SfmCheckLiteral(AEFnLiteralCheck in_check, AEValueExpr* in_expr)
{
    switch (in_check)
    {
    case AE_FN_LIT_NONE:
        return;
    case AE_FN_LIT_REAL:
        AEScalarFnMetadataFactory::GetDoubleLiteralValue(in_expr);
        return;
    case AE_FN_LIT_INTEGER:
        AEScalarFnMetadataFactory::GetIntegerLiteralValue(in_expr);
        return;
    case AE_FN_LIT_BIGINT:
        SfmCheckBigintLiteral(in_expr);
        return;
    case AE_FN_LIT_TIMESTAMP:
        SfmCheckTimestampLiteral(in_expr);
        return;
    }
}

// The domain checks on literal arguments: a refused literal fails the statement when it is
// prepared, as a refused value fails the row it is in.
void SfmCheckDomain(AEFnDomain in_domain, AEValueList* in_arguments)
{
    if (AE_FN_DOMAIN_NONE == in_domain)
    {
        return;
    }
    // Fetched after the early return, since a function without arguments has no first argument to
    // fetch.
    AEValueExpr* first = AEScalarFnArgs::Get(in_arguments, 1);
    const bool firstLiteral = AEScalarFnArgs::IsLiteral(first);
    // The one-argument checks, by domain.
    void (*single)(double) = nullptr;
    // Domains over one argument pick their check here and share the call below. The others leave
    // the pointer null and go on to the second switch.
    switch (in_domain)
    {
    case AE_FN_DOMAIN_LOG:
        single = &ETScalarFnChecks::ValidateLogArgs;
        break;
    case AE_FN_DOMAIN_LOG10:
        single = &ETScalarFnChecks::ValidateLog10Args;
        break;
    case AE_FN_DOMAIN_SQRT:
        single = &ETScalarFnChecks::ValidateSqrtArgs;
        break;
    case AE_FN_DOMAIN_ACOS:
        single = &ETScalarFnChecks::ValidateACosArgs;
        break;
    case AE_FN_DOMAIN_ASIN:
        single = &ETScalarFnChecks::ValidateASinArgs;
        break;
    case AE_FN_DOMAIN_COT:
        single = &ETScalarFnChecks::ValidateCotArgs;
        break;
    case AE_FN_DOMAIN_NONE:
    case AE_FN_DOMAIN_ATAN2:
    case AE_FN_DOMAIN_MOD:
    case AE_FN_DOMAIN_POWER:
        break;
    }
    if (nullptr != single)
    {
        // SQRT(-4) reaches its check with -4, because the negation is applied when the literal is
        // read. SQRT over a column or a parameter passes here, as its value is not known yet.
        if (firstLiteral)
        {
            single(AEScalarFnMetadataFactory::GetDoubleLiteralValue(first));
        }
        return;
    }
    switch (in_domain)
    {
    case AE_FN_DOMAIN_ATAN2:
    {
        AEValueExpr* second = AEScalarFnArgs::Get(in_arguments, 2);
        // The check needs both values, so a single literal beside a column is not judged. The
        // first argument is y and the second x.
        if (firstLiteral && AEScalarFnArgs::IsLiteral(second))
        {
            const double x = AEScalarFnMetadataFactory::GetDoubleLiteralValue(second);
            const double y = AEScalarFnMetadataFactory::GetDoubleLiteralValue(first);
            ETScalarFnChecks::ValidateATan2Args(y, x);
        }
        return;
    }
    case AE_FN_DOMAIN_MOD:
    {
        AEValueExpr* second = AEScalarFnArgs::Get(in_arguments, 2);
        // Converted just so that an unreadable text raises; the value plays no part in the check.
        if (firstLiteral)
        {
            AEScalarFnMetadataFactory::GetDoubleLiteralValue(first);
        }
        // The divisor alone decides, so it is judged even when the first argument is a column:
        // MOD(c, 0) reaches the check with 0.
        if (AEScalarFnArgs::IsLiteral(second))
        {
            ETScalarFnChecks::ValidateModArgs(AEScalarFnMetadataFactory::GetDoubleLiteralValue(second));
        }
        return;
    }
    case AE_FN_DOMAIN_POWER:
    {
        AEValueExpr* second = AEScalarFnArgs::Get(in_arguments, 2);
        if (firstLiteral && AEScalarFnArgs::IsLiteral(second))
        {
            // The exponent is read as a 32-bit integer and the base as a double, so an exponent
            // the integer converter refuses raises before the base is looked at.
            const korva_int32 exponent = AEScalarFnMetadataFactory::GetIntegerLiteralValue(second);
            const double base = AEScalarFnMetadataFactory::GetDoubleLiteralValue(first);
            ETScalarFnChecks::ValidatePowerArgs(base, exponent);
        }
        return;
    }
    // The one-argument domains returned after their shared check, and the empty domain at the top.
    case AE_FN_DOMAIN_NONE:
    case AE_FN_DOMAIN_LOG:
    case AE_FN_DOMAIN_LOG10:
    case AE_FN_DOMAIN_SQRT:
    case AE_FN_DOMAIN_ACOS:
    case AE_FN_DOMAIN_ASIN:
    case AE_FN_DOMAIN_COT:
        return;
    }
}

// The literal's text and whether a negation stands before it.
const korva_wstring& SfmLiteralText(AEValueExpr* in_expr, bool& out_negated)
{
    // The sign lives in the negation node and not in the literal: -5 gives the text 5 with
    // out_negated true. Callers convert the text first and apply the sign afterwards, and their
    // errors quote the text without this sign. The argument must be a literal or a negated
    // literal.
    out_negated = (AE_NT_NEGATE == in_expr->GetNodeType());
    return AEScalarFnArgs::ThroughNegation(in_expr)->GetAsLiteral()->GetLiteralValue();
}

// The data store's coercion handler when the prepare context has one; else the engine's own,
// which leaves every pair to the coercion table.
ICoercionHandler* SfmEngineCoercionHandler(DSIExtDataEngineContext* in_context)
{
    if (nullptr != in_context)
    {
        DSIExtCustomBehaviorProvider* provider = in_context->GetCustomBehaviorProvider();
        if ((nullptr != provider) && (nullptr != provider->GetCoercionHandler()))
        {
            return provider->GetCoercionHandler();
        }
    }
    // Created on first use and shared by later calls. Callers own neither this handler nor a
    // provider's.
    static DSIExtCoercionHandler handler;
    return &handler;
}
} // namespace

void AEScalarFnMetadataFactory::MakeNewMetadata(DSIExtDataEngineContext* in_context,
                                                const korva_wstring& in_name, SEScalarFnID in_id,
                                                AEValueList* in_arguments,
                                                AutoPtr<SqlTypeMetadata>& out_metadata,
                                                AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                                                std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    if (SfmIsConversion(in_id))
    {
        // CAST reads the data store's own type names through the context.
        AEConversionFnRules::MakeNewMetadata(in_context, in_id, in_arguments, out_metadata,
                                             out_columnMetadata, out_expectedArgMetadata);
        return;
    }
    MakeNewMetadata(SfmEngineCoercionHandler(in_context), in_name, in_id, in_arguments, out_metadata,
                    out_columnMetadata, out_expectedArgMetadata);
}

void AEScalarFnMetadataFactory::MakeNewMetadata(ICoercionHandler* in_coercionHandler,
                                                const korva_wstring& in_name, SEScalarFnID in_id,
                                                AEValueList* in_arguments,
                                                AutoPtr<SqlTypeMetadata>& out_metadata,
                                                AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                                                std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    if (SfmIsConversion(in_id))
    {
        // No context exists on this path, so the conversion rules are given null in its place.
        AEConversionFnRules::MakeNewMetadata(nullptr, in_id, in_arguments, out_metadata, out_columnMetadata,
                                             out_expectedArgMetadata);
        return;
    }
    const AEScalarFnRule* rule = SfmFindRule(in_id);
    SfmCheckInCatalogue(rule, in_name, in_id, __LINE__);
    if (nullptr == rule)
    {
        // The out parameters keep whatever they held on entry.
        return;
    }
    // Every rule that reads an argument needs them all; a call without arguments is typed
    // whatever its list holds (its argument check refuses extra ones).
    if (0 != rule->m_argCount)
    {
        // Must come before Describe, which fetches arguments by position and relies on their being
        // there.
        SfmCheckArgCount(*rule, in_name, in_arguments);
    }
    if (AE_FN_ARGS_INTERVAL_KEYWORD == rule->m_argRule)
    {
        // The returned keyword is dropped. The call stands here to refuse a bad keyword before any
        // type is made, whichever result rule the row has.
        AEScalarFnArgs::IntervalKeyword(in_id, in_arguments);
    }
    AEScalarFnCallTypes::Describe(in_coercionHandler, *rule, in_arguments, out_metadata, out_columnMetadata,
                                  out_expectedArgMetadata);
}

void AEScalarFnMetadataFactory::ValidateMetadata(DSIExtDataEngineContext* in_context,
                                                 const korva_wstring& in_name, SEScalarFnID in_id,
                                                 AEValueList* in_arguments)
{
    if (SfmIsConversion(in_id))
    {
        AEConversionFnRules::Validate(in_context, in_id, in_arguments);
        return;
    }
    const AEScalarFnRule* rule = SfmFindRule(in_id);
    SfmCheckInCatalogue(rule, in_name, in_id, __LINE__);
    if (nullptr == rule)
    {
        return;
    }
    // Applies to functions without arguments too: such a call with one argument is typed by
    // MakeNewMetadata and refused here.
    SfmCheckArgCount(*rule, in_name, in_arguments);
    switch (rule->m_argRule)
    {
    case AE_FN_ARGS_IFNULL:
    {
        // The first argument must convert to the second's type, both as they stand.
        const korva_int16 firstType = AEScalarFnArgs::Get(in_arguments, 1)->GetMetadata()->GetSqlType();
        const korva_int16 secondType = AEScalarFnArgs::Get(in_arguments, 2)->GetMetadata()->GetSqlType();
        // The check runs from the first type to the second; the message names the second type and
        // position 2.
        if (!AEUtils::IsConversionLegal(firstType, secondType))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_ARG_TYPE_FOR_SCALAR_FN),
                                      {SfmTypeUtilities()->GetStringForSqlType(secondType),
                                       korva_wstring("2"), SEGetStringForScalarFn(in_id)});
        }
        // The row's kinds, literal checks and domain are not applied on this path.
        return;
    }
    case AE_FN_ARGS_INTERVAL_KEYWORD:
        // Checked again so that validation does not depend on the typing step having run before.
        AEScalarFnArgs::IntervalKeyword(in_id, in_arguments);
        break;
    case AE_FN_ARGS_PLAIN:
    // Listed for completeness of the switch: SfmCheckInCatalogue has already raised for this rule.
    case AE_FN_ARGS_NOT_IN_CATALOGUE:
        break;
    }
    // Every kind check comes before any literal check.
    const korva_uint8 first = (AE_FN_ARGS_INTERVAL_KEYWORD == rule->m_argRule) ? 2 : 1;
    // Starts at 2 after an interval keyword, which has had its own check. Positions count from 1
    // and the row's arrays from 0, hence the index position - 1.
    for (korva_uint8 position = first; position <= rule->m_argCount; ++position)
    {
        // A negated argument is judged by its operand's type. The id passed is the one the row
        // sets for error messages.
        ValidateArgumentType(rule->m_typeErrorId,
                             AEScalarFnArgs::ThroughNegation(AEScalarFnArgs::Get(in_arguments, position))
                                 ->GetMetadata()
                                 ->GetSqlType(),
                             rule->m_kinds[position - 1], position);
    }
    for (korva_uint8 position = first; position <= rule->m_argCount; ++position)
    {
        AEValueExpr* argument = AEScalarFnArgs::Get(in_arguments, position);
        // Columns and parameters are passed over, having no text to convert yet.
        if (AEScalarFnArgs::IsLiteral(argument))
        {
            SfmCheckLiteral(rule->m_literals[position - 1], argument);
        }
    }
    // Runs last, so literals have already passed the conversions that their row asks for.
    SfmCheckDomain(rule->m_domain, in_arguments);
}

// The answer is either true or an exception; false is not returned.
bool AEScalarFnMetadataFactory::ValidateArgumentType(SEScalarFnID in_id, korva_int16 in_sqlType,
                                                     SEFnArgType in_kind, korva_uint16 in_position)
{
    // Must precede the table lookup, where this kind has no entry.
    if (SE_FN_ARG_ANY == in_kind)
    {
        return true;
    }
    if ((in_kind < SE_FN_ARG_CHAR) || (in_kind > SE_FN_ARG_ANY))
    {
        PSThrow::InvalidArgument(SFM_SOURCE, __LINE__);
    }
    const SfmKindTypes& kind = SFM_KIND_TYPES[in_kind];
    for (korva_uint8 i = 0; i < kind.m_count; ++i)
    {
        // One legal conversion is enough: an argument of kind SE_FN_ARG_NUMERIC is tried against
        // NUMERIC and, if that fails, against DECIMAL.
        if (AEUtils::IsConversionLegal(in_sqlType, kind.m_types[i]))
        {
            return true;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_ARG_TYPE_FOR_SCALAR_FN),
                              {SfmTypeUtilities()->GetStringForSqlType(in_sqlType),
                               SfmNumberText(in_position), SEGetStringForScalarFn(in_id)});
}

double AEScalarFnMetadataFactory::GetDoubleLiteralValue(AEValueExpr* in_expr)
{
    bool negated = false;
    const korva_wstring& text = SfmLiteralText(in_expr, negated);
    try
    {
        const double value = Support::NumberConverter::ConvertWStringToDouble(text, true);
        // For the argument -2.5 the text 2.5 is converted first and the sign applied here.
        return negated ? -value : value;
    }
    catch (const Support::ProductException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_LITERAL_CONV_ERROR), {text});
    }
}

korva_int32 AEScalarFnMetadataFactory::GetIntegerLiteralValue(AEValueExpr* in_expr)
{
    bool negated = false;
    const korva_wstring& text = SfmLiteralText(in_expr, negated);
    korva_int32 value = 0;
    try
    {
        value = Support::NumberConverter::ConvertWStringToInt32(text, true);
    }
    catch (const Support::ProductException&)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_INTEGER_LITERAL_CONV_ERROR), {text});
    }
    if (negated && (std::numeric_limits<korva_int32>::min() == value))
    {
        // -(-2147483648) has no 32-bit value.
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_INTEGER_LITERAL_CONV_ERROR), {text});
    }
    // The least 32-bit value was refused above when negated, so this negation cannot overflow.
    return negated ? -value : value;
}

// in_sqlType picks the family alone and in_length the form within it: SQL_CHAR with 300 gives
// SQL_VARCHAR of 300, and SQL_LONGVARCHAR with 10 gives SQL_CHAR of 10.
AutoPtr<SqlTypeMetadata> AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(korva_int16 in_sqlType,
                                                                              korva_uint32 in_length)
{
    Support::SqlDataTypeUtilities* utilities = SfmTypeUtilities();
    const bool isLong = in_length > SFM_VARYING_MAX;
    const bool isFixed = in_length <= SFM_FIXED_MAX;
    if (utilities->IsCharacterType(in_sqlType))
    {
        AutoPtr<SqlTypeMetadata> type =
            AEScalarFnArgs::NewType(isLong ? SQL_LONGVARCHAR : (isFixed ? SQL_CHAR : SQL_VARCHAR));
        // Narrow text is counted at one octet a character, so both lengths are the same.
        type->SetOctetLength(in_length);
        type->SetLengthOrIntervalPrecision(in_length);
        return type;
    }
    AutoPtr<SqlTypeMetadata> type =
        AEScalarFnArgs::NewType(isLong ? SQL_WLONGVARCHAR : (isFixed ? SQL_WCHAR : SQL_WVARCHAR));
    if (utilities->IsWideCharacterType(in_sqlType))
    {
        // Two bytes a character; a length beyond what the octet length can hold keeps its largest.
        type->SetEncoding(Support::ENC_UTF16_LE);
        // The product is formed in 64 bits before it is capped: 100 characters give 200 octets,
        // while 3000000000 would need 6000000000 and gets 4294967295. Multiplying in 32 bits would
        // wrap to a far smaller number.
        type->SetOctetLength(static_cast<korva_uint32>(std::min<korva_uint64>(
            2 * static_cast<korva_uint64>(in_length), std::numeric_limits<korva_uint32>::max())));
        type->SetLengthOrIntervalPrecision(in_length);
        return type;
    }
    // A value of another type is shown in at most 256 characters of the factory's encoding.
    type->SetLengthOrIntervalPrecision(SFM_FIXED_MAX);
    // With a code unit of two bytes this comes to 512 octets.
    type->SetOctetLength(
        SFM_FIXED_MAX *
        static_cast<korva_uint32>(Support::EncodingInfo::GetNumBytesInCodeUnit(type->GetEncoding())));
    return type;
}

} // namespace SQLEngine
} // namespace Korva
