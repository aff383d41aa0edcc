// The engine's semantic rules of the SQL dialect, as static checks that raise the SQL error of
// the rule a tree breaks.
#ifndef KORVA_SQLENGINE_AESEMANTICS_H
#define KORVA_SQLENGINE_AESEMANTICS_H

#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AEAggregate;
class AESort;

class AESemantics
{
public:
    AESemantics() = delete;

    // The operand types of a predicate: LIKE needs two character types
    // ("LikePredicateRequiresCharTypes"), and no predicate compares binary values
    // ("CompareBinaryTypesNotSupported").
    static void ValidatePredicateOperands(korva_int16 in_leftType, korva_int16 in_rightType,
                                          PSNonTerminalType in_predicate);

    // Every sort key must name a column of the sort's operand: a column number not below the
    // operand's column count raises "OrderByPositionNumberOutOfRange".
    static void ValidateSortNode(AESort* in_sort);

    // A bare dynamic parameter directly in an aggregation's list has no type to infer from:
    // "DynParamNotAllowed" with "GROUP BY". Nested parameters and other nodes pass.
    static void CanDynParamInferType(const AEAggregate* in_aggregate);
};

} // namespace SQLEngine
} // namespace Korva

#endif
