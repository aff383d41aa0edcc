// The base of every object of an execution tree: the kind number, double dispatch to a visitor and
// downward navigation. Nodes never know their parent; children belong to the concrete class.
#ifndef KORVA_SQLENGINE_ETNODE_H
#define KORVA_SQLENGINE_ETNODE_H

#include "sqlengine/ETree/ETNodeIterator.h"
#include "sqlengine/ETree/ETNodeType.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class ETNodeVisitor;

class ETNode
{
public:
    ETNode() = default;
    ETNode(const ETNode&) = delete;
    ETNode& operator=(const ETNode&) = delete;

    virtual ~ETNode();

    // Calls the visitor's visit operation named after the node's class.
    virtual void AcceptVisitor(ETNodeVisitor* in_visitor) = 0;

    virtual ETNodeType GetNodeType() const = 0;

    virtual korva_uint32 GetChildCount() const = 0;

    // The child at in_index, still owned by this node.
    virtual ETNode* GetChild(korva_uint32 in_index) = 0;

    // The one-line description the tree log writes.
    virtual Support::korva_wstring GetLogString() const = 0;

    // False here; the relational operators answer true.
    virtual bool IsRelationalExpr() const;

    // An iterator over this node's children.
    ETNodeIterator GetChildren();
};

// Every executable expression: values, predicates and relational operators.
class ETExpr : public ETNode
{
public:
    ~ETExpr() override;

    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;

    // Back to the state right after Open.
    virtual void Reset() = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
