// Rewrites NOT over a comparison into the opposite comparison in the NOT's place, so that the
// filter push-down can move it like any simple filter. A NOT over anything else stays as it is.
#ifndef KORVA_SQLENGINE_AEDEMORGANSPROCESSOR_H
#define KORVA_SQLENGINE_AEDEMORGANSPROCESSOR_H

#include "SQLEngine/SEComparisonType.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AEComparison;
class AENot;
class ICoercionHandler;

class AEDeMorgansProcessor
{
public:
    AEDeMorgansProcessor() = delete;

    // The condition now standing where the NOT stood: the new comparison, or the NOT itself,
    // then marked optimized together with its operand. The handler types the new comparison.
    static AEBooleanExpr* ProcessNot(ICoercionHandler* in_coercionHandler, AENot* in_not);

    // NOT (a op b) becomes a op' b in the NOT's place, op' the negation of op; the NOT is deleted.
    static AEComparison* TranslateNegatedComparison(ICoercionHandler* in_coercionHandler, AENot* in_not);

    // The logical negation of a comparison operator (not the swap of its operands).
    static SEComparisonType ReverseComparisonType(SEComparisonType in_type);
};

} // namespace SQLEngine
} // namespace Korva

#endif
