/*
 * Writes a query tree as SQL text in a general dialect that derived generators adjust through
 * hooks. Generate resets the managers and caches and visits the root; the visitor calls a handler
 * for each node, and handlers call VisitNode for their children and join the returned pieces. A
 * stack of states records which clause is being written, and together with the current query scope
 * it decides whether an expression is spelled out, named or replaced by its name. Join conditions
 * may be moved to WHERE, and joins wrapped in added derived tables pass their columns on under
 * unique aliases. Node kinds that cannot be written raise an error.
 */
#include "zevo/SQLizer/SQLizerBase.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/AETreeWalker.h"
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
#include "SQLEngine/AETree/Relational/AESetOperation.h"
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
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "zevo/SQLizer/SQLizerAETreeAnalyzer.h"
#include "zevo/SQLizer/SQLizerAETreeVisitor.h"
#include "zevo/SQLizer/SQLizerNameManager.h"
#include "zevo/SQLizer/SQLizerPropertyManager.h"
#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"
#include "zevo/SQLizer/SQLizerStateManager.h"
#include "zevo/SQLizer/SQLizerSyntheticQueryScope.h"
#include "zevo/Utils/DravoUtils.h"

#include <set>
#include <utility>
#include <vector>

namespace Korva
{
namespace SQLizer
{
using namespace SQLEngine;
using Support::korva_wstring;

namespace
{
// Handed to PSThrow together with __LINE__, so that an error tells where in the generator it was
// raised.
const char* const SQLIZER_BASE_SOURCE = "SQLizer/SQLizerBase";

// The identifier quote of the base dialect.
const char* const DRAVO_SQL_IDENTIFIER_QUOTE_CHAR = "\"";

// A condition under a NOT node writes the NOT itself.
bool IsUnderNotForSqlizer(AENode* in_node)
{
    // Looks at the direct parent only. The handlers that use it put NOT where their syntax wants
    // it, such as x NOT IN (1, 2) or NOT (a = 1), instead of leaving it to the NOT node.
    return (nullptr != in_node->GetParent()) && (AE_NT_NOT == in_node->GetParent()->GetNodeType());
}

void PrependNOT(AENode* in_node, std::string& io_text)
{
    // Call this after the parentheses are in place, so that NOT covers the whole condition: (a AND
    // b) becomes NOT (a AND b). Without the parentheses NOT would bind to a alone.
    if (IsUnderNotForSqlizer(in_node))
    {
        io_text.insert(0, "NOT ");
    }
}

bool IsTopKindForSqlizer(AENodeType in_type)
{
    // These two kinds write SELECT, and DISTINCT if needed, through GenerateTopInternal, so nodes
    // below them in the same block must leave those keywords out.
    return (AE_NT_TOP == in_type) || (AE_NT_TOP_N_SORT == in_type);
}

// The value expression behind a result column of a relational node.
AEValueExpr* ResultColumnForSqlizer(AEQueryOperation* in_operation, korva_uint16 in_column)
{
    // The cast gives null both for a missing column and for one that is not a value expression;
    // either raises an error here instead of failing later in the visit.
    AEValueExpr* value = dynamic_cast<AEValueExpr*>(in_operation->GetColumn(in_column));
    if (nullptr == value)
    {
        PSThrow::InvalidOperation("SQLizerBase::ResultColumn", SQLIZER_BASE_SOURCE, __LINE__);
    }
    return value;
}

// The branch that names the result columns of a relational node: through every union to its
// left operand, as a union's columns are its first branch's.
AEQueryOperation* NamingBranchForSqlizer(AENode* in_operation, const char* in_caller, int in_line)
{
    // For (A UNION B) UNION C the loop goes to A UNION B and then to A. EXCEPT and INTERSECT are
    // not descended into. The caller passes its own name and line so that the error points to it.
    AENode* operation = in_operation;
    while ((nullptr != operation) && (AE_NT_UNION == operation->GetNodeType()))
    {
        operation = static_cast<AEUnion*>(operation)->GetLeftOperand();
    }
    if ((nullptr == operation) || (nullptr == operation->GetAsQueryOperation()))
    {
        PSThrow::InvalidOperation(in_caller, SQLIZER_BASE_SOURCE, in_line);
    }
    return operation->GetAsQueryOperation();
}
} // namespace

// Characters that get a backslash inside a string literal. The backslash is in the map too;
// otherwise a backslash in the value would join with the character after it and change the text.
const std::map<char, std::string> SQLizerBase::SPECIAL_CHARS_MAP = {
    {'\0', "\\0"}, {'\b', "\\b"}, {'\t', "\\t"}, {'\n', "\\n"},
    {'\r', "\\r"}, {'"', "\\\""}, {'\'', "\\'"}, {'\\', "\\\\"}};
// Must stay below the map: statics of one source file are initialised in the order they are
// defined, and this iterator is taken from the finished map. It stays valid because the map never
// changes.
const std::map<char, std::string>::const_iterator SQLizerBase::SPECIAL_CHARS_MAP_END =
    SQLizerBase::SPECIAL_CHARS_MAP.end();

// Escapes first and adds the outer quotes last, so the delimiters are not escaped themselves: it's
// becomes 'it\'s'. The length is passed along with the data, so a zero byte inside the value does
// not mark its end.
std::string SQLizerBase::WriteStringLiteral(const std::string& in_utf8Value)
{
    std::string text;
    Dravo::DravoUtils::EscapeCharactersInString(SPECIAL_CHARS_MAP, SPECIAL_CHARS_MAP_END, in_utf8Value.data(),
                                                static_cast<korva_uint32>(in_utf8Value.size()), text);
    SurroundWithSingleQuotes(text);
    return text;
}

// The managers are built from one another, and C++ initialises members in the order the class
// declares them, whatever this list says. That order must keep the state manager before the scope
// manager, and the scope manager before the property and name managers. The scope manager must
// also get the analyzer through Get before Detach gives it up to m_analyzer.
SQLizerBase::SQLizerBase(AENode* in_root, Support::AutoPtr<SQLizerAETreeAnalyzer> in_analyzer,
                         Support::ILogger* in_log)
    : m_stateManager(new SQLizerStateManager()),
      m_queryScopeManager(new SQLizerQueryScopeManager(in_root, m_stateManager, in_analyzer.Get())),
      m_propertyManager(new SQLizerPropertyManager(m_queryScopeManager.Get())),
      m_nameManager(new SQLizerNameManager(m_stateManager, m_queryScopeManager.Get(), m_propertyManager)),
      m_visitor(nullptr), m_analyzer(in_analyzer.Detach()), m_root(in_root), m_log(in_log)
{
    // The name manager takes the scope manager in its constructor, so the link back can only be
    // set once both exist.
    m_queryScopeManager->SetNameManager(m_nameManager);
    m_visitor = new SQLizerAETreeVisitor(this, m_queryScopeManager.Get(), m_propertyManager);
    // The analyzer was created by the caller before the managers existed and gets them here. It is
    // used without a test, so a null analyzer must not be passed in.
    m_analyzer->SetPropertyManager(m_propertyManager);
    m_analyzer->SetQueryScopeManager(m_queryScopeManager.Get());
}

// Users go before what they use: the analyzer and visitor hold pointers to the managers, and the
// scope manager was given the state manager. Assigning an empty AutoPtr gives up the scope manager
// at its proper place in that order instead of after the body. The root and the log are not
// deleted.
SQLizerBase::~SQLizerBase()
{
    delete m_analyzer;
    delete m_visitor;
    delete m_nameManager;
    delete m_propertyManager;
    m_queryScopeManager = Support::AutoPtr<SQLizerQueryScopeManager>();
    delete m_stateManager;
}

// Can be called repeatedly, since every run starts from fresh names, scopes, states and caches.
// out_text is assigned only at the end, so an exception on the way leaves it as it was.
void SQLizerBase::Generate(std::string& out_text)
{
    m_nameManager->Initialize();
    m_queryScopeManager->Initialize();
    m_stateManager->Initialize();
    // Both caches are keyed by pointers to nodes or scopes and hold answers of one run. Aliases of
    // an earlier run would not match names made anew, so they are dropped before the root is
    // visited.
    m_wrappedColumnAliases.clear();
    m_listedJoinScopes.clear();
    m_root->AcceptVisitor(*m_visitor);
    out_text = m_visitor->TakeQueryString();
}

// The way for handlers to get a child's text. Control passes through the node's AcceptVisitor to
// the visitor and perhaps into another handler; the result is taken at once, because the next
// visit overwrites it. A null node raises an error.
std::string SQLizerBase::VisitNode(AENode* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidOperation("SQLizerBase::VisitNode", SQLIZER_BASE_SOURCE, __LINE__);
    }
    in_node->AcceptVisitor(*m_visitor);
    // Each node's text is written into its parent's once: moved, not copied.
    return m_visitor->TakeQueryString();
}

// ---- Frame ----

bool SQLizerBase::GenerateCorrName(AENode* in_node, std::string& io_text)
{
    // At the place that defines a name, a select item or a table reference, the node has to be
    // written in full with the name behind it. Everywhere else the name may stand for it, as in
    // SELECT (a + b) AS "x" ... ORDER BY "x".
    if (!m_nameManager->CanHaveCorrName(in_node) || IsGeneratingDerivedColumn(in_node) ||
        IsGeneratingTableReference(in_node))
    {
        return false;
    }
    std::string name;
    // With no visible name the answer is false and io_text is untouched; the visitor then
    // dispatches the node to its handler.
    if (!m_nameManager->GetCurrentlyVisibleCorrName(in_node, name))
    {
        return false;
    }
    QuoteIdentifier(name);
    io_text += name;
    return true;
}

bool SQLizerBase::IsGeneratingDerivedColumn(AENode* in_node)
{
    // The state has to match as well as the node: the same expression met in WHERE or ORDER BY is
    // a use of the column, not its definition, and gets no alias.
    return (SQLIZER_STATE_SELECT_LIST == m_stateManager->GetCurrentState()) &&
           m_queryScopeManager->IsCurrentQueryScopeDerivedColumn(in_node);
}

bool SQLizerBase::IsGeneratingTableReference(AENode* in_node)
{
    // All three tests are needed. A table met outside the FROM state, or one that belongs to
    // another scope, must not get its correlation name appended here.
    return m_queryScopeManager->IsTableReference(in_node) &&
           m_queryScopeManager->IsInCurrentQueryScope(in_node) &&
           (SQLIZER_STATE_TABLE_REFERENCE == m_stateManager->GetCurrentState());
}

void SQLizerBase::GenerateDerivedColumnAlias(AENode* in_node, std::string& io_text)
{
    std::string name;
    if (m_nameManager->GetCurrentScopeCorrName(in_node, name))
    {
        QuoteIdentifier(name);
        io_text += " AS " + name;
    }
}

void SQLizerBase::GenerateTableReferenceCorrName(AENode* in_node, std::string& io_text)
{
    // With no name in the current scope nothing is added, not even the blanks.
    std::string name;
    if (!m_nameManager->GetCurrentScopeCorrName(in_node, name))
    {
        return;
    }
    QuoteIdentifier(name);
    io_text += "  ";
    const AENodeType type = in_node->GetNodeType();
    // AS is governed by separate properties for subqueries and tables: "s"."t" is followed by "t1"
    // or by AS "t1". Other node kinds get the name without AS.
    if (((AE_NT_SUB_QUERY == type) &&
         m_propertyManager->IsPropertyApplied(SQLIZER_PROP_SUBQUERY_CORR_NAME_AS)) ||
        ((AE_NT_TABLE == type) && m_propertyManager->IsPropertyApplied(SQLIZER_PROP_TABLE_CORR_NAME_AS)))
    {
        io_text += "AS ";
    }
    io_text += name;
}

bool SQLizerBase::HasAncestorOfType(AENode* in_node, AENodeType in_type)
{
    // Starts at the parent, so a node does not count as its own ancestor. The search runs up to
    // the root and crosses query scopes.
    for (AENode* ancestor = in_node->GetParent(); nullptr != ancestor; ancestor = ancestor->GetParent())
    {
        if (in_type == ancestor->GetNodeType())
        {
            return true;
        }
    }
    return false;
}

void SQLizerBase::SurroundWithSingleQuotes(std::string& io_text)
{
    io_text = "'" + io_text + "'";
}

void SQLizerBase::SurroundWithParen(std::string& io_text)
{
    io_text = "(" + io_text + ")";
}

void SQLizerBase::AddSpaceAfter(std::string& io_text)
{
    io_text += " ";
}

// ---- Hooks ----

void SQLizerBase::DefaultHandle(AENode* in_node, std::string& io_text)
{
    // The common end of the refused handlers: a kind without SQL text raises an error, so no
    // incomplete statement is returned.
    PSThrow::InvalidOperation("SQLizerBase::DefaultHandle", SQLIZER_BASE_SOURCE, __LINE__);
}

bool SQLizerBase::IsExpandSyntheticQueryScopeSelectList(AENode* in_node)
{
    // The base ignores the node and gives one answer for all derived tables. True makes
    // GenerateSyntheticSubQuerySelectList spell out the columns of a projection instead of writing
    // a star.
    return m_propertyManager->IsPropertyApplied(SQLIZER_PROP_GENERATE_COLUMN_ALIASES);
}

void SQLizerBase::GenerateBinaryExpr(AENode* in_left, AENode* in_right, const std::string& in_operator,
                                     std::string& io_text)
{
    // Appends to io_text. Callers that wrap the result in parentheses afterwards rely on io_text
    // having been empty, or earlier text would be enclosed too.
    io_text += VisitNode(in_left);
    io_text += " " + in_operator + " ";
    io_text += VisitNode(in_right);
}

void SQLizerBase::GenerateUnaryExpr(AENode* in_operand, const std::string& in_operator, bool in_isPrefix,
                                    std::string& io_text)
{
    // Replaces io_text, unlike GenerateBinaryExpr. The blank between operator and operand matters
    // for a minus: an operand -5 gives - -5, whereas --5 would begin an SQL comment.
    const std::string operand = VisitNode(in_operand);
    io_text = in_isPrefix ? (in_operator + " " + operand) : (operand + " " + in_operator);
}

void SQLizerBase::GenerateComparisonOperator(SEComparisonType in_type, std::string& io_text)
{
    // Each known operator assigns and returns, so the error after the switch is reached only for a
    // value outside these six.
    switch (in_type)
    {
    case SE_COMP_EQ:
        io_text = "=";
        return;
    case SE_COMP_NE:
        io_text = "!=";
        return;
    case SE_COMP_GT:
        io_text = ">";
        return;
    case SE_COMP_GE:
        io_text = ">=";
        return;
    case SE_COMP_LT:
        io_text = "<";
        return;
    case SE_COMP_LE:
        io_text = "<=";
        return;
    }
    PSThrow::InvalidOperation("SQLizerBase::GenerateComparisonOperator", SQLIZER_BASE_SOURCE, __LINE__);
}

void SQLizerBase::GenerateJoinOperator(AEJoinType in_type, std::string& io_text)
{
    // A dialect changes the join keywords here without touching HandleJoin. Cross joins do not
    // pass through it; HandleCrossJoin writes its own keyword.
    switch (in_type)
    {
    case AE_INNER_JOIN:
        io_text = "INNER JOIN";
        return;
    case AE_LEFT_OUTER_JOIN:
        io_text = "LEFT OUTER JOIN";
        return;
    case AE_RIGHT_OUTER_JOIN:
        io_text = "RIGHT OUTER JOIN";
        return;
    case AE_FULL_OUTER_JOIN:
        io_text = "FULL OUTER JOIN";
        return;
    }
    PSThrow::InvalidOperation("SQLizerBase::GenerateJoinOperator", SQLIZER_BASE_SOURCE, __LINE__);
}

void SQLizerBase::GenerateRowLimit(AEValueExpr* in_limit, std::string& io_text)
{
    // The limit is visited in a state of its own, so it is not taken for a select item even though
    // it may be written between SELECT and the list. The trailing blank separates it from what
    // follows.
    m_stateManager->EnterState(SQLIZER_STATE_ROW_LIMIT);
    io_text += VisitNode(in_limit) + " ";
    m_stateManager->LeaveCurrentState();
}

void SQLizerBase::GenerateScalarFnName(AEScalarFn* in_node, std::string& io_text)
{
    io_text = in_node->GetScalarFnName().GetAsUTF8();
}

void SQLizerBase::GenerateSetOperation(AESetOperation* in_node, std::string& io_text)
{
    std::string op;
    // Covers the three set operations in one place. Any other node type raises an error before an
    // operand is visited.
    switch (in_node->GetNodeType())
    {
    case AE_NT_UNION:
        op = "UNION";
        break;
    case AE_NT_EXCEPT:
        op = "EXCEPT";
        break;
    case AE_NT_INTERSECT:
        op = "INTERSECT";
        break;
    default:
        PSThrow::InvalidOperation("SQLizerBase::GenerateSetOperation", SQLIZER_BASE_SOURCE, __LINE__);
    }
    // ALL is written when the statement asked for it or when the scope manager wants it for this
    // node, so the text can hold UNION ALL though the node has no ALL option.
    if (in_node->IsAllOptPresent() || m_queryScopeManager->IsWriteSetOperationWithAll(in_node))
    {
        op += " ALL";
    }
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), op, io_text);
    io_text += " ";
}

void SQLizerBase::GenerateSetQuantifier(SESetQuantifier in_quantifier, std::string& io_text)
{
    // Writes a trailing blank so the operand can follow directly, as in COUNT(DISTINCT x) or
    // SUM(ALL x).
    switch (in_quantifier)
    {
    case SE_SET_QUANTIFIER_ALL:
        io_text += "ALL ";
        return;
    case SE_SET_QUANTIFIER_DISTINCT:
        io_text += "DISTINCT ";
        return;
    }
    PSThrow::InvalidOperation("SQLizerBase::GenerateSetQuantifier", SQLIZER_BASE_SOURCE, __LINE__);
}

void SQLizerBase::GenerateTopInternal2(AEValueExpr* in_limit, AEQueryOperation* in_operation,
                                       bool in_isPercent, std::string& io_text)
{
    // GenerateTopInternal has already written SELECT and perhaps DISTINCT, so a limit of 10
    // percent gives SELECT TOP 10 PERCENT and then the operand without a SELECT of its own. A
    // dialect that puts its limit elsewhere overrides this method.
    io_text += "TOP ";
    GenerateRowLimit(in_limit, io_text);
    if (in_isPercent)
    {
        io_text += "PERCENT ";
    }
    GenerateTopQueryOperation(in_operation, io_text);
}

void SQLizerBase::GenerateTopLevelSelectList(AEProject* in_node, std::string& io_text)
{
    // The outermost select list has a hook of its own so that a dialect can write it differently,
    // while inner lists keep going through GenerateSelectList.
    GenerateSelectList(in_node, io_text);
}

void SQLizerBase::QuoteIdentifier(std::string& io_text)
{
    // Quote characters inside are doubled so that a name can never end the identifier early.
    std::string quoted = DRAVO_SQL_IDENTIFIER_QUOTE_CHAR;
    // The name a"b becomes "a""b", and an empty name becomes the two outer quotes alone. Names
    // must be passed in unquoted; quoting twice would make the quotes part of the name.
    for (char c : io_text)
    {
        quoted += c;
        if ('"' == c)
        {
            quoted += c;
        }
    }
    quoted += DRAVO_SQL_IDENTIFIER_QUOTE_CHAR;
    io_text = quoted;
}

// The base keeps the name as it is. HandleTable calls this before quoting, so an override sees and
// changes the raw table name.
void SQLizerBase::RectifyBaseTableName(const std::string& in_schema, std::string& io_table) {}

// ---- Conditions ----

void SQLizerBase::HandleAnd(AEAnd* in_node, std::string& io_text)
{
    // The parentheses make the text follow the shape of the tree whatever the operators'
    // precedence: an OR below this AND gives ((a OR b) AND c). They are added before NOT so that
    // the negation covers both sides.
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), "AND", io_text);
    SurroundWithParen(io_text);
    PrependNOT(in_node, io_text);
}

void SQLizerBase::HandleOr(AEOr* in_node, std::string& io_text)
{
    // Needs its parentheses even more than AND does: without them, a OR b placed under an AND
    // would be read as a OR (b AND c).
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), "OR", io_text);
    SurroundWithParen(io_text);
    PrependNOT(in_node, io_text);
}

void SQLizerBase::HandleNot(AENot* in_node, std::string& io_text)
{
    // Writes no NOT for its operand, because handlers such as the comparison's have already done
    // so. For a double negation of a = 1 the inner node gives NOT (NOT (a = 1)), its own NOT
    // coming from PrependNOT, and the outer one adds parentheses.
    io_text = VisitNode(in_node->GetOperand());
    SurroundWithParen(io_text);
    PrependNOT(in_node, io_text);
}

void SQLizerBase::HandleComparison(AEComparison* in_node, std::string& io_text)
{
    std::string op;
    // Only the operator text comes from the hook; the operands, parentheses and negation are
    // handled here, so a dialect can change a symbol without rewriting the comparison.
    GenerateComparisonOperator(in_node->GetComparisonOp(), op);
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), op, io_text);
    SurroundWithParen(io_text);
    PrependNOT(in_node, io_text);
}

void SQLizerBase::HandleQuantifiedComparison(AEQuantifiedComparison* in_node, std::string& io_text)
{
    std::string op;
    GenerateComparisonOperator(in_node->GetComparisonOp(), op);
    // The quantifier becomes part of the operator, so GenerateBinaryExpr writes x > ALL followed
    // by the right operand. An unknown quantifier raises an error before the operands are visited.
    switch (in_node->GetQuantifierType())
    {
    case SE_QUANT_ALL:
        op += " ALL";
        break;
    case SE_QUANT_ANY:
        op += " ANY";
        break;
    default:
        PSThrow::InvalidOperation("SQLizerBase::HandleQuantifiedComparison", SQLIZER_BASE_SOURCE, __LINE__);
    }
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), op, io_text);
    SurroundWithParen(io_text);
    PrependNOT(in_node, io_text);
}

void SQLizerBase::HandleExistsPredicate(AEExistsPredicate* in_node, std::string& io_text)
{
    // NOT is part of the keyword here, giving (NOT EXISTS (...)), so PrependNOT must not be called
    // as well or the condition would be negated twice.
    const std::string keyword = IsUnderNotForSqlizer(in_node) ? "NOT EXISTS" : "EXISTS";
    GenerateUnaryExpr(in_node->GetOperand(), keyword, true, io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleInPredicate(AEInPredicate* in_node, std::string& io_text)
{
    // NOT goes between the left operand and IN. Unlike most conditions this one gets no outer
    // parentheses.
    io_text += VisitNode(in_node->GetLeftOperand()) + " ";
    if (IsUnderNotForSqlizer(in_node))
    {
        io_text += "NOT ";
    }
    AENode* right = in_node->GetRightOperand();
    const AENodeType rightType = right->GetNodeType();
    if ((AE_NT_SUB_QUERY == rightType) || (AE_NT_VALUE_SUB_QUERY == rightType))
    {
        // A subquery writes its own parentheses; another pair would make it a one-value list
        // holding a scalar subquery.
        io_text += "IN " + VisitNode(right);
        return;
    }
    // A value list writes its items with commas but without parentheses, so they are added here: x
    // IN (1, 2, 3).
    io_text += "IN (" + VisitNode(right) + ")";
}

void SQLizerBase::HandleLikePredicate(AELikePredicate* in_node, std::string& io_text)
{
    std::string escape;
    // The escape character is optional, and its text is fetched first but written last. An empty
    // string marks its absence; a character literal is never empty here, since its quotes are part
    // of the text.
    if (nullptr != in_node->GetEscapeCharacter())
    {
        escape = VisitNode(in_node->GetEscapeCharacter());
    }
    const std::string op = IsUnderNotForSqlizer(in_node) ? "NOT LIKE" : "LIKE";
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), op, io_text);
    if (!escape.empty())
    {
        io_text += " ESCAPE " + escape;
    }
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleNullPredicate(AENullPredicate* in_node, std::string& io_text)
{
    // IS NULL follows its operand, so it is written as a suffix operator: x under a NOT gives (x
    // IS NOT NULL ). The blank before the closing parenthesis comes from the operator text and is
    // harmless.
    std::string op = "IS ";
    if (IsUnderNotForSqlizer(in_node))
    {
        op += "NOT ";
    }
    op += "NULL ";
    GenerateUnaryExpr(in_node->GetOperand(), op, false, io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleBooleanTrue(AEBooleanTrue* in_node, std::string& io_text)
{
    io_text = "TRUE";
}

// ---- Values ----

void SQLizerBase::HandleColumn(AEColumn* in_node, std::string& io_text)
{
    // Writes a qualifier and then a name. The qualifier appears only when the column belongs to
    // the current scope. The name has three sources: the result column of a subquery, the alias
    // passed on by a derived table around a join, or the column's own name.
    AENamedRelationalExpr* relation = in_node->GetNamedRelationalExpr();
    if (m_queryScopeManager->IsInCurrentQueryScope(in_node))
    {
        std::string qualifier;
        // A name visible from here is preferred, then one from an enclosing scope. Once a table
        // has a correlation name, SQL no longer lets its columns be qualified by the table name,
        // so the full name is only the last resort.
        if ((nullptr != relation) && (m_nameManager->GetCurrentlyVisibleCorrName(relation, qualifier) ||
                                      m_nameManager->GetEnclosingScopeCorrName(relation, qualifier)))
        {
            QuoteIdentifier(qualifier);
            io_text += qualifier;
        }
        else
        {
            korva_wstring schema;
            korva_wstring table;
            in_node->GetSchemaName(schema);
            in_node->GetTableName(table);
            // An empty schema is left out together with its dot; otherwise the text would begin
            // with an empty quoted name.
            if (0 < schema.GetLength())
            {
                std::string quotedSchema = schema.GetAsUTF8();
                QuoteIdentifier(quotedSchema);
                io_text += quotedSchema + ".";
            }
            std::string quotedTable = table.GetAsUTF8();
            QuoteIdentifier(quotedTable);
            io_text += quotedTable;
        }
        io_text += ".";
    }
    // A column of a subquery is known by its position. The matching result column of the branch
    // that names the columns is visited, so its visible name can be written after the qualifier:
    // "t1". and then "x". The qualifier is already in io_text at this point.
    if ((nullptr != relation) && (AE_NT_SUB_QUERY == relation->GetNodeType()))
    {
        AEQueryOperation* branch = NamingBranchForSqlizer(static_cast<AESubQuery*>(relation)->GetOperand(),
                                                          "SQLizerBase::HandleColumn", __LINE__);
        io_text += VisitNode(ResultColumnForSqlizer(branch, in_node->GetColumnNum()));
        return;
    }
    // Asks whether a listed join scope lies between the table and the current scope. If so, the
    // table's own column names cannot be reached from here, since the derived table shows only its
    // aliases.
    if ((nullptr != relation) && m_queryScopeManager->IsInCurrentQueryScope(in_node) &&
        (nullptr != GetHidingJoinQueryScope(relation, m_queryScopeManager->GetCurrentQueryScope())))
    {
        // The derived table around the join passes the column on under its own name.
        std::string alias = GetWrappedColumnAlias(in_node);
        QuoteIdentifier(alias);
        io_text += alias;
        return;
    }
    korva_wstring name;
    in_node->GetName(name);
    std::string quotedName = name.GetAsUTF8();
    QuoteIdentifier(quotedName);
    io_text += quotedName;
}

void SQLizerBase::HandleLiteral(AELiteral* in_node, std::string& io_text)
{
    const std::string value = in_node->GetLiteralValue().GetAsUTF8();
    // Only character literals are quoted and escaped. Other types are written just as the node
    // holds them, so a dialect whose dates or times need another form has to handle those types
    // itself.
    if (PS_LITERAL_CHARSTR == in_node->GetLiteralType())
    {
        io_text = WriteStringLiteral(value);
        return;
    }
    io_text = value;
}

void SQLizerBase::HandleParameter(AEParameter* in_node, std::string& io_text)
{
    io_text = "?";
}

void SQLizerBase::HandleNull(AENull* in_node, std::string& io_text)
{
    io_text = "NULL";
}

void SQLizerBase::HandleAdd(AEAdd* in_node, std::string& io_text)
{
    // The sum is wrapped so that it keeps its place under a neighbouring operator: a sum
    // multiplied by c gives ((a + b) * c). The other arithmetic handlers do the same.
    GenerateBinaryExpr(in_node->GetChild(0), in_node->GetChild(1), "+", io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleSubtract(AESubtract* in_node, std::string& io_text)
{
    // The inner parentheses decide the result here: for 10, 4 and 3, (10 - (4 - 3)) is 9, while 10
    // - 4 - 3 is 3.
    GenerateBinaryExpr(in_node->GetChild(0), in_node->GetChild(1), "-", io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleMultiply(AEMultiply* in_node, std::string& io_text)
{
    GenerateBinaryExpr(in_node->GetChild(0), in_node->GetChild(1), "*", io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleDivide(AEDivide* in_node, std::string& io_text)
{
    GenerateBinaryExpr(in_node->GetChild(0), in_node->GetChild(1), "/", io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleNegate(AENegate* in_node, std::string& io_text)
{
    GenerateUnaryExpr(in_node->GetChild(0), "-", true, io_text);
    SurroundWithParen(io_text);
}

void SQLizerBase::HandleRename(AERename* in_node, std::string& io_text)
{
    // Writes just the expression below. The new name is not written here; the visitor appends it
    // when the node is a select item of the current scope.
    io_text = VisitNode(in_node->GetChild(0));
}

void SQLizerBase::HandleProxyColumn(AEProxyColumn* in_node, std::string& io_text)
{
    // Visits the column the proxy stands for, so that column's visible name is used if it has one.
    // A target that is missing or no value expression raises an error.
    AEValueExpr* value = dynamic_cast<AEValueExpr*>(in_node->GetColumn());
    if (nullptr == value)
    {
        PSThrow::InvalidOperation("SQLizerBase::HandleProxyColumn", SQLIZER_BASE_SOURCE, __LINE__);
    }
    io_text = VisitNode(value);
}

void SQLizerBase::HandleValueList(AEValueList* in_node, std::string& io_text)
{
    // Shared by select lists, GROUP BY, function arguments and IN. Items are visited one by one,
    // which lets the visitor add an alias to each select item. Parentheses are left to the caller,
    // and an empty list adds nothing.
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        if (0 < i)
        {
            io_text += ", ";
        }
        io_text += VisitNode(in_node->GetChild(i));
    }
}

void SQLizerBase::HandleValueSubQuery(AEValueSubQuery* in_node, std::string& io_text)
{
    // Brings its own parentheses; HandleInPredicate counts on that and adds none for this kind.
    io_text += "(" + VisitNode(in_node->GetOperand()) + ") ";
}

void SQLizerBase::HandleScalarFn(AEScalarFn* in_node, std::string& io_text)
{
    // Must come first, as the hook assigns to io_text instead of appending. A function without
    // arguments is written with empty parentheses.
    GenerateScalarFnName(in_node, io_text);
    io_text += "(";
    if (nullptr != in_node->GetArguments())
    {
        io_text += VisitNode(in_node->GetArguments());
    }
    io_text += ")";
}

void SQLizerBase::HandleAggrFunction(AEAggrFunction* in_node, std::string& io_text)
{
    switch (in_node->GetFunctionID())
    {
    case SE_FUNCT_AVG:
        io_text = "AVG";
        break;
    case SE_FUNCT_COUNT:
        io_text = "COUNT";
        break;
    case SE_FUNCT_MAX:
        io_text = "MAX";
        break;
    case SE_FUNCT_MIN:
        io_text = "MIN";
        break;
    case SE_FUNCT_SUM:
        io_text = "SUM";
        break;
    default:
        PSThrow::InvalidOperation("SQLizerBase::HandleAggrFunction", SQLIZER_BASE_SOURCE, __LINE__);
    }
    io_text += "(";
    // The quantifier goes inside the parentheses, before the argument. A function ID not listed
    // above has raised an error by now.
    GenerateSetQuantifier(in_node->GetSetQuantifier(), io_text);
    io_text += VisitNode(in_node->GetChild(0)) + ")";
}

void SQLizerBase::HandleCountStarAggrFunction(AECountStarAggrFunction* in_node, std::string& io_text)
{
    io_text = "COUNT(*)";
}

// ---- Query blocks ----

bool SQLizerBase::IsGenerateKeywordSELECT(AENode* in_node)
{
    // Within one query block only the outermost of TOP, DISTINCT and the projection writes SELECT.
    // TOP over DISTINCT over a projection gives SELECT DISTINCT TOP 5 and then the list, all three
    // nodes sharing one keyword.
    AENode* parent = in_node->GetParent();
    const bool sameBlock = (nullptr != parent) && m_queryScopeManager->IsInSameQueryScope(parent, in_node);
    const AENodeType type = in_node->GetNodeType();
    if (IsTopKindForSqlizer(type))
    {
        return true;
    }
    if (AE_NT_DISTINCT == type)
    {
        // A parent in another block has no say here. The parent is dereferenced only when
        // sameBlock is true, which already implies that it is not null.
        return !sameBlock || !IsTopKindForSqlizer(parent->GetNodeType());
    }
    if (AE_NT_PROJECT == type)
    {
        return !sameBlock ||
               (!IsTopKindForSqlizer(parent->GetNodeType()) && (AE_NT_DISTINCT != parent->GetNodeType()));
    }
    return false;
}

bool SQLizerBase::IsGenerateKeywordDISTINCT(AENode* in_node)
{
    // The property outranks the tree: with it applied no DISTINCT keyword comes from this test,
    // whatever the nodes say.
    if (m_propertyManager->IsPropertyApplied(SQLIZER_PROP_SUPPRESS_DISTINCT))
    {
        return false;
    }
    const AENodeType type = in_node->GetNodeType();
    if (IsTopKindForSqlizer(type))
    {
        // TOP writes DISTINCT on behalf of a DISTINCT directly below it in the same block, because
        // the keyword has to come before the limit.
        AENode* operand = in_node->GetChild(0);
        return (nullptr != operand) && (AE_NT_DISTINCT == operand->GetNodeType()) &&
               m_queryScopeManager->IsInSameQueryScope(operand, in_node);
    }
    if (AE_NT_DISTINCT == type)
    {
        // The counterpart of the TOP case above: exactly one of the two nodes writes the keyword.
        // Both tests must use the same conditions, or DISTINCT would be lost or doubled.
        AENode* parent = in_node->GetParent();
        return !((nullptr != parent) && IsTopKindForSqlizer(parent->GetNodeType()) &&
                 m_queryScopeManager->IsInSameQueryScope(parent, in_node));
    }
    return false;
}

bool SQLizerBase::IsTopLevelProject(AEProject* in_node)
{
    // Several projections can pass this test, for example both branches of a UNION that has no
    // projection above it. A subquery inside a projection does not.
    return !HasAncestorOfType(in_node, AE_NT_PROJECT);
}

void SQLizerBase::GenerateSelectList(AEProject* in_node, std::string& io_text)
{
    io_text += VisitNode(in_node->GetProjectionList()) + " ";
}

void SQLizerBase::HandleQuery(AEQuery* in_node, std::string& io_text)
{
    io_text = VisitNode(in_node->GetOperand());
}

void SQLizerBase::HandleProject(AEProject* in_node, std::string& io_text)
{
    // Writes the list, FROM and whatever lies below the projection. The operand's kind decides who
    // writes WHERE and who sets the state for the table references.
    if (IsGenerateKeywordSELECT(in_node))
    {
        io_text += "SELECT ";
    }
    // In this state the visitor appends aliases to select items. It is left before FROM so that
    // nothing in the table list is taken for a result column.
    m_stateManager->EnterState(SQLIZER_STATE_SELECT_LIST);
    if (IsTopLevelProject(in_node))
    {
        GenerateTopLevelSelectList(in_node, io_text);
    }
    else
    {
        GenerateSelectList(in_node, io_text);
    }
    m_stateManager->LeaveCurrentState();
    io_text += "FROM ";

    AENode* operand = in_node->GetOperand();
    const AENodeType type = operand->GetNodeType();
    // A filter over an aggregate is HAVING, any other filter is WHERE. Only the latter begins with
    // table references.
    const bool isWhere = (AE_NT_SELECT == type) &&
                         (AE_NT_AGGREGATE != static_cast<AESelect*>(operand)->GetOperand()->GetNodeType());
    const bool isTableReferenceList = (AE_NT_TABLE == type) || (AE_NT_SUB_QUERY == type) ||
                                      (AE_NT_JOIN == type) || (AE_NT_CROSS_JOIN == type);
    if (isWhere)
    {
        // HandleSelect sets the table reference state itself and also adds the moved join
        // conditions, so nothing more is done here.
        io_text += VisitNode(operand) + " ";
    }
    else if (isTableReferenceList)
    {
        // This state makes the visitor write correlation names after tables and subqueries.
        m_stateManager->EnterState(SQLIZER_STATE_TABLE_REFERENCE);
        io_text += VisitNode(operand) + " ";
        m_stateManager->LeaveCurrentState();
        SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
        // Without a filter node nobody has written the join conditions moved out of ON, so they
        // get a WHERE of their own after the table list.
        if ((nullptr != scope) && !scope->HasWhereClause())
        {
            m_stateManager->EnterState(SQLIZER_STATE_WHERE);
            GenerateJoinCondInWhereClause(io_text);
            m_stateManager->LeaveCurrentState();
        }
    }
    else
    {
        // Takes in aggregates, HAVING filters and other operands. A HAVING filter passes through
        // HandleSelect, which leaves the state for the tables to HandleAggregate.
        const bool isAggregate = (AE_NT_AGGREGATE == type);
        if (isAggregate)
        {
            m_stateManager->EnterState(SQLIZER_STATE_TABLE_REFERENCE);
        }
        io_text += VisitNode(operand) + " ";
        if (isAggregate)
        {
            m_stateManager->LeaveCurrentState();
        }
    }
}

void SQLizerBase::HandleSelect(AESelect* in_node, std::string& io_text)
{
    // One node kind serves both clauses. The operand is written first in either case, since tables
    // and GROUP BY come before the condition.
    const bool isHaving = (AE_NT_AGGREGATE == in_node->GetOperand()->GetNodeType());
    if (!isHaving)
    {
        m_stateManager->EnterState(SQLIZER_STATE_TABLE_REFERENCE);
    }
    io_text += VisitNode(in_node->GetOperand()) + " ";
    if (isHaving)
    {
        io_text += "HAVING";
        m_stateManager->EnterState(SQLIZER_STATE_HAVING);
    }
    else
    {
        // The table reference state has to end before the condition is visited; a subquery or
        // table in WHERE is not an item of this FROM.
        m_stateManager->LeaveCurrentState();
        io_text += "WHERE";
        m_stateManager->EnterState(SQLIZER_STATE_WHERE);
    }
    io_text += " " + VisitNode(in_node->GetSelectCond()) + " ";
    if (!isHaving)
    {
        // Adds moved join conditions after the filter's own, as in WHERE (a = 1) AND (t1.x =
        // t2.x). HAVING gets none, since those conditions belong before grouping.
        GenerateJoinCondInWhereClause(io_text);
    }
    m_stateManager->LeaveCurrentState();
}

void SQLizerBase::HandleAggregate(AEAggregate* in_node, std::string& io_text)
{
    AENode* operand = in_node->GetOperand();
    // Over a WHERE filter the state is left to HandleSelect, which also adds the moved conditions;
    // otherwise both are done here.
    const bool overWhere = (AE_NT_SELECT == operand->GetNodeType());
    if (!overWhere)
    {
        m_stateManager->EnterState(SQLIZER_STATE_TABLE_REFERENCE);
    }
    io_text = VisitNode(operand);
    if (!overWhere)
    {
        m_stateManager->LeaveCurrentState();
        // A grouped block without WHERE still owes the join conditions it moved out of ON; they
        // go before GROUP BY, or the join would silently become a cross join.
        SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
        if ((nullptr != scope) && !scope->HasWhereClause())
        {
            // Collected apart so that the extra blank is added only when there are conditions to
            // write.
            std::string moved;
            m_stateManager->EnterState(SQLIZER_STATE_WHERE);
            GenerateJoinCondInWhereClause(moved);
            m_stateManager->LeaveCurrentState();
            if (!moved.empty())
            {
                io_text += " " + moved;
            }
        }
    }
    AEValueList* grouping = in_node->GetGroupingList();
    // Without a grouping list the aggregate covers all rows and no GROUP BY is written.
    if (nullptr != grouping)
    {
        m_stateManager->EnterState(SQLIZER_STATE_GROUP_BY);
        io_text += " GROUP BY " + VisitNode(grouping);
        m_stateManager->LeaveCurrentState();
    }
    io_text += " ";
}

void SQLizerBase::HandleDistinct(AEDistinct* in_node, std::string& io_text)
{
    // Both keywords are decided separately: under a TOP of the same block neither is written here,
    // and with DISTINCT suppressed SELECT can still appear alone.
    if (IsGenerateKeywordSELECT(in_node))
    {
        io_text += "SELECT ";
    }
    if (IsGenerateKeywordDISTINCT(in_node))
    {
        io_text += "DISTINCT ";
    }
    io_text += VisitNode(in_node->GetOperand()) + " ";
}

void SQLizerBase::HandleSort(AESort* in_node, std::string& io_text)
{
    AERelationalExpr* operand = in_node->GetOperand();
    // The sorted query comes first, in the state that held before; ORDER BY gets its own state
    // only afterwards, so that aliases are used there and not defined.
    io_text += VisitNode(operand);
    m_stateManager->EnterState(SQLIZER_STATE_ORDER_BY);
    const std::vector<SESortSpec>& specs = in_node->GetSortSpecs();
    if (!specs.empty())
    {
        // A sorted union names its columns by its first branch's aliases, which its derived table
        // (or, for UNION ALL, its own block) carries.
        AEQueryOperation* branch = NamingBranchForSqlizer(operand, "SQLizerBase::HandleSort", __LINE__);
        io_text += " ORDER BY ";
        for (size_t i = 0; i < specs.size(); ++i)
        {
            if (0 < i)
            {
                io_text += ", ";
            }
            // m_column is the position of a result column. The column is visited like any other
            // node, so a visible alias is written where there is one, and the whole expression
            // otherwise. The direction is always spelled out.
            io_text += VisitNode(ResultColumnForSqlizer(branch, specs[i].m_column));
            io_text += specs[i].m_isAscending ? " ASC" : " DESC";
        }
    }
    io_text += " ";
    m_stateManager->LeaveCurrentState();
}

void SQLizerBase::HandleTop(AETop* in_node, std::string& io_text)
{
    GenerateTopInternal(in_node->GetValueExpr(), in_node->GetOperand(), in_node->IsPercent(),
                        IsGenerateKeywordDISTINCT(in_node), io_text);
    io_text += " ";
}

void SQLizerBase::HandleTopNSort(AETopNSort* in_node, std::string& io_text)
{
    // Passes the node itself as the operation, because it is limit and sort in one.
    // GenerateTopQueryOperation recognises the kind and writes the sort part.
    GenerateTopInternal(in_node->GetValueExpr(), in_node, in_node->IsPercent(),
                        IsGenerateKeywordDISTINCT(in_node), io_text);
    io_text += " ";
}

void SQLizerBase::GenerateTopInternal(AEValueExpr* in_limit, AEQueryOperation* in_operation,
                                      bool in_isPercent, bool in_isDistinct, std::string& io_text)
{
    // SELECT is written without asking, as a TOP starts its block's text. The order SELECT,
    // DISTINCT, limit is fixed here, and the rest is left to the dialect's GenerateTopInternal2.
    io_text += "SELECT ";
    if (in_isDistinct)
    {
        io_text += "DISTINCT ";
    }
    GenerateTopInternal2(in_limit, in_operation, in_isPercent, io_text);
}

void SQLizerBase::GenerateTopQueryOperation(AEQueryOperation* in_operation, std::string& io_text)
{
    if (AE_NT_TOP_N_SORT == in_operation->GetNodeType())
    {
        // Calls the handler directly. A visit would dispatch the same node to HandleTopNSort again
        // and recurse without end.
        HandleSort(static_cast<AETopNSort*>(in_operation), io_text);
        return;
    }
    io_text += VisitNode(in_operation);
}

void SQLizerBase::HandleJoin(AEJoin* in_node, std::string& io_text)
{
    std::string op;
    GenerateJoinOperator(in_node->GetJoinType(), op);
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), op, io_text);
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    // ON is left out when there is no condition or when the scope has this join marked for WHERE.
    // A marked condition is written by GenerateJoinCondInWhereClause, so both places must agree on
    // the mark.
    if ((nullptr != in_node->GetJoinCond()) &&
        !((nullptr != scope) && scope->IsGenerateJoinCondInWhereClause(in_node)))
    {
        m_stateManager->EnterState(SQLIZER_STATE_JOIN_CONDITION);
        io_text += " ON " + VisitNode(in_node->GetJoinCond());
        m_stateManager->LeaveCurrentState();
    }
    io_text += " ";
}

void SQLizerBase::HandleCrossJoin(AECrossJoin* in_node, std::string& io_text)
{
    GenerateBinaryExpr(in_node->GetLeftOperand(), in_node->GetRightOperand(), "CROSS JOIN", io_text);
    io_text += " ";
}

void SQLizerBase::GenerateJoinCondInWhereClause(std::string& io_text)
{
    // Writes the moved conditions of the current scope at most once. Several handlers call it
    // without knowing whether another has already done so.
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    if ((nullptr == scope) || scope->IsGeneratedJoinCondInWhereClause())
    {
        return;
    }
    const std::vector<AEJoin*>& joins = scope->GetJoinNodesMarkedToGenerateJoinCondInWhereClause().GetItems();
    if (!joins.empty())
    {
        // The scope knows whether WHERE has been written. If not, the keyword is added and
        // recorded, so later additions continue with AND. Two moved joins give WHERE (a.x = b.x)
        // AND (b.y = c.y).
        if (scope->HasWhereClause())
        {
            io_text += "AND ";
        }
        else
        {
            io_text += "WHERE ";
            scope->FoundWhereClause();
        }
        for (size_t i = 0; i < joins.size(); ++i)
        {
            if (0 < i)
            {
                io_text += "AND ";
            }
            io_text += VisitNode(joins[i]->GetJoinCond()) + " ";
        }
    }
    // Set even when no join was marked, so a later call for this scope returns at once.
    scope->SetGeneratedJoinCondsInWhereClause();
}

void SQLizerBase::HandleSubQuery(AESubQuery* in_node, std::string& io_text)
{
    // The parentheses belong to the subquery itself; the visitor adds the correlation name after
    // them when it stands in FROM.
    io_text = "(" + VisitNode(in_node->GetOperand()) + ")";
}

void SQLizerBase::HandleTable(AETable* in_node, std::string& io_text)
{
    korva_wstring schemaName;
    korva_wstring tableName;
    in_node->GetTable()->GetSchemaName(schemaName);
    in_node->GetTable()->GetTableName(tableName);
    std::string schema = schemaName.GetAsUTF8();
    std::string table = tableName.GetAsUTF8();
    // Has to run on the raw names: after quoting, an override would get the quotes as part of the
    // table name.
    RectifyBaseTableName(schema, table);
    QuoteIdentifier(schema);
    QuoteIdentifier(table);
    io_text += schema + "." + table;
}

void SQLizerBase::HandleExcept(AEExcept* in_node, std::string& io_text)
{
    GenerateSetOperation(in_node, io_text);
}

void SQLizerBase::HandleIntersect(AEIntersect* in_node, std::string& io_text)
{
    GenerateSetOperation(in_node, io_text);
}

void SQLizerBase::HandleUnion(AEUnion* in_node, std::string& io_text)
{
    GenerateSetOperation(in_node, io_text);
}

void SQLizerBase::HandleSyntheticQueryScopeDefinition(AENode* in_node, std::string& io_text)
{
    // Reached from the visitor with the surrounding scope as the current one. The check for a
    // synthetic scope is what makes the static_cast below valid; any other scope raises an error.
    SQLizerQueryScope* scope = m_queryScopeManager->GetQueryScope(in_node);
    if ((nullptr == scope) || !scope->IsSyntheticQueryScope())
    {
        PSThrow::InvalidOperation("SQLizerBase::HandleSyntheticQueryScopeDefinition", SQLIZER_BASE_SOURCE,
                                  __LINE__);
    }
    SQLizerSyntheticQueryScope* synthetic = static_cast<SQLizerSyntheticQueryScope*>(scope);
    std::string corrName = synthetic->GetCorrName();
    QuoteIdentifier(corrName);
    AENode* parent = in_node->GetParent();

    if (synthetic->IsGenerateParenAroundQueryScope())
    {
        io_text += " (";
    }
    // A TOP, DISTINCT or projection in the block around this one has already written SELECT. Then
    // only the select list follows here; a second SELECT would break the statement.
    const bool parentWroteSelect =
        (nullptr != parent) && !m_queryScopeManager->IsInSameQueryScope(parent, in_node) &&
        (IsTopKindForSqlizer(parent->GetNodeType()) || (AE_NT_DISTINCT == parent->GetNodeType()) ||
         (AE_NT_PROJECT == parent->GetNodeType()));
    if (!parentWroteSelect)
    {
        io_text += " SELECT ";
    }
    // A DISTINCT parent writes the keyword itself, so it is added here only for other parents.
    if (synthetic->IsGenerateDistinctInParentQueryScope() &&
        !((nullptr != parent) && (AE_NT_DISTINCT == parent->GetNodeType())))
    {
        io_text += "DISTINCT ";
    }
    // Written before the inner scope is entered, because the list is resolved from outside and its
    // names belong to the surrounding block.
    GenerateSyntheticSubQuerySelectList(in_node, corrName, io_text);
    io_text += " FROM ";
    if (synthetic->IsGenerateParenAroundTableReferenceList())
    {
        io_text += " (";
    }
    // From here on the inner scope is the current one, and the visit below treats the node as an
    // ordinary one.
    m_queryScopeManager->EnterSyntheticQueryScope(in_node);
    std::string moved;
    // Taken before the visit on purpose: the scope then counts as done, so the visit cannot write
    // the conditions inside the table list's parentheses. They are put behind the closing one
    // instead.
    GenerateJoinCondInWhereClause(moved);
    io_text += VisitNode(in_node) + " ";
    if (synthetic->IsGenerateParenAroundTableReferenceList())
    {
        io_text += " )";
    }
    io_text += moved;
    if (synthetic->IsGenerateParenAroundQueryScope())
    {
        io_text += " )";
    }
    if (m_propertyManager->IsPropertyApplied(SQLIZER_PROP_SUBQUERY_CORR_NAME_AS))
    {
        io_text += "AS ";
    }
    io_text += corrName;
}

std::vector<AEColumn*> SQLizerBase::JoinQueryScopeColumns(AENode* in_root, bool& out_onlyTables)
{
    std::vector<AEColumn*> columns;
    std::set<std::pair<const AENode*, korva_uint16>> seen;
    out_onlyTables = true;
    // Walks from the statement's root and not from in_root, since the columns the join must pass
    // on include those read above it.
    AETreeWalker walker(m_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_COLUMN != node->GetNodeType())
        {
            continue;
        }
        AEColumn* column = static_cast<AEColumn*>(node);
        AENode* relation = column->GetNamedRelationalExpr();
        bool isInside = false;
        // Climbs from the column's table to the root; the column counts when in_root is on that
        // path or is the table itself. A column without a relation is skipped.
        for (AENode* up = relation; (nullptr != up) && !isInside; up = up->GetParent())
        {
            isInside = (up == in_root);
        }
        if (!isInside)
        {
            continue;
        }
        SQLizerQueryScope* owner = m_queryScopeManager->GetQueryScope(relation);
        // The flag falls when a column comes from something other than a table, or from a table
        // with no correlation name in its own scope. The walk still goes on, so the returned
        // columns are complete.
        if ((AE_NT_TABLE != relation->GetNodeType()) || (nullptr == owner) ||
            (owner->GetCorrNameMap().end() == owner->GetCorrNameMap().find(relation)))
        {
            out_onlyTables = false;
        }
        // A column read several times is listed once. Relation and column number form the key, so
        // the same name in two tables stays two entries, in the order the walk meets them.
        if (seen.insert(std::make_pair(relation, column->GetColumnNum())).second)
        {
            columns.push_back(column);
        }
    }
    return columns;
}

bool SQLizerBase::IsListedJoinQueryScope(SQLizerQueryScope* in_scope)
{
    if ((nullptr == in_scope) || !in_scope->IsSyntheticQueryScope())
    {
        return false;
    }
    // The answer needs a walk over the whole tree and is asked for again and again, so it is kept
    // per scope until the next Generate.
    const auto known = m_listedJoinScopes.find(in_scope);
    if (m_listedJoinScopes.end() != known)
    {
        return known->second;
    }
    AENode* root = static_cast<SQLizerSyntheticQueryScope*>(in_scope)->GetRootNode();
    // Only a derived table whose root is a join or cross join can qualify; the column check below
    // may still turn the answer to false.
    bool isListed = (nullptr != root) &&
                    ((AE_NT_JOIN == root->GetNodeType()) || (AE_NT_CROSS_JOIN == root->GetNodeType()));
    if (isListed)
    {
        // A derived table inside keeps "*": its columns are named by its own select list.
        JoinQueryScopeColumns(root, isListed);
    }
    m_listedJoinScopes[in_scope] = isListed;
    return isListed;
}

SQLizerSyntheticQueryScope* SQLizerBase::GetHidingJoinQueryScope(AENode* in_relation,
                                                                 SQLizerQueryScope* in_scope)
{
    SQLizerSyntheticQueryScope* hiding = nullptr;
    // Climbs outward from the relation's scope and stops at the first scope visible from in_scope.
    // The last listed scope found wins: with the table in C, C in B and B in A, seen from A and
    // both inner ones listed, the answer is B, whose name is the one A can use.
    for (SQLizerQueryScope* scope = m_queryScopeManager->GetQueryScope(in_relation); nullptr != scope;
         scope = scope->GetParent())
    {
        bool isVisible = false;
        for (SQLizerQueryScope* seen = in_scope; (nullptr != seen) && !isVisible; seen = seen->GetParent())
        {
            // A scope is visible when it is in_scope or one of its ancestors. With no listed scope
            // in between the result is null, and the column keeps its own name.
            isVisible = (seen == scope);
        }
        if (isVisible)
        {
            break;
        }
        if (IsListedJoinQueryScope(scope))
        {
            hiding = static_cast<SQLizerSyntheticQueryScope*>(scope);
        }
    }
    return hiding;
}

const std::string& SQLizerBase::GetWrappedColumnAlias(AEColumn* in_column)
{
    // The alias belongs to a table node and a column number, so the derived table's list and each
    // reader outside get the same one. Two tables that both have a column id get two aliases,
    // which keeps the wrapped join's columns apart.
    const auto key = std::make_pair(static_cast<const AENode*>(in_column->GetNamedRelationalExpr()),
                                    in_column->GetColumnNum());
    auto found = m_wrappedColumnAliases.find(key);
    if (m_wrappedColumnAliases.end() == found)
    {
        korva_wstring name;
        in_column->GetName(name);
        std::string alias;
        // Made on first use and then kept. Asking for a new unique name every time would give
        // inside and outside different aliases.
        m_nameManager->GenerateUniqueCorrName(name.GetAsUTF8(), alias);
        found = m_wrappedColumnAliases.emplace(key, alias).first;
    }
    return found->second;
}

bool SQLizerBase::GenerateJoinQueryScopeSelectList(AENode* in_node, std::string& io_text)
{
    // False means the block is not listed and nothing was written; the caller then falls back to a
    // star.
    SQLizerQueryScope* scope = m_queryScopeManager->GetQueryScope(in_node);
    if (!IsListedJoinQueryScope(scope))
    {
        return false;
    }
    // Only tables with names of their own: the block is listed.
    bool onlyTables = true;
    const std::vector<AEColumn*> columns = JoinQueryScopeColumns(in_node, onlyTables);
    std::string list;
    for (AEColumn* column : columns)
    {
        AENode* relation = column->GetNamedRelationalExpr();
        std::string qualifier;
        std::string name;
        // For a join inside this one, the inner derived table's name and alias take the place of
        // the table's, because the table itself cannot be seen from this select list.
        if (SQLizerSyntheticQueryScope* inner = GetHidingJoinQueryScope(relation, scope))
        {
            // A join wrapped inside this one passes the column on by its alias already.
            qualifier = inner->GetCorrName();
            name = GetWrappedColumnAlias(column);
        }
        else
        {
            // The lookups are not tested here: IsListedJoinQueryScope has already established that
            // every column's table has a scope and a correlation name in it.
            qualifier = m_queryScopeManager->GetQueryScope(relation)->GetCorrNameMap().find(relation)->second;
            korva_wstring columnName;
            column->GetName(columnName);
            name = columnName.GetAsUTF8();
        }
        // The same alias is used at every level. A column id of t1 with the alias x is listed as
        // "t1"."id" "x" in the inner block and as "j"."x" "x" in one around it named j.
        std::string alias = GetWrappedColumnAlias(column);
        QuoteIdentifier(qualifier);
        QuoteIdentifier(name);
        QuoteIdentifier(alias);
        list += (list.empty() ? " " : ", ") + qualifier + "." + name + " " + alias;
    }
    // A join of which nothing is read still gives its rows.
    io_text += list.empty() ? std::string(" 1") : list;
    return true;
}

void SQLizerBase::GenerateSyntheticSubQuerySelectList(AENode* in_node, const std::string& in_corrName,
                                                      std::string& io_text)
{
    AEProject* project = nullptr;
    // A join is excluded because it has no single projection below it; its columns go through
    // GenerateJoinQueryScopeSelectList.
    if (IsExpandSyntheticQueryScopeSelectList(in_node) && (AE_NT_JOIN != in_node->GetNodeType()))
    {
        AENode* node = in_node;
        // Looks for the projection that names the columns, going down the first child of set
        // operations and of relational nodes with one operand, such as a sort. Any other node ends
        // the search with null.
        while ((nullptr != node) && (nullptr == project))
        {
            const AENodeType type = node->GetNodeType();
            if (AE_NT_PROJECT == type)
            {
                project = static_cast<AEProject*>(node);
            }
            else if (node->IsRelationalExpr() && (0 < node->GetChildCount()) &&
                     ((AE_NT_EXCEPT == type) || (AE_NT_INTERSECT == type) || (AE_NT_UNION == type) ||
                      node->GetAsRelationalExpr()->IsUnaryRelationalExpr()))
            {
                node = node->GetChild(0);
            }
            else
            {
                node = nullptr;
            }
        }
    }
    if (nullptr == project)
    {
        // Without a projection the list is either the named columns of a join or a star.
        if (!GenerateJoinQueryScopeSelectList(in_node, io_text))
        {
            io_text += "*";
        }
        return;
    }
    // Still the surrounding scope, as the caller enters the inner one only after this list is
    // written.
    SQLizerQueryScope* current = m_queryScopeManager->GetCurrentQueryScope();
    AEValueList* items = project->GetProjectionList();
    m_stateManager->EnterState(SQLIZER_STATE_SELECT_LIST);
    for (korva_uint32 i = 0; i < items->GetChildCount(); ++i)
    {
        io_text += (0 == i) ? " " : ", ";
        // in_corrName arrives already quoted; quoting it again would change the name.
        io_text += in_corrName + ".";
        AENode* item = items->GetChild(i);
        std::string inner;
        // The item is read by the name the inner block gave it, so the expression is not computed
        // a second time outside. Only without such a name is the item itself visited.
        if (m_nameManager->GetCorrNameInChildQueryScope(item, current, inner))
        {
            QuoteIdentifier(inner);
            io_text += inner;
        }
        else
        {
            io_text += VisitNode(item);
        }
        std::string outer;
        // The name the surrounding block uses for the column follows without AS. It may differ
        // from the inner one, so an item can read "q"."a" "b".
        if (m_nameManager->GetCurrentScopeCorrName(item, outer))
        {
            QuoteIdentifier(outer);
            io_text += " " + outer;
        }
    }
    m_stateManager->LeaveCurrentState();
}

// ---- Refused node kinds ----

#define SQLIZER_REFUSED_HANDLER(KIND, CLASS)                                                                 \
    void SQLizerBase::Handle##KIND(CLASS* in_node, std::string& io_text)                                     \
    {                                                                                                        \
        DefaultHandle(in_node, io_text);                                                                     \
    }

// Each line defines a handler that passes its node to DefaultHandle and so raises an error. To
// support a kind, replace its line with a real handler; keeping both would define the method
// twice.
SQLIZER_REFUSED_HANDLER(TableConstructor, AETableConstructor)
SQLIZER_REFUSED_HANDLER(AlterTable, AEAlterTable)
SQLIZER_REFUSED_HANDLER(CreateIndex, AECreateIndex)
SQLIZER_REFUSED_HANDLER(CreateTable, AECreateTable)
SQLIZER_REFUSED_HANDLER(CreateView, AECreateView)
SQLIZER_REFUSED_HANDLER(DropIndex, AEDropIndex)
SQLIZER_REFUSED_HANDLER(DropTable, AEDropTable)
SQLIZER_REFUSED_HANDLER(DropView, AEDropView)
SQLIZER_REFUSED_HANDLER(Grant, AEGrant)
SQLIZER_REFUSED_HANDLER(Insert, AEInsert)
SQLIZER_REFUSED_HANDLER(InsertDefaults, AEInsertDefaults)
SQLIZER_REFUSED_HANDLER(Procedure, AEProcedure)
SQLIZER_REFUSED_HANDLER(Revoke, AERevoke)
SQLIZER_REFUSED_HANDLER(SearchedDelete, AESearchedDelete)
SQLIZER_REFUSED_HANDLER(SearchedUpdate, AESearchedUpdate)
SQLIZER_REFUSED_HANDLER(SetCatalog, AESetCatalog)
SQLIZER_REFUSED_HANDLER(SetClause, AESetClause)
SQLIZER_REFUSED_HANDLER(SetClauseList, AESetClauseList)
SQLIZER_REFUSED_HANDLER(SetSchema, AESetSchema)
SQLIZER_REFUSED_HANDLER(Default, AEDefault)
SQLIZER_REFUSED_HANDLER(IntervalLiteral, AEIntervalLiteral)
SQLIZER_REFUSED_HANDLER(ProcedureCall, AENode)
SQLIZER_REFUSED_HANDLER(SearchedCase, AESearchedCase)
SQLIZER_REFUSED_HANDLER(SearchedWhenClause, AESearchedWhenClause)
SQLIZER_REFUSED_HANDLER(SimpleCase, AESimpleCase)
SQLIZER_REFUSED_HANDLER(SimpleWhenClause, AESimpleWhenClause)

#undef SQLIZER_REFUSED_HANDLER
} // namespace SQLizer
} // namespace Korva
