/*
 * Turns a tree node into SQL text by picking one of three ways: the definition of an added derived
 * table, a name already visible for the node, or the text of the node's handler followed by an
 * alias or correlation name. The handlers live in the generator and visit their children through
 * this same visitor, so the walk is recursive and its depth follows the tree. The last finished
 * text sits in one member that a nested visit overwrites; a caller has to take it before visiting
 * anything else. The scope manager is told when a dispatched node begins and ends.
 */
#include "zevo/SQLizer/SQLizerAETreeVisitor.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEAlterTable.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AECreateView.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEDropView.h"
#include "SQLEngine/AETree/Statement/AEGrant.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AERevoke.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetCatalog.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Statement/AESetSchema.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "zevo/SQLizer/SQLizerBase.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"

#include <utility>

namespace Korva
{
namespace SQLizer
{
// Only stores the three pointers and owns none of them. The generator builds the visitor once its
// managers exist and deletes it before them, so the pointers stay valid for the visitor's whole
// life.
SQLizerAETreeVisitor::SQLizerAETreeVisitor(SQLizerBase* in_generator,
                                           SQLizerQueryScopeManager* in_queryScopeManager,
                                           SQLizerPropertyManager* in_propertyManager)
    : m_generator(in_generator), m_queryScopeManager(in_queryScopeManager),
      m_propertyManager(in_propertyManager)
{
}

// Runs for the root and again for each child a handler visits. The order of the tests matters: an
// added derived table comes first, then a visible name, and only then the node's own handler. A
// node that passes the first two tests is written out in full.
void SQLizerAETreeVisitor::DefaultVisit(SQLEngine::AENode* in_node)
{
    // The text grows in a local string, because visits nested inside the handlers store their own
    // results in m_queryString while this one is still being built.
    std::string text;
    // True when the node is the root of a derived table the generator adds and the walk is about
    // to step into it. The handler below enters that scope and visits the same node a second time;
    // that second visit has to get false here, or the recursion would not end.
    if (m_queryScopeManager->IsEnteringSyntheticQueryScope(in_node))
    {
        // Moves to the scope around the derived table first, because the table's select list and
        // name are written as seen from outside. The handler itself enters the inner scope once
        // that list is done.
        m_queryScopeManager->EnterParentOfSyntheticQueryScope(in_node);
        m_generator->HandleSyntheticQueryScopeDefinition(in_node, text);
        m_queryString = std::move(text);
        // Leaves without StartVisit and EndVisit. The handler's second visit of the same node goes
        // through this method again and makes that pair when it reaches the dispatch.
        return;
    }
    // A node that already has a name in sight is written as that name, and its children are not
    // visited. With a select item (a + b) named x, a sort on that item can give ORDER BY "x"
    // instead of repeating the sum.
    if (m_generator->GenerateCorrName(in_node, text))
    {
        m_queryString = std::move(text);
        return;
    }
    // Has to come before the dispatch, since handlers ask the scope manager for the current scope
    // while they write their text.
    m_queryScopeManager->StartVisit(in_node);
    Dispatch(in_node, text);
    // The name goes after the text, so this is asked once the handler is done. The answer depends
    // on the current state, so a handler must leave every state it enters; one left open would
    // make the alias vanish or turn up in the wrong clause.
    if (m_generator->IsGeneratingDerivedColumn(in_node))
    {
        // Gives a select item its name, for example (a + b) followed by AS "x". Nothing is added
        // when the current scope holds no name for the node.
        m_generator->GenerateDerivedColumnAlias(in_node, text);
    }
    else if (m_generator->IsGeneratingTableReference(in_node))
    {
        // Gives a table or subquery in FROM its name, for example "s"."t" followed by "t1". An
        // item is either a select column or a table reference, hence the else.
        m_generator->GenerateTableReferenceCorrName(in_node, text);
    }
    // Replaces whatever the nested visits left behind, so that VisitNode or Generate takes the
    // complete text of this node.
    m_queryString = std::move(text);
    // Closes the pair opened by StartVisit. An exception from a handler skips this call; Generate
    // initialises the managers again at the start of each run, so a later run does not build on
    // the interrupted one.
    m_queryScopeManager->EndVisit(in_node);
}

// io_text must arrive empty. Some handlers assign to it and others append and then wrap the whole
// string in parentheses, so text already present would be lost or enclosed. The kind is switched
// on as an int, which lets a value outside the enumeration reach the default branch as well.
void SQLizerAETreeVisitor::Dispatch(SQLEngine::AENode* in_node, std::string& io_text)
{
    // The node's kind is the tag that makes each cast below safe.
    switch (static_cast<int>(in_node->GetNodeType()))
    {
    // Conditions come first. Several of them look at their parent and write NOT themselves when it
    // is a NOT node, so the parent link has to be right for the text to be right.
    case SQLEngine::AE_NT_AND:
        m_generator->HandleAnd(static_cast<SQLEngine::AEAnd*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_BOOLEAN_TRUE:
        m_generator->HandleBooleanTrue(static_cast<SQLEngine::AEBooleanTrue*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_COMPARISON:
        m_generator->HandleComparison(static_cast<SQLEngine::AEComparison*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_EXISTS_PREDICATE:
        m_generator->HandleExistsPredicate(static_cast<SQLEngine::AEExistsPredicate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_IN_PREDICATE:
        m_generator->HandleInPredicate(static_cast<SQLEngine::AEInPredicate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_LIKE_PREDICATE:
        m_generator->HandleLikePredicate(static_cast<SQLEngine::AELikePredicate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_NOT:
        m_generator->HandleNot(static_cast<SQLEngine::AENot*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_NULL_PREDICATE:
        m_generator->HandleNullPredicate(static_cast<SQLEngine::AENullPredicate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_OR:
        m_generator->HandleOr(static_cast<SQLEngine::AEOr*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_QUANTIFIED_COMPARISON:
        m_generator->HandleQuantifiedComparison(static_cast<SQLEngine::AEQuantifiedComparison*>(in_node),
                                                io_text);
        return;
    // Relational nodes: these write the clauses of a query block or its table references, and
    // change the generator's state while doing so.
    case SQLEngine::AE_NT_AGGREGATE:
        m_generator->HandleAggregate(static_cast<SQLEngine::AEAggregate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_CROSS_JOIN:
        m_generator->HandleCrossJoin(static_cast<SQLEngine::AECrossJoin*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_DISTINCT:
        m_generator->HandleDistinct(static_cast<SQLEngine::AEDistinct*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_EXCEPT:
        m_generator->HandleExcept(static_cast<SQLEngine::AEExcept*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_INTERSECT:
        m_generator->HandleIntersect(static_cast<SQLEngine::AEIntersect*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_JOIN:
        m_generator->HandleJoin(static_cast<SQLEngine::AEJoin*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_PROCEDURE:
        m_generator->HandleProcedure(static_cast<SQLEngine::AEProcedure*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_PROJECT:
        m_generator->HandleProject(static_cast<SQLEngine::AEProject*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SELECT:
        m_generator->HandleSelect(static_cast<SQLEngine::AESelect*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SUB_QUERY:
        m_generator->HandleSubQuery(static_cast<SQLEngine::AESubQuery*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_TABLE:
        m_generator->HandleTable(static_cast<SQLEngine::AETable*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_TABLE_CONSTRUCTOR:
        m_generator->HandleTableConstructor(static_cast<SQLEngine::AETableConstructor*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_TOP:
        m_generator->HandleTop(static_cast<SQLEngine::AETop*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_UNION:
        m_generator->HandleUnion(static_cast<SQLEngine::AEUnion*>(in_node), io_text);
        return;
    // Value expressions: their text usually lands in a select list, a condition or a function's
    // arguments, and the visitor may add an alias after it.
    case SQLEngine::AE_NT_ADD:
        m_generator->HandleAdd(static_cast<SQLEngine::AEAdd*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_AGGR_FUNCTION:
        m_generator->HandleAggrFunction(static_cast<SQLEngine::AEAggrFunction*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_COLUMN:
        m_generator->HandleColumn(static_cast<SQLEngine::AEColumn*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_COUNT_STAR_AGGR_FUNCTION:
        m_generator->HandleCountStarAggrFunction(static_cast<SQLEngine::AECountStarAggrFunction*>(in_node),
                                                 io_text);
        return;
    case SQLEngine::AE_NT_DEFAULT:
        m_generator->HandleDefault(static_cast<SQLEngine::AEDefault*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_DIVIDE:
        m_generator->HandleDivide(static_cast<SQLEngine::AEDivide*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_INTERVAL_LITERAL:
        m_generator->HandleIntervalLiteral(static_cast<SQLEngine::AEIntervalLiteral*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_LITERAL:
        m_generator->HandleLiteral(static_cast<SQLEngine::AELiteral*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_MULTIPLY:
        m_generator->HandleMultiply(static_cast<SQLEngine::AEMultiply*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_NEGATE:
        m_generator->HandleNegate(static_cast<SQLEngine::AENegate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_NULL:
        m_generator->HandleNull(static_cast<SQLEngine::AENull*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_PARAMETER:
        m_generator->HandleParameter(static_cast<SQLEngine::AEParameter*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_PROXY_COLUMN:
        m_generator->HandleProxyColumn(static_cast<SQLEngine::AEProxyColumn*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_RENAME:
        m_generator->HandleRename(static_cast<SQLEngine::AERename*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SCALAR_FN:
        m_generator->HandleScalarFn(static_cast<SQLEngine::AEScalarFn*>(in_node), io_text);
        return;
    // The four CASE kinds have handlers, but in the base generator these only raise an error;
    // dispatching them here does not mean they can be written.
    case SQLEngine::AE_NT_SEARCHED_CASE:
        m_generator->HandleSearchedCase(static_cast<SQLEngine::AESearchedCase*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SEARCHED_WHEN_CLAUSE:
        m_generator->HandleSearchedWhenClause(static_cast<SQLEngine::AESearchedWhenClause*>(in_node),
                                              io_text);
        return;
    case SQLEngine::AE_NT_SIMPLE_CASE:
        m_generator->HandleSimpleCase(static_cast<SQLEngine::AESimpleCase*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SIMPLE_WHEN_CLAUSE:
        m_generator->HandleSimpleWhenClause(static_cast<SQLEngine::AESimpleWhenClause*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_VALUE_SUB_QUERY:
        m_generator->HandleValueSubQuery(static_cast<SQLEngine::AEValueSubQuery*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SUBTRACT:
        m_generator->HandleSubtract(static_cast<SQLEngine::AESubtract*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_VALUE_LIST:
        m_generator->HandleValueList(static_cast<SQLEngine::AEValueList*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SORT:
        m_generator->HandleSort(static_cast<SQLEngine::AESort*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SET_CLAUSE:
        m_generator->HandleSetClause(static_cast<SQLEngine::AESetClause*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SET_CLAUSE_LIST:
        m_generator->HandleSetClauseList(static_cast<SQLEngine::AESetClauseList*>(in_node), io_text);
        return;
    // The handler for this kind reaches the sort part by calling HandleSort directly. Visiting the
    // node again would land on this case once more and never finish.
    case SQLEngine::AE_NT_TOP_N_SORT:
        m_generator->HandleTopNSort(static_cast<SQLEngine::AETopNSort*>(in_node), io_text);
        return;
    // From here on the kinds are whole statements. Of these the base generator writes only
    // AE_NT_QUERY; the others end in its DefaultHandle, which raises an invalid operation.
    case SQLEngine::AE_NT_ALTER_TABLE:
        m_generator->HandleAlterTable(static_cast<SQLEngine::AEAlterTable*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_CREATE_INDEX:
        m_generator->HandleCreateIndex(static_cast<SQLEngine::AECreateIndex*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_CREATE_TABLE:
        m_generator->HandleCreateTable(static_cast<SQLEngine::AECreateTable*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_CREATE_VIEW:
        m_generator->HandleCreateView(static_cast<SQLEngine::AECreateView*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_DROP_INDEX:
        m_generator->HandleDropIndex(static_cast<SQLEngine::AEDropIndex*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_DROP_TABLE:
        m_generator->HandleDropTable(static_cast<SQLEngine::AEDropTable*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_DROP_VIEW:
        m_generator->HandleDropView(static_cast<SQLEngine::AEDropView*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_GRANT:
        m_generator->HandleGrant(static_cast<SQLEngine::AEGrant*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_INSERT:
        m_generator->HandleInsert(static_cast<SQLEngine::AEInsert*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_INSERT_DEFAULTS:
        m_generator->HandleInsertDefaults(static_cast<SQLEngine::AEInsertDefaults*>(in_node), io_text);
        return;
    // Passed on as a plain AENode, without a cast, as the handler takes the general node type.
    case SQLEngine::AE_NT_PROCEDURE_CALL:
        m_generator->HandleProcedureCall(in_node, io_text);
        return;
    case SQLEngine::AE_NT_QUERY:
        m_generator->HandleQuery(static_cast<SQLEngine::AEQuery*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_REVOKE:
        m_generator->HandleRevoke(static_cast<SQLEngine::AERevoke*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SEARCHED_DELETE:
        m_generator->HandleSearchedDelete(static_cast<SQLEngine::AESearchedDelete*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SEARCHED_UPDATE:
        m_generator->HandleSearchedUpdate(static_cast<SQLEngine::AESearchedUpdate*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SET_CATALOG:
        m_generator->HandleSetCatalog(static_cast<SQLEngine::AESetCatalog*>(in_node), io_text);
        return;
    case SQLEngine::AE_NT_SET_SCHEMA:
        m_generator->HandleSetSchema(static_cast<SQLEngine::AESetSchema*>(in_node), io_text);
        return;
    // The call below names AENodeVisitor explicitly to bypass the override in this class. An
    // unqualified call would come back to DefaultVisit above and recurse on the same node.
    default:
        // No class of its own, the dummy table, or out of range.
        SQLEngine::AENodeVisitor::DefaultVisit(in_node);
    }
}
} // namespace SQLizer
} // namespace Korva
