/*
 * Supplies the default behaviour of a tree node: recursive validation and comparison, plus type
 * queries that answer false and typed accessors that throw. Validate and IsEquivalent reach the
 * children through GetChildCount and GetChild and accept empty child places. A node kind that
 * belongs to one of the families has to replace both the Is query and the matching GetAs
 * accessors, so callers should ask the query before the accessor.
 */
#include "SQLEngine/AETree/AENode.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AENode";
}

AENode::AENode() : m_parent(nullptr) {}

// The source's parent is deliberately not taken over: a copy starts detached, and whoever places
// it in a tree must set its parent.
AENode::AENode(const AENode&) : m_parent(nullptr) {}

AENode::~AENode() {}

void AENode::Validate()
{
    // The node applies no check of its own here; it only passes the call down depth first, so a
    // leaf returns at once.
    AENodeIterator children = GetChildren();
    while (children.HasMore())
    {
        // A place emptied by a take operation has nothing to check.
        AENode* child = children.GetNext();
        if (nullptr != child)
        {
            child->Validate();
        }
    }
}

bool AENode::IsEquivalent(const AENode* in_other) const
{
    // This test must come first: it rejects a null in_other, which the loop below dereferences
    // without a further check.
    if (!IsEqual(in_other))
    {
        return false;
    }
    // Only this node's count drives the loop: the other node's GetChild refuses a missing index.
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        const AENode* child = GetChild(i);
        const AENode* otherChild = in_other->GetChild(i);
        if ((nullptr == child) || (nullptr == otherChild))
        {
            // At least one pointer is null here, so they are equal only when both places are
            // empty; one empty place against a filled one means a difference.
            if (child != otherChild)
            {
                return false;
            }
            continue;
        }
        if (!child->IsEquivalent(otherChild))
        {
            return false;
        }
    }
    return true;
}

bool AENode::IsEqual(const AENode* in_other) const
{
    // Compares the node type only, so a kind that carries data such as a name or a value must add
    // its own comparison.
    return (nullptr != in_other) && (GetNodeType() == in_other->GetNodeType());
}

bool AENode::IsBooleanExpr() const
{
    return false;
}

bool AENode::IsQueryOperation() const
{
    return false;
}

bool AENode::IsRelationalExpr() const
{
    return false;
}

bool AENode::IsStatement() const
{
    return false;
}

bool AENode::IsValueExpr() const
{
    return false;
}

AEBooleanExpr* AENode::GetAsBooleanExpr()
{
    // No return statement follows, so this accessor and those below depend on InvalidOperation
    // never coming back.
    PSThrow::InvalidOperation("GetAsBooleanExpr", SOURCE_PATH, __LINE__);
}

const AEBooleanExpr* AENode::GetAsBooleanExpr() const
{
    PSThrow::InvalidOperation("GetAsBooleanExpr", SOURCE_PATH, __LINE__);
}

AEQueryOperation* AENode::GetAsQueryOperation()
{
    PSThrow::InvalidOperation("GetAsQueryOperation", SOURCE_PATH, __LINE__);
}

const AEQueryOperation* AENode::GetAsQueryOperation() const
{
    PSThrow::InvalidOperation("GetAsQueryOperation", SOURCE_PATH, __LINE__);
}

AERelationalExpr* AENode::GetAsRelationalExpr()
{
    PSThrow::InvalidOperation("GetAsRelationalExpr", SOURCE_PATH, __LINE__);
}

const AERelationalExpr* AENode::GetAsRelationalExpr() const
{
    PSThrow::InvalidOperation("GetAsRelationalExpr", SOURCE_PATH, __LINE__);
}

AESetClauseList* AENode::GetAsSetClauseList()
{
    PSThrow::InvalidOperation("GetAsSetClauseList", SOURCE_PATH, __LINE__);
}

const AESetClauseList* AENode::GetAsSetClauseList() const
{
    PSThrow::InvalidOperation("GetAsSetClauseList", SOURCE_PATH, __LINE__);
}

AEStatement* AENode::GetAsStatement()
{
    PSThrow::InvalidOperation("GetAsStatement", SOURCE_PATH, __LINE__);
}

const AEStatement* AENode::GetAsStatement() const
{
    PSThrow::InvalidOperation("GetAsStatement", SOURCE_PATH, __LINE__);
}

AEValueExpr* AENode::GetAsValueExpr()
{
    PSThrow::InvalidOperation("GetAsValueExpr", SOURCE_PATH, __LINE__);
}

const AEValueExpr* AENode::GetAsValueExpr() const
{
    PSThrow::InvalidOperation("GetAsValueExpr", SOURCE_PATH, __LINE__);
}

AEValueList* AENode::GetAsValueList()
{
    PSThrow::InvalidOperation("GetAsValueList", SOURCE_PATH, __LINE__);
}

const AEValueList* AENode::GetAsValueList() const
{
    PSThrow::InvalidOperation("GetAsValueList", SOURCE_PATH, __LINE__);
}

AENodeIterator AENode::GetChildren()
{
    return AENodeIterator(this);
}

} // namespace SQLEngine
} // namespace Korva
