// The base of every value expression: a node that is also a DSI column (so a projection or a
// VALUES row hands its expressions out as columns) and carries the intrusive reference count
// through which parents share it (SharedPtr).
#ifndef KORVA_SQLENGINE_AEVALUEEXPR_H
#define KORVA_SQLENGINE_AEVALUEEXPR_H

#include "SQLEngine/AETree/AENode.h"
#include "dsi/IColumn.h"
#include "support/SharedPtr.h"

#include <cassert>

namespace Korva
{
namespace SQLEngine
{
class AEValueExpr : public AENode, public DSI::IColumn
{
public:
    AEValueExpr() : m_refCount(0) {}

    // The copy starts unshared and without a parent.
    AEValueExpr(const AEValueExpr& in_other) : AENode(in_other), DSI::IColumn(in_other), m_refCount(0) {}

    ~AEValueExpr() override {}

    AEValueExpr* Clone() const override = 0;

    bool IsValueExpr() const override { return true; }

    AEValueExpr* GetAsValueExpr() override { return this; }
    const AEValueExpr* GetAsValueExpr() const override { return this; }

    // The reference count that SharedPtr keeps: a plain integer, since a tree is used by one
    // thread at a time. The expression deletes itself when its last reference goes.
    void Retain() const { ++m_refCount; }
    void Release() const
    {
        assert(m_refCount > 0 && "releasing a value expression nobody holds");
        if (--m_refCount == 0)
        {
            delete this;
        }
    }
    long GetRefCount() const { return m_refCount; }

private:
    mutable long m_refCount;
};

} // namespace SQLEngine
} // namespace Korva

#endif
