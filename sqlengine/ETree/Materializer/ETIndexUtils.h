// Decides from a join's condition whether one of its operands can be read through an index built
// on the fly, wraps that operand in an indexed result, and turns the comparisons into the keys
// and the kind of seek that the indexed join uses. A condition is usable when it is a comparison,
// or an AND of comparisons, each with one side reading only the probing operand and the other
// only the indexed operand; NOT, OR and the other predicates leave the join a nested loop.
#ifndef KORVA_SQLENGINE_ETINDEXUTILS_H
#define KORVA_SQLENGINE_ETINDEXUTILS_H

#include "SQLEngine/DSIExtSeekType.h"
#include "SQLEngine/SEComparisonType.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIColumnMetadata;
class IColumns;
} // namespace DSI
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class AEJoin;
class AERelationalExpr;
class AEValueExpr;
class DSIExtCustomBehaviorProvider;
class ETIndexedResult;
class ETIndexedTemporaryTable;
class ETValueExpr;

class ETIndexUtils
{
public:
    ETIndexUtils() = delete;

    // The operand wrapped in a new indexed result (io_created set, the keys and seek kind filled,
    // column references into in_indexed re-pointed at it), or the operand itself when the join's
    // condition cannot drive a seek (nothing changed).
    static Support::AutoPtr<ETRelationalExpr>
    CreateIndex(AEJoin* in_join, Support::AutoPtr<ETRelationalExpr> in_operand, AERelationalExpr* in_probing,
                AERelationalExpr* in_indexed, DSIExtCustomBehaviorProvider* in_provider,
                std::vector<AEValueExpr*>& out_probingKeys, std::vector<AEValueExpr*>& out_indexedKeys,
                DSIExtSeekType& io_seekType, bool& io_created);

    // Gives the indexed result its key, once the join condition has been materialized.
    static void SetIndex(ETIndexedResult* in_result, const std::vector<AEValueExpr*>& in_indexedKeys);

    // For each key expression: the execution node that delivers it in its comparison's type, that
    // type and the comparison's column description.
    static void GetValueExprsAndMetadata(const std::vector<AEValueExpr*>& in_keys,
                                         std::vector<ETValueExpr*>& out_nodes,
                                         std::vector<Support::SqlTypeMetadata*>& out_types,
                                         std::vector<DSI::DSIColumnMetadata*>& out_columns);

    // The seek that "indexed value OP probing value" asks for; false for NE (no seek serves it).
    static bool SetSeekType(SEComparisonType in_indexedToProbing, DSIExtSeekType& io_seekType);

    // A new indexed temporary table (the caller's) over the source's needed columns.
    static ETIndexedTemporaryTable* CreateTable(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                                korva_uint32 in_blockSize, korva_uint64 in_blockCount);
};
} // namespace SQLEngine
} // namespace Korva

#endif
