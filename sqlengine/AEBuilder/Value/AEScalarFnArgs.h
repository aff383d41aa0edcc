// How the catalogue looks at a scalar-function call's arguments: by 1-based position, through one
// negation, as dynamic parameters or literals, and the interval keyword that starts TIMESTAMPADD
// and TIMESTAMPDIFF.
#ifndef KORVA_SQLENGINE_AESCALARFNARGS_H
#define KORVA_SQLENGINE_AESCALARFNARGS_H

#include "SQLEngine/SEScalarFnID.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AEValueExpr;
class AEValueList;

class AEScalarFnArgs
{
public:
    AEScalarFnArgs() = delete;

    // Argument in_position (from 1) of a list that has it.
    static AEValueExpr* Get(AEValueList* in_arguments, korva_uint8 in_position);

    // The argument itself, or the operand of a negation.
    static AEValueExpr* ThroughNegation(AEValueExpr* in_expr);

    static bool IsParameter(AEValueExpr* in_expr);

    // A literal, or a negated literal.
    static bool IsLiteral(AEValueExpr* in_expr);

    // A new type with the standard description of in_sqlType.
    static Support::AutoPtr<Support::SqlTypeMetadata> NewType(korva_int16 in_sqlType,
                                                              bool in_isUnsigned = false);

    // The first argument's interval keyword. The builder always makes it a literal
    // ("InvalidArgument" otherwise); a text that is none of the nine keywords raises
    // "InvalidFirstArgForTSAddFn" or "InvalidFirstArgForTSDiffFn" by in_id.
    static const Support::korva_wstring& IntervalKeyword(SEScalarFnID in_id, AEValueList* in_arguments);

    // The keyword of fractions of seconds, in any case.
    static bool IsFractionKeyword(const Support::korva_wstring& in_keyword);
};

} // namespace SQLEngine
} // namespace Korva

#endif
