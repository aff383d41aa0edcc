// A grammar construct: its kind and an ordered list of children, which it does not own.
#ifndef KORVA_SQLENGINE_PSNONTERMINALPARSENODE_H
#define KORVA_SQLENGINE_PSNONTERMINALPARSENODE_H

#include "SQLEngine/Parser/PSParseNode.h"

#include <boost/container/small_vector.hpp>

#include <map>

namespace Korva
{
namespace SQLEngine
{
class PSNonTerminalParseNode : public PSParseNode
{
public:
    typedef std::map<PSNonTerminalType, Support::korva_wstring> TypeTextMap;

    // Copies the kind's log name and SQL text; a kind absent from either map is an invalid argument.
    explicit PSNonTerminalParseNode(PSNonTerminalType in_type);

    ~PSNonTerminalParseNode() override;

    PSDataType GetDataType() const override { return PS_DT_NON_TERMINAL; }

    void AcceptVisitor(IParseTreeVisitor& in_visitor) override;

    // Appends a non-null child and returns this node, so that calls chain.
    PSParseNode* AddChild(PSParseNode* in_child) override;

    korva_uint32 GetChildCount() const override;

    PSParseNode* GetChild(korva_uint32 in_index) override;

    void SetChild(korva_uint32 in_index, PSParseNode* in_child) override;

    PSNonTerminalType GetNonTerminalType() const override { return m_type; }

    // The log name of the kind.
    Support::korva_wstring GetLogString() const override { return *m_logName; }

    // The SQL text of the kind.
    const Support::korva_wstring& ToString() const override { return *m_sqlText; }

    PSNonTerminalParseNode* GetAsNonTerminalParseNode() override { return this; }

    // Deep: every child is cloned and appended to the copy.
    PSParseNode* Clone() const override;

    // The log name of each kind (every kind from 0 to 142 but 125 and 134).
    static TypeTextMap InitTypesToStringsMap();

    // The SQL text of each kind: its keyword or operator, else its log name.
    static TypeTextMap InitTypesToSQLMap();

    // Deletes the node and every node below it, children first; for sub-trees that no root owns,
    // since a node does not delete its children.
    static void DeleteSubTree(PSParseNode* in_node);

    static const TypeTextMap s_typesToStringMap;
    static const TypeTextMap s_typesToSQLMap;

private:
    // Copies kind and texts without consulting the maps; no children.
    PSNonTerminalParseNode(const PSNonTerminalParseNode& in_other);

    // Most constructs have a few children: those stay inside the node.
    boost::container::small_vector<PSParseNode*, 4> m_children;
    PSNonTerminalType m_type;
    // The kind's texts in the static maps, which every node of the kind shares.
    const Support::korva_wstring* m_logName;
    const Support::korva_wstring* m_sqlText;
};

} // namespace SQLEngine
} // namespace Korva

#endif
