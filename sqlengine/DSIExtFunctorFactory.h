// The engine's default functor factory: it supplies no functor, so the engine evaluates every
// operation with its own nodes. A data store derives from it to supply some.
#ifndef KORVA_SQLENGINE_DSIEXTFUNCTORFACTORY_H
#define KORVA_SQLENGINE_DSIEXTFUNCTORFACTORY_H

#include "sqlengine/IFunctorFactory.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtFunctorFactory : public IFunctorFactory
{
public:
    // Each answers empty.
    Support::AutoPtr<DSIExtBinaryValueFunctor>
    CreateBinaryArithmeticFunctor(SEArithmeticExprType in_operator,
                                  Support::SqlTypeMetadata* in_resultType) override;
    Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateComparisonFunctor(SEComparisonType in_operator, Support::SqlTypeMetadata* in_type,
                            const DSI::DSIColumnMetadata& in_column,
                            ICollatorFactory* in_collatorFactory) override;
    Support::AutoPtr<DSIExtUnaryValueFunctor>
    CreateNegationFunctor(Support::SqlTypeMetadata* in_resultType) override;
    Support::AutoPtr<DSIExtUnaryFunctor> CreateExistsFunctor(Support::SqlTypeMetadata* in_type) override;
    Support::AutoPtr<DSIExtBinaryBooleanFunctor> CreateInFunctor(Support::SqlTypeMetadata* in_type) override;
    Support::AutoPtr<DSIExtBinaryBooleanFunctor>
    CreateLikeFunctor(Support::SqlTypeMetadata* in_type) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
