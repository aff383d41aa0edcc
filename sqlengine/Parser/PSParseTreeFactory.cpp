#include "sqlengine/Parser/PSParseTreeFactory.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const CLASS_NAME = "PSParseTreeFactory";

// Owns a sub-tree under construction and destroys all of it unless it is released.
class SubTreeGuard
{
public:
    explicit SubTreeGuard(PSNonTerminalParseNode* in_top) : m_top(in_top) {}

    ~SubTreeGuard()
    {
        if (nullptr != m_top)
        {
            PSNonTerminalParseNode::DeleteSubTree(m_top);
        }
    }

    SubTreeGuard(const SubTreeGuard&) = delete;
    SubTreeGuard& operator=(const SubTreeGuard&) = delete;

    PSNonTerminalParseNode* Get() const { return m_top; }

    // Appends a child that the guard then destroys with the rest.
    void Add(PSParseNode* in_child)
    {
        ScopeGuard undo([in_child]() { PSNonTerminalParseNode::DeleteSubTree(in_child); });
        m_top->AddChild(in_child);
        undo.Dismiss();
    }

    AutoPtr<PSNonTerminalParseNode> Release()
    {
        AutoPtr<PSNonTerminalParseNode> top(m_top);
        m_top = nullptr;
        return top;
    }

private:
    PSNonTerminalParseNode* m_top;
};

void CheckColumn(const korva_wstring& in_column, int in_line)
{
    if (0 == in_column.GetLength())
    {
        PSThrow::InvalidArgument(CLASS_NAME, in_line);
    }
}

PSNonTerminalType ComparisonKind(SEComparisonType in_comparison)
{
    switch (in_comparison)
    {
    case SE_COMP_EQ:
        return PS_NT_EQUALS_OP;
    case SE_COMP_NE:
        return PS_NT_NOT_EQUALS_OP;
    case SE_COMP_GT:
        return PS_NT_GREATER_THAN_OP;
    case SE_COMP_GE:
        return PS_NT_GREATER_THAN_OR_EQUALS_OP;
    case SE_COMP_LT:
        return PS_NT_LESS_THAN_OP;
    case SE_COMP_LE:
        return PS_NT_LESS_THAN_OR_EQUALS_OP;
    }
    return PS_NT_INVALID;
}

// A row value list holding the one node.
PSNonTerminalParseNode* RowValue(PSParseNode* in_value)
{
    SubTreeGuard list(new PSNonTerminalParseNode(PS_NT_ROW_VALUE_LIST));
    list.Add(in_value);
    return list.Release().Detach();
}

// An identifier holding the text, or an absent part for the empty text.
PSParseNode* BuildIdentifierNode(const korva_wstring& in_text)
{
    if (in_text.GetLength() > 0)
    {
        return new PSIdentifierParseNode(in_text);
    }
    return new PSNullParseNode();
}
} // namespace

AutoPtr<PSNonTerminalParseNode> PSParseTreeFactory::BuildColumnReference(const korva_wstring& in_column,
                                                                         const korva_wstring& in_table,
                                                                         const korva_wstring& in_schema,
                                                                         const korva_wstring& in_catalog)
{
    CheckColumn(in_column, __LINE__);
    SubTreeGuard reference(new PSNonTerminalParseNode(PS_NT_COLUMN_REFERENCE));
    reference.Add(BuildIdentifierNode(in_catalog));
    reference.Add(BuildIdentifierNode(in_schema));
    reference.Add(BuildIdentifierNode(in_table));
    reference.Add(new PSIdentifierParseNode(in_column));
    return reference.Release();
}

AutoPtr<PSNonTerminalParseNode> PSParseTreeFactory::BuildIsNullFilter(bool in_isNull,
                                                                      const korva_wstring& in_column,
                                                                      const korva_wstring& in_catalog,
                                                                      const korva_wstring& in_schema,
                                                                      const korva_wstring& in_table)
{
    CheckColumn(in_column, __LINE__);
    SubTreeGuard filter(new PSNonTerminalParseNode(PS_NT_NULL));
    filter.Add(RowValue(BuildColumnReference(in_column, in_table, in_schema, in_catalog).Detach()));
    filter.Add(new PSFlagParseNode(PS_NT_IS_OR_IS_NOT, in_isNull ? PS_FLAG_IS : PS_FLAG_NOT));
    return filter.Release();
}

AutoPtr<PSNonTerminalParseNode>
PSParseTreeFactory::BuildBinaryComparisonFilter(SEComparisonType in_comparison, const korva_wstring& in_value,
                                                PSLiteralType in_literalType, const korva_wstring& in_column,
                                                const korva_wstring& in_table, const korva_wstring& in_schema,
                                                const korva_wstring& in_catalog)
{
    CheckColumn(in_column, __LINE__);
    PSNonTerminalType kind = ComparisonKind(in_comparison);
    if (PS_NT_INVALID == kind)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    SubTreeGuard filter(new PSNonTerminalParseNode(kind));
    filter.Add(RowValue(BuildColumnReference(in_column, in_table, in_schema, in_catalog).Detach()));
    filter.Add(RowValue(new PSLiteralParseNode(in_value, in_literalType)));
    return filter.Release();
}

AutoPtr<PSNonTerminalParseNode> PSParseTreeFactory::BuildCompoundFilter(PSNonTerminalParseNode* in_left,
                                                                        PSNonTerminalParseNode* in_right,
                                                                        PSNonTerminalType in_connective)
{
    if ((nullptr == in_left) || (nullptr == in_right))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    if ((PS_NT_AND != in_connective) && (PS_NT_OR != in_connective))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    AutoPtr<PSNonTerminalParseNode> filter(new PSNonTerminalParseNode(in_connective));
    filter->AddChild(in_left);
    filter->AddChild(in_right);
    return filter;
}

} // namespace SQLEngine
} // namespace Korva
