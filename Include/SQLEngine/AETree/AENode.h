// The base of every node of an algebraic tree: the parent link, ordered child access, double
// dispatch to a visitor, deep copies, structural comparison, category tests and checked casts to
// the second-level bases. Children are owned by the concrete class's child storage (the node
// templates); the parent link never owns.
#ifndef KORVA_SQLENGINE_AENODE_H
#define KORVA_SQLENGINE_AENODE_H

#include "SQLEngine/AETree/AENodeIterator.h"
#include "SQLEngine/AETree/AENodeType.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AENodeVisitor;
class AEQueryOperation;
class AERelationalExpr;
class AESetClauseList;
class AEStatement;
class AEValueExpr;
class AEValueList;

class AENode
{
public:
    // A new node has no parent until something attaches it.
    AENode();

    // A copy has no parent either; nothing else of the base is copied.
    AENode(const AENode& in_other);

    AENode& operator=(const AENode&) = delete;

    virtual ~AENode();

    // Calls the visitor's Visit operation of the node's own class.
    virtual void AcceptVisitor(AENodeVisitor& in_visitor) = 0;

    // A deep copy of the node and everything below it, owned by the caller, without a parent.
    virtual AENode* Clone() const = 0;

    virtual AENodeType GetNodeType() const = 0;

    // The class name, with details for some classes.
    virtual Support::korva_wstring GetLogString() const = 0;

    virtual korva_uint32 GetChildCount() const = 0;

    // The child at in_index; an index at or past the count raises "InvalidArgument".
    virtual AENode* GetChild(korva_uint32 in_index) = 0;
    virtual const AENode* GetChild(korva_uint32 in_index) const = 0;

    // Checks the subtree; the base validates every child in order.
    virtual void Validate();

    // Same kind (IsEqual) and every child of this node equivalent to the other's at its index.
    virtual bool IsEquivalent(const AENode* in_other) const;

    virtual bool IsBooleanExpr() const;
    virtual bool IsQueryOperation() const;
    virtual bool IsRelationalExpr() const;
    virtual bool IsStatement() const;
    virtual bool IsValueExpr() const;

    // Checked casts: the class of the name returns itself, every other raises "InvalidOperation".
    virtual AEBooleanExpr* GetAsBooleanExpr();
    virtual const AEBooleanExpr* GetAsBooleanExpr() const;
    virtual AEQueryOperation* GetAsQueryOperation();
    virtual const AEQueryOperation* GetAsQueryOperation() const;
    virtual AERelationalExpr* GetAsRelationalExpr();
    virtual const AERelationalExpr* GetAsRelationalExpr() const;
    virtual AESetClauseList* GetAsSetClauseList();
    virtual const AESetClauseList* GetAsSetClauseList() const;
    virtual AEStatement* GetAsStatement();
    virtual const AEStatement* GetAsStatement() const;
    virtual AEValueExpr* GetAsValueExpr();
    virtual const AEValueExpr* GetAsValueExpr() const;
    virtual AEValueList* GetAsValueList();
    virtual const AEValueList* GetAsValueList() const;

    // Shallow equality: the same node kind; leaves that carry values compare them too.
    virtual bool IsEqual(const AENode* in_other) const;

    // The node this one hangs under; null for a root.
    AENode* GetParent() const { return m_parent; }

    // Called by whoever attaches the node; changes no ownership.
    void SetParent(AENode* in_parent) { m_parent = in_parent; }

    // An iterator over this node's children.
    AENodeIterator GetChildren();

private:
    AENode* m_parent;
};

} // namespace SQLEngine
} // namespace Korva

#endif
