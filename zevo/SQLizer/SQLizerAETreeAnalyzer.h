// The hooks through which a dialect shapes the query blocks while they are built: synthetic
// derived tables, joins whose conditions go to WHERE, per-block properties. The base does nothing.
#ifndef KORVA_SQLIZER_SQLIZERAETREEANALYZER_H
#define KORVA_SQLIZER_SQLIZERAETREEANALYZER_H

namespace Korva
{
namespace SQLEngine
{
class AENode;
}

namespace SQLizer
{
class SQLizerPropertyManager;
class SQLizerQueryScope;
class SQLizerQueryScopeManager;

class SQLizerAETreeAnalyzer
{
public:
    SQLizerAETreeAnalyzer() {}
    virtual ~SQLizerAETreeAnalyzer() {}

    // Called for every node before it is placed in a block.
    virtual void AnalyzeBeforeQueryScopeConstruction(SQLEngine::AENode* in_node) {}

    // Called for every node once it is placed in io_scope.
    virtual void AnalyzeDuringQueryScopeConstruction(SQLEngine::AENode* in_node, SQLizerQueryScope*& io_scope)
    {
    }

    // Called for every block when it is finalised, after its names were made.
    virtual void AnalyzeQueryScopeAfterConstruction(SQLizerQueryScope* in_scope) {}

    void SetPropertyManager(SQLizerPropertyManager* in_manager) { m_propertyManager = in_manager; }
    void SetQueryScopeManager(SQLizerQueryScopeManager* in_manager) { m_queryScopeManager = in_manager; }

protected:
    SQLizerPropertyManager* m_propertyManager = nullptr;
    SQLizerQueryScopeManager* m_queryScopeManager = nullptr;
};
} // namespace SQLizer
} // namespace Korva

#endif
