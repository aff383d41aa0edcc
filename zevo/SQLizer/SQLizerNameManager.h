// Makes the correlation names and column aliases of the generated text, so that no name of the
// application's statement is ever used as an alias there, and answers which name of a node is
// visible from the block being written.
#ifndef KORVA_SQLIZER_SQLIZERNAMEMANAGER_H
#define KORVA_SQLIZER_SQLIZERNAMEMANAGER_H

#include "support/KorvaTypes.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"

#include <map>
#include <set>
#include <string>

namespace Korva
{
namespace SQLEngine
{
class AENode;
class AESubQuery;
class AETable;
class AEValueExpr;
} // namespace SQLEngine

namespace SQLizer
{
class SQLizerPropertyManager;
class SQLizerQueryScope;
class SQLizerStateManager;

// The base of generated column aliases.
extern const char* const SQLIZER_COLUMN_ALIAS_PREFIX;
// The base of the correlation names of the derived tables the generator adds.
extern const char* const SQLIZER_SUBQUERY_CORRNAME_PREFIX;

class SQLizerNameManager
{
public:
    SQLizerNameManager(SQLizerStateManager* in_stateManager, SQLizerQueryScopeManager* in_queryScopeManager,
                       SQLizerPropertyManager* in_propertyManager);

    // Forgets every name and restarts the counter.
    void Initialize();

    // "c_" and the hexadecimal form of in_base's bytes; when taken, that form followed by "_" and
    // the statement's collision counter, so that the application's text never becomes a name.
    void GenerateUniqueCorrName(const std::string& in_base, std::string& out_name);
    void GenerateSyntheticColumnAlias(std::string& out_name);
    void GenerateSyntheticSubqueryCorrName(std::string& out_name);

    // A name from the table's own name when the table carries a correlation name; false otherwise.
    bool GenerateCorrName(SQLEngine::AETable* in_table, std::string& out_name);
    void GenerateCorrName(SQLEngine::AESubQuery* in_subQuery, std::string& out_name);
    // A name from the schema name, "_" and the table name.
    void GenerateSyntheticCorrName(SQLEngine::AETable* in_table, std::string& out_name);

    // Make a name and record it in the current block (called while blocks are finalised).
    void GenerateTableReferenceCorrName(SQLEngine::AENode* in_node);
    void GenerateDerivedColumnCorrName(SQLEngine::AEValueExpr* in_column);

    // The value itself, or what a proxy column stands for (through chains of proxies).
    static SQLEngine::AEValueExpr* GetBaseValueExpr(SQLEngine::AEValueExpr* in_value);

    // A value expression or a table reference.
    bool CanHaveCorrName(SQLEngine::AENode* in_node) const;

    // Each appends the name to io_name and returns true when one is found.
    bool GetCurrentScopeCorrName(SQLEngine::AENode* in_node, std::string& io_name) const;
    bool GetCorrNameInChildQueryScope(SQLEngine::AENode* in_node, SQLizerQueryScope* in_target,
                                      std::string& io_name) const;
    bool GetCurrentlyVisibleCorrName(SQLEngine::AENode* in_node, std::string& io_name) const;

    // The name that in_node has in its own block when that block encloses the current one: an
    // outer reference names its table as the enclosing block does.
    bool GetEnclosingScopeCorrName(SQLEngine::AENode* in_node, std::string& io_name) const;

private:
    std::set<std::string> m_usedNames;
    std::map<const SQLizerLinkedColumns*, std::string> m_linkedSetNames;
    SQLizerQueryScopeManager* m_queryScopeManager;
    SQLizerPropertyManager* m_propertyManager;
    korva_uint32 m_counter = 0;
};
} // namespace SQLizer
} // namespace Korva

#endif
