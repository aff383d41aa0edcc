// The generic SQL generator: turns one algebraic statement tree into one SQL text. One
// overridable handler per node kind and a row of overridable text hooks; a dialect derives from it
// and replaces what it writes differently.
#ifndef KORVA_SQLIZER_SQLIZERBASE_H
#define KORVA_SQLIZER_SQLIZERBASE_H

#include "SQLEngine/AETree/AEJoinType.h"
#include "SQLEngine/AETree/AENodeType.h"
#include "SQLEngine/SEAggrFunctionID.h"
#include "SQLEngine/SEComparisonType.h"
#include "support/AutoPtr.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korva
{
namespace Support
{
// Used below only as a pointer, so this declaration is enough; a source file that writes to m_log
// has to include the full header.
class ILogger;
}

namespace SQLEngine
{
// The node classes appear below only behind pointers, so declaring them keeps their headers out of
// the files that include this one. AEJoinType, AENodeType and SEComparisonType are passed by value
// in the hooks and come from includes instead. A handler body that calls into its node, or passes
// it on as an AENode, needs that node's full header, because these lines say nothing about
// inheritance.
class AENode;
class AEQueryOperation;
class AESetOperation;
class AEValueExpr;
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
} // namespace SQLEngine

namespace SQLizer
{
class SQLizerAETreeAnalyzer;
class SQLizerAETreeVisitor;
class SQLizerNameManager;
class SQLizerPropertyManager;
class SQLizerQueryScope;
class SQLizerQueryScopeManager;
class SQLizerStateManager;
class SQLizerSyntheticQueryScope;

// Text is built by recursion: the visitor leads a node to its handler, and a handler gets a
// child's text through VisitNode, which goes back to the visitor. The handlers are public because
// the visitor is a separate class, while the hooks and helpers they build on are protected. A
// dialect can replace only the virtual members; a function in a derived class that reuses the name
// of a non-virtual one is not called from the base code.
class SQLizerBase
{
public:
    // The characters escaped inside quoted literals, each with its two-character escape.
    static const std::map<char, std::string> SPECIAL_CHARS_MAP;
    // Saves a call to end() when the result of a find is tested. It stays valid because the map is
    // const. Its definition has to follow that of SPECIAL_CHARS_MAP in the same source file, since
    // the order of dynamic initialisation across source files is not fixed.
    static const std::map<char, std::string>::const_iterator SPECIAL_CHARS_MAP_END;

    // The ZevoQL literal of a character string: quoted, each special character escaped (a quote
    // doubled in SQL is a backslash escape in ZevoQL, and a bare backslash would start one).
    static std::string WriteStringLiteral(const std::string& in_utf8Value);

    // Takes over the analyser; the tree stays the caller's and must outlive the generator.
    SQLizerBase(SQLEngine::AENode* in_root, Support::AutoPtr<SQLizerAETreeAnalyzer> in_analyzer,
                Support::ILogger* in_log);
    // Virtual, so that deleting a dialect through a SQLizerBase pointer runs the dialect's
    // destructor too. The body belongs in a source file that sees the full
    // SQLizerQueryScopeManager, which is only declared here yet is held by an AutoPtr member.
    virtual ~SQLizerBase();

    // A copy would share the managers, the visitor and the tree with its source through the plain
    // pointers below, so two generators would work on one set of state. Dialects cannot be copied
    // either, because their base cannot.
    SQLizerBase(const SQLizerBase&) = delete;
    SQLizerBase& operator=(const SQLizerBase&) = delete;

    // Writes the whole statement into out_text; every call starts from nothing. On an error
    // out_text is left as it was.
    virtual void Generate(std::string& out_text);

    // The handlers: each writes its node's whole text into io_text.
    virtual void HandleAnd(SQLEngine::AEAnd* in_node, std::string& io_text);
    // The parameter has the concrete node type, which spares the handler a cast. A dialect must
    // repeat that type exactly: with another one it declares a new function that hides this one,
    // and calls through the base still land here. Writing override makes the compiler check it.
    virtual void HandleBooleanTrue(SQLEngine::AEBooleanTrue* in_node, std::string& io_text);
    virtual void HandleComparison(SQLEngine::AEComparison* in_node, std::string& io_text);
    virtual void HandleExistsPredicate(SQLEngine::AEExistsPredicate* in_node, std::string& io_text);
    virtual void HandleInPredicate(SQLEngine::AEInPredicate* in_node, std::string& io_text);
    virtual void HandleLikePredicate(SQLEngine::AELikePredicate* in_node, std::string& io_text);
    virtual void HandleNot(SQLEngine::AENot* in_node, std::string& io_text);
    virtual void HandleNullPredicate(SQLEngine::AENullPredicate* in_node, std::string& io_text);
    virtual void HandleOr(SQLEngine::AEOr* in_node, std::string& io_text);
    virtual void HandleQuantifiedComparison(SQLEngine::AEQuantifiedComparison* in_node, std::string& io_text);
    virtual void HandleAggregate(SQLEngine::AEAggregate* in_node, std::string& io_text);
    virtual void HandleCrossJoin(SQLEngine::AECrossJoin* in_node, std::string& io_text);
    virtual void HandleDistinct(SQLEngine::AEDistinct* in_node, std::string& io_text);
    virtual void HandleExcept(SQLEngine::AEExcept* in_node, std::string& io_text);
    virtual void HandleIntersect(SQLEngine::AEIntersect* in_node, std::string& io_text);
    virtual void HandleJoin(SQLEngine::AEJoin* in_node, std::string& io_text);
    virtual void HandleProcedure(SQLEngine::AEProcedure* in_node, std::string& io_text);
    virtual void HandleProject(SQLEngine::AEProject* in_node, std::string& io_text);
    virtual void HandleSelect(SQLEngine::AESelect* in_node, std::string& io_text);
    virtual void HandleSubQuery(SQLEngine::AESubQuery* in_node, std::string& io_text);
    virtual void HandleTable(SQLEngine::AETable* in_node, std::string& io_text);
    virtual void HandleTableConstructor(SQLEngine::AETableConstructor* in_node, std::string& io_text);
    // Kept apart from HandleTopNSort, which has a node type of its own; a dialect that limits rows
    // in its own way has to look at both handlers.
    virtual void HandleTop(SQLEngine::AETop* in_node, std::string& io_text);
    virtual void HandleUnion(SQLEngine::AEUnion* in_node, std::string& io_text);
    virtual void HandleAdd(SQLEngine::AEAdd* in_node, std::string& io_text);
    virtual void HandleAggrFunction(SQLEngine::AEAggrFunction* in_node, std::string& io_text);
    virtual void HandleColumn(SQLEngine::AEColumn* in_node, std::string& io_text);
    // COUNT(*) has no column to aggregate and comes as its own node type, so replacing
    // HandleAggrFunction alone does not change how it is written.
    virtual void HandleCountStarAggrFunction(SQLEngine::AECountStarAggrFunction* in_node,
                                             std::string& io_text);
    virtual void HandleDefault(SQLEngine::AEDefault* in_node, std::string& io_text);
    virtual void HandleDivide(SQLEngine::AEDivide* in_node, std::string& io_text);
    virtual void HandleIntervalLiteral(SQLEngine::AEIntervalLiteral* in_node, std::string& io_text);
    virtual void HandleLiteral(SQLEngine::AELiteral* in_node, std::string& io_text);
    virtual void HandleMultiply(SQLEngine::AEMultiply* in_node, std::string& io_text);
    virtual void HandleNegate(SQLEngine::AENegate* in_node, std::string& io_text);
    virtual void HandleNull(SQLEngine::AENull* in_node, std::string& io_text);
    virtual void HandleParameter(SQLEngine::AEParameter* in_node, std::string& io_text);
    virtual void HandleProxyColumn(SQLEngine::AEProxyColumn* in_node, std::string& io_text);
    virtual void HandleRename(SQLEngine::AERename* in_node, std::string& io_text);
    virtual void HandleScalarFn(SQLEngine::AEScalarFn* in_node, std::string& io_text);
    virtual void HandleSearchedCase(SQLEngine::AESearchedCase* in_node, std::string& io_text);
    virtual void HandleSearchedWhenClause(SQLEngine::AESearchedWhenClause* in_node, std::string& io_text);
    virtual void HandleSimpleCase(SQLEngine::AESimpleCase* in_node, std::string& io_text);
    virtual void HandleSimpleWhenClause(SQLEngine::AESimpleWhenClause* in_node, std::string& io_text);
    virtual void HandleValueSubQuery(SQLEngine::AEValueSubQuery* in_node, std::string& io_text);
    virtual void HandleSubtract(SQLEngine::AESubtract* in_node, std::string& io_text);
    virtual void HandleValueList(SQLEngine::AEValueList* in_node, std::string& io_text);
    virtual void HandleSort(SQLEngine::AESort* in_node, std::string& io_text);
    virtual void HandleSetClause(SQLEngine::AESetClause* in_node, std::string& io_text);
    virtual void HandleSetClauseList(SQLEngine::AESetClauseList* in_node, std::string& io_text);
    virtual void HandleTopNSort(SQLEngine::AETopNSort* in_node, std::string& io_text);
    virtual void HandleAlterTable(SQLEngine::AEAlterTable* in_node, std::string& io_text);
    virtual void HandleCreateIndex(SQLEngine::AECreateIndex* in_node, std::string& io_text);
    virtual void HandleCreateTable(SQLEngine::AECreateTable* in_node, std::string& io_text);
    virtual void HandleCreateView(SQLEngine::AECreateView* in_node, std::string& io_text);
    virtual void HandleDropIndex(SQLEngine::AEDropIndex* in_node, std::string& io_text);
    virtual void HandleDropTable(SQLEngine::AEDropTable* in_node, std::string& io_text);
    virtual void HandleDropView(SQLEngine::AEDropView* in_node, std::string& io_text);
    virtual void HandleGrant(SQLEngine::AEGrant* in_node, std::string& io_text);
    virtual void HandleInsert(SQLEngine::AEInsert* in_node, std::string& io_text);
    virtual void HandleInsertDefaults(SQLEngine::AEInsertDefaults* in_node, std::string& io_text);
    // Takes a plain AENode, unlike HandleProcedure with its AEProcedure, so the body can rely only
    // on what the base class offers until it has established the node's kind.
    virtual void HandleProcedureCall(SQLEngine::AENode* in_node, std::string& io_text);
    virtual void HandleQuery(SQLEngine::AEQuery* in_node, std::string& io_text);
    virtual void HandleRevoke(SQLEngine::AERevoke* in_node, std::string& io_text);
    virtual void HandleSearchedDelete(SQLEngine::AESearchedDelete* in_node, std::string& io_text);
    virtual void HandleSearchedUpdate(SQLEngine::AESearchedUpdate* in_node, std::string& io_text);
    virtual void HandleSetCatalog(SQLEngine::AESetCatalog* in_node, std::string& io_text);
    virtual void HandleSetSchema(SQLEngine::AESetSchema* in_node, std::string& io_text);
    // Not tied to one node kind: the parameter is the base type, so different kinds of node can be
    // passed as the place where such a block is defined.
    virtual void HandleSyntheticQueryScopeDefinition(SQLEngine::AENode* in_node, std::string& io_text);

    // Frame operations used by the visitor.
    bool GenerateCorrName(SQLEngine::AENode* in_node, std::string& io_text);
    // This test and the next write no text, as they are given no buffer; they let the visitor ask
    // about a node before it calls one of the two writers that follow.
    bool IsGeneratingDerivedColumn(SQLEngine::AENode* in_node);
    bool IsGeneratingTableReference(SQLEngine::AENode* in_node);
    void GenerateDerivedColumnAlias(SQLEngine::AENode* in_node, std::string& io_text);
    void GenerateTableReferenceCorrName(SQLEngine::AENode* in_node, std::string& io_text);

protected:
    // Hooks.
    virtual void DefaultHandle(SQLEngine::AENode* in_node, std::string& io_text);
    virtual bool IsExpandSyntheticQueryScopeSelectList(SQLEngine::AENode* in_node);
    // The operands arrive as nodes and not as finished text, so an override decides how each is
    // written and where parentheses go. Left and right must not be swapped: for subtraction and
    // division a - b and b - a, or a / b and b / a, differ.
    virtual void GenerateBinaryExpr(SQLEngine::AENode* in_left, SQLEngine::AENode* in_right,
                                    const std::string& in_operator, std::string& io_text);
    virtual void GenerateComparisonOperator(SQLEngine::SEComparisonType in_type, std::string& io_text);
    virtual void GenerateJoinOperator(SQLEngine::AEJoinType in_type, std::string& io_text);
    // Receives the limit alone, with no percent flag, so it cannot tell 10 rows from 10 percent; a
    // dialect that must treat the two differently does so in GenerateTopInternal2.
    virtual void GenerateRowLimit(SQLEngine::AEValueExpr* in_limit, std::string& io_text);
    virtual void GenerateScalarFnName(SQLEngine::AEScalarFn* in_node, std::string& io_text);
    virtual void GenerateSetOperation(SQLEngine::AESetOperation* in_node, std::string& io_text);
    virtual void GenerateSetQuantifier(SQLEngine::SESetQuantifier in_quantifier, std::string& io_text);
    // The replaceable counterpart of GenerateTopInternal. It has the same parameters except
    // in_isDistinct, so an override is not told through its arguments whether DISTINCT was asked
    // for.
    virtual void GenerateTopInternal2(SQLEngine::AEValueExpr* in_limit,
                                      SQLEngine::AEQueryOperation* in_operation, bool in_isPercent,
                                      std::string& io_text);
    // Virtual, while GenerateSelectList is not: a dialect can change the outermost select list,
    // the one whose column names the client sees, without touching the lists of inner blocks.
    virtual void GenerateTopLevelSelectList(SQLEngine::AEProject* in_node, std::string& io_text);
    // in_isPrefix picks the side of the operator, since SQL has both forms: NOT x puts it before
    // the operand, x IS NULL after it.
    virtual void GenerateUnaryExpr(SQLEngine::AENode* in_operand, const std::string& in_operator,
                                   bool in_isPrefix, std::string& io_text);
    // Works on the whole buffer in place, so it must hold one identifier only. The parts of a
    // qualified name are quoted one by one and then joined with dots; quoting s.t in one go would
    // name a single object with a dot in its name.
    virtual void QuoteIdentifier(std::string& io_text);
    // Only the table name can be changed; the schema is const and serves as context for the
    // decision.
    virtual void RectifyBaseTableName(const std::string& in_schema, std::string& io_table);

    // Query-block helpers.
    bool IsGenerateKeywordSELECT(SQLEngine::AENode* in_node);
    bool IsGenerateKeywordDISTINCT(SQLEngine::AENode* in_node);
    bool IsTopLevelProject(SQLEngine::AEProject* in_node);
    void GenerateSelectList(SQLEngine::AEProject* in_node, std::string& io_text);
    void GenerateTopInternal(SQLEngine::AEValueExpr* in_limit, SQLEngine::AEQueryOperation* in_operation,
                             bool in_isPercent, bool in_isDistinct, std::string& io_text);
    void GenerateTopQueryOperation(SQLEngine::AEQueryOperation* in_operation, std::string& io_text);
    // Gets no node, so the conditions can come only from state the generator already holds. Its
    // place in the order of calls therefore matters: it can write only what has been recorded by
    // then.
    void GenerateJoinCondInWhereClause(std::string& io_text);
    void GenerateSyntheticSubQuerySelectList(SQLEngine::AENode* in_node, const std::string& in_corrName,
                                             std::string& io_text);
    // Compares node types and not C++ classes, so it needs none of the node headers. It answers
    // questions of context that the node itself cannot, such as whether an expression sits
    // somewhere below a given kind of statement.
    bool HasAncestorOfType(SQLEngine::AENode* in_node, SQLEngine::AENodeType in_type);

    // Derived tables written around a join list each column the statement reads from the tables
    // inside under a name of its own (the tables may share column names): these tell which
    // blocks do, which one hides a table from a block, and the name a column goes by.
    bool IsListedJoinQueryScope(SQLizerQueryScope* in_scope);
    // In SELECT t.c1 FROM (SELECT a.id AS c1, b.id AS c2 FROM a JOIN b ON a.k = b.k) t, the outer
    // block can reach t.c1 but not a.id. For relation a and the outer block, the block behind t is
    // the hiding one.
    SQLizerSyntheticQueryScope* GetHidingJoinQueryScope(SQLEngine::AENode* in_relation,
                                                        SQLizerQueryScope* in_scope);
    // For a.id and b.id in one wrapped join the names must differ, or the derived table would have
    // two columns called id and a reference to either would be ambiguous. The list inside and the
    // references outside must use the same name.
    const std::string& GetWrappedColumnAlias(SQLEngine::AEColumn* in_column);
    bool GenerateJoinQueryScopeSelectList(SQLEngine::AENode* in_node, std::string& io_text);

    // Text primitives.
    static void SurroundWithSingleQuotes(std::string& io_text);
    // There is no start position, so it can act only on the entire buffer: a + b becomes (a + b).
    // Text gathered earlier in the same string would end up inside the parentheses, so build the
    // piece in a string of its own first.
    static void SurroundWithParen(std::string& io_text);
    static void AddSpaceAfter(std::string& io_text);

    // The text of in_node as the visitor writes it.
    std::string VisitNode(SQLEngine::AENode* in_node);

    // Replaces the root that Generate visits.
    void SetRoot(SQLEngine::AENode* in_root) { m_root = in_root; }
    // Const for the generator only: the returned pointer still allows the tree to be changed.
    // SetRoot just overwrites the pointer and frees nothing, so a replaced tree remains with
    // whoever owns it.
    SQLEngine::AENode* GetRoot() const { return m_root; }

    SQLizerStateManager* m_stateManager;
    Support::AutoPtr<SQLizerQueryScopeManager> m_queryScopeManager;
    SQLizerPropertyManager* m_propertyManager;
    SQLizerNameManager* m_nameManager;
    SQLizerAETreeVisitor* m_visitor;
    // The constructor receives the analyser in an AutoPtr, but this is a plain pointer, so the
    // member's type does not show who deletes it; check that before changing the destructor.
    SQLizerAETreeAnalyzer* m_analyzer;
    SQLEngine::AENode* m_root;
    Support::ILogger* m_log;

private:
    // The columns the statement reads from the relations under in_root, once each, in the order the
    // tree holds them; out_onlyTables false when one is not a table with a name in its block.
    std::vector<SQLEngine::AEColumn*> JoinQueryScopeColumns(SQLEngine::AENode* in_root, bool& out_onlyTables);

    // Keyed by node address together with a number, so (A, 1), (A, 2) and (B, 1) are three
    // entries. A std::map leaves references to its strings valid while others are added, but
    // erasing or clearing ends them, which matters to holders of a returned const reference.
    std::map<std::pair<const SQLEngine::AENode*, korva_uint16>, std::string> m_wrappedColumnAliases;
    // An answer per block, with three cases: absent means not yet worked out, otherwise true or
    // false. Look up with find, because operator[] would add a false entry for an unknown block.
    // Keys are compared by address, so an entry must not outlive its block, or a new block at the
    // same address would inherit the old answer.
    std::map<const SQLizerQueryScope*, bool> m_listedJoinScopes;
};
} // namespace SQLizer
} // namespace Korva

#endif
