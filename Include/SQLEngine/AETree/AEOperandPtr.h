// What the node templates need of the two operand holders, AutoPtr (sole owner) and SharedPtr
// (one reference of a shared value expression): a deep copy held the same way, and handing the
// held operand to the caller while the place is left empty.
#ifndef KORVA_SQLENGINE_AEOPERANDPTR_H
#define KORVA_SQLENGINE_AEOPERANDPTR_H

namespace Korva
{
namespace SQLEngine
{
namespace AEOperandPtr
{
// A holder of the operand's Clone, or an empty holder for an empty place.
template <typename PtrT> PtrT CloneOf(const PtrT& in_operand)
{
    if (in_operand.IsNull())
    {
        return PtrT();
    }
    return PtrT(in_operand->Clone());
}

// The operand in a holder of the same kind; in_place is left empty. An AutoPtr moves its
// object out; a SharedPtr's reference passes from the place to the result.
template <typename PtrT> PtrT Take(PtrT& io_place)
{
    PtrT taken(io_place);
    io_place = PtrT();
    return taken;
}
} // namespace AEOperandPtr
} // namespace SQLEngine
} // namespace Korva

#endif
