#include "sqlengine/Parser/PSParseTreeDecorator.h"

#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSTreeWalker.h"
#include "support/AutoPtr.h"
#include "support/ScopeGuard.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const CLASS_NAME = "PSParseTreeDecorator";

bool IsAbsent(PSParseNode* in_node)
{
    return PS_DT_NULL == in_node->GetDataType();
}

bool IsKind(PSParseNode* in_node, PSNonTerminalType in_kind)
{
    return (nullptr != in_node) && (PS_DT_NON_TERMINAL == in_node->GetDataType()) &&
           (in_kind == in_node->GetNonTerminalType());
}

// A base table of a query block, and the outer join on whose nullable side it stands, if any.
struct FilteredTable
{
    PSNonTerminalParseNode* m_tableReference;
    PSNonTerminalParseNode* m_outerJoin;
};

// Destroys a sub-tree that no root owns.
void DestroyNTParseNode(PSParseNode* in_node)
{
    PSNonTerminalParseNode::DeleteSubTree(in_node);
}

// Registers the node and every node below it with the root.
void TransferOwnershipOfNodes(PSParseNode* in_node, PSRootParseNode* in_root)
{
    if ((nullptr == in_node) || (nullptr == in_root))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSTreeWalker walker(in_node);
    while (walker.HasMore())
    {
        in_root->AddParseNode(walker.GetNext());
    }
}

// The name a table reference is known by: its correlation name alone, or its catalog, schema and
// table.
void GetTableNameInfo(PSParseNode* in_tableReference, korva_wstring& out_catalog, korva_wstring& out_schema,
                      korva_wstring& out_table)
{
    out_catalog = korva_wstring();
    out_schema = korva_wstring();
    if (!IsKind(in_tableReference, PS_NT_TABLE_REFERENCE))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* tableName = in_tableReference->GetChild(0);
    PSParseNode* table = tableName->GetChild(1);
    if (IsAbsent(table))
    {
        PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
    }
    PSParseNode* correlation = in_tableReference->GetChild(1);
    if (!IsAbsent(correlation))
    {
        out_table = correlation->ToString();
        return;
    }
    out_table = table->ToString();
    PSParseNode* qualifier = tableName->GetChild(0);
    if (PS_DT_NON_TERMINAL != qualifier->GetDataType())
    {
        return;
    }
    if (!IsAbsent(qualifier->GetChild(0)))
    {
        out_catalog = qualifier->GetChild(0)->ToString();
    }
    if (!IsAbsent(qualifier->GetChild(1)))
    {
        out_schema = qualifier->GetChild(1)->ToString();
    }
}

// Sets qualifier part in_index of a column reference of a copy to the name; an empty name leaves
// the part as the template has it.
void ReplaceIdentifier(PSParseNode* in_part, PSNonTerminalParseNode* in_parent, korva_uint32 in_index,
                       const korva_wstring& in_name)
{
    if ((nullptr == in_part) || (nullptr == in_parent))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    if (0 == in_name.GetLength())
    {
        return;
    }
    switch (in_part->GetDataType())
    {
    case PS_DT_NULL:
        // The copy belongs to no root yet, so the replaced part is this code's to destroy.
        in_parent->SetChild(in_index, new PSIdentifierParseNode(in_name));
        delete in_part;
        return;
    case PS_DT_IDENTIFIER:
        in_part->SetString(in_name);
        return;
    default:
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

// A deep copy of the template with every column reference qualified for the table reference,
// belonging to no root.
PSParseNode* MakeQualifiedCopy(PSNonTerminalParseNode* in_template, PSNonTerminalParseNode* in_tableReference)
{
    PSParseNode* copy = in_template->Clone();
    ScopeGuard undo([copy]() { DestroyNTParseNode(copy); });
    {
        korva_wstring catalog;
        korva_wstring schema;
        korva_wstring table;
        GetTableNameInfo(in_tableReference, catalog, schema, table);
        // The references are gathered before any part is replaced, so no walk stands on a part
        // that is destroyed.
        std::vector<PSNonTerminalParseNode*> references;
        PSTreeWalker walker(copy);
        while (walker.HasMore())
        {
            PSParseNode* node = walker.GetNext();
            if (IsKind(node, PS_NT_COLUMN_REFERENCE))
            {
                references.push_back(node->GetAsNonTerminalParseNode());
            }
        }
        for (PSNonTerminalParseNode* reference : references)
        {
            ReplaceIdentifier(reference->GetChild(0), reference, 0, catalog);
            ReplaceIdentifier(reference->GetChild(1), reference, 1, schema);
            ReplaceIdentifier(reference->GetChild(2), reference, 2, table);
        }
    }
    undo.Dismiss();
    return copy;
}

// Appends a qualified copy of the template to the target and gives the copy's nodes to the root.
void AddFilterForTable(PSNonTerminalParseNode* in_template, PSNonTerminalParseNode* in_tableReference,
                       PSParseNode* in_target, PSRootParseNode* in_root)
{
    if ((nullptr == in_template) || (nullptr == in_target) || (nullptr == in_root) ||
        !IsKind(in_tableReference, PS_NT_TABLE_REFERENCE))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* copy = MakeQualifiedCopy(in_template, in_tableReference);
    ScopeGuard undo([copy]() { DestroyNTParseNode(copy); });
    in_target->AddChild(copy);
    undo.Dismiss();
    TransferOwnershipOfNodes(copy, in_root);
}

// The base tables below a FROM part, in the order of a pre-order walk. Nested query blocks are
// left to their own decoration; the right side of a left join, the left side of a right join and
// both sides of a full join stand on the join's nullable side.
void CollectTables(PSParseNode* in_node, PSNonTerminalParseNode* in_outerJoin,
                   std::vector<FilteredTable>& io_tables)
{
    if (PS_DT_NON_TERMINAL != in_node->GetDataType())
    {
        return;
    }
    PSNonTerminalParseNode* node = in_node->GetAsNonTerminalParseNode();
    PSNonTerminalType kind = node->GetNonTerminalType();
    if (PS_NT_SELECT_STATEMENT == kind)
    {
        return;
    }
    if ((PS_NT_TABLE_REFERENCE == kind) && (node->GetChildCount() > 0) &&
        IsKind(node->GetChild(0), PS_NT_TABLE_NAME))
    {
        io_tables.push_back(FilteredTable{node, in_outerJoin});
        return;
    }
    bool isOuterJoin = (PS_NT_LEFT_OUTER_JOIN == kind) || (PS_NT_RIGHT_OUTER_JOIN == kind) ||
                       (PS_NT_FULL_OUTER_JOIN == kind);
    for (korva_uint32 i = 0; i < node->GetChildCount(); ++i)
    {
        PSNonTerminalParseNode* outerJoin = in_outerJoin;
        if (isOuterJoin && (i < 2))
        {
            bool nullable = (PS_NT_FULL_OUTER_JOIN == kind) || ((PS_NT_LEFT_OUTER_JOIN == kind) == (1 == i));
            outerJoin = nullable ? node : in_outerJoin;
        }
        CollectTables(node->GetChild(i), outerJoin, io_tables);
    }
}

// Joins a qualified copy to the condition at child in_index of the holder with AND, the copy first;
// an absent condition becomes the copy alone, in a node of kind in_wrapKind when one is given.
void AddToCondition(PSNonTerminalParseNode* in_template, PSNonTerminalParseNode* in_tableReference,
                    PSNonTerminalParseNode* in_holder, korva_uint32 in_index, PSNonTerminalType in_wrapKind,
                    PSRootParseNode* in_root)
{
    PSParseNode* condition = in_holder->GetChild(in_index);
    if (IsAbsent(condition))
    {
        if (PS_NT_INVALID == in_wrapKind)
        {
            PSParseNode* copy = MakeQualifiedCopy(in_template, in_tableReference);
            in_holder->SetChild(in_index, copy);
            TransferOwnershipOfNodes(copy, in_root);
        }
        else
        {
            AutoPtr<PSNonTerminalParseNode> wrapper(new PSNonTerminalParseNode(in_wrapKind));
            AddFilterForTable(in_template, in_tableReference, wrapper.Get(), in_root);
            in_holder->SetChild(in_index, wrapper.Get());
            in_root->AddParseNode(wrapper.Detach());
        }
        in_root->RemoveParseNode(condition);
        return;
    }
    AutoPtr<PSNonTerminalParseNode> conjunction(new PSNonTerminalParseNode(PS_NT_AND));
    AddFilterForTable(in_template, in_tableReference, conjunction.Get(), in_root);
    conjunction->AddChild(condition);
    in_holder->SetChild(in_index, conjunction.Get());
    in_root->AddParseNode(conjunction.Detach());
}
} // namespace

PSParseTreeDecorator::PSParseTreeDecorator(PSRootParseNode* in_root) : m_root(in_root)
{
    if (nullptr == in_root)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
}

void PSParseTreeDecorator::InsertFilterOnAllTables(PSNonTerminalParseNode* in_template)
{
    if (nullptr == in_template)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // The query blocks are gathered before any is decorated, so the copies inserted are never
    // walked: a template holding a SELECT would otherwise be decorated inside its own copies
    // without end.
    std::vector<PSNonTerminalParseNode*> selects;
    if (nullptr != m_root->GetRootNode())
    {
        PSTreeWalker walker(m_root->GetRootNode());
        while (walker.HasMore())
        {
            PSParseNode* node = walker.GetNext();
            if (IsKind(node, PS_NT_SELECT_STATEMENT))
            {
                selects.push_back(node->GetAsNonTerminalParseNode());
            }
        }
    }
    for (PSNonTerminalParseNode* select : selects)
    {
        if (select->GetChildCount() < 5)
        {
            PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
        }
        std::vector<FilteredTable> tables;
        CollectTables(select->GetChild(3), nullptr, tables);
        for (const FilteredTable& table : tables)
        {
            if (nullptr != table.m_outerJoin)
            {
                // In WHERE the filter would drop the null-extended rows and make the join an inner
                // one; in ON it hides the table's rows from the join alone.
                AddToCondition(in_template, table.m_tableReference, table.m_outerJoin, 2, PS_NT_INVALID,
                               m_root);
                continue;
            }
            PSParseNode* where = select->GetChild(4);
            if (!IsAbsent(where) && (0 == where->GetChildCount()))
            {
                PSThrow::InvalidParseTree(CLASS_NAME, __LINE__);
            }
            if (IsAbsent(where))
            {
                AddToCondition(in_template, table.m_tableReference, select, 4, PS_NT_WHERE_CLAUSE, m_root);
            }
            else
            {
                AddToCondition(in_template, table.m_tableReference, where->GetAsNonTerminalParseNode(), 0,
                               PS_NT_INVALID, m_root);
            }
        }
    }
    DestroyNTParseNode(in_template);
}

void PSParseTreeDecorator::InsertFilterOnOneTable(PSNonTerminalParseNode*, const korva_wstring&,
                                                  const korva_wstring&, const korva_wstring&)
{
    PSThrow::InvalidOperation("InsertFilterOnOneTable", CLASS_NAME, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
