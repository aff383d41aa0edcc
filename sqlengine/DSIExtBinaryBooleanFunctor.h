// A data store's own test of two values (a comparison or IN), bound once to the node's two requests.
#ifndef KORVA_SQLENGINE_DSIEXTBINARYBOOLEANFUNCTOR_H
#define KORVA_SQLENGINE_DSIEXTBINARYBOOLEANFUNCTOR_H

#include "sqlengine/DSIExtBinaryFunctor.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtBinaryBooleanFunctor : public DSIExtBinaryFunctor
{
public:
    // Tests the two bound values; the node has ruled out NULL where its rule asks it to.
    virtual bool Evaluate() = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
