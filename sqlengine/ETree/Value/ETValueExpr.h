// The protocol of every node that computes one value per evaluation. Parents read the value
// through a data request; aggregating operators fold rows in with Update. Value nodes are shared
// by reference count (SharedPtr), never atomically: a tree is used by one thread at a time.
#ifndef KORVA_SQLENGINE_ETVALUEEXPR_H
#define KORVA_SQLENGINE_ETVALUEEXPR_H

#include "sqlengine/ETree/ETNode.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETColumnRef;
class ETDataRequest;
class ETParameter;

class ETValueExpr : public ETExpr, public Support::UnsafeSharedObject
{
public:
    ~ETValueExpr() override;

    // Does nothing here; an aggregate forgets what it folded.
    void Reset() override;

    // Prepares the node for evaluation; a node opens its operands.
    virtual void Open() = 0;

    // Writes the current value, or its next piece, into io_request; true while more remains.
    virtual bool RetrieveData(ETDataRequest& io_request) = 0;

    // Folds the current input row in; does nothing here.
    virtual void Update();

    // Checked casts: "InvalidOperation" here, the named class returns itself.
    virtual ETParameter* GetAsParameter();
    virtual const ETParameter* GetAsParameter() const;
    virtual ETColumnRef* GetAsColumnRef();
    virtual const ETColumnRef* GetAsColumnRef() const;
};

} // namespace SQLEngine
} // namespace Korva

#endif
