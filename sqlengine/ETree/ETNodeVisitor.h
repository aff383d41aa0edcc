// The visitor of execution trees: one visit operation per concrete node class (a class adds its
// operation here when it is added to the engine). Each operation of the base calls DefaultVisit,
// which refuses; a visitor overrides the classes it serves, or DefaultVisit to serve every class
// alike. Every literal class visits as a literal.
#ifndef KORVA_SQLENGINE_ETNODEVISITOR_H
#define KORVA_SQLENGINE_ETNODEVISITOR_H

namespace Korva
{
namespace SQLEngine
{
// Gives code that works on an execution tree one entry point per concrete node class, so it can
// act by class without casts. A node's AcceptVisitor takes the visitor, as in
// ETTreeLog::DumpToLog, and the operation reached here receives the node under its own class. The
// operations return nothing, so a visitor keeps its inputs and results in its own members;
// ETTreeLogVisitor, for one, is told the level before each visit. Node classes are only declared
// here because pointers need no more; a visitor that uses a node's members must include that
// node's header.
class ETNode;
class ETBinaryArithmeticExpr;
class ETColumnRef;
class ETDefault;
class ETDummyTable;
class ETLiteral;
class ETNull;
class ETParameter;
class ETProcedure;
class ETProcedureCall;
class ETQuery;
class ETScalarFn;
class ETTable;
class ETTableConstructor;
class ETUnaryArithmeticExpr;
class ETValueList;
class ETValueSubQuery;
class ETAnd;
class ETBooleanTrue;
class ETNot;
class ETOr;
class ETComparison;
class ETQuantifiedComparison;
class ETCharQuantifiedComparison;
class ETExistsPredicate;
class ETInSQPredicate;
class ETInVLPredicate;
class ETNullPredicate;
class ETLikePredicate;
class ETSearchedCase;
class ETSearchedWhenClause;
class ETSimpleCase;
class ETSimpleWhenClause;
class ETSelect;
class ETProject;
class ETSubQuery;
class ETCachedTable;
class ETConvert;
class ETRelationalCache;
class ETRelationalConvert;
class ETSetClause;
class ETSetClauseList;
class ETInsert;
class ETInsertDefaults;
class ETSearchedUpdate;
class ETSearchedDelete;
class ETCreateTableStatement;
class ETDropTableStatement;
class ETCreateIndexStatement;
class ETDropIndexStatement;
class ETSort;
class ETDistinctMove;
class ETTop;
class ETAggregation;
class ETUnionAll;
class ETExcept;
class ETAggregateFn;
class ETCountStarAggrFn;
class ETCrossJoin;
class ETInnerJoin;
class ETLeftOuterJoin;
class ETRightOuterJoin;
class ETFullOuterJoin;
class ETIndexedResult;
class ETIndexedInnerJoin;
class ETIndexedLeftOuterJoin;
class ETIndexedRightOuterJoin;
class ETBookmarkSourceUnion;
class ETBookmarkSourceIntersection;
class ETSortedBookmarkSource;
class ETSeekConditionGenerator;
class ETIndex;
class ETIndexBookmarkSource;
class ETIndexedTable;

// No operation is pure, so a visitor that leaves out a class still compiles, and the gap shows
// only when such a node is visited. A new operation therefore calls for a look at the visitors
// that override single operations; one that overrides DefaultVisit alone, such as
// ETTreeLogVisitor, takes the new class unchanged.
class ETNodeVisitor
{
public:
    // Virtual, so that deleting a visitor through a base pointer also runs the derived destructor.
    virtual ~ETNodeVisitor();

    // The operations have distinct names instead of being overloads of one name, so overriding one
    // in a derived class hides none of the others. The parameter type must match exactly, or the
    // derived method is a separate function that calls through the base never reach; the override
    // keyword turns that slip into a compile error.
    virtual void VisitTable(ETTable* in_node);
    virtual void VisitTableConstructor(ETTableConstructor* in_node);
    virtual void VisitQuery(ETQuery* in_node);
    virtual void VisitProcedure(ETProcedure* in_node);
    virtual void VisitProcedureCall(ETProcedureCall* in_node);
    virtual void VisitColumnRef(ETColumnRef* in_node);
    virtual void VisitValueList(ETValueList* in_node);
    virtual void VisitLiteral(ETLiteral* in_node);
    virtual void VisitValueSubQuery(ETValueSubQuery* in_node);
    virtual void VisitDefault(ETDefault* in_node);
    virtual void VisitDummyTable(ETDummyTable* in_node);
    virtual void VisitNull(ETNull* in_node);
    virtual void VisitParameter(ETParameter* in_node);
    // There is no operation for a single function: ABS, MOD and ROUND have none of their own, so a
    // visitor that must tell functions apart has to ask the node.
    virtual void VisitScalarFn(ETScalarFn* in_node);
    virtual void VisitBinaryArithmeticExpr(ETBinaryArithmeticExpr* in_node);
    virtual void VisitUnaryArithmeticExpr(ETUnaryArithmeticExpr* in_node);
    virtual void VisitAnd(ETAnd* in_node);
    virtual void VisitBooleanTrue(ETBooleanTrue* in_node);
    virtual void VisitNot(ETNot* in_node);
    virtual void VisitOr(ETOr* in_node);
    virtual void VisitComparison(ETComparison* in_node);
    // The ALL and ANY forms and the comparison functors get no operations of their own; a visitor
    // tells them apart through the node. The character form below is separate, so a visitor that
    // serves quantified comparisons needs both overrides.
    virtual void VisitQuantifiedComparison(ETQuantifiedComparison* in_node);
    virtual void VisitCharQuantifiedComparison(ETCharQuantifiedComparison* in_node);
    virtual void VisitExistsPredicate(ETExistsPredicate* in_node);
    virtual void VisitInSQPredicate(ETInSQPredicate* in_node);
    virtual void VisitInVLPredicate(ETInVLPredicate* in_node);
    virtual void VisitNullPredicate(ETNullPredicate* in_node);
    virtual void VisitLikePredicate(ETLikePredicate* in_node);
    virtual void VisitSearchedCase(ETSearchedCase* in_node);
    virtual void VisitSearchedWhenClause(ETSearchedWhenClause* in_node);
    virtual void VisitSimpleCase(ETSimpleCase* in_node);
    virtual void VisitSimpleWhenClause(ETSimpleWhenClause* in_node);
    virtual void VisitSelect(ETSelect* in_node);
    virtual void VisitProject(ETProject* in_node);
    virtual void VisitSubQuery(ETSubQuery* in_node);

    virtual void VisitCachedTable(ETCachedTable* in_node);
    virtual void VisitConvert(ETConvert* in_node);
    virtual void VisitRelationalCache(ETRelationalCache* in_node);
    virtual void VisitRelationalConvert(ETRelationalConvert* in_node);
    virtual void VisitSetClause(ETSetClause* in_node);
    virtual void VisitSetClauseList(ETSetClauseList* in_node);
    virtual void VisitInsert(ETInsert* in_node);
    virtual void VisitInsertDefaults(ETInsertDefaults* in_node);
    virtual void VisitSearchedUpdate(ETSearchedUpdate* in_node);
    virtual void VisitSearchedDelete(ETSearchedDelete* in_node);
    virtual void VisitCreateTableStatement(ETCreateTableStatement* in_node);
    virtual void VisitDropTableStatement(ETDropTableStatement* in_node);
    virtual void VisitCreateIndexStatement(ETCreateIndexStatement* in_node);
    virtual void VisitDropIndexStatement(ETDropIndexStatement* in_node);
    virtual void VisitSort(ETSort* in_node);
    virtual void VisitDistinctMove(ETDistinctMove* in_node);
    virtual void VisitTop(ETTop* in_node);
    virtual void VisitAggregation(ETAggregation* in_node);
    virtual void VisitUnionAll(ETUnionAll* in_node);
    virtual void VisitExcept(ETExcept* in_node);
    // SUM, plain or DISTINCT, has no operation of its own, while COUNT(*) does, so a visitor that
    // handles aggregates in general has to override this operation and the next.
    virtual void VisitAggregateFn(ETAggregateFn* in_node);
    virtual void VisitCountStarAggrFn(ETCountStarAggrFn* in_node);
    virtual void VisitCrossJoin(ETCrossJoin* in_node);
    virtual void VisitInnerJoin(ETInnerJoin* in_node);
    virtual void VisitLeftOuterJoin(ETLeftOuterJoin* in_node);
    virtual void VisitRightOuterJoin(ETRightOuterJoin* in_node);
    virtual void VisitFullOuterJoin(ETFullOuterJoin* in_node);
    virtual void VisitIndexedResult(ETIndexedResult* in_node);
    // The indexed joins do not fall back to the plain join operations: with only VisitInnerJoin
    // overridden, an indexed inner join still ends in DefaultVisit. Indexed forms exist for inner,
    // left outer and right outer joins, not for cross or full outer ones.
    virtual void VisitIndexedInnerJoin(ETIndexedInnerJoin* in_node);
    virtual void VisitIndexedLeftOuterJoin(ETIndexedLeftOuterJoin* in_node);
    virtual void VisitIndexedRightOuterJoin(ETIndexedRightOuterJoin* in_node);
    virtual void VisitBookmarkSourceUnion(ETBookmarkSourceUnion* in_node);
    virtual void VisitBookmarkSourceIntersection(ETBookmarkSourceIntersection* in_node);
    virtual void VisitSortedBookmarkSource(ETSortedBookmarkSource* in_node);
    virtual void VisitSeekConditionGenerator(ETSeekConditionGenerator* in_node);
    virtual void VisitIndex(ETIndex* in_node);
    virtual void VisitIndexBookmarkSource(ETIndexBookmarkSource* in_node);
    virtual void VisitIndexedTable(ETIndexedTable* in_node);

    // Raises "InvalidOperation": the visitor does not serve the node.
    virtual void DefaultVisit(ETNode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
