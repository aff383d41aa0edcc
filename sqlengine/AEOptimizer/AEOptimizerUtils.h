// Small tree functions of the pass-down passes: the query root of a node, re-pointing column
// references from one relation to another, and checked table views of operands.
#ifndef KORVA_SQLENGINE_AEOPTIMIZERUTILS_H
#define KORVA_SQLENGINE_AEOPTIMIZERUTILS_H

#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryRelationalExpr;
class AENamedRelationalExpr;
class AENode;
class AERelationalExpr;
class AETable;
class DSIExtResultSet;

// The first derived table at or above the node, else the tree's root.
AENode* AEFindQueryRoot(AENode* in_node);

// Every column reference to in_old within its query (outside in_old itself) names in_new, at the
// same column number.
void AEUpdateColumns(AENamedRelationalExpr* in_old, AENamedRelationalExpr* in_new);

// Every proxy column over in_old within its query (outside in_old itself) names in_new.
void AEUpdateProxyColumns(AERelationalExpr* in_old, AERelationalExpr* in_new);

// The table view of a relation; anything but a table raises "InvalidArgument".
AETable* AEGetAsTable(AERelationalExpr* in_relation);
AETable* AEGetLeftOperandAsTable(AEBinaryRelationalExpr* in_node);
AETable* AEGetRightOperandAsTable(AEBinaryRelationalExpr* in_node);
Support::SharedPtr<DSIExtResultSet> AEGetLeftTableOperand(AEBinaryRelationalExpr* in_node);
Support::SharedPtr<DSIExtResultSet> AEGetRightTableOperand(AEBinaryRelationalExpr* in_node);

// Takes a table operand out of a binary node.
Support::AutoPtr<AETable> AETakeLeftTableOperand(AEBinaryRelationalExpr* in_node);
Support::AutoPtr<AETable> AETakeRightTableOperand(AEBinaryRelationalExpr* in_node);

} // namespace SQLEngine
} // namespace Korva

#endif
