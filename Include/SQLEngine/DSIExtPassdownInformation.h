// What a data store tells the optimizer about the conditions and relational operations it can
// take over; the engine's default takes everything.
#ifndef KORVA_SQLENGINE_DSIEXTPASSDOWNINFORMATION_H
#define KORVA_SQLENGINE_DSIEXTPASSDOWNINFORMATION_H

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AERelationalExpr;

class DSIExtPassdownInformation
{
public:
    virtual ~DSIExtPassdownInformation() {}

    // Whether the data store can take this condition.
    virtual bool CanHandlePassdown(AEBooleanExpr* in_filter);

    // Whether the data store can take this relational operation.
    virtual bool CanHandlePassdown(AERelationalExpr* in_relation);
};

} // namespace SQLEngine
} // namespace Korva

#endif
