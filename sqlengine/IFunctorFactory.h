// A data store's own implementations of engine operations. The engine asks it before choosing a
// built-in node; an empty answer means "use the engine's own".
#ifndef KORVA_SQLENGINE_IFUNCTORFACTORY_H
#define KORVA_SQLENGINE_IFUNCTORFACTORY_H

#include "SQLEngine/SEComparisonType.h"
#include "sqlengine/DSIExtBinaryBooleanFunctor.h"
#include "sqlengine/DSIExtBinaryValueFunctor.h"
#include "sqlengine/DSIExtUnaryFunctor.h"
#include "sqlengine/DSIExtUnaryValueFunctor.h"
#include "sqlengine/SEArithmeticExprType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
}
namespace SQLEngine
{
class ICollatorFactory;

class IFunctorFactory
{
public:
    virtual ~IFunctorFactory() = default;

    // A two-operand arithmetic operation delivering in_resultType, or empty.
    virtual Support::AutoPtr<DSIExtBinaryValueFunctor>
    CreateBinaryArithmeticFunctor(SEArithmeticExprType in_operator,
                                  Support::SqlTypeMetadata* in_resultType) = 0;

    // A comparison of two values of in_type under in_operator, or empty (the engine compares with
    // its own nodes).
    virtual Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateComparisonFunctor(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                            const DSI::DSIColumnMetadata& in_column,
                            ICollatorFactory* in_collatorFactory) = 0;

    // A negation delivering in_resultType, or empty.
    virtual Support::AutoPtr<DSIExtUnaryValueFunctor>
    CreateNegationFunctor(Support::SqlTypeMetadata* in_resultType) = 0;

    // An EXISTS test; the engine never asks for one.
    virtual Support::AutoPtr<DSIExtUnaryFunctor> CreateExistsFunctor(Support::SqlTypeMetadata* in_type) = 0;

    // A test of a value against an IN list's item of in_type, or empty.
    virtual Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateInFunctor(Support::SqlTypeMetadata* in_type) = 0;

    // A LIKE test; the engine never asks for one.
    virtual Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateLikeFunctor(Support::SqlTypeMetadata* in_type) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
