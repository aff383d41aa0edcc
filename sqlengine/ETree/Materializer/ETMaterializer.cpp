/*
 * Builds the execution tree of one statement with short-lived visitors and builders on the stack,
 * each given a pointer to this materializer so that it can call back for the parts it needs.
 * Materialize first clears the relation links of the statement's columns and only then dispatches,
 * so the reset must stay ahead of any building. Queries and procedure calls are wrapped here,
 * INSERT, UPDATE and DELETE go to a DML builder, and CREATE and DROP of tables and indexes to a
 * DDL builder; the other statement kinds raise an error. The context and factories fixed in the
 * constructor serve every node built.
 */
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/Statement/AEProcedureCall.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/ETree/Materializer/ETBooleanExprMaterializer.h"
#include "sqlengine/ETree/Materializer/ETDdlMaterializer.h"
#include "sqlengine/ETree/Materializer/ETDmlMaterializer.h"
#include "sqlengine/ETree/Materializer/ETRelationalExprMaterializer.h"
#include "sqlengine/ETree/Materializer/ETStatementMaterializer.h"
#include "sqlengine/ETree/Materializer/ETValueExprMaterializer.h"
#include "sqlengine/ETree/Statement/ETProcedureCall.h"
#include "sqlengine/ETree/Statement/ETQuery.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Passed with __LINE__ to each PSThrow call here, so that an error names the place that raised it.
const char* const ET_MATERIALIZER_SOURCE = "ETree/ETMaterializer";
}

// The data store's customisation provider does not reach the prepare context yet, so the caller
// hands the factories in; a statement's subqueries get their outer materializer's, so every
// comparison of a tree shares its collators.
ETMaterializer::ETMaterializer(DSIExtExecutorContext* in_context, IFunctorFactory* in_functorFactory,
                               ICollatorFactory* in_collatorFactory)
    : m_executorContext(in_context), m_functorFactory(in_functorFactory),
      m_collatorFactory(in_collatorFactory)
{
    // Checked before a collator factory is allocated, so a refused construction creates nothing.
    // The destructor does not run for an object whose constructor throws.
    if (nullptr == m_executorContext)
    {
        PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
    }
    if (nullptr == m_collatorFactory)
    {
        // The raw member is what the accessor returns; the unique_ptr only carries ownership. A
        // factory handed in by the caller leaves the unique_ptr empty, is not deleted here, and
        // must live as long as this materializer uses it.
        m_ownCollatorFactory.reset(new DSIExtCollatorFactory());
        m_collatorFactory = m_ownCollatorFactory.get();
    }
}

// Defined here and not in the header because destroying the unique_ptr needs the complete
// DSIExtCollatorFactory, which the header only declares.
ETMaterializer::~ETMaterializer() {}

Support::AutoPtr<ETStatement> ETMaterializer::Materialize(AEStatement* in_statement)
{
    // A column re-pointed while an earlier execution's tree was built would still name a node of
    // that tree, which goes when this one replaces it: every column starts from its relation again.
    AETreeWalker walker(in_statement);
    // The walk finishes before the visitor is created. Clearing links during building would wipe
    // relations that this same build had already set on its columns.
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        // The node type is what justifies the static_cast below; nodes of other types are passed
        // over unchanged.
        if (AE_NT_COLUMN == node->GetNodeType())
        {
            static_cast<AEColumn*>(node)->SetMaterializedRelationalExpr(nullptr);
        }
    }
    // The visitor holds only a pointer back to this object and ends with the call; the finished
    // tree leaves through the returned pointer.
    ETStatementMaterializer visitor(this);
    return visitor.Materialize(in_statement);
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeQuery(AEQuery* in_query)
{
    AEQueryOperation* operand = in_query->GetOperand();
    // The null test comes first because the second test dereferences the operand. An operand that
    // is not relational is refused as well, since GetAsRelationalExpr is called on it next.
    if ((nullptr == operand) || !operand->IsRelationalExpr())
    {
        PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
    }
    // The relational tree is complete before the ETQuery is allocated, so an error inside it
    // leaves no half-built statement. The root gets a null push-down container.
    Support::AutoPtr<ETRelationalExpr> root(
        MaterializeRelationalExpr(operand->GetAsRelationalExpr(), nullptr));
    return Support::AutoPtr<ETStatement>(new ETQuery(root));
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeProcedureCall(AEProcedureCall* in_call)
{
    if ((nullptr == in_call) || (nullptr == in_call->GetOperand()))
    {
        PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
    }
    // Goes straight to the virtual operation and not through MaterializeRelationalExpr: the kind
    // is already known from the call's operand type, and no container is involved.
    Support::AutoPtr<ETRelationalExpr> procedure(MaterializeProcedure(in_call->GetOperand()));
    return Support::AutoPtr<ETStatement>(new ETProcedureCall(procedure));
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeInsert(AEInsert* in_insert)
{
    // The overload of Materialize is chosen by the argument's static type. Detach gives up the
    // builder's pointer so that the AutoPtr of the general statement type becomes the sole owner;
    // without it two owners would delete one node.
    ETDmlMaterializer dml(this);
    return Support::AutoPtr<ETStatement>(dml.Materialize(in_insert).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeInsertDefaults(AEInsertDefaults* in_insert)
{
    ETDmlMaterializer dml(this);
    return Support::AutoPtr<ETStatement>(dml.Materialize(in_insert).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeSearchedUpdate(AESearchedUpdate* in_update)
{
    ETDmlMaterializer dml(this);
    return Support::AutoPtr<ETStatement>(dml.Materialize(in_update).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeSearchedDelete(AESearchedDelete* in_delete)
{
    ETDmlMaterializer dml(this);
    return Support::AutoPtr<ETStatement>(dml.Materialize(in_delete).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeCreateTable(AECreateTable* in_statement)
{
    // Same hand-over as for the DML statements, with the builder for tables and indexes.
    ETDdlMaterializer ddl(this);
    return Support::AutoPtr<ETStatement>(ddl.Materialize(in_statement).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeDropTable(AEDropTable* in_statement)
{
    ETDdlMaterializer ddl(this);
    return Support::AutoPtr<ETStatement>(ddl.Materialize(in_statement).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeCreateIndex(AECreateIndex* in_statement)
{
    ETDdlMaterializer ddl(this);
    return Support::AutoPtr<ETStatement>(ddl.Materialize(in_statement).Detach());
}

Support::AutoPtr<ETStatement> ETMaterializer::MaterializeDropIndex(AEDropIndex* in_statement)
{
    ETDdlMaterializer ddl(this);
    return Support::AutoPtr<ETStatement>(ddl.Materialize(in_statement).Detach());
}

void ETMaterializer::MaterializeAlterTable(AEAlterTable*)
{
    // The argument is unnamed and not looked at, so a null statement gets this same error and not
    // "InvalidArgument". The text names the operation that was refused.
    PSThrow::InvalidOperation("MaterializeAlterTable", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeCreateView(AECreateView*)
{
    PSThrow::InvalidOperation("MaterializeCreateView", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeDropView(AEDropView*)
{
    PSThrow::InvalidOperation("MaterializeDropView", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeGrant(AEGrant*)
{
    PSThrow::InvalidOperation("MaterializeGrant", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeRevoke(AERevoke*)
{
    PSThrow::InvalidOperation("MaterializeRevoke", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeSetCatalog(AESetCatalog*)
{
    PSThrow::InvalidOperation("MaterializeSetCatalog", ET_MATERIALIZER_SOURCE, __LINE__);
}

void ETMaterializer::MaterializeSetSchema(AESetSchema*)
{
    PSThrow::InvalidOperation("MaterializeSetSchema", ET_MATERIALIZER_SOURCE, __LINE__);
}

Support::AutoPtr<ETRelationalExpr> ETMaterializer::MaterializeRelationalExpr(AERelationalExpr* in_node,
                                                                             IPushDownContainer* in_container)
{
    // The container travels inside the visitor, because the algebraic visit itself only passes the
    // node; the per-kind operation then gets both.
    ETRelationalExprMaterializer visitor(this, in_container);
    return visitor.Materialize(in_node);
}

Support::SharedPtr<ETValueExpr> ETMaterializer::MaterializeValueExpr(AEValueExpr* in_node)
{
    ETValueExprMaterializer visitor(this);
    return visitor.Materialize(in_node);
}

Support::AutoPtr<ETBooleanExpr> ETMaterializer::MaterializeBooleanExpr(AEBooleanExpr* in_node)
{
    ETBooleanExprMaterializer visitor(this);
    return visitor.Materialize(in_node);
}

Support::AutoPtr<ETValueList> ETMaterializer::MaterializeValueList(AEValueList* in_list)
{
    if (nullptr == in_list)
    {
        PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
    }
    Support::AutoPtr<ETValueList> list(new ETValueList());
    // Output position follows child position: children 0, 1 and 2 are appended in that order. With
    // no children the loop is skipped and the result is an empty list, not null.
    const korva_uint32 count = in_list->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        // If a child raises an error, the AutoPtr releases the list together with what was
        // appended so far.
        list->Append(MaterializeValueExpr(in_list->GetChild(i)->GetAsValueExpr()));
    }
    return list;
}

Support::AutoPtr<ETSetClauseList> ETMaterializer::MaterializeSetClauseList(AESetClauseList* in_list)
{
    if (nullptr == in_list)
    {
        PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
    }
    Support::AutoPtr<ETSetClauseList> list(new ETSetClauseList());
    const korva_uint32 count = in_list->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AENode* child = in_list->GetChild(i);
        // A list child is known only as an AENode here, so its type is checked before the cast;
        // one child of another kind refuses the whole list.
        if (AE_NT_SET_CLAUSE != child->GetNodeType())
        {
            PSThrow::InvalidArgument(ET_MATERIALIZER_SOURCE, __LINE__);
        }
        list->Append(MaterializeSetClause(static_cast<AESetClause*>(child)));
    }
    return list;
}
} // namespace SQLEngine
} // namespace Korva
