// The take-and-set protocol of a node's required member that the optimizer may swap (a selection's
// condition, a projection's list): a set fills only an empty place, a take empties a full one.
#ifndef KORVA_SQLENGINE_AEREPLACEABLECHILD_H
#define KORVA_SQLENGINE_AEREPLACEABLECHILD_H

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace AEReplaceableChild
{
// Installs in_child into the empty place and makes in_parent its parent: "InvalidArgument" for a
// null child, "InvalidOperation" (in_operation) while the place is full; a refused child stays
// with the caller's holder.
template <typename PtrT>
void Set(AENode* in_parent, PtrT& io_place, PtrT& in_child, const char* in_operation, const char* in_path,
         int in_line)
{
    if (in_child.IsNull())
    {
        PSThrow::InvalidArgument(in_path, in_line);
    }
    if (!io_place.IsNull())
    {
        PSThrow::InvalidOperation(in_operation, in_path, in_line);
    }
    io_place = in_child;
    io_place->SetParent(in_parent);
}

// Hands the child to the caller and leaves the place empty; "InvalidOperation" (in_operation)
// when it is empty already. The child's parent link stays.
template <typename PtrT> PtrT Take(PtrT& io_place, const char* in_operation, const char* in_path, int in_line)
{
    if (io_place.IsNull())
    {
        PSThrow::InvalidOperation(in_operation, in_path, in_line);
    }
    return AEOperandPtr::Take(io_place);
}
} // namespace AEReplaceableChild
} // namespace SQLEngine
} // namespace Korva

#endif
