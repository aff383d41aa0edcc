// Walks an algebraic tree for the SQL generator: every node goes through one routine that enters
// derived tables the generator adds, writes a visible name in place of the node, or dispatches the
// node to its handler and writes the alias or correlation name after its text.
#ifndef KORVA_SQLIZER_SQLIZERAETREEVISITOR_H
#define KORVA_SQLIZER_SQLIZERAETREEVISITOR_H

#include "zevo/SQLizer/SQLizerForwardingVisitor.h"

#include <string>
#include <utility>

namespace Korva
{
namespace SQLizer
{
class SQLizerBase;
class SQLizerPropertyManager;
class SQLizerQueryScopeManager;

class SQLizerAETreeVisitor : public SQLizerForwardingVisitor
{
public:
    SQLizerAETreeVisitor(SQLizerBase* in_generator, SQLizerQueryScopeManager* in_queryScopeManager,
                         SQLizerPropertyManager* in_propertyManager);

    // The text of the node visited last; empty before the first visit.
    const std::string& GetQueryString() const { return m_queryString; }

    // The text of the node visited last, handed over (the visitor holds none then).
    std::string TakeQueryString() { return std::exchange(m_queryString, std::string()); }

    void DefaultVisit(SQLEngine::AENode* in_node) override;

private:
    // Calls the handler of the node's kind; kinds without one end in the base's refusal.
    void Dispatch(SQLEngine::AENode* in_node, std::string& io_text);

    std::string m_queryString;
    SQLizerBase* m_generator;
    SQLizerQueryScopeManager* m_queryScopeManager;
    [[maybe_unused]] SQLizerPropertyManager* m_propertyManager;
};
} // namespace SQLizer
} // namespace Korva

#endif
