// A data store's own implementations of engine operations. The engine asks it before choosing a
// built-in node; an empty answer means "use the engine's own".
#ifndef KORVA_SQLENGINE_IFUNCTORFACTORY_H
#define KORVA_SQLENGINE_IFUNCTORFACTORY_H

#include "SQLEngine/DSIExtBinaryBooleanFunctor.h"
#include "SQLEngine/DSIExtBinaryValueFunctor.h"
#include "SQLEngine/DSIExtUnaryValueFunctor.h"
#include "SQLEngine/SEArithmeticExprType.h"
#include "SQLEngine/SEComparisonType.h"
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

    // A negation delivering in_resultType, or empty.
    virtual Support::AutoPtr<DSIExtUnaryValueFunctor>
    CreateNegationFunctor(Support::SqlTypeMetadata* in_resultType) = 0;

    // A comparison of two values of in_type under in_operator, or empty (the default: the engine
    // compares with its own nodes).
    virtual Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateComparisonFunctor(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                            const DSI::DSIColumnMetadata& in_column, ICollatorFactory* in_collatorFactory)
    {
        (void)in_operator;
        (void)in_type;
        (void)in_column;
        (void)in_collatorFactory;
        return Support::AutoPtr<DSIExtBinaryBooleanFunctor>();
    }

    // A test of a value against the values of an IN list or subquery, all of in_type, or empty
    // (the default: the engine compares with its own nodes).
    virtual Support::AutoPtr<DSIExtBinaryBooleanFunctor> CreateInFunctor(Support::SqlTypeMetadata* in_type)
    {
        (void)in_type;
        return Support::AutoPtr<DSIExtBinaryBooleanFunctor>();
    }
};

} // namespace SQLEngine
} // namespace Korva

#endif
