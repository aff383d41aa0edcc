// A node of a parse tree. Readers ask GetDataType and then call the typed getters, which every
// node offers and which fail on the wrong class, or dispatch through IParseTreeVisitor. Nodes never
// own their children: the tree's PSRootParseNode owns every node.
#ifndef KORVA_SQLENGINE_PSPARSENODE_H
#define KORVA_SQLENGINE_PSPARSENODE_H

#include "SQLEngine/Parser/PSDataType.h"
#include "SQLEngine/Parser/PSFlagValue.h"
#include "SQLEngine/Parser/PSIntervalDataType.h"
#include "SQLEngine/Parser/PSLiteralType.h"
#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <new>

namespace Korva
{
namespace SQLEngine
{
class IParseTreeVisitor;
class PSNodeIterator;
class PSNonTerminalParseNode;

class PSParseNode
{
public:
    // The text starts empty.
    PSParseNode();

    virtual ~PSParseNode();

    // Nodes of every class come from a per-thread pool of freed node blocks: a parse makes and
    // frees dozens of nodes of a few sizes, which the general heap serves slowly. The nothrow form
    // answers null when memory runs out.
    static void* operator new(std::size_t in_size);
    static void* operator new(std::size_t in_size, const std::nothrow_t&) noexcept;
    static void operator delete(void* in_block) noexcept;
    static void operator delete(void* in_block, const std::nothrow_t&) noexcept;

    // The class of the node.
    virtual PSDataType GetDataType() const = 0;

    // Calls the visitor's operation for the node's own class.
    virtual void AcceptVisitor(IParseTreeVisitor& in_visitor) = 0;

    // Appends a child and returns this node; only non-terminals take children.
    virtual PSParseNode* AddChild(PSParseNode* in_child);

    // 0 unless the node has children.
    virtual korva_uint32 GetChildCount() const;

    // Child in_index, counted from 0.
    virtual PSParseNode* GetChild(korva_uint32 in_index);

    // Replaces child in_index without deleting the node that stood there.
    virtual void SetChild(korva_uint32 in_index, PSParseNode* in_child);

    // Refused by every class.
    virtual PSParseNode* TakeChild(korva_uint32 in_index);

    virtual PSFlagValue GetFlagValue() const;
    virtual PSIntervalDataType GetIntervalDataType() const;
    virtual PSLiteralType GetLiteralType() const;

    // The line the parse-tree log writes for the node; empty in the base.
    virtual Support::korva_wstring GetLogString() const;

    virtual PSNonTerminalType GetNonTerminalType() const;

    // The node's text.
    virtual const Support::korva_wstring& ToString() const;

    // Replaces the node's text.
    virtual void SetString(const Support::korva_wstring& in_string);

    // The one checked down-cast: the node itself for a non-terminal, refused otherwise.
    virtual PSNonTerminalParseNode* GetAsNonTerminalParseNode();

    // A new node of the same class and content, owned by the caller and registered nowhere.
    virtual PSParseNode* Clone() const = 0;

    // An iterator over the node's children.
    PSNodeIterator GetChildren();

protected:
    PSParseNode(const PSParseNode& in_other) = default;
    PSParseNode& operator=(const PSParseNode&) = delete;

private:
    Support::korva_wstring m_string;
};

} // namespace SQLEngine
} // namespace Korva

#endif
