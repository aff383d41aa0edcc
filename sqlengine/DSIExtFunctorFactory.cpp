/*
 * Gives the answers of a data store that supplies no functors: each creation method ignores its
 * arguments and returns an empty AutoPtr. An empty result is a regular answer and not an error, so
 * a caller has to test for it before using the functor. A derived factory can override one
 * operation and inherit the empty answer for the rest.
 */
#include "sqlengine/DSIExtFunctorFactory.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

AutoPtr<DSIExtBinaryValueFunctor>
DSIExtFunctorFactory::CreateBinaryArithmeticFunctor(SEArithmeticExprType, Support::SqlTypeMetadata*)
{
    return AutoPtr<DSIExtBinaryValueFunctor>();
}

// Neither the column nor the collator factory is looked at, so the answer is the same for every
// comparison and type.
AutoPtr<DSIExtBinaryBooleanFunctor>
DSIExtFunctorFactory::CreateComparisonFunctor(SEComparisonType, Support::SqlTypeMetadata*,
                                              const DSI::DSIColumnMetadata&, ICollatorFactory*)
{
    return AutoPtr<DSIExtBinaryBooleanFunctor>();
}

AutoPtr<DSIExtUnaryValueFunctor> DSIExtFunctorFactory::CreateNegationFunctor(Support::SqlTypeMetadata*)
{
    return AutoPtr<DSIExtUnaryValueFunctor>();
}

AutoPtr<DSIExtUnaryFunctor> DSIExtFunctorFactory::CreateExistsFunctor(Support::SqlTypeMetadata*)
{
    return AutoPtr<DSIExtUnaryFunctor>();
}

AutoPtr<DSIExtBinaryBooleanFunctor> DSIExtFunctorFactory::CreateInFunctor(Support::SqlTypeMetadata*)
{
    return AutoPtr<DSIExtBinaryBooleanFunctor>();
}

AutoPtr<DSIExtBinaryBooleanFunctor> DSIExtFunctorFactory::CreateLikeFunctor(Support::SqlTypeMetadata*)
{
    return AutoPtr<DSIExtBinaryBooleanFunctor>();
}
} // namespace SQLEngine
} // namespace Korva
