// The data engine's own properties, read through the prepare context by the parser, the tree
// builder, the optimizer and the materializer.
#ifndef KORVA_SQLENGINE_DSIEXTDATAENGINEPROPERTYKEY_H
#define KORVA_SQLENGINE_DSIEXTDATAENGINEPROPERTYKEY_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
// The wide-string properties hold "Y" or "N"; key 4 is a 32-bit unsigned bit set.
enum DSIExtDataEnginePropertyKey : korva_int32
{
    // An empty string counts as NULL ("Y" in any case).
    DSIEXT_PROP_EMPTY_STRING_IS_NULL = 0,
    // Index-based joins may be built.
    DSIEXT_PROP_INDEXED_JOINS = 1,
    // Table leaves cache their rows.
    DSIEXT_PROP_CACHE_TABLE_LEAVES = 2,
    // Join reordering and filter optimization run.
    DSIEXT_PROP_REORDER_AND_OPTIMIZE = 3,
    // 0x1 tree before optimization, 0x2 after reordering, 0x4 after optimization, 0x8 after
    // pass-down; 0x10 adds a GraphViz file beside each logged tree.
    DSIEXT_PROP_AETREE_LOG_FLAGS = 4,
    // Duplicate GROUP BY expressions are coalesced.
    DSIEXT_PROP_COALESCE_DUPLICATE_GROUP_BY_EXPRS = 5,
    // The parser skips the connection limits and the reserved words.
    DSIEXT_PROP_NO_PARSER_LIMITS = 6,
    // Prepare writes the parse tree to ParseTree.log.
    DSIEXT_PROP_LOG_PARSE_TREE = 7,
    // Each result writes its execution tree to ETree.log.
    DSIEXT_PROP_LOG_EXECUTION_TREE = 8
};

// Tree-log bits of DSIEXT_PROP_AETREE_LOG_FLAGS.
constexpr korva_uint32 DSIEXT_AETREE_LOG_PRE_OPTIMIZE = 0x1;
constexpr korva_uint32 DSIEXT_AETREE_LOG_GRAPHVIZ = 0x10;
} // namespace SQLEngine
} // namespace Korva

#endif
