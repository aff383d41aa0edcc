// Builds the CREATE and DROP statements of tables and indexes from their algebraic statements.
#ifndef KORVA_SQLENGINE_ETDDLMATERIALIZER_H
#define KORVA_SQLENGINE_ETDDLMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
class AERowCountStatement;
class DSIExtDataEngineContext;

class ETDdlMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETDdlMaterializer(ETMaterializer* in_materializer);
    ~ETDdlMaterializer() override;

    // A null statement raises "InvalidArgument"; a kind other than the four DDL kinds
    // "InvalidOperation".
    Support::AutoPtr<ETRowCountStatement> Materialize(AERowCountStatement* in_statement);

private:
    void VisitCreateTable(AECreateTable* in_node) override;
    void VisitDropTable(AEDropTable* in_node) override;
    void VisitCreateIndex(AECreateIndex* in_node) override;
    void VisitDropIndex(AEDropIndex* in_node) override;

    DSIExtDataEngineContext* GetDataEngineContext() const;

    ETMaterializer* m_materializer;
    Support::AutoPtr<ETRowCountStatement> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
