// The base of every visitor over algebraic-tree nodes: one Visit operation per node class, reached
// through the node's AcceptVisitor. Each Visit of the base falls back to DefaultVisit, which raises
// "InvalidOperation", so a visitor fails on a node class it does not handle.
#ifndef KORVA_SQLENGINE_AENODEVISITOR_H
#define KORVA_SQLENGINE_AENODEVISITOR_H

namespace Korva
{
namespace SQLEngine
{
// Declarations are enough here because the Visit operations only take pointers, so this header
// pulls in no node header. Code that calls into a node, or converts its pointer to AENode* for
// DefaultVisit, needs the full class definition.
class AENode;
class AEAdd;
class AEAggrFunction;
class AEAggregate;
class AEAlterTable;
class AEAnd;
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
class AESubQuery;
class AESubtract;
class AETable;
class AETableConstructor;
class AETop;
class AETopNSort;
class AEUnion;
class AEValueList;
class AEValueSubQuery;

// The base keeps no state and does not walk the tree: a visitor that wants the children must send
// itself on through GetChild or GetChildren. Visit operations return nothing, so a result has to
// be kept in the subclass.
class AENodeVisitor
{
public:
    AENodeVisitor() {}

    // Virtual, so that a visitor can be deleted through a base pointer.
    virtual ~AENodeVisitor() {}

    // None of the Visit operations is pure, so a subclass overrides just the ones it supports. The
    // node arrives non-const and may be changed in place, but it still belongs to its tree. AND
    // and OR share no operation for AEBinaryBooleanExpr; a visitor that treats them alike must
    // override both.
    virtual void VisitAnd(AEAnd* in_node);
    virtual void VisitBooleanTrue(AEBooleanTrue* in_node);
    virtual void VisitComparison(AEComparison* in_node);
    virtual void VisitExistsPredicate(AEExistsPredicate* in_node);
    virtual void VisitInPredicate(AEInPredicate* in_node);
    virtual void VisitLikePredicate(AELikePredicate* in_node);
    virtual void VisitNot(AENot* in_node);
    virtual void VisitNullPredicate(AENullPredicate* in_node);
    virtual void VisitOr(AEOr* in_node);
    virtual void VisitQuantifiedComparison(AEQuantifiedComparison* in_node);
    virtual void VisitAggregate(AEAggregate* in_node);
    virtual void VisitCrossJoin(AECrossJoin* in_node);
    virtual void VisitDistinct(AEDistinct* in_node);
    virtual void VisitDummyTable(AEDummyTable* in_node);
    virtual void VisitExcept(AEExcept* in_node);
    virtual void VisitIntersect(AEIntersect* in_node);
    virtual void VisitJoin(AEJoin* in_node);
    virtual void VisitProject(AEProject* in_node);
    virtual void VisitSelect(AESelect* in_node);
    virtual void VisitSubQuery(AESubQuery* in_node);
    virtual void VisitTable(AETable* in_node);
    virtual void VisitTableConstructor(AETableConstructor* in_node);
    virtual void VisitTop(AETop* in_node);
    // Separate from VisitTop: a visitor that overrides only that one still ends in DefaultVisit
    // for an AETopNSort.
    virtual void VisitTopNSort(AETopNSort* in_node);
    virtual void VisitUnion(AEUnion* in_node);
    virtual void VisitAlterTable(AEAlterTable* in_node);
    virtual void VisitCreateIndex(AECreateIndex* in_node);
    virtual void VisitCreateTable(AECreateTable* in_node);
    virtual void VisitCreateView(AECreateView* in_node);
    virtual void VisitDropIndex(AEDropIndex* in_node);
    virtual void VisitDropTable(AEDropTable* in_node);
    virtual void VisitDropView(AEDropView* in_node);
    virtual void VisitGrant(AEGrant* in_node);
    virtual void VisitInsert(AEInsert* in_node);
    virtual void VisitInsertDefaults(AEInsertDefaults* in_node);
    // The order of these operations does not follow the numbers of AENodeType: AE_NT_PROCEDURE is
    // 18, in the relational range, yet its operation stands among the statements. Never work out
    // one from the other.
    virtual void VisitProcedure(AEProcedure* in_node);
    virtual void VisitQuery(AEQuery* in_node);
    virtual void VisitRevoke(AERevoke* in_node);
    virtual void VisitSearchedDelete(AESearchedDelete* in_node);
    virtual void VisitSearchedUpdate(AESearchedUpdate* in_node);
    virtual void VisitSetClause(AESetClause* in_node);
    virtual void VisitSetClauseList(AESetClauseList* in_node);
    virtual void VisitSetCatalog(AESetCatalog* in_node);
    virtual void VisitSetSchema(AESetSchema* in_node);
    virtual void VisitAdd(AEAdd* in_node);
    virtual void VisitAggrFunction(AEAggrFunction* in_node);
    // AEColumn implements AcceptVisitor but leaves Clone pure, so the object behind the pointer is
    // of a derived class. A derived column that does not override AcceptVisitor arrives here too.
    virtual void VisitColumn(AEColumn* in_node);
    virtual void VisitCountStarAggrFunction(AECountStarAggrFunction* in_node);
    virtual void VisitDefault(AEDefault* in_node);
    // For example, an AEDivide passed to a visitor without this override goes from AcceptVisitor
    // to VisitDivide, then to DefaultVisit, which raises the error unless the subclass overrides
    // that as well.
    virtual void VisitDivide(AEDivide* in_node);
    virtual void VisitLiteral(AELiteral* in_node);
    virtual void VisitIntervalLiteral(AEIntervalLiteral* in_node);
    virtual void VisitMultiply(AEMultiply* in_node);
    virtual void VisitNegate(AENegate* in_node);
    virtual void VisitNull(AENull* in_node);
    virtual void VisitParameter(AEParameter* in_node);
    // Stands among the value operations although AE_NT_PROCEDURE_CALL is 62, in the statement
    // range.
    virtual void VisitProcedureCall(AEProcedureCall* in_node);
    virtual void VisitProxyColumn(AEProxyColumn* in_node);
    virtual void VisitRename(AERename* in_node);
    virtual void VisitScalarFn(AEScalarFn* in_node);
    virtual void VisitSearchedCase(AESearchedCase* in_node);
    virtual void VisitSearchedWhenClause(AESearchedWhenClause* in_node);
    virtual void VisitSimpleCase(AESimpleCase* in_node);
    virtual void VisitSimpleWhenClause(AESimpleWhenClause* in_node);
    virtual void VisitSubtract(AESubtract* in_node);
    virtual void VisitValueSubQuery(AEValueSubQuery* in_node);
    virtual void VisitValueList(AEValueList* in_node);
    // A new node class needs its own declaration, kind and Visit operation, the last falling back
    // to DefaultVisit like the others, so that existing visitors refuse the class until they
    // handle it.
    virtual void VisitSort(AESort* in_node);

    // Reached by every Visit that a subclass does not override; the base raises "InvalidOperation".
    virtual void DefaultVisit(AENode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
