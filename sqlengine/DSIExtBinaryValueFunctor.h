// A data store's two-operand value operation: writes its result into the request it is given.
#ifndef KORVA_SQLENGINE_DSIEXTBINARYVALUEFUNCTOR_H
#define KORVA_SQLENGINE_DSIEXTBINARYVALUEFUNCTOR_H

#include "sqlengine/DSIExtBinaryFunctor.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtBinaryValueFunctor : public DSIExtBinaryFunctor
{
public:
    // Fills io_out from the bound operand requests; true while more of a long value remains.
    virtual bool operator()(ETDataRequest& io_out) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
