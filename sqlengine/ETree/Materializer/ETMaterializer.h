// Turns the optimised algebraic tree of one statement into the execution tree that runs it. The
// entry points dispatch through small algebraic visitors to one operation per algebraic node kind,
// which a concrete materializer implements; every operation returns a new node that passes to the
// caller (relational, boolean and statement nodes alone, value nodes shared).
#ifndef KORVA_SQLENGINE_ETMATERIALIZER_H
#define KORVA_SQLENGINE_ETMATERIALIZER_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Statement/ETSetClause.h"
#include "sqlengine/ETree/Statement/ETSetClauseList.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
// Forward declarations are enough for the algebraic nodes, since this header only passes them as
// pointers. Code that calls their members has to include their own headers.
class AEAdd;
class AEAggrFunction;
class AEAggregate;
class AEAlterTable;
class AEAnd;
class AEBooleanExpr;
class AEBooleanTrue;
class AEColumn;
class AEComparison;
class AECountStarAggrFunction;
class AECreateIndex;
class AECreateTable;
class AECreateView;
class AECrossJoin;
class AEDefault;
class AEDistinct;
class AEDivide;
class AEDropIndex;
class AEDropTable;
class AEDropView;
class AEDummyTable;
class AEExcept;
class AEExistsPredicate;
class AEGrant;
class AEInPredicate;
class AEInsert;
class AEInsertDefaults;
class AEIntersect;
class AEIntervalLiteral;
class AEJoin;
class AELikePredicate;
class AELiteral;
class AEMultiply;
class AENegate;
class AENot;
class AENull;
class AENullPredicate;
class AEOr;
class AEParameter;
class AEProcedure;
class AEProcedureCall;
class AEProject;
class AEProxyColumn;
class AEQuantifiedComparison;
class AEQuery;
class AERelationalExpr;
class AERename;
class AERevoke;
class AEScalarFn;
class AESearchedCase;
class AESearchedDelete;
class AESearchedUpdate;
class AESearchedWhenClause;
class AESelect;
class AESetCatalog;
class AESetClause;
class AESetClauseList;
class AESetSchema;
class AESimpleCase;
class AESimpleWhenClause;
class AESort;
class AEStatement;
class AESubQuery;
class AESubtract;
class AETable;
class AETableConstructor;
class AETop;
class AETopNSort;
class AEUnion;
class AEValueExpr;
class AEValueList;
class AEValueSubQuery;
// Incomplete here although a unique_ptr below holds it, which is why the destructor is declared in
// this class and defined in the source file.
class DSIExtCollatorFactory;
class DSIExtExecutorContext;
class ICollatorFactory;
class IFunctorFactory;
class IPushDownContainer;

// Splits the work in two. The non-virtual entry points accept a statement, an expression of some
// family or a list, and select the operation; the pure virtual operations each build the node for
// one kind and may call the entry points again for their children, so recursion runs through this
// object. It holds no per-statement state, only the context and the factories, so one object can
// build several trees in turn. The context and any factories handed in are borrowed and must
// outlive their use here.
class ETMaterializer
{
public:
    // A null context raises "InvalidArgument". The data store's operator hooks may be null (the
    // engine's own nodes serve); without a collator factory the materializer makes its own.
    explicit ETMaterializer(DSIExtExecutorContext* in_context, IFunctorFactory* in_functorFactory = nullptr,
                            ICollatorFactory* in_collatorFactory = nullptr);
    // Virtual because concrete materializers are used through this type; it also releases the
    // collator factory when the materializer made its own.
    virtual ~ETMaterializer();

    // Not null after construction, as the constructor refuses a null context. Ownership stays with
    // whoever supplied it.
    DSIExtExecutorContext* GetExecutorContext() const { return m_executorContext; }

    // The data store's operator hooks, or null.
    IFunctorFactory* GetFunctorFactory() const { return m_functorFactory; }

    // The collators of character comparisons, one per collation and encoding for the whole tree.
    ICollatorFactory* GetCollatorFactory() const { return m_collatorFactory; }

    // The statement node for any statement; a null statement raises "InvalidArgument".
    Support::AutoPtr<ETStatement> Materialize(AEStatement* in_statement);

    // One per executable statement kind; the caller owns the node.
    Support::AutoPtr<ETStatement> MaterializeQuery(AEQuery* in_query);
    // Raises "InvalidArgument" for a null call and also for a call without a procedure operand.
    // The procedure is materialized first and then wrapped in the statement node.
    Support::AutoPtr<ETStatement> MaterializeProcedureCall(AEProcedureCall* in_call);
    // This and the next three pass the statement to a DML builder that works back through this
    // materializer, and return its node under the general statement type.
    Support::AutoPtr<ETStatement> MaterializeInsert(AEInsert* in_insert);
    Support::AutoPtr<ETStatement> MaterializeInsertDefaults(AEInsertDefaults* in_insert);
    Support::AutoPtr<ETStatement> MaterializeSearchedUpdate(AESearchedUpdate* in_update);
    Support::AutoPtr<ETStatement> MaterializeSearchedDelete(AESearchedDelete* in_delete);
    // The four table and index statements follow the same pattern with a DDL builder.
    Support::AutoPtr<ETStatement> MaterializeCreateTable(AECreateTable* in_statement);
    Support::AutoPtr<ETStatement> MaterializeDropTable(AEDropTable* in_statement);
    Support::AutoPtr<ETStatement> MaterializeCreateIndex(AECreateIndex* in_statement);
    Support::AutoPtr<ETStatement> MaterializeDropIndex(AEDropIndex* in_statement);

    // Statements the engine cannot run: each raises "InvalidOperation".
    void MaterializeAlterTable(AEAlterTable* in_statement);
    // These return void because there is no node to give back: control leaves by the exception, so
    // a caller must not expect to continue after the call.
    void MaterializeCreateView(AECreateView* in_statement);
    void MaterializeDropView(AEDropView* in_statement);
    void MaterializeGrant(AEGrant* in_statement);
    void MaterializeRevoke(AERevoke* in_statement);
    void MaterializeSetCatalog(AESetCatalog* in_statement);
    void MaterializeSetSchema(AESetSchema* in_statement);

    // The family entry points; a null node raises "InvalidArgument", a node of another family
    // "InvalidOperation".
    Support::AutoPtr<ETRelationalExpr> MaterializeRelationalExpr(AERelationalExpr* in_node,
                                                                 IPushDownContainer* in_container);
    // Takes no container, as push-down concerns relational nodes only. The shared result can be
    // appended to an ETValueList or kept by a parent expression.
    Support::SharedPtr<ETValueExpr> MaterializeValueExpr(AEValueExpr* in_node);
    // The boolean counterpart, with a result that has a single owner. A condition needed in two
    // places has to be materialized twice.
    Support::AutoPtr<ETBooleanExpr> MaterializeBooleanExpr(AEBooleanExpr* in_node);
    // Keeps the order of the children, so entry i of the result belongs to child i of in_list. An
    // empty list gives an empty result; a null list raises "InvalidArgument".
    Support::AutoPtr<ETValueList> MaterializeValueList(AEValueList* in_list);
    // Also keeps the order. Besides a null list, a child that is not a SET clause raises
    // "InvalidArgument", and no partial list is returned.
    Support::AutoPtr<ETSetClauseList> MaterializeSetClauseList(AESetClauseList* in_list);

    // Boolean nodes.
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeAnd(AEAnd* in_node) = 0;
    // Each operation receives a node already typed to its kind, so an implementation has no need
    // to test the node type again. This holds for the relational and value groups too.
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeBooleanTrue(AEBooleanTrue* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeComparison(AEComparison* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeExistsPredicate(AEExistsPredicate* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeInPredicate(AEInPredicate* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeLikePredicate(AELikePredicate* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeNot(AENot* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeNullPredicate(AENullPredicate* in_node) = 0;
    virtual Support::AutoPtr<ETBooleanExpr> MaterializeOr(AEOr* in_node) = 0;
    // Like the others it answers with the general ETBooleanExpr, so a parent such as AND or NOT
    // can hold any condition without knowing its kind.
    virtual Support::AutoPtr<ETBooleanExpr>
    MaterializeQuantifiedComparison(AEQuantifiedComparison* in_node) = 0;

    // Relational nodes.
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeAggregate(AEAggregate* in_node,
                                                                    IPushDownContainer* in_container) = 0;
    // Every relational operation takes the container beside the node, and implementations must
    // allow for null there, the value a query's root receives. What to pass on to the inputs is
    // decided by each implementation, since MaterializeRelationalExpr takes the container as an
    // argument on every call.
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeCrossJoin(AECrossJoin* in_node,
                                                                    IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeDistinct(AEDistinct* in_node,
                                                                   IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeDummyTable(AEDummyTable* in_node,
                                                                     IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeExcept(AEExcept* in_node,
                                                                 IPushDownContainer* in_container) = 0;
    // Pure like the rest: a materializer that does not run this kind still has to override it and
    // raise an error.
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeIntersect(AEIntersect* in_node,
                                                                    IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeJoin(AEJoin* in_node,
                                                               IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeProject(AEProject* in_node,
                                                                  IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeSelect(AESelect* in_node,
                                                                 IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeSort(AESort* in_node,
                                                               IPushDownContainer* in_container) = 0;
    // The relational form of a subquery; the form used as an operand is MaterializeValueSubQuery,
    // which returns a value node and takes no container.
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeSubQuery(AESubQuery* in_node,
                                                                   IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeTable(AETable* in_node,
                                                                IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr>
    MaterializeTableConstructor(AETableConstructor* in_node, IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeTop(AETop* in_node,
                                                              IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeTopNSort(AETopNSort* in_node,
                                                                   IPushDownContainer* in_container) = 0;
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeUnion(AEUnion* in_node,
                                                                IPushDownContainer* in_container) = 0;

    // Value nodes.
    virtual Support::SharedPtr<ETValueExpr> MaterializeAdd(AEAdd* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeAggrFunction(AEAggrFunction* in_node) = 0;
    // The column carries a pointer to its materialized relation, which Materialize resets to null
    // at the start of each build. An implementation can therefore rely on links set earlier in the
    // same build, but must not expect one to survive into the next.
    virtual Support::SharedPtr<ETValueExpr> MaterializeColumn(AEColumn* in_node) = 0;
    // Separate from MaterializeAggrFunction because the algebraic node is a class of its own; both
    // results are held as general value nodes.
    virtual Support::SharedPtr<ETValueExpr>
    MaterializeCountStarAggrFunction(AECountStarAggrFunction* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeDefault(AEDefault* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeDivide(AEDivide* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeLiteral(AELiteral* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeIntervalLiteral(AEIntervalLiteral* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeMultiply(AEMultiply* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeNegate(AENegate* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeNull(AENull* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeParameter(AEParameter* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeProxyColumn(AEProxyColumn* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeRename(AERename* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeScalarFn(AEScalarFn* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeSearchedCase(AESearchedCase* in_node) = 0;
    // WHEN clauses belong to the value family, so they can travel through MaterializeValueExpr and
    // value lists like other expressions, in the order the CASE lists them.
    virtual Support::SharedPtr<ETValueExpr> MaterializeSearchedWhenClause(AESearchedWhenClause* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeSimpleCase(AESimpleCase* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeSimpleWhenClause(AESimpleWhenClause* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeSubtract(AESubtract* in_node) = 0;
    virtual Support::SharedPtr<ETValueExpr> MaterializeValueSubQuery(AEValueSubQuery* in_node) = 0;

    // A procedure reference (no push-down container) and one SET clause of an UPDATE.
    virtual Support::AutoPtr<ETRelationalExpr> MaterializeProcedure(AEProcedure* in_node) = 0;
    // Neither a value nor a relation, so no family visitor leads here; MaterializeSetClauseList
    // calls it for each clause and appends the shared result.
    virtual Support::SharedPtr<ETSetClause> MaterializeSetClause(AESetClause* in_node) = 0;

protected:
    // Borrowed, and not deleted by this class. Derived classes can read all three pointers
    // directly, and changing one affects every node built afterwards.
    DSIExtExecutorContext* m_executorContext;
    // May stay null for the whole life of the object, so it has to be tested before each use.
    IFunctorFactory* m_functorFactory;
    // Not null once the constructor has finished: either the caller's factory or the one held
    // below. Reassigning it would leave a factory held below alive but unused.
    ICollatorFactory* m_collatorFactory;

private:
    // Empty when the caller supplied a factory. Otherwise it owns what m_collatorFactory points
    // to, so nothing may keep that pointer after this materializer is destroyed, unless it came
    // from the caller.
    std::unique_ptr<DSIExtCollatorFactory> m_ownCollatorFactory;

    // A copy would share the raw collator pointer without owning the factory and be left dangling
    // once the first object went. Declaring the copy operations also keeps implicit moves from
    // being generated.
    ETMaterializer(const ETMaterializer&) = delete;
    ETMaterializer& operator=(const ETMaterializer&) = delete;
};
} // namespace SQLEngine
} // namespace Korva

#endif
