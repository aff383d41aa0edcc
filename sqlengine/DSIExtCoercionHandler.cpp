/*
 * Answers each coercion request neutrally: the type methods return null and the column-metadata
 * methods have empty bodies. None of them reads an argument, calls another method or keeps state,
 * so they may be called in any order and any number of times with the same outcome. The parameters
 * are unnamed because the bodies do not use them; a body that starts to need one has to name it
 * first.
 */
#include "sqlengine/DSIExtCoercionHandler.h"

namespace Korva
{
namespace SQLEngine
{
Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceComparisonType(const Support::SqlTypeMetadata&,
                                                                      const Support::SqlTypeMetadata&,
                                                                      korva_uint32, korva_uint32)
{
    // Null stands for "no opinion". Returning one of the operand types instead would count as a
    // decision and displace the engine's own rule for the comparison.
    return nullptr;
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceInType(const Support::SqlTypeMetadata&,
                                                              const std::vector<Support::SqlTypeMetadata*>&,
                                                              korva_uint32, const std::vector<korva_uint32>&)
{
    // The list is not walked, so an IN with one value, many values or none gets the same null.
    return nullptr;
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceLikeType(const Support::SqlTypeMetadata&,
                                                                const Support::SqlTypeMetadata&, korva_uint32,
                                                                korva_uint32)
{
    // No check is made that the operands are text; a LIKE over other types gets null too.
    return nullptr;
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceDivideType(const Support::SqlTypeMetadata&,
                                                                  const Support::SqlTypeMetadata&,
                                                                  korva_uint32, korva_uint32)
{
    // No precision or scale is worked out for the quotient, not even for two exact numeric
    // operands.
    return nullptr;
}

// The result travels only through the last argument, so an empty body means it keeps each value it
// had on entry.
void DSIExtCoercionHandler::CoerceDivideColumnMetadata(const DSI::DSIColumnMetadata&,
                                                       const DSI::DSIColumnMetadata&, DSI::DSIColumnMetadata&)
{
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceMinusType(const Support::SqlTypeMetadata&,
                                                                 const Support::SqlTypeMetadata&,
                                                                 korva_uint32, korva_uint32)
{
    // Nothing is allocated, so no ownership passes to the caller.
    return nullptr;
}

void DSIExtCoercionHandler::CoerceMinusColumnMetadata(const DSI::DSIColumnMetadata&,
                                                      const DSI::DSIColumnMetadata&, DSI::DSIColumnMetadata&)
{
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceMultiplyType(const Support::SqlTypeMetadata&,
                                                                    const Support::SqlTypeMetadata&,
                                                                    korva_uint32, korva_uint32)
{
    // Large column sizes make no difference, since no product length is computed that could
    // overflow.
    return nullptr;
}

void DSIExtCoercionHandler::CoerceMultiplyColumnMetadata(const DSI::DSIColumnMetadata&,
                                                         const DSI::DSIColumnMetadata&,
                                                         DSI::DSIColumnMetadata&)
{
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoercePlusType(const Support::SqlTypeMetadata&,
                                                                const Support::SqlTypeMetadata&, korva_uint32,
                                                                korva_uint32)
{
    return nullptr;
}

// Nothing is merged from the two operands, even where their descriptions differ.
void DSIExtCoercionHandler::CoercePlusColumnMetadata(const DSI::DSIColumnMetadata&,
                                                     const DSI::DSIColumnMetadata&, DSI::DSIColumnMetadata&)
{
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceUnionType(const Support::SqlTypeMetadata&,
                                                                 const Support::SqlTypeMetadata&,
                                                                 korva_uint32, korva_uint32)
{
    // Two identical types also get null; equality is not treated as a special case.
    return nullptr;
}

void DSIExtCoercionHandler::CoerceUnionColumnMetadata(const DSI::DSIColumnMetadata&,
                                                      const DSI::DSIColumnMetadata&, DSI::DSIColumnMetadata&)
{
}

Support::SqlTypeMetadata* DSIExtCoercionHandler::CoerceOtherType(const Support::SqlTypeMetadata&,
                                                                 const Support::SqlTypeMetadata&,
                                                                 korva_uint32, korva_uint32)
{
    return nullptr;
}

// Does not depend on CoerceOtherType having been called before.
void DSIExtCoercionHandler::CoerceOtherColumnMetadata(const DSI::DSIColumnMetadata&,
                                                      const DSI::DSIColumnMetadata&, DSI::DSIColumnMetadata&)
{
}

} // namespace SQLEngine
} // namespace Korva
