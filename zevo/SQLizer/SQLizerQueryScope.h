// One query block of the generated text (one SELECT ... FROM ...): the clauses it has, its table
// references and select-list items, the names given to them in the block, its own generator
// properties and the joins whose conditions it writes in WHERE.
#ifndef KORVA_SQLIZER_SQLIZERQUERYSCOPE_H
#define KORVA_SQLIZER_SQLIZERQUERYSCOPE_H

#include "zevo/SQLizer/SQLizerOrderedSet.h"
#include "zevo/SQLizer/SQLizerProperty.h"

#include <map>
#include <set>
#include <string>

namespace Korva
{
namespace SQLEngine
{
// Nodes are held by pointer and never dereferenced in this header, so declarations are enough.
class AEJoin;
class AENode;
class AEValueExpr;
} // namespace SQLEngine

namespace SQLizer
{
class SQLizerQueryScopeManager;

// The scope manager fills a block while it walks the tree; the name manager adds the names once
// the block's subtree is done.
class SQLizerQueryScope
{
public:
    SQLizerQueryScope(SQLizerQueryScopeManager* in_manager, SQLizerQueryScope* in_parent);
    // Virtual because the manager keeps plain and synthetic blocks in one list of base pointers.
    virtual ~SQLizerQueryScope() {}

    // Blocks are known by address, in parent links and in the node map, so a copy would be a block
    // that nobody refers to.
    SQLizerQueryScope(const SQLizerQueryScope&) = delete;
    SQLizerQueryScope& operator=(const SQLizerQueryScope&) = delete;

    virtual bool IsGenerateParenAroundQueryScope() const { return false; }
    virtual bool IsGenerateParenAroundTableReferenceList() const { return false; }
    // SQLizerNameManager casts to SQLizerSyntheticQueryScope on the strength of this answer, so no
    // other class may return true.
    virtual bool IsSyntheticQueryScope() const { return false; }

    // These flags are only ever switched on, so finding a clause twice does no harm.
    void FoundTopClause() { m_hasTop = true; }
    void FoundDistinctClause() { m_hasDistinct = true; }
    void FoundOrderByClause() { m_hasOrderBy = true; }
    void FoundGroupByClause() { m_hasGroupBy = true; }
    void FoundHavingClause() { m_hasHaving = true; }
    void FoundWhereClause() { m_hasWhere = true; }
    // For a synthetic block this decides how many generator states are entered and left: one with
    // a projection, two without.
    void FoundProjection() { m_hasProjection = true; }
    bool HasTopClause() const { return m_hasTop; }
    bool HasDistinctClause() const { return m_hasDistinct; }
    bool HasOrderByClause() const { return m_hasOrderBy; }
    bool HasGroupByClause() const { return m_hasGroupBy; }
    bool HasHavingClause() const { return m_hasHaving; }
    bool HasWhereClause() const { return m_hasWhere; }
    bool HasProjection() const { return m_hasProjection; }

    void SetToGenerateJoinCondInWhereClause(SQLEngine::AEJoin* in_join) { m_joinsInWhere.Insert(in_join); }
    bool IsGenerateJoinCondInWhereClause(SQLEngine::AEJoin* in_join) const
    {
        return m_joinsInWhere.Contains(in_join);
    }
    const SQLizerOrderedSet<SQLEngine::AEJoin*>& GetJoinNodesMarkedToGenerateJoinCondInWhereClause() const
    {
        return m_joinsInWhere;
    }

    void SetGeneratedJoinCondsInWhereClause() { m_generatedJoinCondsInWhere = true; }
    bool IsGeneratedJoinCondInWhereClause() const { return m_generatedJoinCondsInWhere; }

    // Adding a member again changes nothing, and the order of arrival fixes the order in which
    // names are made.
    void AddTableReference(SQLEngine::AENode* in_node) { m_tableReferences.Insert(in_node); }
    // Besides its own items, a block receives those of its synthetic child blocks when it is
    // finalised.
    void AddDerivedColumn(SQLEngine::AEValueExpr* in_column) { m_derivedColumns.Insert(in_column); }
    void AddChildQueryScope(SQLizerQueryScope* in_scope) { m_childScopes.Insert(in_scope); }
    void AddProperty(SQLizerProperty in_property) { m_properties.insert(in_property); }

    const SQLizerOrderedSet<SQLEngine::AENode*>& GetTableReferences() const { return m_tableReferences; }
    const SQLizerOrderedSet<SQLEngine::AEValueExpr*>& GetDerivedColumns() const { return m_derivedColumns; }
    const SQLizerOrderedSet<SQLizerQueryScope*>& GetChildQueryScopes() const { return m_childScopes; }
    // Writable on purpose: SQLizerNameManager stores the names here. Tables are keyed by their
    // node, values by what GetBaseValueExpr returns, so a lookup has to convert a proxy first.
    std::map<SQLEngine::AENode*, std::string>& GetCorrNameMap() { return m_corrNames; }
    const std::set<SQLizerProperty>& GetProperties() const { return m_properties; }

    SQLizerQueryScope* GetParent() const { return m_parent; }
    // The node whose visit entered this block. EndVisit leaves the block on that same node and
    // sets this back to null.
    SQLEngine::AENode* GetFirstNodeVisited() const { return m_firstNodeVisited; }
    void SetFirstNodeVisited(SQLEngine::AENode* in_node) { m_firstNodeVisited = in_node; }

private:
    SQLizerOrderedSet<SQLEngine::AEJoin*> m_joinsInWhere;
    std::set<SQLizerProperty> m_properties;
    // Plain pointers without ownership; the manager's list owns the blocks.
    SQLizerOrderedSet<SQLizerQueryScope*> m_childScopes;
    SQLizerOrderedSet<SQLEngine::AENode*> m_tableReferences;
    SQLizerOrderedSet<SQLEngine::AEValueExpr*> m_derivedColumns;
    std::map<SQLEngine::AENode*, std::string> m_corrNames;
    SQLizerQueryScopeManager* m_manager;
    // Null for the root block, which ends each outward walk.
    SQLizerQueryScope* m_parent;
    SQLEngine::AENode* m_firstNodeVisited = nullptr;
    bool m_hasTop = false;
    bool m_hasDistinct = false;
    bool m_hasOrderBy = false;
    bool m_hasGroupBy = false;
    bool m_hasHaving = false;
    bool m_hasWhere = false;
    bool m_hasProjection = false;
    bool m_generatedJoinCondsInWhere = false;
};
} // namespace SQLizer
} // namespace Korva

#endif
