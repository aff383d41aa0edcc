// Builds small parse sub-trees for filter conditions on one column, in the shapes the parser gives
// the same constructs. The nodes belong to no root: the returned pointer owns the top node only, so
// the caller registers every node of the sub-tree with a root or destroys it node by node.
#ifndef KORVA_SQLENGINE_PSPARSETREEFACTORY_H
#define KORVA_SQLENGINE_PSPARSETREEFACTORY_H

#include "SQLEngine/Parser/PSLiteralType.h"
#include "SQLEngine/Parser/PSNonTerminalType.h"
#include "SQLEngine/SEComparisonType.h"
#include "support/AutoPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class PSNonTerminalParseNode;
class PSParseNode;

class PSParseTreeFactory
{
public:
    PSParseTreeFactory() {}
    ~PSParseTreeFactory() {}

    // catalog.schema.table.column, empty qualifiers absent; an empty column is refused.
    static Support::AutoPtr<PSNonTerminalParseNode>
    BuildColumnReference(const Support::korva_wstring& in_column, const Support::korva_wstring& in_table,
                         const Support::korva_wstring& in_schema, const Support::korva_wstring& in_catalog);

    // column IS NULL (in_isNull) or IS NOT NULL.
    static Support::AutoPtr<PSNonTerminalParseNode>
    BuildIsNullFilter(bool in_isNull, const Support::korva_wstring& in_column,
                      const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                      const Support::korva_wstring& in_table);

    // column <comparison> literal, the value stored as given with its literal type.
    static Support::AutoPtr<PSNonTerminalParseNode> BuildBinaryComparisonFilter(
        SEComparisonType in_comparison, const Support::korva_wstring& in_value, PSLiteralType in_literalType,
        const Support::korva_wstring& in_column, const Support::korva_wstring& in_table,
        const Support::korva_wstring& in_schema, const Support::korva_wstring& in_catalog);

    // AND or OR of two conditions, which become the new node's children.
    static Support::AutoPtr<PSNonTerminalParseNode> BuildCompoundFilter(PSNonTerminalParseNode* in_left,
                                                                        PSNonTerminalParseNode* in_right,
                                                                        PSNonTerminalType in_connective);
};

} // namespace SQLEngine
} // namespace Korva

#endif
