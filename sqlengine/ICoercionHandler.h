// The data engine's hook into the type rules: asked before the engine's own rules for the type of
// a comparison, IN, LIKE, arithmetic, UNION or CASE result, and after them to adjust the result's
// column description. A type operation answers a new type owned by the caller, or null to leave the
// decision to the engine.
#ifndef KORVA_SQLENGINE_ICOERCIONHANDLER_H
#define KORVA_SQLENGINE_ICOERCIONHANDLER_H

#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace Support
{
// A declaration is enough for references and pointers. Code that creates or deletes an answered
// type needs the full class.
class SqlTypeMetadata;
}

namespace DSI
{
class DSIColumnMetadata;
}

namespace SQLEngine
{
// Comparison, IN and LIKE have a type operation alone; divide, minus, multiply, plus, union and
// other pair it with a column metadata operation. All of them are pure virtual, so a handler
// interested in one operation must still implement the rest, answering null from the type
// operations and leaving io_result alone in the others.
class ICoercionHandler
{
public:
    virtual ~ICoercionHandler() {}

    // The operand types are const, so a handler that wants a changed operand type has to answer a
    // new object. The column sizes come as separate arguments beside the types.
    virtual Support::SqlTypeMetadata* CoerceComparisonType(const Support::SqlTypeMetadata& in_left,
                                                           const Support::SqlTypeMetadata& in_right,
                                                           korva_uint32 in_leftColumnSize,
                                                           korva_uint32 in_rightColumnSize) = 0;

    // One answer covers the left operand and the whole list, rather than one answer per item. The
    // vector is const but its elements point to non-const types, so the compiler does not stop an
    // implementation from changing them; in_left is protected.
    virtual Support::SqlTypeMetadata*
    CoerceInType(const Support::SqlTypeMetadata& in_left,
                 const std::vector<Support::SqlTypeMetadata*>& in_rightTypes, korva_uint32 in_leftColumnSize,
                 const std::vector<korva_uint32>& in_rightColumnSizes) = 0;

    // Only two operands arrive; there is no parameter for an ESCAPE character.
    virtual Support::SqlTypeMetadata* CoerceLikeType(const Support::SqlTypeMetadata& in_left,
                                                     const Support::SqlTypeMetadata& in_right,
                                                     korva_uint32 in_leftColumnSize,
                                                     korva_uint32 in_rightColumnSize) = 0;

    // A quotient may have no finite decimal form, as 1 / 3 shows, so the scale of the result is a
    // matter of choice and not fixed by the operands.
    virtual Support::SqlTypeMetadata* CoerceDivideType(const Support::SqlTypeMetadata& in_left,
                                                       const Support::SqlTypeMetadata& in_right,
                                                       korva_uint32 in_leftColumnSize,
                                                       korva_uint32 in_rightColumnSize) = 0;

    // Works in place on the description the engine has already filled. There is no return value to
    // decline with: leaving io_result untouched keeps the engine's description.
    virtual void CoerceDivideColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                            const DSI::DSIColumnMetadata& in_right,
                                            DSI::DSIColumnMetadata& io_result) = 0;

    // Null is answered per operation, so a handler can decide subtraction and still leave addition
    // to the engine.
    virtual Support::SqlTypeMetadata* CoerceMinusType(const Support::SqlTypeMetadata& in_left,
                                                      const Support::SqlTypeMetadata& in_right,
                                                      korva_uint32 in_leftColumnSize,
                                                      korva_uint32 in_rightColumnSize) = 0;

    virtual void CoerceMinusColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                           const DSI::DSIColumnMetadata& in_right,
                                           DSI::DSIColumnMetadata& io_result) = 0;

    // A product can need as many digits as both operands together: 99999 * 9999 = 999890001, 9
    // digits from 5 and 4. A type as wide as the larger operand may be too narrow.
    virtual Support::SqlTypeMetadata* CoerceMultiplyType(const Support::SqlTypeMetadata& in_left,
                                                         const Support::SqlTypeMetadata& in_right,
                                                         korva_uint32 in_leftColumnSize,
                                                         korva_uint32 in_rightColumnSize) = 0;

    virtual void CoerceMultiplyColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                              const DSI::DSIColumnMetadata& in_right,
                                              DSI::DSIColumnMetadata& io_result) = 0;

    // A sum can need one digit more than the wider operand: 99999 + 9999 = 109998, 6 digits from 5
    // and 4.
    virtual Support::SqlTypeMetadata* CoercePlusType(const Support::SqlTypeMetadata& in_left,
                                                     const Support::SqlTypeMetadata& in_right,
                                                     korva_uint32 in_leftColumnSize,
                                                     korva_uint32 in_rightColumnSize) = 0;

    virtual void CoercePlusColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                          const DSI::DSIColumnMetadata& in_right,
                                          DSI::DSIColumnMetadata& io_result) = 0;

    // Takes exactly two inputs; unlike CoerceInType it has no form for a list.
    virtual Support::SqlTypeMetadata* CoerceUnionType(const Support::SqlTypeMetadata& in_left,
                                                      const Support::SqlTypeMetadata& in_right,
                                                      korva_uint32 in_leftColumnSize,
                                                      korva_uint32 in_rightColumnSize) = 0;

    virtual void CoerceUnionColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                           const DSI::DSIColumnMetadata& in_right,
                                           DSI::DSIColumnMetadata& io_result) = 0;

    // Serves the results without an operation of their own; of the kinds named at the head of the
    // file, that leaves CASE.
    virtual Support::SqlTypeMetadata* CoerceOtherType(const Support::SqlTypeMetadata& in_left,
                                                      const Support::SqlTypeMetadata& in_right,
                                                      korva_uint32 in_leftColumnSize,
                                                      korva_uint32 in_rightColumnSize) = 0;

    virtual void CoerceOtherColumnMetadata(const DSI::DSIColumnMetadata& in_left,
                                           const DSI::DSIColumnMetadata& in_right,
                                           DSI::DSIColumnMetadata& io_result) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
