// A data store's own implementations of engine operations. The engine asks it before choosing a
// built-in node; an empty answer means "use the engine's own".
#ifndef KORVA_SQLENGINE_IFUNCTORFACTORY_H
#define KORVA_SQLENGINE_IFUNCTORFACTORY_H

#include "SQLEngine/DSIExtBinaryValueFunctor.h"
#include "SQLEngine/DSIExtUnaryValueFunctor.h"
#include "SQLEngine/SEArithmeticExprType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class IFunctorFactory
{
public:
    virtual ~IFunctorFactory() = default;

    // A two-operand arithmetic operation delivering in_resultType, or empty.
    virtual Support::AutoPtr<DSIExtBinaryValueFunctor>
    CreateBinaryArithmeticFunctor(SEArithmeticExprType in_operator,
                                  Support::SqlTypeMetadata* in_resultType) = 0;

    // A negation delivering in_resultType, or empty.
    virtual Support::AutoPtr<DSIExtUnaryValueFunctor>
    CreateNegationFunctor(Support::SqlTypeMetadata* in_resultType) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
