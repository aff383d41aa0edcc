// The engine's result of one algebraic statement and parameter set, as the data-store layer sees
// it. Materialize builds the statement's execution tree afresh each time it is called (a closed
// tree is never reused), runs a row-count statement at once, and leaves a query's tree for the
// cursor to open.
#ifndef KORVA_SQLENGINE_ETRESULT_H
#define KORVA_SQLENGINE_ETRESULT_H

#include "dsi/Data/IResult.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AENode;
class AEStatement;
class DSIExtExecutorContext;
class ETNode;
class ETProcedureResult;
class ETResultSet;
class ETRowCountResult;
class ETStatement;

class ETResult : public DSI::IResult
{
public:
    explicit ETResult(DSIExtExecutorContext* in_context);
    ~ETResult() override;

    // Nothing to mark here: the statement marked what it reads when it was materialized.
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;

    // True here.
    bool GetDataNeeded(korva_uint16 in_column) override;

    // Nothing to do here.
    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override;

    // Checked casts: "InvalidOperation" here, the named class returns itself.
    virtual ETProcedureResult* GetAsProcedureResult();
    virtual ETResultSet* GetAsResultSet();
    virtual ETRowCountResult* GetAsRowCountResult();

    // Builds (and for a row-count statement runs) the statement for the current parameter set.
    virtual void Materialize() = 0;

    DSIExtExecutorContext* GetExecutorContext() const { return m_context; }

    // The prepared statement has parameters that do not take their default value: each execution
    // then materializes a copy of the statement with the set's values.
    bool HasParameters() const;

    // Marks, for every table of the tree, the columns the statement reads.
    static void SetDataNeededAll(AENode* in_root);

protected:
    // Runs the optimizer passes over the statement: all of them for a query or procedure call, the
    // pass-down of a whole operation for others when the data store has a handler factory.
    void Optimize(AEStatement* in_statement);

    // Optimizes and validates the statement, marks what it reads and materializes it with the
    // query executor's materializer; the caller owns the tree.
    Support::AutoPtr<ETStatement> BuildTree(AEStatement* in_statement);

    // Appends the tree to "ETree.log" when the data engine's tree-log property is "Y".
    void LogETree(ETNode* in_root) const;

private:
    ETResult(const ETResult&) = delete;
    ETResult& operator=(const ETResult&) = delete;

    DSIExtExecutorContext* m_context;
};
} // namespace SQLEngine
} // namespace Korva

#endif
