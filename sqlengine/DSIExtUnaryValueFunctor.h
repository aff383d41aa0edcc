// A data store's one-operand value operation: writes its result into the request it is given.
#ifndef KORVA_SQLENGINE_DSIEXTUNARYVALUEFUNCTOR_H
#define KORVA_SQLENGINE_DSIEXTUNARYVALUEFUNCTOR_H

#include "sqlengine/DSIExtUnaryFunctor.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtUnaryValueFunctor : public DSIExtUnaryFunctor
{
public:
    // Fills io_out from the bound operand request; true while more of a long value remains.
    virtual bool operator()(ETDataRequest& io_out) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
