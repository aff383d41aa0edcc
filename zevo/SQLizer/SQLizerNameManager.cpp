/*
 * Turns the text of table names, subquery names and column aliases into names of hexadecimal
 * digits, records them per query block, and finds the one a node goes by from the block being
 * written. The recording methods run while SQLizerQueryScopeManager finalises a block, inner
 * blocks before outer ones, and write to the map of the block that is current at that moment. The
 * lookups read those maps along the parent links and append to the caller's string, which stays as
 * it was when they return false. The used names and the counter span the whole statement, not one
 * block.
 */
#include "zevo/SQLizer/SQLizerNameManager.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "zevo/SQLizer/SQLizerPropertyManager.h"
#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerSyntheticQueryScope.h"
#include "zevo/Utils/DravoUtils.h"

namespace Korva
{
namespace SQLizer
{
using namespace SQLEngine;
using Support::korva_wstring;

// The bases are encoded like any other text: "C" is byte 43 in hexadecimal and gives "c_43", "S"
// gives "c_53".
const char* const SQLIZER_COLUMN_ALIAS_PREFIX = "C";
const char* const SQLIZER_SUBQUERY_CORRNAME_PREFIX = "S";

SQLizerNameManager::SQLizerNameManager(SQLizerStateManager* in_stateManager,
                                       SQLizerQueryScopeManager* in_queryScopeManager,
                                       SQLizerPropertyManager* in_propertyManager)
    : m_queryScopeManager(in_queryScopeManager), m_propertyManager(in_propertyManager)
{
}

void SQLizerNameManager::Initialize()
{
    m_usedNames.clear();
    // The keys are addresses of sets that the scope manager frees when it rebuilds. A kept entry
    // could match a new set at the same address. This reset has to come before that rebuild,
    // because the rebuild already makes names.
    m_linkedSetNames.clear();
    m_counter = 0;
}

void SQLizerNameManager::GenerateUniqueCorrName(const std::string& in_base, std::string& out_name)
{
    std::string hex;
    Dravo::DravoUtils::EncodeToHex(in_base, hex);
    const std::string first = "c_" + hex;
    std::string candidate = first;
    // One counter serves all bases. From a fresh start, "C" twice gives "c_43" and "c_43_0", then
    // "S" twice gives "c_53" and "c_53_1". The counter grows on each collision, so a suffix that
    // was tried is not tried again.
    while (0 != m_usedNames.count(candidate))
    {
        candidate = first + "_" + std::to_string(m_counter);
        ++m_counter;
    }
    m_usedNames.insert(candidate);
    out_name = candidate;
}

void SQLizerNameManager::GenerateSyntheticColumnAlias(std::string& out_name)
{
    GenerateUniqueCorrName(SQLIZER_COLUMN_ALIAS_PREFIX, out_name);
}

void SQLizerNameManager::GenerateSyntheticSubqueryCorrName(std::string& out_name)
{
    GenerateUniqueCorrName(SQLIZER_SUBQUERY_CORRNAME_PREFIX, out_name);
}

bool SQLizerNameManager::GenerateCorrName(AETable* in_table, std::string& out_name)
{
    korva_wstring catalog;
    korva_wstring schema;
    in_table->GetCatalogName(catalog);
    in_table->GetSchemaName(schema);
    // A catalog or schema means that the table is written with its real, qualified name. out_name
    // is left untouched then, and the caller relies on that to see an empty name.
    if ((0 < catalog.GetLength()) || (0 < schema.GetLength()))
    {
        return false;
    }
    korva_wstring table;
    in_table->GetTableName(table);
    GenerateUniqueCorrName(table.GetAsUTF8(), out_name);
    return true;
}

void SQLizerNameManager::GenerateCorrName(AESubQuery* in_subQuery, std::string& out_name)
{
    korva_wstring name;
    in_subQuery->GetTableName(name);
    GenerateUniqueCorrName(name.GetAsUTF8(), out_name);
}

void SQLizerNameManager::GenerateSyntheticCorrName(AETable* in_table, std::string& out_name)
{
    korva_wstring schema;
    korva_wstring table;
    in_table->GetSchemaName(schema);
    in_table->GetTableName(table);
    // Different pairs can give one base: schema "a_b" with table "c" and schema "a" with table
    // "b_c" both read "a_b_c". The collision suffix keeps their names apart.
    GenerateUniqueCorrName(schema.GetAsUTF8() + "_" + table.GetAsUTF8(), out_name);
}

void SQLizerNameManager::GenerateTableReferenceCorrName(AENode* in_node)
{
    std::string name;
    if (AE_NT_TABLE == in_node->GetNodeType())
    {
        AETable* table = static_cast<AETable*>(in_node);
        if (!GenerateCorrName(table, name) &&
            m_propertyManager->IsPropertyApplied(SQLIZER_PROP_GENERATE_TABLE_CORR_NAMES))
        {
            GenerateSyntheticCorrName(table, name);
        }
    }
    else if (AE_NT_SUB_QUERY == in_node->GetNodeType())
    {
        GenerateCorrName(static_cast<AESubQuery*>(in_node), name);
    }
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    // An empty name means that neither rule applied. No entry is made, so later lookups report
    // that the table has no generated name.
    if (!name.empty() && (nullptr != scope))
    {
        scope->GetCorrNameMap()[in_node] = name;
    }
}

void SQLizerNameManager::GenerateDerivedColumnCorrName(AEValueExpr* in_column)
{
    std::string name;
    if (AE_NT_RENAME == in_column->GetNodeType())
    {
        korva_wstring alias;
        in_column->GetName(alias);
        GenerateUniqueCorrName(alias.GetAsUTF8(), name);
    }
    if (name.empty() && m_propertyManager->IsPropertyApplied(SQLIZER_PROP_GENERATE_COLUMN_ALIASES))
    {
        GenerateSyntheticColumnAlias(name);
    }
    if (name.empty())
    {
        return;
    }
    // Sharing replaces the name made above, which stays reserved. With generated aliases on and a
    // fresh counter, the first branch's item gets "c_43", then "c_43_0" for its set. The second
    // branch's item gets "c_43_1", finds the set and takes "c_43_0" too. An item that got no name
    // above has already returned and joins no sharing.
    if (m_propertyManager->IsPropertyApplied(SQLIZER_PROP_SHARE_LINKED_COLUMN_ALIASES))
    {
        const SQLizerLinkedColumns* linked = m_queryScopeManager->GetLinkedDerivedColumns(in_column);
        if (nullptr != linked)
        {
            std::map<const SQLizerLinkedColumns*, std::string>::const_iterator found =
                m_linkedSetNames.find(linked);
            if (m_linkedSetNames.end() != found)
            {
                name = found->second;
            }
            else
            {
                GenerateSyntheticColumnAlias(name);
                m_linkedSetNames[linked] = name;
            }
        }
    }
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    if (nullptr != scope)
    {
        // The entry is keyed by the value behind a proxy, so the item and each proxy for it find
        // the same name. A second item with the same base value overwrites the first.
        scope->GetCorrNameMap()[GetBaseValueExpr(in_column)] = name;
    }
}

AEValueExpr* SQLizerNameManager::GetBaseValueExpr(AEValueExpr* in_value)
{
    AEValueExpr* value = in_value;
    // A proxy never stands for itself; the bound only guards a malformed tree.
    for (int depth = 0; (nullptr != value) && (AE_NT_PROXY_COLUMN == value->GetNodeType()) && (depth < 64);
         ++depth)
    {
        // A proxy whose column is not a value expression ends the walk, and the proxy itself
        // becomes the key.
        AEValueExpr* next = dynamic_cast<AEValueExpr*>(static_cast<AEProxyColumn*>(value)->GetColumn());
        if (nullptr == next)
        {
            break;
        }
        value = next;
    }
    return value;
}

bool SQLizerNameManager::CanHaveCorrName(AENode* in_node) const
{
    return (nullptr != in_node) && (in_node->IsValueExpr() || m_queryScopeManager->IsTableReference(in_node));
}

bool SQLizerNameManager::GetCurrentScopeCorrName(AENode* in_node, std::string& io_name) const
{
    if (!CanHaveCorrName(in_node))
    {
        return false;
    }
    AENode* key = in_node->IsValueExpr() ? GetBaseValueExpr(in_node->GetAsValueExpr()) : in_node;
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    if (nullptr == scope)
    {
        return false;
    }
    std::map<AENode*, std::string>::const_iterator found = scope->GetCorrNameMap().find(key);
    if (scope->GetCorrNameMap().end() == found)
    {
        return false;
    }
    io_name += found->second;
    return true;
}

// Walks from the block that holds the node out to in_target, which is not searched itself, and
// keeps the outermost name found. For a table under nested derived tables S1 inside S2 inside the
// target, the name is first the table's own, then that of S1, then that of S2, the only one the
// target can see. A node that sits in the target itself yields false.
bool SQLizerNameManager::GetCorrNameInChildQueryScope(AENode* in_node, SQLizerQueryScope* in_target,
                                                      std::string& io_name) const
{
    if (!CanHaveCorrName(in_node))
    {
        return false;
    }
    const bool isTableReference = m_queryScopeManager->IsTableReference(in_node);
    AENode* key = in_node->IsValueExpr() ? GetBaseValueExpr(in_node->GetAsValueExpr()) : in_node;
    std::string name;
    SQLizerQueryScope* previous = nullptr;
    SQLizerQueryScope* scope = m_queryScopeManager->GetQueryScope(key);
    while ((nullptr != scope) && (scope != in_target))
    {
        if (isTableReference && (nullptr != previous) && previous->IsSyntheticQueryScope())
        {
            name = static_cast<SQLizerSyntheticQueryScope*>(previous)->GetCorrName();
        }
        else
        {
            std::map<AENode*, std::string>::const_iterator found = scope->GetCorrNameMap().find(key);
            if (scope->GetCorrNameMap().end() != found)
            {
                name = found->second;
            }
        }
        previous = scope;
        scope = scope->GetParent();
    }
    // The walk ran past the root, so in_target does not enclose the node.
    if (scope != in_target)
    {
        return false;
    }
    // The loop stops before it handles the step into in_target, so the last derived table's name
    // is applied here.
    if (isTableReference && (nullptr != previous) && (previous != in_target) &&
        previous->IsSyntheticQueryScope())
    {
        name = static_cast<SQLizerSyntheticQueryScope*>(previous)->GetCorrName();
    }
    if (name.empty())
    {
        return false;
    }
    io_name += name;
    return true;
}

bool SQLizerNameManager::GetCurrentlyVisibleCorrName(AENode* in_node, std::string& io_name) const
{
    if (!CanHaveCorrName(in_node))
    {
        return false;
    }
    SQLizerQueryScope* current = m_queryScopeManager->GetCurrentQueryScope();
    if (in_node->IsValueExpr())
    {
        AEValueExpr* base = GetBaseValueExpr(in_node->GetAsValueExpr());
        // A select-list item cannot be called by its alias inside its own block except in the
        // states where aliases are visible, by default ORDER BY and the row limit.
        if ((m_queryScopeManager->GetQueryScope(base) == current) &&
            !m_queryScopeManager->IsCurrentQueryScopeDerivedColumnAliasVisible())
        {
            return GetCorrNameInChildQueryScope(in_node, current, io_name);
        }
    }
    // The current block's own name wins. A failed first lookup appends nothing, so the second
    // starts from the same string.
    return GetCurrentScopeCorrName(in_node, io_name) ||
           GetCorrNameInChildQueryScope(in_node, current, io_name);
}

// Climbs from the current block and stops at the first one that owns the table or encloses its
// owner, so the answer is the name seen from the nearest common block.
bool SQLizerNameManager::GetEnclosingScopeCorrName(AENode* in_node, std::string& io_name) const
{
    if (!m_queryScopeManager->IsTableReference(in_node))
    {
        return false;
    }
    SQLizerQueryScope* owner = m_queryScopeManager->GetQueryScope(in_node);
    for (SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope(); nullptr != scope;
         scope = scope->GetParent())
    {
        if (scope == owner)
        {
            std::map<AENode*, std::string>::const_iterator found = owner->GetCorrNameMap().find(in_node);
            if (owner->GetCorrNameMap().end() == found)
            {
                return false;
            }
            io_name += found->second;
            return true;
        }
        // The table may sit in a derived table written around a nested join of an enclosing block;
        // there only that derived table's name is in scope.
        for (SQLizerQueryScope* inner = (nullptr != owner) ? owner->GetParent() : nullptr; nullptr != inner;
             inner = inner->GetParent())
        {
            if (inner == scope)
            {
                return GetCorrNameInChildQueryScope(in_node, scope, io_name);
            }
        }
    }
    return false;
}
} // namespace SQLizer
} // namespace Korva
