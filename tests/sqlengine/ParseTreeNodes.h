// A small owner for hand-made parse trees: every node made through it is registered with a
// PSRootParseNode and deleted with it.
#ifndef KORVA_TESTS_SQLENGINE_PARSETREENODES_H
#define KORVA_TESTS_SQLENGINE_PARSETREENODES_H

#include "SQLEngine/Parser/PSRootParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include <initializer_list>
#include <memory>
#include <string>

// Builds parse trees bottom-up in nested calls: the leaves and inner nodes are created first and
// handed to the call that makes their parent. Each of these calls goes through the same
// registration step with one root node, which this object holds. The pointers given out are
// therefore usable only while this object lives.
class ParseTreeNodes
{
public:
    ParseTreeNodes() : m_owner(new Korva::SQLEngine::PSRootParseNode()) {}

    // Returns the pointer with its own type, so a node can be created, registered and used in one
    // expression.
    template <typename T> T* Add(T* in_node)
    {
        m_owner->AddParseNode(in_node);
        return in_node;
    }

    Korva::SQLEngine::PSParseNode* Leaf(const std::string& in_name)
    {
        return Add(new Korva::SQLEngine::PSIdentifierParseNode(Korva::Support::korva_wstring(in_name)));
    }

    Korva::SQLEngine::PSParseNode* Node(Korva::SQLEngine::PSNonTerminalType in_type,
                                        std::initializer_list<Korva::SQLEngine::PSParseNode*> in_children)
    {
        Korva::SQLEngine::PSParseNode* node = Add(new Korva::SQLEngine::PSNonTerminalParseNode(in_type));
        // Children are attached in list order, so {a, b} makes a child 0 and b child 1.
        for (Korva::SQLEngine::PSParseNode* child : in_children)
        {
            node->AddChild(child);
        }
        return node;
    }

    Korva::SQLEngine::PSRootParseNode& Owner() { return *m_owner; }

private:
    std::unique_ptr<Korva::SQLEngine::PSRootParseNode> m_owner;
};

#endif
