/*
 * Small helpers for rules that inspect a scalar function's arguments: reading one by position,
 * looking past a minus sign, creating a type and checking an interval keyword. They keep no state.
 * The other helpers take nodes that must not be null, and IntervalKeyword relies on Get to fetch
 * the first argument.
 */
#include "sqlengine/AEBuilder/Value/AEScalarFnArgs.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>
#include <iterator>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// The interval keywords of TIMESTAMPADD and TIMESTAMPDIFF, fractions of seconds first.
const char* const SFA_INTERVAL_KEYWORDS[] = {"SQL_TSI_FRAC_SECOND", "SQL_TSI_SECOND",  "SQL_TSI_MINUTE",
                                             "SQL_TSI_HOUR",        "SQL_TSI_DAY",     "SQL_TSI_WEEK",
                                             "SQL_TSI_MONTH",       "SQL_TSI_QUARTER", "SQL_TSI_YEAR"};

bool SfaIsKeyword(const korva_wstring& in_text, const char* in_keyword)
{
    return in_text.IsEqual(korva_wstring(in_keyword), false);
}
} // namespace

AEValueExpr* AEScalarFnArgs::Get(AEValueList* in_arguments, korva_uint8 in_position)
{
    // Positions count from 1, so position 1 reads child 0. Position 0 is not valid: the
    // subtraction gives -1, which the cast turns into 4294967295.
    return in_arguments->GetChild(static_cast<korva_uint32>(in_position - 1))->GetAsValueExpr();
}

AEValueExpr* AEScalarFnArgs::ThroughNegation(AEValueExpr* in_expr)
{
    // Only one negation is removed; for a doubly negated value the inner negation node is
    // returned.
    if (AE_NT_NEGATE == in_expr->GetNodeType())
    {
        return in_expr->GetChild(0)->GetAsValueExpr();
    }
    return in_expr;
}

bool AEScalarFnArgs::IsParameter(AEValueExpr* in_expr)
{
    return AE_NT_PARAMETER == in_expr->GetNodeType();
}

bool AEScalarFnArgs::IsLiteral(AEValueExpr* in_expr)
{
    // A negated literal counts as one, so a caller that needs the literal node itself must go
    // through ThroughNegation before GetAsLiteral.
    return AE_NT_LITERAL == ThroughNegation(in_expr)->GetNodeType();
}

Support::AutoPtr<Support::SqlTypeMetadata> AEScalarFnArgs::NewType(korva_int16 in_sqlType, bool in_isUnsigned)
{
    return Support::AutoPtr<Support::SqlTypeMetadata>(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
}

const korva_wstring& AEScalarFnArgs::IntervalKeyword(SEScalarFnID in_id, AEValueList* in_arguments)
{
    AEValueExpr* keyword = Get(in_arguments, 1);
    if (AE_NT_LITERAL != keyword->GetNodeType())
    {
        PSThrow::InvalidArgument("AEBuilder/Value/AEScalarFnArgs", __LINE__);
    }
    const korva_wstring& text = keyword->GetAsLiteral()->GetLiteralValue();
    const bool known =
        std::any_of(std::begin(SFA_INTERVAL_KEYWORDS), std::end(SFA_INTERVAL_KEYWORDS),
                    [&text](const char* in_keyword) { return SfaIsKeyword(text, in_keyword); });
    if (!known)
    {
        // One keyword list serves both functions, so the function's ID only decides which error is
        // raised.
        throw SESqlErrorException(SESqlError((SE_FN_TIMESTAMPADD == in_id)
                                                 ? SE_ERR_INVALID_FIRST_ARG_FOR_TS_ADD_FN
                                                 : SE_ERR_INVALID_FIRST_ARG_FOR_TS_DIFF_FN));
    }
    // This is the literal's own text, not the spelling in the table, so callers should compare it
    // through IsFractionKeyword and not by exact match.
    return text;
}

bool AEScalarFnArgs::IsFractionKeyword(const korva_wstring& in_keyword)
{
    // Depends on the fraction keyword staying first in the table; reordering the entries would
    // change what this tests.
    return SfaIsKeyword(in_keyword, SFA_INTERVAL_KEYWORDS[0]);
}

} // namespace SQLEngine
} // namespace Korva
