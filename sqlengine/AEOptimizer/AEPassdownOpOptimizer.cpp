/*
 * Queries and row-count statements take separate paths. A query's operand is handed to an
 * AERelationalExprHandler, and a non-null answer takes the operand's place in the query. A
 * searched DELETE or UPDATE has its condition taken out, run through a filter handler made for the
 * target table, and put back as whatever is left of it. Both paths change the statement's own tree
 * in place and share nothing but the factory.
 */
#include "sqlengine/AEOptimizer/AEPassdownOpOptimizer.h"

#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/AEOptimizer/AEPassdownFilter.h"
#include "sqlengine/AEOptimizer/AERelationalExprHandler.h"
#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
// Offers a WHERE condition to the target table's filter handler; the condition comes back as
// what is left of it, TRUE when the handler took everything.
AutoPtr<AEBooleanExpr> PassdownWhereCondition(DSIExtOperationHandlerFactory* in_factory, AETable* in_table,
                                              AutoPtr<AEBooleanExpr> in_condition)
{
    AutoPtr<IBooleanExprHandler> handler = in_factory->CreateFilterHandler(in_table->GetTable());
    // Without a filter handler the condition goes back unchanged, so the caller can store it again
    // in the slot it was taken from.
    if (handler.IsNull())
    {
        return in_condition;
    }
    SharedPtr<DSIExtResultSet> result = AEPassdownFilter(handler.Get()).Passdown(in_condition);
    if (!result.IsNull())
    {
        // Passdown can leave the condition empty. TRUE then fills the statement's condition slot,
        // and since HasWhereCondition reads TRUE as no condition, a further run would offer
        // nothing.
        if (in_condition.IsNull())
        {
            in_condition = AutoPtr<AEBooleanExpr>(new AEBooleanTrue());
        }
        in_table->SetTable(result);
    }
    return in_condition;
}

bool HasWhereCondition(const AEBooleanExpr* in_condition)
{
    return (nullptr != in_condition) && (AE_NT_BOOLEAN_TRUE != in_condition->GetNodeType());
}
} // namespace

void AEPassdownOpOptimizer::Optimize(AEStatement* in_statement)
{
    if (AE_NT_QUERY != in_statement->GetNodeType())
    {
        return;
    }
    AEQuery* query = in_statement->GetAsQuery();
    AutoPtr<AERelationalExpr> replacement =
        AERelationalExprHandler(m_factory).Passdown(query->GetOperand()->GetAsRelationalExpr());
    if (!replacement.IsNull())
    {
        // This local owns the old operand until the block ends, so it is destroyed only after the
        // replacement is in the query. A null replacement skips the exchange, though nodes below
        // the operand may still have been changed in place.
        AutoPtr<AEQueryOperation> old = query->TakeOperand();
        query->SetOperand(AutoPtr<AEQueryOperation>(replacement.Detach()));
    }
}

void AEPassdownOpOptimizer::Optimize(AERowCountStatement* in_statement)
{
    switch (in_statement->GetNodeType())
    {
    case AE_NT_SEARCHED_DELETE:
    {
        AESearchedDelete* statement = in_statement->GetAsSearchedDelete();
        if (HasWhereCondition(statement->GetRightOperand()))
        {
            statement->SetRightOperand(PassdownWhereCondition(m_factory, statement->GetLeftOperand(),
                                                              statement->TakeRightOperand()));
        }
        return;
    }
    case AE_NT_SEARCHED_UPDATE:
    {
        AESearchedUpdate* statement = in_statement->GetAsSearchedUpdate();
        if (HasWhereCondition(statement->GetThirdOperand()))
        {
            statement->SetThirdOperand(PassdownWhereCondition(m_factory, statement->GetFirstOperand(),
                                                              statement->TakeThirdOperand()));
        }
        return;
    }
    default:
        return;
    }
}

} // namespace SQLEngine
} // namespace Korva
