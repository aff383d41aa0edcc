// A data store's operation on two operand values, bound once to the node's two operand requests.
#ifndef KORVA_SQLENGINE_DSIEXTBINARYFUNCTOR_H
#define KORVA_SQLENGINE_DSIEXTBINARYFUNCTOR_H

namespace Korva
{
namespace SQLEngine
{
class ETDataRequest;

class DSIExtBinaryFunctor
{
public:
    virtual ~DSIExtBinaryFunctor() = default;

    // The requests stay the node's; the functor reads them on every call.
    void SetLeftData(ETDataRequest* in_left) { m_leftData = in_left; }
    void SetRightData(ETDataRequest* in_right) { m_rightData = in_right; }

protected:
    ETDataRequest* m_leftData = nullptr;
    ETDataRequest* m_rightData = nullptr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
