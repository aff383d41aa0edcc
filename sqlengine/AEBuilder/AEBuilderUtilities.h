// Helpers shared by the builders of queries.
#ifndef KORVA_SQLENGINE_AEBUILDERUTILITIES_H
#define KORVA_SQLENGINE_AEBUILDERUTILITIES_H

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "support/AutoPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;
class PSNonTerminalParseNode;
class PSParseNode;

// The top-N sort of a query with both an ORDER BY and a TOP or LIMIT: the row count built from the
// limit node, the scope's sort keys and select-item count. A node other than a select limit
// raises "InvalidParseTree".
Support::AutoPtr<AERelationalExpr> BuildTopNSortNode(PSNonTerminalParseNode* in_limit,
                                                     Support::AutoPtr<AERelationalExpr> in_operand,
                                                     AEQueryScope* in_scope);

// Whether the PERCENT flag of a select limit is set.
bool IsTopPercent(PSParseNode* in_limit);

// Whether an optional part of a construct is written: a node that is not the null node.
bool IsPresentParseNode(PSParseNode* in_node);

// Whether the node is a non-terminal of that construct.
bool IsNonTerminalOfType(PSParseNode* in_node, PSNonTerminalType in_type);

// Whether the node has exactly in_count children, all written.
bool HasPresentChildren(PSParseNode* in_node, korva_uint32 in_count);

// The parts of a table or procedure name node (a null node or a qualifier of catalog and schema,
// then the name), each empty when absent; true when a catalog or a schema is written. A node
// without those two children raises "InvalidParseTree".
bool GetQualifiedNameParts(PSParseNode* in_node, Support::korva_wstring& out_catalog,
                           Support::korva_wstring& out_schema, Support::korva_wstring& out_name);

// Whether the flag child of a predicate negates it (NOT BETWEEN, NOT IN, NOT LIKE, IS NOT NULL).
bool IsNotFlag(PSParseNode* in_flag);

// The query of an EXISTS, IN or quantified comparison, built in a child scope and wrapped as an
// unnamed subquery that is marked correlated when it reads an enclosing query.
Support::AutoPtr<AERelationalExpr> BuildPredicateSubQuery(PSParseNode* in_query, AEQueryScope* in_scope);

} // namespace SQLEngine
} // namespace Korva

#endif
