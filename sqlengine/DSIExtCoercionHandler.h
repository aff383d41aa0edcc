// The engine's default coercion handler: it has no opinion on any type, so the engine's own rules
// decide every result type, and it leaves every column description as the engine made it.
#ifndef KORVA_SQLENGINE_DSIEXTCOERCIONHANDLER_H
#define KORVA_SQLENGINE_DSIEXTCOERCIONHANDLER_H

#include "sqlengine/ICoercionHandler.h"

namespace Korva
{
namespace SQLEngine
{
// Adds no fields of its own, so an instance carries nothing from one call to the next. Divide,
// minus, multiply, plus, union and "other" each have two hooks: one returns a type or null, the
// other may edit a column description in place. Comparison, IN and LIKE have the type hook only. A
// derived handler can override just the hooks it needs and inherit the neutral answer for the
// rest.
class DSIExtCoercionHandler : public ICoercionHandler
{
public:
    DSIExtCoercionHandler() {}
    ~DSIExtCoercionHandler() override {}

    // The result is null for every pair of types and sizes, so a caller has to test it before
    // using it.
    Support::SqlTypeMetadata* CoerceComparisonType(const Support::SqlTypeMetadata& in_left,
                                                   const Support::SqlTypeMetadata& in_right,
                                                   korva_uint32 in_leftColumnSize,
                                                   korva_uint32 in_rightColumnSize) override;

    // The right side comes as two lists, types and column sizes. Neither is read here, so their
    // lengths need not agree for this default; an override that indexes one by the other has to
    // check that itself.
    Support::SqlTypeMetadata* CoerceInType(const Support::SqlTypeMetadata& in_left,
                                           const std::vector<Support::SqlTypeMetadata*>& in_rightTypes,
                                           korva_uint32 in_leftColumnSize,
                                           const std::vector<korva_uint32>& in_rightColumnSizes) override;

    // The sizes arrive separately from the types, and this default ignores both.
    Support::SqlTypeMetadata* CoerceLikeType(const Support::SqlTypeMetadata& in_left,
                                             const Support::SqlTypeMetadata& in_right,
                                             korva_uint32 in_leftColumnSize,
                                             korva_uint32 in_rightColumnSize) override;

    // Covers the type alone; the column description of the quotient goes through
    // CoerceDivideColumnMetadata.
    Support::SqlTypeMetadata* CoerceDivideType(const Support::SqlTypeMetadata& in_left,
                                               const Support::SqlTypeMetadata& in_right,
                                               korva_uint32 in_leftColumnSize,
                                               korva_uint32 in_rightColumnSize) override;

    // io_result is both input and output: what the caller put there stands unless an override
    // changes it.
    void CoerceDivideColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                    const DSI::DSIColumnMetadata& in_right,
                                    DSI::DSIColumnMetadata& io_result) override;

    // Left and right are passed in operand order, which an override may need because subtraction
    // is not symmetric.
    Support::SqlTypeMetadata* CoerceMinusType(const Support::SqlTypeMetadata& in_left,
                                              const Support::SqlTypeMetadata& in_right,
                                              korva_uint32 in_leftColumnSize,
                                              korva_uint32 in_rightColumnSize) override;

    void CoerceMinusColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                   const DSI::DSIColumnMetadata& in_right,
                                   DSI::DSIColumnMetadata& io_result) override;

    // Null here is the absence of an answer, not a type object, so there is nothing to free.
    Support::SqlTypeMetadata* CoerceMultiplyType(const Support::SqlTypeMetadata& in_left,
                                                 const Support::SqlTypeMetadata& in_right,
                                                 korva_uint32 in_leftColumnSize,
                                                 korva_uint32 in_rightColumnSize) override;

    // Overriding this without CoerceMultiplyType is possible, as neither method calls the other.
    void CoerceMultiplyColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                      const DSI::DSIColumnMetadata& in_right,
                                      DSI::DSIColumnMetadata& io_result) override;

    Support::SqlTypeMetadata* CoercePlusType(const Support::SqlTypeMetadata& in_left,
                                             const Support::SqlTypeMetadata& in_right,
                                             korva_uint32 in_leftColumnSize,
                                             korva_uint32 in_rightColumnSize) override;

    // Both operands are const; an override can write its outcome only to io_result.
    void CoercePlusColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                  const DSI::DSIColumnMetadata& in_right,
                                  DSI::DSIColumnMetadata& io_result) override;

    // Takes two types at a time, unlike CoerceInType, which receives a whole list for its right
    // side.
    Support::SqlTypeMetadata* CoerceUnionType(const Support::SqlTypeMetadata& in_left,
                                              const Support::SqlTypeMetadata& in_right,
                                              korva_uint32 in_leftColumnSize,
                                              korva_uint32 in_rightColumnSize) override;

    void CoerceUnionColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                   const DSI::DSIColumnMetadata& in_right,
                                   DSI::DSIColumnMetadata& io_result) override;

    // Has the same signature and the same null default as the arithmetic hooks.
    Support::SqlTypeMetadata* CoerceOtherType(const Support::SqlTypeMetadata& in_left,
                                              const Support::SqlTypeMetadata& in_right,
                                              korva_uint32 in_leftColumnSize,
                                              korva_uint32 in_rightColumnSize) override;

    void CoerceOtherColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                   const DSI::DSIColumnMetadata& in_right,
                                   DSI::DSIColumnMetadata& io_result) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
