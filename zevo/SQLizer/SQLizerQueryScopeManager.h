// Divides an algebraic statement tree into the query blocks of the text to write, before any
// text is written, and keeps the current block while the tree is walked.
#ifndef KORVA_SQLIZER_SQLIZERQUERYSCOPEMANAGER_H
#define KORVA_SQLIZER_SQLIZERQUERYSCOPEMANAGER_H

#include "SQLEngine/AETree/AENodeType.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"
#include "zevo/SQLizer/SQLizerOrderedSet.h"
#include "zevo/SQLizer/SQLizerState.h"

#include <cstddef>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AENode;
class AESetOperation;
class AEValueExpr;
} // namespace SQLEngine

namespace SQLizer
{
class SQLizerAETreeAnalyzer;
class SQLizerNameManager;
class SQLizerQueryScope;
class SQLizerStateManager;

// The select-list items at one result position of the branches of a set operation.
typedef SQLizerOrderedSet<SQLEngine::AEValueExpr*> SQLizerLinkedColumns;

class SQLizerQueryScopeManager
{
public:
    SQLizerQueryScopeManager(SQLEngine::AENode* in_root, SQLizerStateManager* in_stateManager,
                             SQLizerAETreeAnalyzer* in_analyzer);
    ~SQLizerQueryScopeManager();

    void SetNameManager(SQLizerNameManager* in_nameManager) { m_nameManager = in_nameManager; }
    void SetQueryScopeDefinition(Support::AutoPtr<std::set<SQLEngine::AENodeType>> in_definition);
    void SetColumnAliasVisibility(Support::AutoPtr<std::set<SQLizerState>> in_states);

    // Asks for a derived table at in_node when its kind may have one; otherwise ignored.
    void AddSyntheticQueryScopeDefinition(SQLEngine::AENode* in_node);

    // Forgets the previous build and divides the tree anew.
    void Initialize();

    // The block in_node belongs to; null for a node the build did not meet.
    SQLizerQueryScope* GetQueryScope(const SQLEngine::AENode* in_node) const;
    SQLizerQueryScope* GetCurrentQueryScope() const { return m_currentScope; }
    bool IsInSameQueryScope(const SQLEngine::AENode* in_first, const SQLEngine::AENode* in_second) const;
    bool IsInCurrentQueryScope(const SQLEngine::AENode* in_node) const;
    bool IsTableReference(SQLEngine::AENode* in_node) const;
    bool IsDerivedColumn(SQLEngine::AENode* in_node) const;
    bool IsCurrentQueryScopeDerivedColumn(SQLEngine::AENode* in_node) const;
    bool IsCurrentQueryScopeDerivedColumnAliasVisible() const;
    SQLizerLinkedColumns* GetLinkedDerivedColumns(SQLEngine::AEValueExpr* in_column) const;

    // A set operation that this build writes with ALL although the tree has none: a UNION whose
    // duplicates the enclosing block removes. Recorded per build; the tree keeps its own option.
    void SetWriteSetOperationWithAll(SQLEngine::AESetOperation* in_node) { m_writtenWithAll.Insert(in_node); }
    bool IsWriteSetOperationWithAll(SQLEngine::AESetOperation* in_node) const
    {
        return m_writtenWithAll.Contains(in_node);
    }

    // Walk operations, called by the generator's visitor.
    void StartVisit(SQLEngine::AENode* in_node);
    void EndVisit(SQLEngine::AENode* in_node);
    bool IsEnteringSyntheticQueryScope(SQLEngine::AENode* in_node) const;
    void EnterParentOfSyntheticQueryScope(SQLEngine::AENode* in_node);
    void EnterSyntheticQueryScope(SQLEngine::AENode* in_node);

private:
    void BuildQueryScopeTree(SQLEngine::AENode* in_node);
    SQLizerQueryScope* AddScope(SQLizerQueryScope* in_scope);
    void DiscoverQueryScopeComponents(SQLEngine::AENode* in_node, SQLizerQueryScope* in_scope);
    void CollectLinkedColumns(SQLEngine::AENode* in_node, korva_uint16 in_columnCount, korva_uint32 in_first);
    void FinalizeQueryScope(SQLizerQueryScope* in_scope);
    bool IsTableReferenceShape(SQLEngine::AENode* in_node) const;
    bool IsDerivedColumnShape(SQLEngine::AENode* in_node) const;

    std::vector<std::unique_ptr<SQLizerQueryScope>> m_scopes;
    // Null while the default holds (queries and subqueries open a block).
    Support::AutoPtr<std::set<SQLEngine::AENodeType>> m_queryScopeDefinition;
    // The block of every node, rebuilt by each Initialize: its entries come from a buffer inside
    // the manager (then from the heap), which Initialize gives back whole.
    alignas(std::max_align_t) unsigned char m_nodeScopeBuffer[1024];
    std::pmr::monotonic_buffer_resource m_nodeScopeMemory{m_nodeScopeBuffer, sizeof(m_nodeScopeBuffer)};
    std::pmr::map<const SQLEngine::AENode*, SQLizerQueryScope*> m_nodeScopes{&m_nodeScopeMemory};
    // Null while the default holds (row limits and ORDER BY see aliases).
    Support::AutoPtr<std::set<SQLizerState>> m_aliasVisibility;
    SQLizerOrderedSet<SQLEngine::AENode*> m_syntheticRoots;
    std::vector<std::unique_ptr<SQLizerLinkedColumns>> m_linkedSets;
    std::map<SQLEngine::AEValueExpr*, SQLizerLinkedColumns*> m_linkedMap;
    SQLizerOrderedSet<SQLEngine::AESetOperation*> m_writtenWithAll;
    SQLizerStateManager* m_stateManager;
    SQLEngine::AENode* m_root;
    SQLizerQueryScope* m_rootScope = nullptr;
    SQLizerQueryScope* m_currentScope = nullptr;
    SQLizerNameManager* m_nameManager = nullptr;
    SQLizerAETreeAnalyzer* m_analyzer;
};
} // namespace SQLizer
} // namespace Korva

#endif
