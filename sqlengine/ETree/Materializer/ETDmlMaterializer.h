// Builds INSERT, INSERT DEFAULT VALUES, searched UPDATE and DELETE statements, and the SET
// clauses of an UPDATE, from their algebraic statements.
#ifndef KORVA_SQLENGINE_ETDMLMATERIALIZER_H
#define KORVA_SQLENGINE_ETDMLMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Relational/ETTable.h"

namespace Korva
{
namespace SQLEngine
{
class AERowCountStatement;

class ETDmlMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETDmlMaterializer(ETMaterializer* in_materializer);
    ~ETDmlMaterializer() override;

    // A null statement raises "InvalidArgument"; a kind other than the four DML kinds
    // "InvalidOperation".
    Support::AutoPtr<ETRowCountStatement> Materialize(AERowCountStatement* in_statement);

    // The SET clause with its value brought to the column's type.
    Support::SharedPtr<ETSetClause> Materialize(AESetClause* in_clause);

    // The rows to insert: cached first when they read the target, converted to the targets' types.
    Support::AutoPtr<ETRelationalExpr> MaterializeInsertValues(AEInsert* in_insert);

private:
    void VisitInsert(AEInsert* in_node) override;
    void VisitInsertDefaults(AEInsertDefaults* in_node) override;
    void VisitSearchedUpdate(AESearchedUpdate* in_node) override;
    void VisitSearchedDelete(AESearchedDelete* in_node) override;

    // The target as a table leaf; another operator raises "InvalidOperation".
    Support::AutoPtr<ETTable> MaterializeTarget(AETable* in_table);

    ETMaterializer* m_materializer;
    Support::AutoPtr<ETRowCountStatement> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
