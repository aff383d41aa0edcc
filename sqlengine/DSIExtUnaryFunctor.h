// A data store's operation on one operand value, bound once to the node's operand request.
#ifndef KORVA_SQLENGINE_DSIEXTUNARYFUNCTOR_H
#define KORVA_SQLENGINE_DSIEXTUNARYFUNCTOR_H

namespace Korva
{
namespace SQLEngine
{
class ETDataRequest;

class DSIExtUnaryFunctor
{
public:
    virtual ~DSIExtUnaryFunctor() = default;

    // The request stays the node's; the functor reads it on every call.
    void SetData(ETDataRequest* in_data) { m_data = in_data; }

protected:
    ETDataRequest* m_data = nullptr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
