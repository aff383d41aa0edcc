// The base of the optimizer passes: each rewrites a statement's algebraic tree in place.
#ifndef KORVA_SQLENGINE_AEOPTIMIZER_H
#define KORVA_SQLENGINE_AEOPTIMIZER_H

namespace Korva
{
namespace SQLEngine
{
class AEStatement;

class AEOptimizer
{
public:
    virtual ~AEOptimizer() {}

    // Rewrites the statement's tree in place; the statement root stays the same object.
    virtual void Optimize(AEStatement* in_statement) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
